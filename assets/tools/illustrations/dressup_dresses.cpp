// The ten dresses, each drawn on the girl's body in girl space: a bodice
// from her shoulders to her waist, a skirt from the waist down (never past
// the dress picture's bottom, and clear of her arms), sleeves at her
// shoulders over the tops of her arms. Each covers her vest and shorts.
#include <cmath>
#include <numbers>

#include "assets/tools/art/materials.h"
#include "assets/tools/illustrations/dressup.h"

namespace assets::art::dressing {
namespace {

// Paints a dress chosen by number and returns it as a painting. At paint time dress() fetches the
// body's landmarks and hands them to one dress function, which describes its shape in a Cut. The
// skirt and bodice helpers turn landmarks and cut into outlines, and cloth helpers fill them with
// plain, dotted, striped or checked material. Sleeves, straps, bands and bows are separate helpers
// shared between dresses. Paint order is the layering: whatever is called later lies on top, so
// moving a call changes what is tucked under what.
struct DressPalette {
    Colour sunny = rgb(0xffd84d);
    Colour white = rgb(0xffffff);
    Colour party = rgb(0xff7eb3);
    Colour partyBow = rgb(0xc94f9b);
    Colour sailorWhite = rgb(0xf7fbff);
    Colour navy = rgb(0x2f5fb3);
    Colour tie = rgb(0xff4f5e);
    Colour stripeRed = rgb(0xff5a5a);
    Colour denim = rgb(0x4f86d9);
    Colour tee = rgb(0xffe066);
    Colour gown = rgb(0xc9a2ff);
    Colour gownLight = rgb(0xe6d4ff);
    Colour gold = rgb(0xffcf4a);
    Colour mint = rgb(0x7fe0c4);
    Colour tulle = rgb(0xffb3d9);
    Colour rainbow[6] = {rgb(0xff6b6b), rgb(0xffa94d), rgb(0xffe066), rgb(0x69db7c), rgb(0x4dabf7), rgb(0xb197fc)};
    Colour swim = rgb(0x2ec4c4);
    Colour gingham = rgb(0xff5f6d);
    Colour cherry = rgb(0xe8334a);
    Colour leaf = rgb(0x4fb35a);
};
const DressPalette kDresses;

// How a dress is cut: where its skirt ends and how wide, and its neckline.
struct Cut {
    // Hem height is given in girl space, with y growing downwards, so a larger number means a
    // longer skirt. The hem's points are set around this height and may fall a few units below it.
    double hemY;
    // Half the hem's width, measured from her middle to either side.
    double hemHalf;
    double neckDip = 10;  // how far the neckline dips below the shoulders
    int scallops = 0;     // a wavy hem with this many waves; 0 for a smooth one
};

// Reads only the neckline from the cut, which is why callers pass Cut{0, 0, dip}. The outline goes
// down the left side, across the waist, up the right side and back along the neck. With a dip of
// 10 the neckline falls from s - 2 to s + 7 and then s + 10 in the middle.
Path bodice(const Body& b, const Cut& cut) {
    const double x = b.x, s = b.shoulderY;
    return polygon({{x - b.shoulderHalf * 0.5, s - 2},
                    {x - b.shoulderHalf * 0.98, s + 3},
                    {x - b.chestHalf, s + 24},
                    {x - b.waistHalf, b.waistY},
                    {x + b.waistHalf, b.waistY},
                    {x + b.chestHalf, s + 24},
                    {x + b.shoulderHalf * 0.98, s + 3},
                    {x + b.shoulderHalf * 0.5, s - 2},
                    {x + b.shoulderHalf * 0.3, s + cut.neckDip * 0.7},
                    {x, s + cut.neckDip},
                    {x - b.shoulderHalf * 0.3, s + cut.neckDip * 0.7}});
}

// The hem's points from right to left (the skirt's lower edge).
std::vector<Point> hemLine(const Body& b, const Cut& cut) {
    std::vector<Point> hem;
    // Two steps per scallop, so odd points can hang low and even points stay high. The first and
    // last points are both even, so the hem never ends on a wave.
    const int steps = cut.scallops > 0 ? cut.scallops * 2 : 6;
    for (int i = 0; i <= steps; ++i) {
        // t runs from 1 at the right end to -1 at the left.
        const double t = 1 - 2.0 * i / steps;
        // Lets the hem hang in a shallow curve, 0 at the ends and 6 in the middle, as if it went
        // round her.
        const double sag = (1 - t * t) * 6;
        const double wave = cut.scallops > 0 && i % 2 == 1 ? 7 : 0;
        // The two end points are lifted by 6 more to round the corners. For hemY 442, half width
        // 92 and 7 scallops there are 15 points: the first is at y = 442 - 4 - 6 = 432, and the
        // middle one (i = 7) at 442 - 4 + 6 + 7 = 451.
        hem.push_back({b.x + t * cut.hemHalf, cut.hemY - 4 + sag + wave - (std::abs(t) > 0.99 ? 6 : 0)});
    }
    return hem;
}

// Goes round from the left waist to the right waist, down the right side, along the hem and up the
// left. It relies on hemLine running right to left; the other order would make the outline cross
// itself. The neckline in the cut is ignored.
Path skirt(const Body& b, const Cut& cut) {
    // Starts 6 above the waist, so skirt and bodice overlap and no skin shows between them.
    std::vector<Point> points = {{b.x - b.waistHalf - 1, b.waistY - 6}, {b.x + b.waistHalf + 1, b.waistY - 6}};
    // The side's halfway point is pushed 4 outside the straight line from waist to hem, which
    // gives the skirt some fullness. The left side mirrors it.
    points.push_back({b.x + (b.waistHalf + cut.hemHalf) / 2 + 4, (b.waistY + cut.hemY) / 2});
    for (const Point& p : hemLine(b, cut)) points.push_back(p);
    points.push_back({b.x - (b.waistHalf + cut.hemHalf) / 2 - 4, (b.waistY + cut.hemY) / 2});
    if (cut.scallops == 0) return smooth(points);
    // Straight sides and a scalloped hem keep their corners.
    return polygon(points);
}

double line() { return clothLine(); }

// The size scales the puff and its fold but not its position, so sleeves of any size stay centred
// on the shoulder.
void puffSleeves(cairo_t* cr, const Body& b, Colour colour, double size = 1) {
    for (int side : {-1, 1}) {
        const Point at{b.x + side * b.shoulderHalf * 1.02, b.shoulderY + 12};
        draw(cr, ellipse(at, 19 * size, 15 * size, side * 30.0), look(colour, line()));
        stroke(
            cr,
            smooth({{at.x - 10 * size, at.y + 9 * size}, {at.x, at.y + 12 * size}, {at.x + 10 * size, at.y + 9 * size}},
                   false),
            shadeOf(colour), 1.5);
    }
}

// Short T-shirt sleeves, following the arms down from the shoulders.
void teeSleeves(cairo_t* cr, const Body& b, Colour colour) {
    const Figure f = girlFigure();
    const Pose pose = girlPose();
    for (bool left : {true, false}) {
        const Limb arm = armOf(f, pose, left);
        // Stops 42% of the way from the shoulder to the elbow joint: a joint 50 below the root
        // would end the sleeve 21 down. Because it is taken from the pose, the sleeve turns with
        // the arm.
        const Point end{arm.root.x + (arm.joint.x - arm.root.x) * 0.42, arm.root.y + (arm.joint.y - arm.root.y) * 0.42};
        draw(cr, rod({arm.root.x, arm.root.y - 3}, end, 19, 17), look(colour, line()));
    }
    (void)b;
}

// Each strap reaches from 4 above the shoulder line to 30 below it. Called before the bodice, its
// lower end is tucked under the cloth, as on the sundress; called after, the strap lies on top, as
// on the tutu and swimsuit.
void straps(cairo_t* cr, const Body& b, Colour colour, double width = 9) {
    for (int side : {-1, 1}) {
        const double x = b.x + side * b.shoulderHalf * 0.62;
        draw(cr, rounded({x - width / 2, b.shoulderY - 4, width, 34}, width / 2), look(colour, line() * 0.8));
    }
}

void waistBow(cairo_t* cr, Point at, Colour colour, double size) {
    const double l = line() * 0.85;
    // Each side gets a rounded loop and a pointed tail, all starting from the same point. With
    // size 15 the loop's points go 16.5 out and the tail's 18.75 down.
    for (int side : {-1, 1}) {
        draw(cr, smooth({at, {at.x + side * size, at.y - size * 0.7}, {at.x + side * size * 1.1, at.y + size * 0.5}}),
             look(colour, l));
        draw(cr,
             polygon(
                 {at, {at.x + side * size * 0.5, at.y + size * 1.2}, {at.x + side * size * 0.1, at.y + size * 1.25}}),
             look(colour, l));
    }
    // The knot comes last to cover the place where loops and tails meet.
    draw(cr, circle(at, size * 0.32), look(colour, l));
}

void waistBand(cairo_t* cr, const Body& b, Colour colour, double height = 10) {
    // Centred 2 above the waist line. At the default height it covers from waistY - 7 to waistY +
    // 3, which takes in both the skirt's top edge at waistY - 6 and the bodice's bottom at waistY.
    draw(cr, rounded({b.x - b.waistHalf - 2, b.waistY - height / 2 - 2, 2 * b.waistHalf + 4, height}, height / 2),
         look(colour, line() * 0.8));
}

// A ruffle of the same cloth along the hem, a little below it.
void hemRuffle(cairo_t* cr, const Body& b, const Cut& cut, Colour colour, double depth) {
    const std::vector<Point> hem = hemLine(b, cut);
    std::vector<Path> puffs;
    const int n = 9;
    for (int i = 0; i < n; ++i) {
        // Places each puff at the middle of its ninth of the hem, from t = -0.889 to 0.889, so
        // none is centred on a corner.
        const double t = -1 + 2.0 * (i + 0.5) / n;
        // The same sag as in hemLine. The two must change together or the ruffle will drift off
        // the hem.
        const double sag = (1 - t * t) * 6;
        // Puffs are wider than their spacing so that they overlap. For a half width of 86 they are
        // about 25.1 wide and 18.7 apart.
        puffs.push_back(
            ellipse({b.x + t * cut.hemHalf * 0.98, cut.hemY - depth * 0.4 + sag}, cut.hemHalf / n + 3, depth * 0.6));
    }
    draw(cr, join(puffs), look(colour, line()));
}

void gingham(cairo_t* cr, const Path& path, Colour colour, double size) {
    draw(cr, path, look(rgb(0xffffff), 0));
    // The strips are laid over the path's bounding box and clipped to the path, so any outline can
    // be checked.
    const Box box = extentsOf(cr, path);
    clipped(cr, path, [&] {
        // Strips as wide as the gaps between them, first upright and then level. Where two cross,
        // the paint builds up to about 80% (1 - 0.45 x 0.45), which gives the darker squares of
        // the check.
        for (double x = box.x; x < box.x + box.w; x += size * 2)
            fill(cr, rounded({x, box.y, size, box.h}, 0), withAlpha(colour, 0.55));
        for (double y = box.y; y < box.y + box.h; y += size * 2)
            fill(cr, rounded({box.x, y, box.w, size}, 0), withAlpha(colour, 0.55));
    });
    // A fully transparent fill leaves the checks visible while this last pass adds the shade and
    // outline over them. The shade is set by hand for that reason.
    Look shade = look(withAlpha(colour, 0), line());
    shade.shade = withAlpha(shadeOf(colour), 0.35);
    draw(cr, path, shade);
}

void tinyFlower(cairo_t* cr, Point p, double r, Colour petal, Colour middle) {
    for (int i = 0; i < 5; ++i) {
        // Petals are 72 degrees apart, starting straight up because y grows downwards.
        const double a = -std::numbers::pi / 2 + i * 2 * std::numbers::pi / 5;
        // The petal's distance and radius, 0.55 and 0.45 of r, add up to r, so r is the radius of
        // the whole flower.
        fill(cr, circle({p.x + std::cos(a) * r * 0.55, p.y + std::sin(a) * r * 0.55}, r * 0.45), petal);
    }
    fill(cr, circle(p, r * 0.32), middle);
}

// ------------------------------------------------------------------ the dresses

void sundress(cairo_t* cr, const Body& b) {
    const Cut cut{438, 86, 16};
    const auto daisies = [&](Point p, int) { tinyFlower(cr, p, 7, kDresses.white, rgb(0xff9f43)); };
    // The skirt and its ruffle go first, then the straps, then the bodice over the straps' ends,
    // and the band last over the join at the waist.
    motifCloth(cr, skirt(b, cut), kDresses.sunny, 30, 18, line(), daisies);
    hemRuffle(cr, b, cut, kDresses.white, 14);
    straps(cr, b, kDresses.sunny);
    motifCloth(cr, bodice(b, Cut{0, 0, 16}), kDresses.sunny, 30, 14, line(), daisies);
    waistBand(cr, b, kDresses.white);
}

void partyDress(cairo_t* cr, const Body& b) {
    const Cut cut{442, 92, 10, 7};
    dottedCloth(cr, skirt(b, cut), kDresses.party, rgb(0xffffff, 0.9), 20, 3.4, line());
    // A second, shorter layer over the first.
    const Cut over{408, 74, 10, 6};
    dottedCloth(cr, skirt(b, over), lighter(kDresses.party, 0.12), rgb(0xffffff, 0.9), 20, 3.4, line());
    dottedCloth(cr, bodice(b, Cut{0, 0, 12}), kDresses.party, rgb(0xffffff, 0.9), 20, 3.4, line());
    puffSleeves(cr, b, lighter(kDresses.party, 0.12));
    stroke(cr, smooth({{b.x - 20, b.shoulderY + 1}, {b.x, b.shoulderY + 13}, {b.x + 20, b.shoulderY + 1}}, false),
           kDresses.white, 4);
    waistBand(cr, b, kDresses.partyBow);
    waistBow(cr, {b.x, b.waistY - 2}, kDresses.partyBow, 15);
}

void sailorDress(cairo_t* cr, const Body& b) {
    const Cut cut{436, 84};
    const Path pleats = skirt(b, cut);
    draw(cr, pleats, look(kDresses.navy, line()));
    clipped(cr, pleats, [&] {
        // Nine pleats fan out from 5 apart at the waist to 20 apart at the bottom. They run 10
        // past the hem height and the clip trims them to the skirt's real edge.
        for (int i = -4; i <= 4; ++i)
            stroke(cr, polygon({{b.x + i * 5.0, b.waistY}, {b.x + i * 20.0, cut.hemY + 10}}), shadeOf(kDresses.navy),
                   1.6);
    });
    draw(cr, bodice(b, Cut{0, 0, 8}), look(kDresses.sailorWhite, line()));
    teeSleeves(cr, b, kDresses.sailorWhite);
    // The square sailor collar with two stripes, and the red tie.
    const double s = b.shoulderY;
    const Path collar = polygon({{b.x - b.shoulderHalf * 0.95, s + 2},
                                 {b.x - b.shoulderHalf * 0.5, s - 3},
                                 {b.x, s + 30},
                                 {b.x + b.shoulderHalf * 0.5, s - 3},
                                 {b.x + b.shoulderHalf * 0.95, s + 2},
                                 {b.x + b.shoulderHalf * 0.7, s + 22},
                                 {b.x, s + 48},
                                 {b.x - b.shoulderHalf * 0.7, s + 22}});
    // Painted after the bodice and sleeves so that the collar lies over both.
    draw(cr, collar, look(kDresses.navy, line()));
    clipped(cr, collar, [&] {
        stroke(cr,
               polygon({{b.x - b.shoulderHalf * 0.78, s + 12}, {b.x, s + 40}, {b.x + b.shoulderHalf * 0.78, s + 12}}),
               kDresses.white, 2.2);
    });
    // The knot sits 6 above the collar's lowest point, and its oval is drawn after the tails to
    // hide where they start.
    const Point knot{b.x, s + 42};
    draw(cr, polygon({knot, {knot.x - 12, knot.y + 22}, {knot.x - 2, knot.y + 18}}), look(kDresses.tie, line() * 0.8));
    draw(cr, polygon({knot, {knot.x + 12, knot.y + 22}, {knot.x + 2, knot.y + 18}}), look(kDresses.tie, line() * 0.8));
    draw(cr, ellipse(knot, 7, 5), look(kDresses.tie, line() * 0.8));
}

void stripedDress(cairo_t* cr, const Body& b) {
    const Cut cut{430, 72};
    // Skirt and bodice are joined into one outline so that the stripes run through the waist
    // without a break.
    const Path whole = join({skirt(b, cut), bodice(b, Cut{0, 0, 8})});
    stripedCloth(cr, whole, kDresses.white, kDresses.stripeRed, 11, 0, line());
    teeSleeves(cr, b, kDresses.stripeRed);
    stroke(cr, smooth({{b.x - 22, b.shoulderY}, {b.x, b.shoulderY + 10}, {b.x + 22, b.shoulderY}}, false),
           kDresses.stripeRed, 4);
    // A pocket with a heart.
    const Box pocket{b.x + 14, 382, 34, 30};
    draw(cr, rounded(pocket, 6), look(kDresses.white, line() * 0.8));
    draw(cr, heart({pocket.x + 8, pocket.y + 7, 18, 16}), look(kDresses.stripeRed, 1.4));
}

void dungarees(cairo_t* cr, const Body& b) {
    const Cut cut{428, 74};
    // The T-shirt under the dungarees: body and sleeves.
    draw(cr, bodice(b, Cut{0, 0, 8}), look(kDresses.tee, line()));
    teeSleeves(cr, b, kDresses.tee);
    const Path skirtPart = skirt(b, cut);
    draw(cr, skirtPart, look(kDresses.denim, line()));
    // The height works out so that the bib ends at waistY + 6. The skirt starts at waistY - 6, so
    // the two overlap by 12 and read as one garment.
    const Box bib{b.x - 28, b.shoulderY + 30, 56, b.waistY - b.shoulderY - 24};
    draw(cr, rounded(bib, 6), look(kDresses.denim, line()));
    for (int side : {-1, 1}) {
        // Each shoulder strap starts 2 inside the bib, 24 from the middle, and leans out to 38 at
        // the shoulder. The button is painted afterwards, over the strap's lower end.
        const double x = b.x + side * 24;
        draw(cr,
             polygon({{x - 5, b.shoulderY + 32},
                      {x + side * 14 - 5, b.shoulderY - 2},
                      {x + side * 14 + 5, b.shoulderY - 2},
                      {x + 5, b.shoulderY + 32}}),
             look(kDresses.denim, line() * 0.8));
        Look button = look(kDresses.gold, 1.4);
        button.gloss = true;
        draw(cr, circle({x, b.shoulderY + 36}, 5), button);
    }
    // Stitched pocket on the bib and seams.
    const Box pocket{b.x - 14, b.shoulderY + 46, 28, 22};
    draw(cr, rounded(pocket, 4), look(lighter(kDresses.denim, 0.1), 1.6));
    flower(cr, {pocket.cx(), pocket.cy()}, 8, rgb(0xff8fb8), kDresses.tee, 1.2);
    dashed(cr, polyline({{b.x - 62, cut.hemY - 14}, {b.x + 62, cut.hemY - 14}}), lighter(kDresses.denim, 0.4), 1.4, 4,
           3);
}

void gown(cairo_t* cr, const Body& b) {
    // The one dress whose hem comes from the body's own limit instead of a fixed number, so it
    // follows that landmark.
    const Cut cut{b.hemY, 100, 12, 8};
    const Path long_skirt = skirt(b, cut);
    starryCloth(cr, long_skirt, kDresses.gown, rgb(0xffffff, 0.8), 28, 4, line());
    // The lighter front panel, edged with gold.
    const Path panel =
        polygon({{b.x - 14, b.waistY}, {b.x + 14, b.waistY}, {b.x + 44, cut.hemY - 2}, {b.x - 44, cut.hemY - 2}});
    // The clip keeps the panel and its gold edge inside the scalloped hem.
    clipped(cr, long_skirt, [&] {
        draw(cr, panel, look(kDresses.gownLight, 0));
        stroke(cr, panel, kDresses.gold, 3);
    });
    // The panel has painted over the inner half of the skirt's line at the hem, so the outline is
    // drawn again.
    outline(cr, long_skirt, inkOf(kDresses.gown), line());
    draw(cr, bodice(b, Cut{0, 0, 14}), look(kDresses.gown, line()));
    puffSleeves(cr, b, kDresses.gownLight, 1.1);
    waistBand(cr, b, kDresses.gold, 9);
    Look jewel = look(rgb(0xff6fb0), 1.4);
    jewel.gloss = true;
    // Its middle is at waistY - 2, the same as the band's, so the jewel sits centred on it.
    draw(cr, heart({b.x - 8, b.waistY - 9, 16, 14}), jewel);
}

void tutu(cairo_t* cr, const Body& b) {
    // Layers of tulle: wide, short and puffy.
    for (int layer = 0; layer < 3; ++layer) {
        // Hems at 410, 398 and 386, half widths 104, 94 and 84, and 9, 8 and 7 scallops. The
        // longest is painted first, so each shorter layer leaves a rim of the one below showing.
        const Cut cut{410.0 - layer * 12, 104.0 - layer * 10, 0, 9 - layer};
        Look l = look(layer == 1 ? lighter(kDresses.tulle, 0.15) : kDresses.tulle, line());
        draw(cr, skirt(b, cut), l);
    }
    const Path top = bodice(b, Cut{0, 0, 12});
    draw(cr, top, look(kDresses.mint, line()));
    Scatter s("dressup.tutu");
    // Positions are picked in a plain rectangle, so the clip is what keeps the twinkles from
    // spilling past the bodice.
    clipped(cr, top, [&] {
        for (int i = 0; i < 10; ++i)
            twinkle(cr, {s.between(b.x - 40, b.x + 40), s.between(b.shoulderY + 10, b.waistY)}, s.between(3, 6),
                    rgb(0xffffff));
    });
    straps(cr, b, kDresses.mint, 8);
    waistBand(cr, b, lighter(kDresses.mint, 0.2), 8);
}

void rainbowDress(cairo_t* cr, const Body& b) {
    const Cut cut{440, 88, 0, 6};
    const Path sk = skirt(b, cut);
    fill(cr, sk, kDresses.rainbow[0]);
    clipped(cr, sk, [&] {
        // Six equal bands, the first starting 8 above the waist, just over the skirt's top edge.
        // Each is painted 1 taller than its step so that no gap shows between neighbours.
        const double band = (cut.hemY + 8 - b.waistY) / 6;
        for (int i = 0; i < 6; ++i)
            fill(cr, rounded({b.x - 120, b.waistY - 8 + i * band, 240, band + 1}, 0), kDresses.rainbow[i]);
    });
    // The fill is transparent, so this pass adds only shade and outline over the bands. Shade and
    // ink are both chosen by hand, as a see-through white is no guide to them.
    Look shade = look(withAlpha(kDresses.white, 0), line());
    shade.shade = rgb(0x3b2a6a, 0.15);
    shade.ink = inkOf(kDresses.rainbow[5]);
    draw(cr, sk, shade);
    draw(cr, bodice(b, Cut{0, 0, 10}), look(kDresses.white, line()));
    puffSleeves(cr, b, kDresses.rainbow[4], 0.9);
    // A little rainbow on the chest.
    for (int i = 0; i < 3; ++i) {
        // Clears any path left in the context; otherwise cairo would join it to the start of the
        // arc with a straight line.
        cairo_new_path(cr);
        // With y growing downwards, the angles from pi to 2 pi trace the upper half of the circle.
        // The radii are 18, 13 and 8, and a pen of 4.5 leaves a thin white gap between the arcs.
        cairo_arc(cr, b.x, b.shoulderY + 44, 18 - i * 5, std::numbers::pi, 2 * std::numbers::pi);
        setColour(cr, kDresses.rainbow[i * 2]);
        cairo_set_line_width(cr, 4.5);
        cairo_stroke(cr);
    }
    waistBand(cr, b, kDresses.rainbow[5], 8);
}

void swimsuit(cairo_t* cr, const Body& b) {
    const Cut cut{408, 70, 0, 7};
    dottedCloth(cr, skirt(b, cut), kDresses.swim, rgb(0xffffff, 0.9), 18, 3, line());
    dottedCloth(cr, bodice(b, Cut{0, 0, 18}), kDresses.swim, rgb(0xffffff, 0.9), 18, 3, line());
    straps(cr, b, kDresses.swim, 10);
    // The ruffle follows the same cut as the skirt and is painted over it, covering the scalloped
    // edge.
    hemRuffle(cr, b, cut, lighter(kDresses.swim, 0.3), 12);
    starShape(cr, {b.x + 16, b.shoulderY + 40}, 11, rgb(0xffe45c), 1.6);
}

void cherryDress(cairo_t* cr, const Body& b) {
    const Cut cut{440, 84};
    gingham(cr, skirt(b, cut), kDresses.gingham, 9);
    gingham(cr, bodice(b, Cut{0, 0, 8}), kDresses.gingham, 9);
    puffSleeves(cr, b, kDresses.white, 0.9);
    // The round white collar.
    for (int side : {-1, 1}) {
        // Two mirrored halves that meet at her middle. The bow painted at the end covers their
        // lower points.
        draw(cr,
             smooth({{b.x, b.shoulderY + 8},
                     {b.x + side * 24, b.shoulderY - 4},
                     {b.x + side * 30, b.shoulderY + 8},
                     {b.x + side * 12, b.shoulderY + 22}}),
             look(kDresses.white, line() * 0.8));
    }
    // Cherries on the skirt.
    for (int side : {-1, 1}) {
        const Point p{b.x + side * 34, 404};
        // Both stems end at the same point, where the leaf is then drawn. They go before the
        // cherries, which cover their lower ends.
        stroke(cr, smooth({{p.x - 5, p.y}, {p.x + 2, p.y - 18}, {p.x + 6, p.y - 24}}, false), kDresses.leaf, 2.2);
        stroke(cr, smooth({{p.x + 8, p.y + 2}, {p.x + 6, p.y - 24}}, false), kDresses.leaf, 2.2);
        draw(cr, ellipse({p.x + 10, p.y - 26}, 6, 3, -30), look(kDresses.leaf, 1.2));
        // The offsets are 13 apart, twice the radius of 6.5, so the two cherries just touch. They
        // are not multiplied by side, so the pair on the right is a copy of the left one and not
        // its mirror image.
        for (double dx : {-5.0, 8.0}) {
            Look c = look(kDresses.cherry, 1.6);
            c.gloss = true;
            draw(cr, circle({p.x + dx, p.y + 4}, 6.5), c);
        }
    }
    waistBow(cr, {b.x, b.shoulderY + 26}, kDresses.cherry, 10);
}

}  // namespace

// Items 1 to 9 have their own case, and any other number, 10 included, gives the cherry dress. The
// landmarks are read when the painting runs, not when it is made.
Painting dress(int item) {
    return [item](cairo_t* cr) {
        const Body b = body();
        switch (item) {
            case 1:
                return sundress(cr, b);
            case 2:
                return partyDress(cr, b);
            case 3:
                return sailorDress(cr, b);
            case 4:
                return stripedDress(cr, b);
            case 5:
                return dungarees(cr, b);
            case 6:
                return gown(cr, b);
            case 7:
                return tutu(cr, b);
            case 8:
                return rainbowDress(cr, b);
            case 9:
                return swimsuit(cr, b);
            default:
                return cherryDress(cr, b);
        }
    };
}

}  // namespace assets::art::dressing
