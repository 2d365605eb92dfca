// Card making: a craft table under a corkboard, the girl who brings the
// card, the envelope on the table, the card closed and open, the tray of
// thumbnails, the category icons, the caption ribbon and the hint hand.
#include "assets/tools/illustrations/card.h"

#include <cmath>
#include <numbers>

#include "assets/tools/art/buttons.h"
#include "assets/tools/art/girl.h"
#include "assets/tools/art/lettering.h"
#include "assets/tools/art/materials.h"

namespace assets::art {
namespace {

using namespace cards;

// Colours for the room, the envelope, the tray and the icons. The card itself and the caption
// ribbon take theirs from kCard instead, so a change here leaves those two alone.
struct CraftPalette {
    Colour wall = rgb(0xfff0d6);
    Colour wallStripe = rgb(0xffe8c6);
    Colour cork = rgb(0xd9a86c);
    Colour corkFrame = rgb(0xffffff);
    // One pin for each sheet in corkboard(), used in the same order; a fourth sheet would need a
    // fourth colour.
    Colour pin[3] = {rgb(0xff5c7a), rgb(0x4dabf7), rgb(0xffd43b)};
    Colour drawingPaper = rgb(0xffffff);
    Colour table = rgb(0xf2c48d);
    Colour tableEdge = rgb(0xe0a86c);
    Colour mat = rgb(0x7fcfa0);
    Colour cup = rgb(0x6fa8ff);
    // One for each crayon in pencilCup(), from left to right.
    Colour crayons[5] = {rgb(0xff5c5c), rgb(0xffd43b), rgb(0x4cc94c), rgb(0x4dabf7), rgb(0xb197fc)};
    Colour glue = rgb(0xffffff);
    Colour glueCap = rgb(0xff8a3d);
    Colour scissors = rgb(0xff5c8d);
    Colour blade = rgb(0xd7dde8);
    Colour envelope = rgb(0xffe3ef);
    Colour seal = rgb(0xff4f6d);
    // The second number is the opacity: the dim covers about a third, so the table still shows
    // through it.
    Colour dim = rgb(0x3a2040, 0.32);
    Colour shadow = rgb(0x3a2040, 0.16);
    Colour tray = rgb(0xd69a5e);
    Colour trayInside = rgb(0xfff3dc);
    Colour cuff = rgb(0x4dabf7);
    // Indexed by category number less one in drawIcon(), which wraps at 6; keep that number equal
    // to the size of this array.
    Colour icons[6] = {rgb(0xff6fa8), rgb(0xffa94d), rgb(0x2ec4b6), rgb(0xffc233), rgb(0x6c7cf0), rgb(0xb06ad9)};
};
const CraftPalette kCraft;

const Placement kScreen{};
// The table's far edge meets the wall here (picture pixels).
constexpr double kTableTop = 270;

// ------------------------------------------------------------------ the room

void corkboard(cairo_t* cr) {
    const Box board{500, 26, 300, 190};
    draw(cr, rounded(board, 10), look(kCraft.corkFrame, 3));
    const Box cork = board.inset(12);
    draw(cr, rounded(cork, 6), look(kCraft.cork, 2));
    Scatter s("card.cork");
    // A fleck's centre may fall right on the cork's edge or in a rounded corner, so the clip keeps
    // it off the white frame.
    clipped(cr, rounded(cork, 6), [&] {
        for (int i = 0; i < 60; ++i)
            fill(cr, circle({s.between(cork.x, cork.x + cork.w), s.between(cork.y, cork.y + cork.h)}, 1.6),
                 shadeOf(kCraft.cork));
    });
    // Three drawings pinned up: a sun, a house, a heart.
    const Box sheets[] = {{524, 46, 80, 70}, {618, 52, 86, 96}, {714, 58, 70, 64}};
    // In degrees, one for each sheet; they are turned into radians for cairo_rotate below.
    const double turns[] = {-6, 3, 8};
    for (int i = 0; i < 3; ++i) {
        const Box b = sheets[i];
        const Point c{b.cx(), b.cy()};
        cairo_save(cr);
        // Moves the origin to the sheet's middle, turns, and moves it back, so that the sheet
        // spins in place and everything on it can be drawn in plain, unturned board coordinates.
        cairo_translate(cr, c.x, c.y);
        cairo_rotate(cr, turns[i] * std::numbers::pi / 180);
        cairo_translate(cr, -c.x, -c.y);
        draw(cr, rounded(b, 2), look(kCraft.drawingPaper, 2));
        if (i == 0) {
            fill(cr, circle(c, 14), rgb(0xffc93c));
            // Eight rays 45 degrees apart, running from 19 to 27 pixels out; the disc's radius is
            // 14, which leaves a gap of about 5 around it.
            for (int k = 0; k < 8; ++k) {
                const double a = k * std::numbers::pi / 4;
                stroke(cr,
                       polygon({{c.x + std::cos(a) * 19, c.y + std::sin(a) * 19},
                                {c.x + std::cos(a) * 27, c.y + std::sin(a) * 27}}),
                       rgb(0xffa94d), 3);
            }
        } else if (i == 1) {
            fill(cr, rounded({c.x - 22, c.y - 4, 44, 34}, 2), rgb(0xff8a5c));
            // The roof comes after the walls and reaches 2 pixels below their top, so no paper
            // shows between the two.
            fill(cr, polygon({{c.x - 30, c.y - 2}, {c.x, c.y - 30}, {c.x + 30, c.y - 2}}), rgb(0xc94f4f));
            fill(cr, rounded({c.x - 6, c.y + 12, 12, 18}, 2), rgb(0x8a5a3c));
            stroke(cr, polygon({{b.x + 6, b.y + b.h - 8}, {b.x + b.w - 6, b.y + b.h - 8}}), rgb(0x69db7c), 4);
        } else {
            fill(cr, heart({c.x - 20, c.y - 16, 40, 34}), rgb(0xff6fa8));
        }
        // Ends the turn before the pin is drawn: the pin sits upright at the top middle of the
        // unturned sheet, and its gloss is not tilted with the paper.
        cairo_restore(cr);
        Look pin = look(kCraft.pin[i], 1.5);
        pin.gloss = true;
        draw(cr, circle({b.cx(), b.y + 6}, 6), pin);
    }
}

void pencilCup(cairo_t* cr) {
    const Box cup{28, 404, 78, 92};
    for (int i = 0; i < 5; ++i) {
        // The crayons fan out from the middle one: the lean runs -12, -6, 0, 6, 12 pixels, while
        // the feet stand 13.5 apart from x = 40 to x = 94.
        const double x = cup.x + 12 + i * 13.5, lean = (i - 2) * 6.0;
        // The feet start 20 pixels below the cup's rim and are hidden when the cup is drawn over
        // them. Odd crayons end 14 pixels lower, so the tips alternate between y = 346 and y =
        // 360.
        const Point base{x, cup.y + 20}, tip{x + lean, cup.y - 58 + (i % 2) * 14};
        draw(cr, rod(base, tip, 6), look(kCraft.crayons[i], 2));
        draw(cr, polygon({{tip.x - 6, tip.y + 2}, {tip.x + 6, tip.y + 2}, {tip.x + lean * 0.1, tip.y - 12}}),
             look(kCraft.crayons[i], 1.5));
    }
    draw(cr, rounded(cup, 10), look(kCraft.cup, 3));
    starShape(cr, {cup.cx(), cup.cy() + 6}, 16, rgb(0xffffff), 0);
}

void glueAndScissors(cairo_t* cr) {
    // A glue bottle and a pair of scissors on the table, right of the card.
    const Box bottle{770, 318, 44, 76};
    // Nozzle, cap and bottle go from back to front, each overlapping the one before by 2 pixels:
    // the nozzle ends at y = 296 where the cap starts at 294, and the cap ends at 320 where the
    // bottle starts at 318.
    draw(cr,
         polygon({{bottle.cx() - 8, bottle.y - 22},
                  {bottle.cx() + 8, bottle.y - 22},
                  {bottle.cx() + 3, bottle.y - 38},
                  {bottle.cx() - 3, bottle.y - 38}}),
         look(kCraft.glueCap, 2));
    draw(cr, rounded({bottle.cx() - 14, bottle.y - 24, 28, 26}, 6), look(kCraft.glueCap, 2.5));
    draw(cr, rounded(bottle, 12), look(kCraft.glue, 3));
    fill(cr, rounded({bottle.x + 8, bottle.y + 24, bottle.w - 16, 30}, 6), rgb(0xffd43b));
    const Point pivot{812, 500};
    // The two halves mirror each other across the pivot's height: blades to the left, finger rings
    // to the right.
    for (int side : {-1, 1}) {
        draw(cr, polygon({pivot, {pivot.x - 84, pivot.y + side * 22}, {pivot.x - 86, pivot.y + side * 10}}),
             look(kCraft.blade, 2));
        draw(cr, ellipse({pivot.x + 26, pivot.y + side * 16}, 17, 11, side * 20.0), look(kCraft.scissors, 3));
        // The hole in the ring is not cut out but painted in the table's colour. That works
        // because the rings lie right of x = 800, where the mat ends; scissors moved onto the mat
        // would need the mat's colour here.
        fill(cr, ellipse({pivot.x + 27, pivot.y + side * 16}, 9, 5, side * 20.0), kCraft.table);
    }
    // Comes last, to cover the point where both blades meet.
    draw(cr, circle(pivot, 5), look(kCraft.blade, 1.5));
}

// Painted from back to front. The glue and the scissors must follow the mat, because the bottle
// stands across its right edge and the blades reach over it.
void drawTable(const Canvas& c) {
    cairo_t* cr = c.cr;
    fill(cr, rounded({0, 0, c.w, kTableTop}, 0), kCraft.wall);
    for (double x = 0; x < c.w; x += 64) fill(cr, rounded({x, 0, 28, kTableTop}, 0), kCraft.wallStripe);
    corkboard(cr);
    // The table top, its boards running across, reaching past the picture so
    // that their shade falls outside it.
    wood(cr, rounded({-60, kTableTop, c.w + 120, c.h - kTableTop + 60}, 0), kCraft.table, 0, 62, 0);
    // Straddles the seam between wall and table, from y = 266 to 276, and so hides the line where
    // the two fills meet.
    fill(cr, rounded({0, kTableTop - 4, c.w, 10}, 0), kCraft.tableEdge);
    // The craft mat where the card is made.
    const Path mat = rounded({300, 320, 500, 220}, 18);
    draw(cr, mat, look(kCraft.mat, 3));
    clipped(cr, mat, [&] {
        // The grid starts one 30 pixel step in from the mat's left and top edges: upright lines at
        // x = 330 to 780, level ones at y = 350 to 530. The bounds repeat the mat's box, so they
        // must change together with it.
        for (double x = 330; x < 800; x += 30)
            stroke(cr, polygon({{x, 320}, {x, 540}}), lighter(kCraft.mat, 0.25), 1.2);
        for (double y = 350; y < 540; y += 30)
            stroke(cr, polygon({{300, y}, {800, y}}), lighter(kCraft.mat, 0.25), 1.2);
    });
    pencilCup(cr);
    glueAndScissors(cr);
}

void drawDim(const Canvas& c) { fill(c.cr, rounded({0, 0, c.w, c.h}, 0), kCraft.dim); }

// ------------------------------------------------------------------ the girl and the envelope

void drawGirl(const Canvas& c) {
    Figure figure;
    // The feet stand 10 pixels above the picture's bottom and the height is 40 less than the
    // picture's, which leaves 30 pixels free above the figure.
    figure.feet = {96, c.h - 10};
    figure.height = c.h - 40;
    Pose pose;
    pose.leftArm = 150;  // waving hello, the hand up by her head
    pose.leftBend = 28;
    pose.rightArm = 14;
    Face face;
    face.mouth = Mouth::Grin;
    face.lookX = -0.7;
    groundShadow(c.cr, {figure.feet.x, figure.feet.y}, 76, 9, 0.2);
    // The same default GirlLook goes to drawHintHand(), so the hint hand belongs to this girl;
    // give both the same look if it changes.
    drawStandingGirl(c.cr, GirlLook{}, figure, pose, face);
}

// The envelope lying on the table, a heart seal on its flap.
void drawEnvelope(const Canvas& c) {
    cairo_t* cr = c.cr;
    // The margins leave room below and beside the envelope for the shadow, which is shifted 6
    // pixels to the right.
    const Box b{16, 26, c.w - 32, c.h - 50};
    groundShadow(cr, {b.cx() + 6, b.y + b.h + 4}, b.w * 0.5, 10, 0.18);
    const Path body = rounded(b, 10);
    draw(cr, body, look(kCraft.envelope, 3));
    clipped(cr, body, [&] {
        const Colour fold = shadeOf(kCraft.envelope);
        // The two lower folds meet 6 pixels below the middle. The flap's tip reaches 14 below it
        // and is drawn later, so it covers their meeting point.
        stroke(cr, polygon({{b.x, b.y + b.h}, {b.cx(), b.cy() + 6}, {b.x + b.w, b.y + b.h}}), fold, 2.5);
    });
    const Path flap = polygon({{b.x + 4, b.y + 4}, {b.x + b.w - 4, b.y + 4}, {b.cx(), b.cy() + 14}});
    draw(cr, flap, look(lighter(kCraft.envelope, 0.3), 2.5));
    Look seal = look(kCraft.seal, 2.5);
    seal.gloss = true;
    // Spans from 2 pixels above the middle to 30 below, so that it sits across the flap's tip and
    // seems to hold it shut.
    draw(cr, heart({b.cx() - 18, b.cy() - 2, 36, 32}), seal);
    // A stamp in the corner.
    const Box stamp{b.x + b.w - 52, b.y + 14, 36, 42};
    draw(cr, rounded(stamp, 3), look(rgb(0xffffff), 2));
    fill(cr, rounded(stamp.inset(5), 2), rgb(0x8fd6ff));
    fill(cr, circle({stamp.cx(), stamp.cy() + 2}, 8), rgb(0xffd43b));
}

// ------------------------------------------------------------------ the card

// The closed card standing up: its cover with a big heart and a ribbon, the
// pages' edges showing down its right side.
void drawClosedCard(const Canvas& c) {
    cairo_t* cr = c.cr;
    // The wider margins on the right and at the bottom are for the pages: the back one sticks out
    // 10 pixels right and 6 down, which still leaves 8 pixels to the picture's edge on both sides.
    const Box cover{12, 10, c.w - 30, c.h - 24};
    // Counts down so that the farthest page is drawn first and the nearer one covers it.
    for (int i = 2; i >= 1; --i)
        draw(cr, rounded({cover.x + i * 5.0, cover.y + i * 3.0, cover.w, cover.h}, 14), look(kCard.paperShade, 2.5));
    const Path front = rounded(cover, 14);
    paper(cr, front, 0, 3);
    clipped(cr, front, [&] {
        // Both ribbons run 2 pixels past the cover, and the clip trims them to its rounded
        // outline.
        fill(cr, rounded({cover.x - 2, cover.y + cover.h * 0.62, cover.w + 4, 30}, 0), kCard.ribbon);
        fill(cr, rounded({cover.cx() - 15, cover.y - 2, 30, cover.h + 4}, 0), kCard.ribbon);
    });
    // The ribbons have painted over the inner half of the cover's line, so it is drawn again on
    // top.
    outline(cr, front, inkOf(kCard.paperShade), 3);
    Look heartLook = look(kCard.heart, 3);
    heartLook.gloss = true;
    draw(cr, heart({cover.cx() - 70, cover.y + 70, 140, 124}), heartLook);
    // The level ribbon starts at 0.62 of the cover's height and is 30 pixels tall, so 15 more
    // gives its middle, where it crosses the upright one.
    const Point knot{cover.cx(), cover.y + cover.h * 0.62 + 15};
    bow(cr, knot, 32, look(darker(kCard.ribbon, 0.08), 2.5));
    Scatter s("card.closed.confetti");
    // Keeps the stars' centres in the strip above the big heart, whose box begins 70 pixels below
    // the cover's top.
    for (int i = 0; i < 7; ++i)
        starShape(cr, {s.between(cover.x + 24, cover.x + cover.w - 24), s.between(cover.y + 24, cover.y + 70)},
                  s.between(6, 10), rgb(0xffd43b), 1.5, s.between(0, 60));
}

void drawOpenCard(const Canvas& c) { paper(c.cr, openCardShape(), 0, 3); }

// Uses the same outline as drawOpenCard() and changes only the design number, so that a patterned
// paper fits the plain card exactly.
void drawPaper(const Canvas& c) { paper(c.cr, openCardShape(), c.number(), 3); }

// The open card's soft shadow on the table: a few flat layers down and right.
void drawOpenCardShadow(const Canvas& c) {
    cairo_save(c.cr);
    // Gives the shadow's picture the card's centre but its own size, so the outline can be used in
    // the card's own coordinates.
    drawInPlaceOf(c.cr, kOpenCard, {kOpenCard.centreX, kOpenCard.centreY, c.w, c.h});
    // Each layer is a little larger than the last: 1, 1.012 and 1.024 times as wide. At 0.16
    // opacity each, one layer alone gives a pale rim, while all three together cover about 0.41 (1
    // - 0.84 cubed).
    for (int i = 0; i < 3; ++i)
        fill(c.cr, moved(scaled(openCardShape(), {270, 230}, 1 + i * 0.012, 1 + i * 0.014), 9, 11), kCraft.shadow);
    cairo_restore(c.cr);
}

// The tray of thumbnails; the game shows it 1.1 times as wide as drawn.
void drawTray(const Canvas& c) {
    cairo_t* cr = c.cr;
    constexpr double kWiden = card_layout::kPanelWiden;
    // Squeezes the drawing sideways so that the later widening cancels out and the corners and
    // line widths keep their shape. For a picture 300 wide, the tray is laid out 330 wide, and x =
    // 0 and x = 330 land on 0 and 300.
    cairo_save(cr);
    cairo_translate(cr, c.w / 2, 0);
    cairo_scale(cr, 1 / kWiden, 1);
    cairo_translate(cr, -c.w * kWiden / 2, 0);
    // From here on, positions across use this widened width and not c.w.
    const double w = c.w * kWiden;
    const Path tray = rounded({4, 4, w - 8, c.h - 8}, 24);
    wood(cr, tray, kCraft.tray, 3, 34, 0);
    draw(cr, rounded({20, 16, w - 40, c.h - 32}, 16), look(kCraft.trayInside, 2.5));
    cairo_restore(cr);
}

// ------------------------------------------------------------------ icons

void paperIcon(cairo_t* cr, Point m, double s) {
    // Two sheets of patterned paper, fanned out.
    const Box sheet{m.x - s * 0.3, m.y - s * 0.4, s * 0.6, s * 0.78};
    // In radians, unlike the turns in corkboard(): about 14 degrees one way and 10 the other.
    const double turns[] = {-0.25, 0.18};
    const int designs[] = {3, 1};
    for (int i = 0; i < 2; ++i) {
        cairo_save(cr);
        cairo_translate(cr, m.x, m.y);
        cairo_rotate(cr, turns[i]);
        cairo_translate(cr, -m.x, -m.y);
        paper(cr, rounded({sheet.x + i * s * 0.08, sheet.y, sheet.w, sheet.h}, 4), designs[i], 2, 0.5);
        cairo_restore(cr);
    }
}

void cameraIcon(cairo_t* cr, Point m, double s) {
    const Colour body = rgb(0x4a5a7a);
    // The shutter button goes first, so that the body, which starts a little higher than the
    // button's foot, covers its lower end.
    draw(cr, rounded({m.x - s * 0.2, m.y - s * 0.36, s * 0.22, s * 0.14}, 3), look(body, 2));
    draw(cr, rounded({m.x - s * 0.44, m.y - s * 0.26, s * 0.88, s * 0.58}, 8), look(body, 2.5));
    draw(cr, circle({m.x, m.y + s * 0.04}, s * 0.22), look(rgb(0xffffff), 2));
    Look lens = look(rgb(0x4dabf7), 2);
    lens.gloss = true;
    draw(cr, circle({m.x, m.y + s * 0.04}, s * 0.14), lens);
    fill(cr, circle({m.x + s * 0.3, m.y - s * 0.14}, s * 0.05), rgb(0xffd43b));
}

void frameIcon(cairo_t* cr, Point m, double s) {
    const Box outer{m.x - s * 0.36, m.y - s * 0.42, s * 0.72, s * 0.84};
    draw(cr, rounded(outer, 5), look(rgb(0xffc93c), 2.5));
    const Box inner = outer.inset(s * 0.1);
    clipped(cr, rounded(inner, 3), [&] { photoScene(cr, 3, inner); });
    // Drawn after the clip has ended, so that the line covers the picture's cut edge at its full
    // width.
    outline(cr, rounded(inner, 3), inkOf(rgb(0xffc93c)), 1.5);
}

void textIcon(cairo_t* cr, const LabelFont& font, Point m, double s) {
    Lettering l;
    l.colours = {rgb(0xff6b6b), rgb(0xffd43b), rgb(0x69db7c)};
    l.bounce = 0.08;
    logoText(cr, font, "Abc", {m.x - s * 0.48, m.y - s * 0.34, s * 0.96, s * 0.6}, l);
    // A pencil underlining them.
    const Point a{m.x - s * 0.3, m.y + s * 0.36}, b{m.x + s * 0.3, m.y + s * 0.3};
    draw(cr, rod(a, b, s * 0.06), look(rgb(0xffd43b), 1.5));
    draw(cr, polygon({{b.x, b.y - s * 0.06}, {b.x, b.y + s * 0.06}, {b.x + s * 0.12, b.y - s * 0.01}}),
         look(rgb(0xf3d2ab), 1.2));
}

void drawIcon(const Canvas& c) {
    cairo_t* cr = c.cr;
    const int category = int(c.style.number("item", 1));
    // Categories count from 1: item 1 takes the first colour, item 6 the last, and item 7 would
    // start over.
    const Colour colour = kCraft.icons[(category - 1) % 6];
    const Box box = Box{0, 0, c.w, c.h}.inset(3);
    buttonBody(cr, ellipse({box.cx(), box.cy()}, box.w / 2, box.h / 2), colour, 3);
    const Point m{box.cx(), box.cy()};
    // The symbols are laid out in fractions of this size, so they grow with the button. A picture
    // 100 wide gives a box of 94 and a symbol of about 70.
    const double s = box.w * 0.74;
    switch (category) {
        case card_layout::kPaper:
            return paperIcon(cr, m, s);
        case card_layout::kFrame:
            return frameIcon(cr, m, s);
        case card_layout::kPhoto:
            return cameraIcon(cr, m, s);
        case card_layout::kClipArt:
            return paintFitted(cr, {m.x - s / 2, m.y - s / 2, s, s}, clipArt(1), 1);
        case card_layout::kText:
            return textIcon(cr, c.font, m, s);
        // Takes each number without a case of its own, so an unknown item still gets a picture.
        default:
            return paintFitted(cr, {m.x - s / 2, m.y - s / 2, s, s}, flowerCorner(2), 1);
    }
}

// ------------------------------------------------------------------ caption and hand

// The ribbon under the photo: a banner with folded ends and a row of hearts.
void drawCaption(const Canvas& c) {
    cairo_t* cr = c.cr;
    const Colour ribbon = kCard.ribbon;
    // The tails go first and the banner covers their inner ends: the left one runs from x = 4 to
    // 40 and the banner starts at 28. The notch at c.h / 2 + 4 is halfway down the tail.
    for (int side : {-1, 1}) {
        const double x = side < 0 ? 4 : c.w - 4;
        draw(cr,
             polygon(
                 {{x, 14}, {x - side * 36, 14}, {x - side * 36, c.h - 6}, {x, c.h - 6}, {x - side * 12, c.h / 2 + 4}}),
             look(shadeOf(ribbon), 2.5));
    }
    // The middle points lie 4 pixels higher than the ends along both edges, so the whole banner
    // arches gently.
    draw(cr, smooth({{28, 6}, {c.w / 2, 2}, {c.w - 28, 6}, {c.w - 28, c.h - 14}, {c.w / 2, c.h - 18}, {28, c.h - 14}}),
         look(ribbon, 2.5));
    for (int i = -2; i <= 2; ++i) {
        const Point p{c.w / 2 + i * 30.0, c.h / 2 - 4 + (i % 2 == 0 ? 0 : -3)};
        // Hearts fall on -2, 0 and 2, and the stars between them sit 3 pixels higher. The test is
        // against 0 because -1 % 2 is -1 in C++, not 1.
        if (i % 2 == 0)
            fill(cr, heart({p.x - 9, p.y - 8, 18, 16}), rgb(0xffffff));
        else
            fill(cr, star(p, 8, 3.5, 5), rgb(0xfff1a8));
    }
}

// The hint hand: a child's hand pointing down with its first finger.
void drawHintHand(const Canvas& c) { drawPointingHand(c.cr, GirlLook{}, {0, 0, c.w, c.h}, kCraft.cuff); }

// The drawing functions are private to this file, so other code reaches them through the names
// listed here; a new drawing needs its own entry.
const Registration kDrawings[] = {
    {"card.table", drawTable},       {"card.dim", drawDim},
    {"card.girl", drawGirl},         {"card.envelope", drawEnvelope},
    {"card.closed", drawClosedCard}, {"card.open", drawOpenCard},
    {"card.paper", drawPaper},       {"card.open_shadow", drawOpenCardShadow},
    {"card.tray", drawTray},         {"card.icon", drawIcon},
    {"card.caption", drawCaption},   {"card.hint_hand", drawHintHand},
};

}  // namespace
}  // namespace assets::art
