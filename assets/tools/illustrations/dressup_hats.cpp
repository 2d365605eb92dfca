// The ten hats, each drawn on the girl's head in girl space: the band at her
// forehead (just above the fringe's scallops), the crown over her hair.
#include <cmath>
#include <numbers>

#include "assets/tools/art/materials.h"
#include "assets/tools/illustrations/dressup.h"

namespace assets::art::dressing {
namespace {

// Base colours only: shading, ink and cuffs are derived from these with darker(), lighter(),
// shadeOf() and inkOf(), so changing one entry carries through the hat.
struct HatPalette {
    Colour straw = rgb(0xf4d27a);
    Colour ribbon = rgb(0xff5c7a);
    Colour capBlue = rgb(0x4d8dff);
    Colour capFront = rgb(0xffffff);
    Colour gold = rgb(0xffc93c);
    Colour ruby = rgb(0xff4f6d);
    Colour emerald = rgb(0x3fd39a);
    Colour sapphire = rgb(0x5aa8ff);
    Colour beachWhite = rgb(0xfffaf0);
    Colour beachBand = rgb(0x3fb4e6);
    Colour topHat = rgb(0x7c4dcc);
    Colour bow = rgb(0xff8fc7);
    Colour knit = rgb(0xff7a59);
    Colour knitStripe = rgb(0xfff0d6);
    Colour sailor = rgb(0xffffff);
    Colour navy = rgb(0x2f5fb3);
    Colour leather = rgb(0xb9794a);
    Colour leatherBand = rgb(0x6e4426);
    Colour bucket = rgb(0xff9cc8);
    Colour daisy = rgb(0xffffff);
    Colour daisyMiddle = rgb(0xffc93c);
    Colour party = rgb(0x6fd3ff);
    Colour partyStars = rgb(0xffe45c);
    Colour pompom = rgb(0xff6fb0);
};
const HatPalette kHats;

// Where a hat sits: the head's centre, the hair's radius and the band's line.
struct Head {
    Point centre;
    double r;      // the head's radius
    double hairR;  // the hair's, a little wider
    double bandY;  // the band's lower edge, across the forehead
    double line;
};

// Places the hats from the same figure as the rest of the girl. The band lies half a head radius
// above the head's centre: with the centre at y = 300 and r = 100, bandY is 250. Above is a
// smaller y throughout these hats.
Head head() {
    const Figure f = girlFigure();
    const Point c = f.head();
    const double r = f.headR();
    return {c, r, r * 1.06, c.y - r * 0.5, clothLine()};
}

// A dome from the band line up: the part of an ellipse above the line.
Path dome(const Head& h, double rx, double ry, double lift = 0) {
    // The lift moves the whole dome without changing its height. A positive one raises the flat
    // base above the band line, and a negative one, as in cap(), drops it below.
    const double cy = h.bandY - lift;
    // Captures by value, so the path keeps its own copy of the head and stays usable after the
    // caller's Head is gone.
    return [=](cairo_t* cr) {
        // Without a new sub-path, the arc would be joined by a straight line to any point already
        // in the path.
        cairo_new_sub_path(cr);
        // The scale turns a unit circle into the ellipse. It is undone before the path is stroked,
        // so the outline keeps an even width instead of being stretched with the shape. Neither
        // radius may be zero, since cairo rejects such a scale.
        cairo_save(cr);
        cairo_translate(cr, h.centre.x, cy);
        cairo_scale(cr, rx, ry);
        // With y pointing down, going from pi to 2 pi passes from the left over the top to the
        // right. Closing the path then adds the flat base.
        cairo_arc(cr, 0, 0, 1, std::numbers::pi, 2 * std::numbers::pi);
        cairo_restore(cr);
        cairo_close_path(cr);
    };
}

// One petal is built straight above the centre and turned about it in steps of 45 degrees. Petals
// run from 0.1 r to 1.1 r, so the flower is slightly larger than the r passed in, and the middle
// of 0.35 r hides their inner ends.
void daisy(cairo_t* cr, Point at, double r, double line) {
    std::vector<Path> petals;
    for (int i = 0; i < 8; ++i)
        petals.push_back(turned(ellipse({at.x, at.y - r * 0.6}, r * 0.28, r * 0.5), at, i * 45.0));
    draw(cr, join(petals), look(kHats.daisy, line));
    draw(cr, circle(at, r * 0.35), look(kHats.daisyMiddle, line * 0.8));
}

void strawHat(cairo_t* cr, const Head& h) {
    const double x = h.centre.x, y = h.bandY;
    const Path crown = dome(h, h.r * 0.86, h.r * 0.78, 4);
    const Path brim = ellipse({x, y + 2}, h.r * 1.09, h.r * 0.2);
    // Crosses two sets of slanted lines over a part, then outlines it. The outline comes after the
    // clip, so that it is neither cut in half nor crossed by the straw.
    auto weave = [&](const Path& part) {
        const Box b = extentsOf(cr, part);
        clipped(cr, part, [&] {
            // Starts one box height to the left because each line leans across by that much. For a
            // box 100 wide and 40 tall at x = 0, d begins at -40, and that first rising line
            // reaches the top at 0, so the left corner is woven too.
            for (double d = b.x - b.h; d < b.x + b.w; d += 11) {
                stroke(cr, polygon({{d, b.y + b.h}, {d + b.h, b.y}}), withAlpha(shadeOf(kHats.straw), 0.7), 1.2);
                stroke(cr, polygon({{d, b.y}, {d + b.h, b.y + b.h}}), withAlpha(shadeOf(kHats.straw), 0.5), 1.2);
            }
        });
        outline(cr, part, inkOf(kHats.straw), h.line);
    };
    // The outline width is 0 here because weave() adds the outline afterwards. The brim is
    // finished before the crown, which stands in front of it.
    draw(cr, brim, look(kHats.straw, 0));
    weave(brim);
    draw(cr, crown, look(kHats.straw, 0));
    weave(crown);
    const Path band = rounded({x - h.r * 0.84, y - h.r * 0.26, h.r * 1.68, h.r * 0.22}, 3);
    // The band is a plain rectangle, and the dome is already narrower than it at the band's upper
    // edge. Clipping to the crown trims those corners to the curve.
    clipped(cr, crown, [&] { draw(cr, band, look(kHats.ribbon, h.line * 0.8)); });
    for (int side : {-1, 1})
        draw(cr,
             turned(ellipse({x + h.r * 0.62 + side * h.r * 0.14, y - h.r * 0.15}, h.r * 0.14, h.r * 0.09), {x, y},
                    side * 20.0),
             look(kHats.ribbon, h.line * 0.8));
}

void cap(cairo_t* cr, const Head& h) {
    const double x = h.centre.x, y = h.bandY;
    // The negative lift sets the base 6 below the band line, where the peak, drawn last, covers
    // it.
    const Path crown = dome(h, h.r * 0.98, h.r * 0.82, -6);
    draw(cr, crown, look(kHats.capBlue, h.line));
    // The front panel, its seams and the button on top.
    const Path front = smooth({{x - h.r * 0.46, y + 4},
                               {x - h.r * 0.3, y - h.r * 0.6},
                               {x, y - h.r * 0.76},
                               {x + h.r * 0.3, y - h.r * 0.6},
                               {x + h.r * 0.46, y + 4}});
    // Clipped so that the panel can't spill past the dome. The star and button follow outside the
    // clip, as the button sits on the dome's very top.
    clipped(cr, crown, [&] { draw(cr, front, look(kHats.capFront, h.line * 0.7)); });
    starShape(cr, {x, y - h.r * 0.32}, h.r * 0.17, kHats.ruby, h.line * 0.6);
    draw(cr, ellipse({x, y - h.r * 0.78}, h.r * 0.1, h.r * 0.05), look(kHats.capBlue, h.line * 0.7));
    // The peak, curving over the forehead.
    const Path peak = smooth({{x - h.r * 0.92, y + 2},
                              {x, y - 4},
                              {x + h.r * 0.92, y + 2},
                              {x + h.r * 0.7, y + 14},
                              {x, y + 20},
                              {x - h.r * 0.7, y + 14}});
    draw(cr, peak, look(darker(kHats.capBlue, 0.12), h.line));
}

void crown(cairo_t* cr, const Head& h) {
    const double x = h.centre.x, base = h.bandY - h.r * 0.18, half = h.r * 0.74;
    std::vector<Point> outlinePoints = {{x - half, base}};
    constexpr int kPoints = 5;
    // Each turn adds a valley at t0 and then a tip at t1. With five points the tips fall at -0.8,
    // -0.4, 0, 0.4 and 0.8 of the half width, and the middle one (i == 2) is taller. Inner valleys
    // dip 0.05 r lower than the two outer corners; the right corner is added after the loop to
    // match the left.
    for (int i = 0; i < kPoints; ++i) {
        const double t0 = -1 + 2.0 * i / kPoints, t1 = -1 + 2.0 * (i + 0.5) / kPoints;
        const double valley = base - h.r * 0.42;
        outlinePoints.push_back({x + t0 * half, valley + (i == 0 ? 0 : h.r * 0.05)});
        outlinePoints.push_back({x + t1 * half, base - h.r * (i == 2 ? 0.98 : 0.8)});
    }
    outlinePoints.push_back({x + half, base - h.r * 0.42});
    outlinePoints.push_back({x + half, base});
    Look gold = look(kHats.gold, h.line);
    gold.gloss = true;
    draw(cr, polygon(outlinePoints), gold);
    // Puts a ball on each tip by repeating the formula above, so a change to the tips' height or
    // spacing must be made in both places.
    for (int i = 0; i < kPoints; ++i) {
        const double t1 = -1 + 2.0 * (i + 0.5) / kPoints;
        Look ball = look(rgb(0xfff1b0), h.line * 0.7);
        ball.gloss = true;
        draw(cr, circle({x + t1 * half, base - h.r * (i == 2 ? 0.98 : 0.8)}, h.r * 0.08), ball);
    }
    // Reaches 0.02 r below the base and 3 past each side, which hides the lower edge of the
    // zigzag.
    draw(cr, rounded({x - half - 3, base - h.r * 0.26, 2 * half + 6, h.r * 0.28}, 5),
         look(darker(kHats.gold, 0.08), h.line));
    const Colour gems[] = {kHats.sapphire, kHats.ruby, kHats.emerald, kHats.ruby, kHats.sapphire};
    // Five gems, one for each entry in the array, spaced evenly about the middle one at i == 2,
    // which is also the widest.
    for (int i = 0; i < 5; ++i) {
        Look gem = look(gems[i], h.line * 0.6);
        gem.gloss = true;
        draw(cr, ellipse({x + (i - 2) * half * 0.38, base - h.r * 0.12}, h.r * (i == 2 ? 0.1 : 0.07), h.r * 0.07), gem);
    }
}

void beachHat(cairo_t* cr, const Head& h) {
    const double x = h.centre.x, y = h.bandY;
    // Moves the origin to the band's middle, turns, and moves it back, so the hat tilts about that
    // point while the code below still uses ordinary girl-space coordinates. The negative angle
    // lowers the picture's left side.
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, -7 * std::numbers::pi / 180);
    cairo_translate(cr, -x, -y);
    // A floppy brim, wavy at the edge, wider on the picture's left.
    std::vector<Point> edge;
    // Points alternate between full and 0.9 reach for the wave. The count has to stay even, or two
    // equal points would meet where the loop closes. The furthest left point is 1.52 r from the
    // middle and the furthest right 0.96 r.
    for (int i = 0; i < 16; ++i) {
        const double a = i * 2 * std::numbers::pi / 16;
        const double rx = std::cos(a) < 0 ? h.r * 1.42 : h.r * 1.06;
        const double wave = i % 2 == 0 ? 1.0 : 0.9;
        edge.push_back({x - h.r * 0.1 + std::cos(a) * rx * wave, y + 4 + std::sin(a) * h.r * 0.28 * wave});
    }
    draw(cr, smooth(edge), look(kHats.beachWhite, h.line));
    // This local name hides the crown() function until the end of beachHat(); other hats do the
    // same.
    const Path crown = dome(h, h.r * 0.8, h.r * 0.7, 2);
    draw(cr, crown, look(kHats.beachWhite, h.line));
    const Path band = rounded({x - h.r * 0.82, y - h.r * 0.28, h.r * 1.64, h.r * 0.26}, 3);
    clipped(cr, crown, [&] { dottedCloth(cr, band, kHats.beachBand, rgb(0xffffff), h.r * 0.16, h.r * 0.035, 0); });
    flower(cr, {x - h.r * 0.62, y - h.r * 0.2}, h.r * 0.24, rgb(0xffe45c), rgb(0xff8a3d), h.line * 0.7);
    // Ends the tilt, which would otherwise carry over to whatever is painted next on this context.
    cairo_restore(cr);
}

void topHat(cairo_t* cr, const Head& h) {
    const double x = h.centre.x, y = h.bandY;
    // Narrows from 0.74 r at the foot to 0.68 r at the top, and the ellipse that closes it has the
    // same 0.68 r, so their edges meet.
    const Path tube = polygon({{x - h.r * 0.74, y - 2},
                               {x - h.r * 0.68, y - h.r * 1.45},
                               {x + h.r * 0.68, y - h.r * 1.45},
                               {x + h.r * 0.74, y - 2}});
    draw(cr, tube, look(kHats.topHat, h.line));
    draw(cr, ellipse({x, y - h.r * 1.45}, h.r * 0.68, h.r * 0.1), look(darker(kHats.topHat, 0.25), h.line));
    clipped(cr, tube, [&] { fill(cr, rounded({x - h.r, y - h.r * 0.5, h.r * 2, h.r * 0.3}, 0), kHats.bow); });
    // The ribbon covers the inner half of the tube's outline where it crosses, so the outline is
    // drawn again. The bow and brim come later to lie on top.
    outline(cr, tube, inkOf(kHats.topHat), h.line);
    bow(cr, {x + h.r * 0.42, y - h.r * 0.35}, h.r * 0.25, look(kHats.bow, h.line * 0.8));
    draw(cr, ellipse({x, y + 2}, h.r * 1.0, h.r * 0.13), look(kHats.topHat, h.line));
}

void beanie(cairo_t* cr, const Head& h) {
    const double x = h.centre.x, y = h.bandY;
    const Path cap = dome(h, h.r * 1.02, h.r * 0.95, 8);
    // The striped dome ends 8 above the band line, and the cuff is drawn over that end.
    stripedCloth(cr, cap, kHats.knit, kHats.knitStripe, h.r * 0.16, 0, h.line);
    // The turned-up cuff, ribbed.
    const Path cuff = rounded({x - h.r * 1.06, y - h.r * 0.3, h.r * 2.12, h.r * 0.36}, h.r * 0.14);
    draw(cr, cuff, look(darker(kHats.knit, 0.08), h.line));
    clipped(cr, cuff, [&] {
        // Ribs stand every 0.12 r from -r to 1.04 r, just inside the cuff's half width of 1.06 r.
        for (double dx = -h.r * 1.0; dx < h.r * 1.05; dx += h.r * 0.12)
            stroke(cr, polygon({{x + dx, y - h.r * 0.26}, {x + dx, y + h.r * 0.04}}), shadeOf(darker(kHats.knit, 0.08)),
                   1.6);
    });
    // This is the top of the dome, from the same lift of 8 and height of 0.95 r passed to dome().
    // Change them together or the pompom will float or sink.
    const Point top{x, y - 8 - h.r * 0.95};
    Look pom = look(kHats.knitStripe, h.line);
    draw(cr,
         join({circle(top, h.r * 0.2), circle({top.x - h.r * 0.12, top.y + 2}, h.r * 0.14),
               circle({top.x + h.r * 0.12, top.y + 2}, h.r * 0.14)}),
         pom);
}

void sailorHat(cairo_t* cr, const Head& h) {
    const double x = h.centre.x, y = h.bandY;
    draw(cr, dome(h, h.r * 0.82, h.r * 0.62, 14), look(kHats.sailor, h.line));
    // The upturned brim, all round, with a navy band and an anchor.
    const Path brim = smooth({{x - h.r * 1.02, y - h.r * 0.42},
                              {x, y - h.r * 0.26},
                              {x + h.r * 1.02, y - h.r * 0.42},
                              {x + h.r * 0.96, y + 4},
                              {x, y + 8},
                              {x - h.r * 0.96, y + 4}});
    draw(cr, brim, look(kHats.sailor, h.line));
    stroke(cr, smooth({{x - h.r * 0.92, y - h.r * 0.18}, {x, y - h.r * 0.04}, {x + h.r * 0.92, y - h.r * 0.18}}, false),
           kHats.navy, h.line * 1.4);
    // The anchor is built round the middle of its shank, with s as half the shank's length. The
    // ring's centre is 1.15 s up and its radius 0.22 s, so its lower edge at 0.93 s overlaps the
    // shank's top at s.
    const Point a{x, y - h.r * 0.14};
    const Colour navy = kHats.navy;
    const double s = h.r * 0.14;
    stroke(cr, polygon({{a.x, a.y - s}, {a.x, a.y + s}}), navy, 2.4);
    stroke(cr, polygon({{a.x - s * 0.5, a.y - s * 0.55}, {a.x + s * 0.5, a.y - s * 0.55}}), navy, 2.4);
    stroke(cr, smooth({{a.x - s * 0.8, a.y + s * 0.35}, {a.x, a.y + s}, {a.x + s * 0.8, a.y + s * 0.35}}, false), navy,
           2.4);
    stroke(cr, circle({a.x, a.y - s * 1.15}, s * 0.22), navy, 1.8);
}

void cowboyHat(cairo_t* cr, const Head& h) {
    const double x = h.centre.x, y = h.bandY;
    // The crown with its dent on top, then the brim curling up at both ends.
    const Path crown = smooth({{x - h.r * 0.66, y - 2},
                               {x - h.r * 0.72, y - h.r * 0.8},
                               {x - h.r * 0.4, y - h.r * 1.06},
                               {x, y - h.r * 0.9},
                               {x + h.r * 0.4, y - h.r * 1.06},
                               {x + h.r * 0.72, y - h.r * 0.8},
                               {x + h.r * 0.66, y - 2}});
    draw(cr, crown, look(kHats.leather, h.line));
    stroke(cr, smooth({{x, y - h.r * 0.86}, {x - 2, y - h.r * 0.5}}, false), shadeOf(kHats.leather), 2);
    // The band is a rectangle wider than the crown, cut to its sides by the clip. It hides part of
    // the outline, hence the second outline below.
    clipped(cr, crown, [&] { fill(cr, rounded({x - h.r, y - h.r * 0.3, h.r * 2, h.r * 0.2}, 0), kHats.leatherBand); });
    outline(cr, crown, inkOf(kHats.leather), h.line);
    starShape(cr, {x, y - h.r * 0.2}, h.r * 0.13, kHats.gold, h.line * 0.6);
    // The ends rise to 0.4 r above the band line while the middle hangs 0.2 r below, which gives
    // the curl. Being last, the brim lies in front of the crown.
    const Path brim = smooth({{x - h.r * 1.09, y - h.r * 0.4},
                              {x - h.r * 0.8, y - 2},
                              {x, y + 4},
                              {x + h.r * 0.8, y - 2},
                              {x + h.r * 1.09, y - h.r * 0.4},
                              {x + h.r * 0.98, y + h.r * 0.08},
                              {x, y + h.r * 0.2},
                              {x - h.r * 0.98, y + h.r * 0.08}});
    draw(cr, brim, look(kHats.leather, h.line));
}

void bucketHat(cairo_t* cr, const Head& h) {
    const double x = h.centre.x, y = h.bandY;
    const Path crown = smooth({{x - h.r * 0.86, y},
                               {x - h.r * 0.76, y - h.r * 0.6},
                               {x - h.r * 0.5, y - h.r * 0.8},
                               {x, y - h.r * 0.85},
                               {x + h.r * 0.5, y - h.r * 0.8},
                               {x + h.r * 0.76, y - h.r * 0.6},
                               {x + h.r * 0.86, y}});
    draw(cr, crown, look(kHats.bucket, h.line));
    // The brim's upper edge lies above the foot of the crown, so drawing it second hides that
    // join.
    const Path brim = smooth({{x - h.r * 0.9, y - h.r * 0.12},
                              {x, y - h.r * 0.06},
                              {x + h.r * 0.9, y - h.r * 0.12},
                              {x + h.r * 1.08, y + h.r * 0.16},
                              {x, y + h.r * 0.28},
                              {x - h.r * 1.08, y + h.r * 0.16}});
    draw(cr, brim, look(lighter(kHats.bucket, 0.12), h.line));
    // Stitching round the brim and up the crown.
    const Colour stitch = withAlpha(inkOf(kHats.bucket), 0.6);
    // Open curves, kept inside the shapes' edges: the brim's seam stops at 0.96 r where the brim
    // reaches 1.08 r.
    for (const Path& seam :
         {smooth({{x - h.r * 0.96, y + h.r * 0.08}, {x, y + h.r * 0.18}, {x + h.r * 0.96, y + h.r * 0.08}}, false),
          smooth({{x - h.r * 0.7, y - h.r * 0.2}, {x - h.r * 0.6, y - h.r * 0.62}}, false),
          smooth({{x + h.r * 0.7, y - h.r * 0.2}, {x + h.r * 0.6, y - h.r * 0.62}}, false)})
        dashed(cr, seam, stitch, 1.4, 5, 4);
    daisy(cr, {x + h.r * 0.52, y - h.r * 0.36}, h.r * 0.26, h.line * 0.7);
    // The smaller daisy comes second because the two overlap, and it should lie in front.
    daisy(cr, {x + h.r * 0.22, y - h.r * 0.22}, h.r * 0.16, h.line * 0.6);
}

void partyHat(cairo_t* cr, const Head& h) {
    const double x = h.centre.x, base = h.bandY - h.r * 0.38;
    cairo_save(cr);
    // Unlike in beachHat(), the origin is not moved back. Everything up to the restore is measured
    // from the middle of the cone's foot, with negative y towards the tip. The turn of 10 degrees
    // leans the hat to the picture's right.
    cairo_translate(cr, x, base);
    cairo_rotate(cr, 10 * std::numbers::pi / 180);
    const Path cone = smooth(
        {{-h.r * 0.6, 0}, {-h.r * 0.05, -h.r * 1.35}, {h.r * 0.05, -h.r * 1.35}, {h.r * 0.6, 0}, {0, h.r * 0.1}});
    draw(cr, cone, look(kHats.party, 0));
    clipped(cr, cone, [&] {
        // Stripes sit 0.18, 0.48, 0.78 and 1.08 r up the cone. Each is far wider than the cone and
        // relies on the clip for its ends.
        for (int i = 0; i < 4; ++i) {
            const double yy = -h.r * (0.18 + i * 0.3);
            fill(cr, rounded({-h.r, yy - h.r * 0.06, h.r * 2, h.r * 0.1}, 0), withAlpha(kHats.pompom, 0.85));
        }
        Scatter s("dressup.party_hat");
        // Stars are picked from a rectangle 0.8 r wide and 1 r tall, but the cone narrows towards
        // the tip, so the clip trims those that fall over its sides. The height is negated because
        // up is negative.
        for (int i = 0; i < 6; ++i)
            fill(cr,
                 star({s.between(-h.r * 0.4, h.r * 0.4), -s.between(h.r * 0.1, h.r * 1.1)}, h.r * 0.08, h.r * 0.035, 5,
                      s.between(0, 60)),
                 kHats.partyStars);
    });
    outline(cr, cone, inkOf(kHats.party), h.line);
    // Set 0.03 r beyond the cone's blunt end at 1.35 r, so the pompom of 0.16 r covers it.
    const Point tip{0, -h.r * 1.38};
    Look pom = look(kHats.partyStars, h.line);
    draw(cr,
         join({circle(tip, h.r * 0.16), circle({tip.x - h.r * 0.1, tip.y + 3}, h.r * 0.11),
               circle({tip.x + h.r * 0.1, tip.y + 3}, h.r * 0.11)}),
         pom);
    cairo_restore(cr);
}

}  // namespace

// Works as goggles() does: the head is measured when the painting runs, and the numbers 1 to 9
// pick a hat by its case. Hat 10 is the default, so an unknown number gives a party hat instead of
// nothing.
Painting hat(int item) {
    return [item](cairo_t* cr) {
        const Head h = head();
        switch (item) {
            case 1:
                return strawHat(cr, h);
            case 2:
                return cap(cr, h);
            case 3:
                return crown(cr, h);
            case 4:
                return beachHat(cr, h);
            case 5:
                return topHat(cr, h);
            case 6:
                return beanie(cr, h);
            case 7:
                return sailorHat(cr, h);
            case 8:
                return cowboyHat(cr, h);
            case 9:
                return bucketHat(cr, h);
            default:
                return partyHat(cr, h);
        }
    };
}

}  // namespace assets::art::dressing
