// The splash: a girl's bedroom at night. She lies in bed under a starry
// blanket hugging her teddy, awake and watching her dream: rockets, planets,
// stars and two little dragons over a dream cloud, under a hanging lamp.
// Full-screen layers share the room's design space (Placement{}), so the
// face, eyes, blanket and hand of the sleeper line up across pictures.
#include <cmath>
#include <numbers>
#include <tuple>

#include "assets/tools/art/canvas.h"
#include "assets/tools/art/girl.h"
#include "assets/tools/art/lettering.h"
#include "assets/tools/art/materials.h"
#include "assets/tools/art/paint.h"

namespace assets::art {
namespace {

// The room at night: blues and violets with warm lamp light. Nothing is near
// black, so that the picture reads on a dim screen.
struct NightPalette {
    Colour wall = rgb(0x3b3f8f);
    Colour wallStripe = rgb(0x373a86);
    Colour sticker = rgb(0xfff3a8, 0.55);
    Colour sky = rgb(0x1e2a6e);
    Colour moon = rgb(0xfff2b8);
    Colour starlight = rgb(0xfff7d0);
    Colour frame = rgb(0xb9a7e6);
    Colour curtain = rgb(0x8a63c9);
    Colour curtainStripe = rgb(0x9a76d6);
    Colour skirting = rgb(0x5b4c9e);
    Colour floor = rgb(0x6a5192);
    Colour rug = rgb(0x4fb0b8);
    Colour rugRim = rgb(0xffd36b);
    // Mostly clear, so the floor boards show through the beam.
    Colour moonbeam = rgb(0xb8c4ff, 0.16);
    Colour bedWood = rgb(0xa88fe0);
    Colour shelf = rgb(0x9a7fd0);
    Colour sheet = rgb(0xdcdcff);
    Colour pillow = rgb(0xf2f0ff);
    Colour blanket = rgb(0x5a86e8);
    Colour blanketStars = rgb(0xffe680);
    Colour hem = rgb(0xe9ecff);
    Colour pyjama = rgb(0xffa6c9);
    Colour teddy = rgb(0xd39a63);
    Colour teddyMuzzle = rgb(0xf3d2ab);
    Colour lamp = rgb(0xffc861);
    Colour bulb = rgb(0xfff6cf);
    Colour glow = rgb(0xfff0a8);
    Colour cord = rgb(0x2f2d6b);
    Colour cloud = rgb(0xeeeaff);
    Colour star = rgb(0xffdd55);
    Colour ink = rgb(0x2c2460);
    Colour darkness = rgb(0x101117);  // the dark screen over the face, for eyes that close in the dark
};
const NightPalette kNight;

// In this file it places only the lamp's cord in drawBedroom; the other room coordinates are
// written out directly.
const Placement kRoom{};

// The sleeper: her head on the pillow near the headboard, looking at her dream.
Face sleeperFace() {
    // Four pictures build on this one face: the head, the eyes in the dark and both pairs of
    // closed lids. A change here moves them together, but the pillow, shoulders and hands have
    // coordinates of their own and must be moved by hand.
    Face f;
    f.centre = {872, 478};
    f.r = 50;
    f.tilt = -6;
    f.lookX = -0.7;
    f.pigtails = false;
    f.mouth = Mouth::Smile;
    return f;
}

// The blanket over her, from her chin to the foot of the bed.
Path blanketPath() {
    // Runs from the right end of the top edge leftwards to the foot of the bed, then back along
    // the bottom. The first four points are repeated in the folded hem of drawBlanketTop; change
    // both, or the hem leaves the blanket's edge.
    return smooth({{986, 572},
                   {930, 548},
                   {860, 538},
                   {800, 532},
                   {750, 512},
                   {705, 520},
                   {672, 532},
                   {645, 548},
                   {632, 600},
                   {636, 690},
                   {700, 698},
                   {780, 692},
                   {860, 700},
                   {940, 692},
                   {990, 698}});
}

// ------------------------------------------------------------------ the room

void window(cairo_t* cr) {
    // Spans x 78 to 278 and y 90 to 320. Its middle, x 178, is also the line about which the
    // curtains mirror.
    const Box pane{78, 90, 200, 230};
    // The rectangle starts at y 180 and the ellipse covers y 90 to 290, so they overlap and the
    // joined shape gets a round top over straight sides.
    const Path arch = join(
        {rounded({pane.x, pane.y + 90, pane.w, pane.h - 90}, 6), ellipse({pane.cx(), pane.y + 100}, pane.w / 2, 100)});
    draw(cr, moved(arch, 0, 0), Look{kNight.frame, kNight.frame, inkOf(kNight.frame), 3, 0, false});
    // Shrunk about (178, 215). The half width of 100 becomes 88, which leaves 12 of frame showing
    // at each side.
    const Path glass = scaled(arch, {pane.cx(), pane.cy() + 10}, 0.88, 0.9);
    fill(cr, glass, kNight.sky);
    clipped(cr, glass, [&] {
        // A crescent moon and the stars outside.
        fill(cr, circle({140, 160}, 34), kNight.moon);
        // The crescent is a full disc partly covered by a second one in the sky's colour. That
        // colour must match the glass, and the stars have to come afterwards or this disc could
        // hide some.
        fill(cr, circle({156, 148}, 30), kNight.sky);
        Scatter s("splash.window");
        for (int i = 0; i < 14; ++i)
            twinkle(cr, {s.between(90, 270), s.between(110, 310)}, s.between(3, 7), kNight.starlight);
    });
    // The window's cross bars.
    stroke(cr, polygon({{pane.cx(), pane.y + 10}, {pane.cx(), pane.y + pane.h}}), kNight.frame, 8);
    stroke(cr, polygon({{pane.x + 10, 225}, {pane.x + pane.w - 10, 225}}), kNight.frame, 8);
    // Curtains, tied back at both sides.
    for (int side : {-1, 1}) {
        // Multiplying the offsets by `side` mirrors the curtain. The inner top corner is x - 30 *
        // side: 90 on the left and 266 on the right, both 88 from the window's middle.
        const double x = side < 0 ? 60 : 296;
        const Path curtain = smooth({{x - 30 * side, 70},
                                     {x + 42 * side, 70},
                                     {x + 18 * side, 200},
                                     {x + 34 * side, 260},
                                     {x + 10 * side, 350},
                                     {x - 30 * side, 356}});
        stripedCloth(cr, curtain, kNight.curtain, kNight.curtainStripe, 10, 90, 3);
        fill(cr, ellipse({x + 12 * side, 262}, 22, 8), kNight.rugRim);
    }
    // The rail covers y 60 to 76, and it goes last to hide the curtains' top edges at y 70.
    draw(cr, rounded({30, 60, 300, 16}, 8), look(kNight.bedWood, 3));
}

void starMobile(cairo_t* cr) {
    // A ring of stars and a moon hanging from the ceiling: the sparkles rise from it.
    stroke(cr, polygon({{520, 0}, {520, 120}}), kNight.cord, 2);
    draw(cr, ellipse({520, 128}, 70, 14), flatLook(kNight.bedWood, 3));
    // Placed evenly about the cord at x 520: 58 and 23 to either side. Entry i here belongs with
    // entry i of the lengths.
    const double xs[] = {462, 497, 543, 578};
    const double lengths[] = {62, 92, 80, 54};
    for (int i = 0; i < 4; ++i) {
        stroke(cr, polygon({{xs[i], 134}, {xs[i], 134 + lengths[i]}}), kNight.cord, 1.5);
        if (i == 1) {
            // Centre at 150 plus the string's length with radius 16, so the moon's top meets the
            // string's end at 134 plus the length.
            const Path moon = circle({xs[i], 150 + lengths[i]}, 16);
            draw(cr, moon, look(kNight.moon, 2.5));
            // Painted, not cut out, in the wall's colour; if the wall changes, this has to change
            // with it.
            fill(cr, circle({xs[i] + 9, 144 + lengths[i]}, 14), kNight.wall);
        } else {
            starShape(cr, {xs[i], 148 + lengths[i]}, 15, kNight.star, 2.5, i * 12.0);
        }
    }
}

void shelf(cairo_t* cr) {
    // Books, blocks and a little house on a shelf over the bed.
    const double top = 262;
    const Colour books[] = {rgb(0xff7a8a), rgb(0x7ad0ff), rgb(0xffd36b), rgb(0x9be38a)};
    for (int i = 0; i < 4; ++i) {
        // Heights alternate between 58 and 70. Each book's box starts at top - h, so all four
        // stand on the shelf whatever their height.
        const double h = 58 + (i % 2) * 12;
        // The literal 712.0 makes the sum a double; an int computed from i would be a narrowing
        // conversion inside the braces and would not compile.
        draw(cr, rounded({712.0 + i * 26, top - h, 22, h}, 4), look(books[i], 2.5));
        stroke(cr, polygon({{716.0 + i * 26, top - h + 12}, {730.0 + i * 26, top - h + 12}}), highlightOf(books[i]), 3);
    }
    const Colour blocks[] = {rgb(0xff8f5a), rgb(0x6fd6a8), rgb(0xb48cff)};
    for (int i = 0; i < 3; ++i) {
        // Two blocks stand side by side at x 830 and 870. The third, at 850, is raised by exactly
        // one block's height, 36, and rests across both.
        const Box b = i < 2 ? Box{830.0 + i * 40, top - 38, 36, 36} : Box{850, top - 74, 36, 36};
        draw(cr, rounded(b, 5), look(blocks[i], 2.5));
        starShape(cr, {b.cx(), b.cy()}, 9, rgb(0xffffff, 0.8), 0);
    }
    draw(cr, rounded({930, top - 60, 34, 60}, 14), look(rgb(0xff9ec4), 2.5));
    // Painted after the things standing on it, so the board's upper line runs over their feet.
    draw(cr, rounded({700, top, 280, 16}, 5), look(kNight.shelf, 3));
    for (double x : {730.0, 950.0})
        draw(cr, polygon({{x - 8, top + 16}, {x + 8, top + 16}, {x, top + 40}}), look(kNight.shelf, 2.5));
}

void bedFrame(cairo_t* cr) {
    const Look wood = look(kNight.bedWood, 3.5);
    // Headboard with a heart cut-out, footboard, the side rail and legs.
    draw(cr, join({rounded({936, 340, 76, 360}, 12), ellipse({974, 350}, 38, 30)}), wood);
    // The cut-out is a heart in the wall's colour, centred on the headboard at x 974.
    fill(cr, heart({956, 378, 36, 32}), kNight.wall);
    draw(cr, join({rounded({606, 500, 44, 200}, 10), ellipse({628, 502}, 22, 16)}), wood);
    // The legs start at y 690, inside the side rail's span of 640 to 702, so they have to be drawn
    // before the rail that hides their tops.
    for (double x : {628.0, 974.0}) draw(cr, rounded({x - 12, 690, 24, 46}, 6), wood);
    draw(cr, rounded({612, 640, 400, 62}, 10), wood);
    for (double x : {660.0, 760.0, 860.0}) fill(cr, circle({x + 40, 671}, 9), shadeOf(kNight.bedWood));
}

// Paints the room from back to front: wall, stripes and stickers, then what hangs on the wall,
// then the floor, rug and bed. The sleeper, her bedding and the lamp are separate pictures, so the
// bed here is bare.
void drawBedroom(const Canvas& c) {
    cairo_t* cr = c.cr;
    fill(cr, rounded({0, 0, c.w, c.h}, 0), kNight.wall);
    // One stripe 24 wide every 64 units. They stop at y 650, where the floor begins.
    for (double x = 0; x < c.w; x += 64) fill(cr, rounded({x, 0, 24, 650}, 0), kNight.wallStripe);
    Scatter s("splash.stickers");
    for (int i = 0; i < 16; ++i) {
        // The range starts at x 340, to the right of the curtain rail, which ends at 330. Stickers
        // that land behind the star mobile or the shelf are painted over later.
        const Point p{s.between(340, 1000), s.between(20, 330)};
        fill(cr, star(p, s.between(5, 9), 3, 5, s.between(0, 60)), kNight.sticker);
    }
    window(cr);
    // The lamp's cord, down to where the lamp hangs.
    stroke(cr, polygon({{kRoom.x(335.29), 0}, {kRoom.x(335.29), kRoom.y(362.04) - 75}}), kNight.cord, 3);
    starMobile(cr);
    shelf(cr);
    // Floor boards, skirting, the rug and the moonlight through the window.
    wood(cr, rounded({-4, 650, c.w + 8, c.h - 646}, 0), kNight.floor, 0, 30, 0);
    // Covers y 636 to 656 and so hides the seam between wall and floor at 650; it must follow
    // both.
    draw(cr, rounded({-4, 636, c.w + 8, 20}, 0), look(kNight.skirting, 3));
    // Starts at the foot of the skirting and widens to the right as it comes nearer. It goes
    // before the rug, which therefore lies on top of the beam.
    fill(cr, polygon({{90, 656}, {300, 656}, {470, 768}, {160, 768}}), kNight.moonbeam);
    const Path rug = ellipse({300, 724}, 270, 38);
    draw(cr, rug, look(kNight.rugRim, 3));
    // Smaller than the rim's ellipse by 18 at the sides and 8 above and below; that difference is
    // the visible border.
    stripedCloth(cr, ellipse({300, 724}, 252, 30), kNight.rug, lighter(kNight.rug, 0.25), 9, 0, 0);
    // Centred under the bed, which spans x 606 to 1012, and drawn first so that the legs stand on
    // it.
    groundShadow(cr, {810, 738}, 220, 14, 0.25);
    bedFrame(cr);
}

// ------------------------------------------------------------------ the bed and the sleeper

void drawBlanketBack(const Canvas& c) {
    cairo_t* cr = c.cr;
    // The sheet on the mattress and the pillow under her head.
    draw(cr, rounded({640, 560, 352, 90}, 20), look(kNight.sheet, 3));
    // Surrounds the head from sleeperFace, centred at (872, 478) with radius 50, so that some
    // pillow shows on either side of it.
    draw(cr, smooth({{800, 470}, {870, 440}, {950, 448}, {985, 480}, {975, 540}, {900, 556}, {820, 548}, {790, 510}}),
         look(kNight.pillow, 3));
}

void drawSleeperBody(const Canvas& c) {
    cairo_t* cr = c.cr;
    // Her shoulders in pyjamas, just showing above the blanket.
    draw(cr, smooth({{800, 560}, {830, 522}, {880, 512}, {930, 530}, {950, 570}}), look(kNight.pyjama, 3));
    // Her teddy tucked in beside her.
    const Look fur = look(kNight.teddy, 2.5);
    // The ears go before the head, whose disc covers their inner parts. Just the teddy's head is
    // drawn: it reaches y 538, and the blanket's edge near x 750 is at about 512, so its lower
    // part is tucked in.
    for (int side : {-1, 1}) draw(cr, circle({762.0 + side * 24, 482}, 13), fur);
    draw(cr, circle({762, 506}, 32), fur);
    draw(cr, ellipse({760, 518}, 14, 10), look(kNight.teddyMuzzle, 2));
    fill(cr, ellipse({760, 512}, 5, 4), kNight.ink);
    for (int side : {-1, 1}) fill(cr, circle({762.0 + side * 12, 498}, 3.5), kNight.ink);
}

void drawBlanketTop(const Canvas& c) {
    cairo_t* cr = c.cr;
    // The cloth has to come first, since both the hem and the folds are laid on it.
    starryCloth(cr, blanketPath(), kNight.blanket, kNight.blanketStars, 48, 8, 3.5);
    // The sheet folded back over the blanket at her chest.
    draw(cr,
         smooth({{986, 572},
                 {930, 548},
                 {860, 538},
                 {800, 532},
                 {782, 548},
                 {800, 566},
                 {870, 566},
                 {940, 580},
                 {984, 596}}),
         look(kNight.hem, 3));
    // Folds where the blanket falls over the mattress's edge.
    for (double x : {700.0, 800.0, 900.0})
        stroke(cr, smooth({{x, 610}, {x + 10, 650}, {x + 4, 690}}, false), shadeOf(kNight.blanket), 3);
}

void drawSleeperFace(const Canvas& c) {
    const GirlLook look = nightLook();
    Face face = sleeperFace();
    // The back hair goes under the head; the other way round it would cover her face.
    drawHairBack(c.cr, look, face);
    drawHead(c.cr, look, face);
}

// Only the eyes, drawn with the same look and face as drawSleeperFace, so that they fall exactly
// on that picture's eyes when the two are stacked at the same place.
void drawEyesInTheDark(const Canvas& c) { drawEyes(c.cr, nightLook(), sleeperFace()); }

void drawEyesClosedInTheDark(const Canvas& c) { drawClosedLids(c.cr, nightLook(), sleeperFace(), kNight.darkness); }

// Here the lids take the skin's colour, to blend with the lit face; the version for the dark uses
// the dark screen's colour instead.
void drawEyesClosed(const Canvas& c) { drawClosedLids(c.cr, nightLook(), sleeperFace(), nightLook().skin); }

void drawHandOnTheBlanket(const Canvas& c) {
    // Her hands holding the blanket's edge up to her chin.
    drawGrippingHand(c.cr, nightLook(), {826, 548}, 12, -8);
    // Both hands sit within the folded hem's band, about y 532 to 566 here, so they move with the
    // hem if it is changed.
    drawGrippingHand(c.cr, nightLook(), {902, 556}, 12, 6);
}

void drawBook(const Canvas& c) {
    // The storybook, left open on the rug.
    cairo_t* cr = c.cr;
    const Colour cover = rgb(0xff6b7f), page = rgb(0xfff6e0);
    groundShadow(cr, {150, 716}, 112, 12, 0.25);
    // The cover spans x 40 to 262 and the pages 50 to 250, so a strip of cover stays visible at
    // both ends.
    draw(cr, polygon({{40, 706}, {150, 716}, {262, 706}, {250, 672}, {150, 684}, {52, 672}}), look(cover, 3));
    for (int side : {-1, 1}) {
        // The page's outer edge: 50 on the left and 250 on the right. Each page is the same
        // outline mirrored about the spine at x 150.
        const double outer = 150 + side * 100.0;
        draw(cr,
             smooth({{150, 680},
                     {150 + side * 50.0, 660},
                     {outer, 664},
                     {outer - side * 4.0, 700},
                     {150 + side * 50.0, 696},
                     {150, 708}}),
             look(page, 2.5));
    }
    // A dragon and a star on the left page, lines of story on the right.
    fill(cr, circle({100, 680}, 12), rgb(0x73d98b));
    starShape(cr, {124, 674}, 7, kNight.star, 1.5);
    for (int i = 0; i < 3; ++i) stroke(cr, polygon({{168, 676.0 + i * 8}, {228, 678.0 + i * 8}}), rgb(0xc9bda6), 2.5);
}

// ------------------------------------------------------------------ the dream

void drawDreamCloud(const Canvas& c) {
    // Insets the cloud by 12 at the sides, 28 above and 20 below, which keeps its outline clear of
    // the picture's edge.
    const Path puff = cloud({12, 28, c.w - 24, c.h - 48}, 6);
    Look l = look(kNight.cloud, 3.5);
    l.shade = rgb(0xd2cbf5);
    l.shadeDepth = 0.16;
    draw(c.cr, puff, l);
    Scatter s("splash.cloud");
    for (int i = 0; i < 6; ++i)
        twinkle(c.cr, {s.between(60, c.w - 60), s.between(70, c.h - 60)}, s.between(5, 9), rgb(0xffffff));
}

// A rocket flying up and to the left, as the splash moves it.
void drawRocket(const Canvas& c) {
    cairo_t* cr = c.cr;
    cairo_save(cr);
    // Moving before turning makes the rocket spin about the canvas's centre. Turning first would
    // rotate the shift as well and swing the rocket off centre.
    cairo_translate(cr, c.w / 2, c.h / 2);
    // Positive angles turn clockwise on screen, so -36 degrees leans the nose to the left: (0,
    // -50) lands about 29 left of the centre and 40 above it.
    cairo_rotate(cr, -36 * std::numbers::pi / 180);
    // Drawn upright around (0, 0): nose at the top, flame at the bottom.
    fill(cr, smooth({{-10, 36}, {0, 62}, {10, 36}, {0, 44}}), rgb(0xffb340));
    fill(cr, smooth({{-5, 36}, {0, 52}, {5, 36}}), rgb(0xfff0a0));
    for (int side : {-1, 1})
        draw(cr, smooth({{side * 10.0, 10}, {side * 24.0, 30}, {side * 22.0, 40}, {side * 10.0, 32}}),
             look(rgb(0xff5a6e), 2.5));
    // Covers the inner edges of the flame and fins drawn before it. The sizes are fixed and do not
    // follow the canvas; the flame's tip lies 62 from the centre, so the canvas must leave room
    // for that.
    const Path body = smooth({{0, -50}, {14, -26}, {15, 10}, {11, 36}, {-11, 36}, {-15, 10}, {-14, -26}});
    draw(cr, body, look(rgb(0xf4f4ff), 2.5));
    // The red box covers y -56 to -34 and the clip gives it the body's curve, so it becomes the
    // nose cone. It paints over part of the body's line, which is why the outline is drawn again.
    clipped(cr, body, [&] { fill(cr, rounded({-20, -56, 40, 22}, 0), rgb(0xff5a6e)); });
    outline(cr, body, inkOf(rgb(0xf4f4ff)), 2.5);
    draw(cr, circle({0, -6}, 8), look(rgb(0x7ad0ff), 2.5));
    fill(cr, circle({-2.5, -8.5}, 2.5), rgb(0xffffff));
    cairo_restore(cr);
}

// A star with a little face; falling stars trail light up and to the right.
void friendlyStar(cairo_t* cr, Point p, double r, Colour colour) {
    // The face is placed in fractions of r, so it scales with the star. The eyes and mouth have
    // least sizes that keep them visible: the eyes' 1.2 takes over when r is under 15.
    starShape(cr, p, r, colour, lineFor(r * 2.5));
    for (int side : {-1, 1})
        fill(cr, circle({p.x + side * r * 0.22, p.y - r * 0.02}, std::max(1.2, r * 0.08)), kNight.ink);
    stroke(cr,
           smooth({{p.x - r * 0.14, p.y + r * 0.18}, {p.x, p.y + r * 0.26}, {p.x + r * 0.14, p.y + r * 0.18}}, false),
           kNight.ink, std::max(1.0, r * 0.07));
}

void drawStar(const Canvas& c) {
    const Colour colours[] = {rgb(0xffdd55), rgb(0xffc0e0), rgb(0xbfe8ff)};
    // Picture numbers count from 1, and the colours repeat after three: number 4 gives index 0
    // again. The 3 must match the length of the array.
    friendlyStar(c.cr, {c.w / 2, c.h / 2 + 1}, c.w * 0.44, colours[(c.number() - 1) % 3]);
}

void drawFallingStar(const Canvas& c) {
    cairo_t* cr = c.cr;
    const Colour tail = c.number() == 1 ? rgb(0xffe98a) : rgb(0xffb8de);
    for (int i = 0; i < 3; ++i) {
        // Gives -6, 0 and 6. The full value spreads the streaks at the star and half of it at the
        // far end, so the trail narrows from a spacing of 6 to 3. The middle streak is the widest,
        // 5 against 3.5.
        const double off = (i - 1) * 6.0;
        stroke(cr, polygon({{24 + off, 34 + off}, {54 + off * 0.5, 6 + off * 0.5}}), withAlpha(tail, 0.7 - i * 0.15),
               5 - std::abs(i - 1) * 1.5);
    }
    // Drawn last, so that the star covers the near ends of the streaks.
    friendlyStar(cr, {22, 38}, 17, c.number() == 1 ? kNight.star : rgb(0xffa6d0));
}

void drawTwinkleLight(const Canvas& c) {
    fill(c.cr, circle({c.w / 2, c.h / 2}, c.w * 0.42), withAlpha(kNight.glow, 0.3));
    twinkle(c.cr, {c.w / 2, c.h / 2}, c.w * 0.48, rgb(0xfffbe0));
}

void drawPlanet(const Canvas& c) {
    cairo_t* cr = c.cr;
    const Point m{c.w / 2, c.h / 2};
    const double line = lineFor(c.w * 1.5);
    switch (c.number()) {
        case 1: {  // ringed, rocking
            const Colour ring = rgb(0xffe08a);
            const double r = c.w * 0.3;
            cairo_save(cr);
            // The whole ring goes down first, and the planet then hides its middle. Ink 8.5 wide
            // under colour 5 wide leaves a line of 1.75 along each edge.
            stroke(cr, ellipse(m, c.w * 0.47, c.w * 0.13, -18), inkOf(ring), 8.5);
            stroke(cr, ellipse(m, c.w * 0.47, c.w * 0.13, -18), ring, 5);
            cairo_restore(cr);
            draw(cr, circle(m, r), look(rgb(0xff9f5a), line));
            clipped(cr, circle(m, r), [&] {
                stroke(cr, polygon({{m.x - r, m.y + r * 0.2}, {m.x + r, m.y - r * 0.4}}), rgb(0xffc07a), 4);
            });
            // The near half of the ring passes in front.
            clipped(cr, rounded({0, m.y - 2, c.w, c.h}, 0), [&] {
                // The same ellipse again, clipped to the lower half of the picture. Its numbers
                // must equal those of the first pass, or the near and far halves of the ring will
                // not meet.
                stroke(cr, ellipse(m, c.w * 0.47, c.w * 0.13, -18), inkOf(ring), 8.5);
                stroke(cr, ellipse(m, c.w * 0.47, c.w * 0.13, -18), ring, 5);
            });
            break;
        }
        case 2: {  // spinning, with craters
            const double r = c.w * 0.44;
            draw(cr, circle(m, r), look(rgb(0xd08cff), line));
            // Offsets and radii are fractions of r. The farthest crater edge is about 0.6 r from
            // the centre, so no clip is needed. The third name is cr2 because cr is already the
            // drawing context.
            for (auto [dx, dy, cr2] :
                 {std::tuple{-0.35, -0.2, 0.2}, {0.3, 0.25, 0.16}, {-0.1, 0.45, 0.12}, {0.35, -0.35, 0.1}})
                draw(cr, circle({m.x + dx * r, m.y + dy * r}, cr2 * r), flatLook(rgb(0xb56fe8), line * 0.7));
            break;
        }
        case 3: {  // striped, rocking
            const double r = c.w * 0.44;
            const Path ball = circle(m, r);
            draw(cr, ball, look(rgb(0x5cc8ff), line));
            // The bands are 1.2 r in half width, longer than the ball, so that their ends are cut
            // by its rim; the outline is then redrawn over them.
            clipped(cr, ball, [&] {
                for (double t : {-0.45, 0.05, 0.5})
                    fill(cr, ellipse({m.x, m.y + t * r}, r * 1.2, r * 0.12, -8), rgb(0x9ce0ff));
            });
            outline(cr, ball, inkOf(rgb(0x5cc8ff)), line);
            break;
        }
        case 4: {  // a little moon with a face, bouncing
            const double r = c.w * 0.44;
            draw(cr, circle(m, r), look(rgb(0xfff0b0), line));
            fill(cr, circle({m.x + r * 0.4, m.y - r * 0.45}, r * 0.14), rgb(0xeedc98));
            for (int side : {-1, 1}) fill(cr, circle({m.x + side * r * 0.3, m.y - r * 0.05}, r * 0.09), kNight.ink);
            stroke(cr,
                   smooth({{m.x - r * 0.25, m.y + r * 0.25}, {m.x, m.y + r * 0.42}, {m.x + r * 0.25, m.y + r * 0.25}},
                          false),
                   kNight.ink, line * 0.8);
            break;
        }
        // Takes every number outside 1 to 4, not just 5.
        default: {  // a blue and green world
            const double r = c.w * 0.44;
            const Path ball = circle(m, r);
            draw(cr, ball, look(rgb(0x4da6ff), line));
            // Clipping keeps the curves of the two lands inside the ball, and the outline
            // afterwards restores any line they cover.
            clipped(cr, ball, [&] {
                fill(cr,
                     smooth({{m.x - r * 0.7, m.y - r * 0.4},
                             {m.x - r * 0.1, m.y - r * 0.6},
                             {m.x, m.y - r * 0.1},
                             {m.x - r * 0.45, m.y + r * 0.2}}),
                     rgb(0x6fd16f));
                fill(cr,
                     smooth({{m.x + r * 0.2, m.y + r * 0.2},
                             {m.x + r * 0.8, m.y + r * 0.1},
                             {m.x + r * 0.6, m.y + r * 0.7},
                             {m.x + r * 0.1, m.y + r * 0.6}}),
                     rgb(0x6fd16f));
            });
            outline(cr, ball, inkOf(rgb(0x4da6ff)), line);
            break;
        }
    }
}

// A round baby dragon facing right, its wing at `flap` (0 down, 1 up).
void dragon(cairo_t* cr, Box b, Colour skin, Colour belly, Colour wingColour, double flap, bool facingLeft) {
    cairo_save(cr);
    if (facingLeft) {
        // Mirrors within the box: x becomes 2 * b.x + b.w - x. With b.x = 10 and b.w = 80, 10 maps
        // to 90 and 90 to 10. Everything below can then be written for a dragon facing right.
        cairo_translate(cr, b.x * 2 + b.w, 0);
        cairo_scale(cr, -1, 1);
    }
    // All sizes come from the box's height; its width matters only for the mirroring. The snout
    // reaches about 109 units to the right, so the box should be at least 1.1 times as wide as it
    // is high.
    const double u = b.h / 100;  // the dragon's own unit
    // Maps a 100 by 100 grid to the box, with x stretched by 1.25. Radii are given in plain u, so
    // circles stay round.
    const auto at = [&](double x, double y) { return Point{b.x + x * u * 1.25, b.y + y * u}; };
    const double line = std::max(1.8, u * 2.2);
    const Look body = look(skin, line);
    // The far wing, turned about the shoulder.
    const Point shoulder = at(42, 46);
    // A raised wing (flap 1) gives -60 degrees, a lowered one (flap 0) gives 25 and halfway gives
    // -17.5. The far wing is turned 20 degrees further back, so that it shows beside the near one.
    const double angle = -60 + 85 * (1 - flap);
    const Path wing =
        turned(smooth({shoulder, at(30, 8), at(12, 4), at(16, 20), at(6, 26), at(14, 38), at(10, 46), at(36, 52)}),
               shoulder, angle - 20);
    draw(cr, wing, look(wingColour, line));
    // Tail with a spade tip, body, belly, feet.
    draw(cr, rod(at(30, 72), at(8, 60), 8 * u, 3 * u), body);
    draw(cr, polygon({at(1, 52), at(12, 58), at(4, 68)}), look(wingColour, line));
    draw(cr, ellipse(at(40, 66), 24 * u, 24 * u), body);
    // Offset towards the front, yet its edge stays within about 23 units of the body's centre,
    // inside the body's radius of 24.
    draw(cr, ellipse(at(44, 72), 15 * u, 15 * u), flatLook(belly, line * 0.8));
    for (double x : {30.0, 52.0}) draw(cr, ellipse(at(x, 90), 9 * u, 6 * u), body);
    // Head with a snout, horns, a big eye and a smile.
    for (double x : {56.0, 68.0}) draw(cr, polygon({at(x - 4, 20), at(x + 1, 4), at(x + 5, 20)}), look(belly, line));
    // Joining the snout to the head gives them one outline with no line between. The horns come
    // before this, so that the head overlaps their bases.
    draw(cr, join({circle(at(62, 34), 19 * u), ellipse(at(76, 40), 14 * u, 11 * u)}), body);
    fill(cr, circle(at(84, 36), 1.8 * u), inkOf(skin));
    const Point eye = at(60, 30);
    fill(cr, ellipse(eye, 6.5 * u, 8 * u), rgb(0xffffff));
    // The pupil is shifted 1.5 units towards the snout, so the dragon looks the way it faces, also
    // when mirrored.
    fill(cr, ellipse({eye.x + 1.5 * u, eye.y + 1 * u}, 4 * u, 5.5 * u), kNight.ink);
    fill(cr, circle({eye.x - 0.5 * u, eye.y - 2 * u}, 1.6 * u), rgb(0xffffff));
    stroke(cr, smooth({at(68, 46), at(76, 50), at(86, 45)}, false), inkOf(skin), line);
    fill(cr, ellipse(at(56, 44), 4 * u, 2.5 * u), rgb(0xff8fa3, 0.5));
    // The near wing over the back.
    const Path nearWing = turned(
        smooth({shoulder, at(32, 14), at(18, 12), at(22, 26), at(14, 32), at(22, 42), at(38, 54)}), shoulder, angle);
    draw(cr, nearWing, look(lighter(wingColour, 0.15), line));
    cairo_restore(cr);
}

// Frames 1 to 4 give middle, up, middle, down, so running them in a loop makes a full beat. Any
// other frame gives the middle position.
double smallDragonFlap(int frame) { return frame == 2 ? 1.0 : (frame == 4 ? 0.0 : 0.5); }

void drawSmallDragon(const Canvas& c) {
    dragon(c.cr, {8, 4, c.w - 16, c.h - 8}, rgb(0x73d98b), rgb(0xfff0a0), rgb(0x3fb6a0), smallDragonFlap(c.number()),
           false);
}

void drawBigDragon(const Canvas& c) {
    // Five frames from up to down: number 1 gives 1.0, 3 gives 0.5 and 5 gives 0.0. The 4.0 keeps
    // the division from being done in whole numbers. Nothing clamps the result, so a sixth frame
    // would need a new divisor.
    const double flap = 1.0 - (c.number() - 1) / 4.0;
    dragon(c.cr, {10, 6, c.w - 20, c.h - 12}, rgb(0xb48cff), rgb(0xffd9a0), rgb(0xff8fb8), flap, true);
}

// ------------------------------------------------------------------ lamp and light

void drawLamp(const Canvas& c) {
    cairo_t* cr = c.cr;
    const double cx = c.w / 2;
    // Discs of radius 54, 40 and 26 lie on top of each other, so the glow builds from alpha 0.14
    // at the rim to about 0.36 in the middle.
    for (int i = 0; i < 3; ++i) fill(cr, circle({cx, 104}, 54.0 - i * 14), withAlpha(kNight.glow, 0.14));
    stroke(cr, polygon({{cx, 0}, {cx, 40}}), kNight.cord, 3);
    // Drawn before the shade, which covers its upper half; the part below the shade's rim stays in
    // view.
    draw(cr, circle({cx, 102}, 16), look(kNight.bulb, 2.5));
    const Path shade =
        smooth({{cx - 12, 36}, {cx + 12, 36}, {cx + 40, 70}, {cx + 54, 96}, {cx, 100}, {cx - 54, 96}, {cx - 40, 70}});
    Look l = look(kNight.lamp, 3);
    l.gloss = true;
    draw(cr, shade, l);
    // Five scallops 21 apart, from cx - 42 to cx + 42, along the lower edge of the shade.
    for (int i = -2; i <= 2; ++i) fill(cr, circle({cx + i * 21.0, 97}, 7), kNight.lamp);
    for (int i = -2; i <= 2; ++i) stroke(cr, circle({cx + i * 21.0, 97}, 7), inkOf(kNight.lamp), 2);
    draw(cr, rounded({cx - 14, 30, 28, 10}, 5), look(kNight.bedWood, 2.5));
}

void drawLampGlow(const Canvas& c) {
    // Flat rings of warm light: soft, and light to download.
    for (int i = 0; i < 5; ++i) {
        // Gives 1, 0.82, 0.64, 0.46 and 0.28 of the full size. The overlapping layers take the
        // alpha from 0.06 at the edge to about 0.27 at the centre.
        const double t = 1 - i * 0.18;
        fill(c.cr, ellipse({c.w / 2, c.h / 2}, c.w / 2 * t, c.h / 2 * t), withAlpha(kNight.glow, 0.06));
    }
}

// ------------------------------------------------------------------ title and bar

void drawTitle(const Canvas& c) {
    Lettering l;
    l.colours = {rgb(0xff6b6b), rgb(0xffa94d), rgb(0xffd43b), rgb(0x69db7c), rgb(0x4dabf7), rgb(0xb197fc)};
    // The subtitle's ribbon covers the lower part of this picture on screen.
    logoText(c.cr, c.font, "Holiday Fun", {0, 0, c.w, c.h * 0.66}, l);
}

void drawSubtitle(const Canvas& c) {
    cairo_t* cr = c.cr;
    const Colour ribbon = rgb(0xff6fa8);
    for (int side : {-1, 1}) {
        // The outer end of each tail. Offsets of -side * n point inwards on both sides, and the
        // point 16 in, halfway down, makes the notch.
        const double x = side < 0 ? 6 : c.w - 6;
        draw(cr,
             polygon(
                 {{x, 16}, {x - side * 44, 16}, {x - side * 44, c.h - 6}, {x, c.h - 6}, {x - side * 16, c.h / 2 + 5}}),
             look(shadeOf(ribbon), 2.5));
    }
    // Starts at x 34 while the tails reach in to 50, so the band covers their inner ends and must
    // be drawn after them. Its middle is 6 higher than its ends, which gives the ribbon its bow.
    draw(cr, smooth({{34, 8}, {c.w / 2, 2}, {c.w - 34, 8}, {c.w - 34, c.h - 14}, {c.w / 2, c.h - 20}, {34, c.h - 14}}),
         look(ribbon, 2.5));
    Lettering l;
    l.colours = {rgb(0xffffff)};
    l.ink = inkOf(ribbon);
    l.rim = inkOf(ribbon);
    l.bounce = 0.03;
    l.tilt = 2;
    logoText(cr, c.font, "activities", {48, 2, c.w - 96, c.h - 14}, l);
}

void drawBarBack(const Canvas& c) {
    draw(c.cr, rounded({2, 2, c.w - 4, c.h - 4}, (c.h - 4) / 2), look(rgb(0x8a63c9), 3));
    // A radius of half the height makes both ends full half circles, like those of the surround,
    // so the groove keeps its shape at any width.
    fill(c.cr, rounded({10, 8, c.w - 20, c.h - 16}, (c.h - 16) / 2), rgb(0x3a2f7a));
}

void drawBarFill(const Canvas& c) {
    cairo_t* cr = c.cr;
    const Path bar = rounded({1, 1, c.w - 2, c.h - 2}, (c.h - 2) / 2);
    stripedCloth(cr, bar, rgb(0x6fd65a), rgb(0x9be86e), 12, -50, 0);
    // The shine is a strip of fixed height, y 5 to 12, and the clip keeps it inside the bar's
    // rounded ends.
    clipped(cr, bar, [&] { fill(cr, rounded({8, 5, c.w - 16, 7}, 3.5), rgb(0xffffff, 0.55)); });
}

// The drawing functions are private to this file and are reached only through this table, so a new
// picture needs an entry here under its own name.
const Registration kDrawings[] = {
    {"splash.bedroom", drawBedroom},
    {"splash.blanket_back", drawBlanketBack},
    {"splash.sleeper_body", drawSleeperBody},
    {"splash.blanket_top", drawBlanketTop},
    {"splash.sleeper_face", drawSleeperFace},
    {"splash.eyes_in_the_dark", drawEyesInTheDark},
    {"splash.eyes_closed_in_the_dark", drawEyesClosedInTheDark},
    {"splash.eyes_closed", drawEyesClosed},
    {"splash.hand", drawHandOnTheBlanket},
    {"splash.book", drawBook},
    {"splash.dream_cloud", drawDreamCloud},
    {"splash.rocket", drawRocket},
    {"splash.star", drawStar},
    {"splash.falling_star", drawFallingStar},
    {"splash.twinkle", drawTwinkleLight},
    {"splash.planet", drawPlanet},
    {"splash.small_dragon", drawSmallDragon},
    {"splash.big_dragon", drawBigDragon},
    {"splash.lamp", drawLamp},
    {"splash.lamp_glow", drawLampGlow},
    {"splash.title", drawTitle},
    {"splash.subtitle", drawSubtitle},
    {"splash.bar_back", drawBarBack},
    {"splash.bar_fill", drawBarFill},
};

}  // namespace
}  // namespace assets::art
