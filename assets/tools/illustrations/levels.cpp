// The tile screens: the level list, the level picker and the exit popup at a
// summer holiday camp (a log cabin, bunting, a lake and the meadow), the
// tiles pinned on a wooden cork board; the loader on the road to the next
// activity, a little car packed for the trip. Flat colours throughout: the
// web page downloads these first.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <tuple>

#include "assets/tools/art/buttons.h"
#include "assets/tools/art/canvas.h"
#include "assets/tools/art/materials.h"
#include "assets/tools/art/paint.h"
#include "assets/tools/shapes.h"

namespace assets::art {
namespace {

// Draws the artwork of the tile screens, the loader and the exit popup: two full scenes, cork
// boards, scroll parts, buttons and the frames of small animations. The table at the end pairs
// names with draw functions, which take from the Canvas the target, its size and, where needed,
// the font or the frame number. The scenes are built back to front from helpers, of which sun(),
// puffyCloud() and tree() serve both the camp and the road. Scattered details are placed from
// named seeds, and pictures that are shown squeezed are drawn through inShownSize().
struct CampPalette {
    Colour sky = rgb(0x8fd8ff);
    Colour skyLow = rgb(0xb8e8ff);
    Colour sun = rgb(0xffd84a);
    Colour cloud = rgb(0xffffff);
    Colour cloudShade = rgb(0xe4f3ff);
    Colour farHill = rgb(0x9ed77a);
    Colour lake = rgb(0x5cc2ea);
    Colour meadow = rgb(0x7ccf5c);
    Colour nearMeadow = rgb(0x6cc150);
    Colour trunk = rgb(0xa56f45);
    Colour leaves = rgb(0x4caf58);
    Colour pine = rgb(0x3f9a5a);
    Colour logs = rgb(0xc98a52);
    Colour roof = rgb(0xd9534f);
    Colour door = rgb(0x8a5632);
    Colour window = rgb(0xfff3b0);
    Colour frame = rgb(0xb57a45);
    Colour cork = rgb(0xe2b57c);
    Colour corkSpeck = rgb(0xc99358);
    Colour pin = rgb(0xff5c6c);
    Colour string = rgb(0x6b5a7a);
    // bunting() picks from these with i % 5, so the divisor has to change along with the number of
    // colours.
    Colour flags[5] = {rgb(0xff6b6b), rgb(0xffd43b), rgb(0x4dabf7), rgb(0x69db7c), rgb(0xb197fc)};
    Colour track = rgb(0x7a4f2a);
    Colour knob = rgb(0xffc93c);
    Colour caption = rgb(0x6a3a10);
    Colour card = rgb(0xfff6dc);
    Colour yes = rgb(0x45b84a);
    Colour no = rgb(0xe5463c);
    Colour more = rgb(0xff9a1f);
    Colour close = rgb(0xe5463c);
    // One colour per frame of the blinking tag; drawNewTag() reads them with the clamped frame
    // number minus 1.
    Colour newTag[3] = {rgb(0xff2d55), rgb(0xff8a00), rgb(0xf5b800)};
};
const CampPalette kCamp;

// The road trip of the loader.
struct RoadPalette {
    // `sky` is the lower band near the hills, and `skyHigh` fills the picture behind it.
    Colour sky = rgb(0xffd59a);
    Colour skyHigh = rgb(0xffc07a);
    Colour sun = rgb(0xfff1a8);
    Colour hill = rgb(0xa8d86e);
    Colour farHill = rgb(0xc6e58a);
    Colour field = rgb(0x8fcf5a);
    Colour road = rgb(0x8c8a9e);
    Colour roadLine = rgb(0xfff6d0);
    Colour car = rgb(0x3fa9f5);
    Colour glass = rgb(0xd8f2ff);
    Colour tyre = rgb(0x45414f);
    Colour hub = rgb(0xd6d6e0);
    Colour suitcase = rgb(0xff7a59);
    Colour bag = rgb(0xffcf40);
    Colour signPost = rgb(0xa56f45);
    Colour sign = rgb(0xffe08a);
    Colour barTrough = rgb(0x7a4f2a);
    Colour barFill = rgb(0xffcf33);
    Colour barStripe = rgb(0xff9f1c);
    // One colour per ball, read by drawLoadingBalls() for the balls 1 to 4.
    Colour balls[4] = {rgb(0xff6b6b), rgb(0xffd43b), rgb(0x4dabf7), rgb(0x69db7c)};
};
const RoadPalette kRoad;

constexpr double kPi = std::numbers::pi;

// ------------------------------------------------------------------ the camp

void sun(cairo_t* cr, Point c, double r, Colour colour) {
    // Ten rays, 36 degrees apart, stand clear of the disc: they start at 1.15 radii and end at
    // 1.55. For a radius of 46 that is about 53 and 71 from the centre.
    for (int i = 0; i < 10; ++i) {
        const double a = i * kPi / 5;
        fill(cr,
             polygon({{c.x + std::cos(a - 0.15) * r * 1.15, c.y + std::sin(a - 0.15) * r * 1.15},
                      {c.x + std::cos(a) * r * 1.55, c.y + std::sin(a) * r * 1.55},
                      {c.x + std::cos(a + 0.15) * r * 1.15, c.y + std::sin(a + 0.15) * r * 1.15}}),
             lighter(colour, 0.3));
    }
    Look l = look(colour, 3);
    l.shade = darker(colour, 0.08);
    draw(cr, circle(c, r), l);
}

void puffyCloud(cairo_t* cr, Box box) {
    // Shade and ink are replaced by pale blues, to keep the white cloud soft against the sky. The
    // road scene uses this too, so a change to the camp's cloud colours shows there as well.
    Look l = look(kCamp.cloud, 3);
    l.shade = kCamp.cloudShade;
    l.ink = rgb(0x9fcbe8);
    draw(cr, cloud(box, 4), l);
}

void tree(cairo_t* cr, Point base, double height, const char* seed) {
    // `base` is the foot of the trunk. The trunk rises to 0.55 of the height while the crown
    // begins at 0.4, so the crown, painted after it, hides the trunk's top: for a height of 240
    // the two overlap by 36.
    draw(cr, rod(base, {base.x, base.y - height * 0.55}, height * 0.07, height * 0.05), look(kCamp.trunk, 3));
    foliage(cr, {base.x - height * 0.36, base.y - height, height * 0.72, height * 0.6}, kCamp.leaves, 3, seed);
}

void pine(cairo_t* cr, Point base, double height) {
    draw(cr, rod(base, {base.x, base.y - height * 0.3}, height * 0.05), look(kCamp.trunk, 2.5));
    // Three tiers from the top down, each wider than the last and painted over its lower edge. For
    // a height of 100 they span 100 to 62, 76 to 38 and 52 to 14 above the base, with half-widths
    // of 20, 28 and 36.
    for (int i = 0; i < 3; ++i) {
        const double top = base.y - height + i * height * 0.24;
        const double half = height * (0.2 + i * 0.08);
        draw(cr, smooth({{base.x, top}, {base.x + half, top + height * 0.38}, {base.x - half, top + height * 0.38}}),
             look(kCamp.pine, 2.5));
    }
}

void cabin(cairo_t* cr) {
    // A log cabin with a red roof, a round window and a door.
    const Box walls{70, 380, 250, 150};
    // The walls go first, because the roof's lower edge at 392 has to cover their top at 380.
    wood(cr, rounded(walls, 6), kCamp.logs, 3, 25, 0);
    const Path roof = polygon({{40, 392}, {195, 286}, {350, 392}});
    draw(cr, roof, look(kCamp.roof, 3));
    // The rows of tiles are drawn from 0 to 400, wider than the roof, and the clip cuts them to
    // its slopes.
    clipped(cr, roof, [&] {
        for (double y = 310; y < 392; y += 18)
            stroke(cr, polygon({{0, y}, {400, y}}), withAlpha(darker(kCamp.roof, 0.15), 0.8), 2);
    });
    // The chimney comes after the roof, so it stands on the near slope with its foot in front of
    // the tiles.
    draw(cr, rounded({236, 300, 30, 50}, 4), look(rgb(0xb0a6b8), 2.5));
    draw(cr, rounded({168, 440, 56, 90}, 10), look(kCamp.door, 3));
    fill(cr, circle({212, 488}, 4), kCamp.knob);
    // x + 20 is the middle of a window 44 wide that starts at x - 2, so the two bars cross in its
    // centre.
    for (double x : {100.0, 260.0}) {
        draw(cr, rounded({x - 2, 418, 44, 40}, 6), look(kCamp.window, 3));
        stroke(cr, polygon({{x + 20, 418}, {x + 20, 458}}), inkOf(kCamp.window), 2.5);
        stroke(cr, polygon({{x - 2, 438}, {x + 42, 438}}), inkOf(kCamp.window), 2.5);
    }
    draw(cr, circle({195, 352}, 16), look(kCamp.window, 3));
}

void bunting(cairo_t* cr, double y0, double y1, double sag, double w) {
    std::vector<Point> line;
    // 21 points along the string: a straight line from y0 to y1 plus half a sine wave, which is 0
    // at both ends and `sag` in the middle. In the camp, with 18, 40 and 40, the middle hangs at
    // 29 + 40 = 69.
    for (int i = 0; i <= 20; ++i) {
        const double t = i / 20.0;
        line.push_back({t * w, y0 + (y1 - y0) * t + std::sin(t * kPi) * sag});
    }
    stroke(cr, smooth(line, false), kCamp.string, 2.5);
    // A flag hangs from point i and takes 0.7 of the way to the next one, which leaves a gap of
    // 0.3. Stopping before 20 keeps line[i + 1] inside the 21 points and leaves the start of the
    // string bare.
    for (int i = 1; i < 20; ++i) {
        const Point a = line[std::size_t(i)];
        const Point b{a.x + w / 20 * 0.7, a.y + (line[std::size_t(i + 1)].y - a.y) * 0.7};
        const Point tip{(a.x + b.x) / 2, (a.y + b.y) / 2 + 30};
        draw(cr, polygon({a, b, tip}), look(kCamp.flags[i % 5], 2));
    }
}

void drawCamp(const Canvas& c) {
    cairo_t* cr = c.cr;
    // From here on the order is the depth: sky, far hills, lake, meadow, cabin and trees, then the
    // near meadow with its grass and flowers.
    fill(cr, rounded({0, 0, c.w, c.h}, 0), kCamp.sky);
    fill(cr, rounded({0, 320, c.w, 140}, 0), kCamp.skyLow);
    sun(cr, {110, 150}, 46, kCamp.sun);
    for (auto [x, y, w] : {std::tuple{230.0, 110.0, 170.0}, {560.0, 40.0, 150.0}, {820.0, 150.0, 130.0}})
        puffyCloud(cr, {x, y, w, w * 0.48});
    bunting(cr, 18, 40, 40, c.w);
    // The outline runs on to x -40 and 1070 and down to y 800, so that its sides and bottom fall
    // outside the picture. A picture larger than that would show them.
    draw(cr, smooth({{-40, 470}, {180, 410}, {420, 440}, {640, 404}, {880, 436}, {1070, 410}, {1070, 800}, {-40, 800}}),
         look(kCamp.farHill, 3));
    // fmod only varies the heights: the pines at 430, 500, 880 and 960 come out 120, 110, 90 and
    // 90 high.
    for (double x : {430.0, 500.0, 880.0, 960.0}) pine(cr, {x, 452}, 90 + std::fmod(x, 40));
    water(cr, ellipse({700, 500}, 330, 40), kCamp.lake, 3, 20);
    draw(cr, smooth({{-40, 520}, {220, 500}, {480, 540}, {760, 536}, {1070, 520}, {1070, 800}, {-40, 800}}),
         look(kCamp.meadow, 3));
    // After the meadow, since the walls end at y 530, below the meadow's upper edge, and stand on
    // the grass.
    cabin(cr);
    tree(cr, {30, 560}, 240, "levels.tree.left");
    tree(cr, {360, 548}, 170, "levels.tree.middle");
    fill(cr, smooth({{-40, 640}, {300, 610}, {600, 650}, {1070, 620}, {1070, 800}, {-40, 800}}), kCamp.nearMeadow);
    grassTufts(cr, 0, c.w, 642, shadeOf(kCamp.nearMeadow), 16, "levels.grass");
    // The seed is separate from those of the trees and the grass, so the flowers can be changed
    // without moving either.
    Scatter s("levels.flowers");
    const Colour petals[] = {rgb(0xff8fb8), rgb(0xffffff), rgb(0xffd43b), rgb(0xb48cff)};
    for (int i = 0; i < 22; ++i)
        flower(cr, {s.between(10, 1010), s.between(560, 750)}, s.between(7, 11), petals[i % 4], rgb(0xffb02e), 1.5);
}

// A wooden frame around cork, pinned at the corners: the board the tiles hang on.
void corkBoard(cairo_t* cr, Box box, double frameWidth, const char* seed) {
    const Path outer = rounded(box, frameWidth * 0.9);
    wood(cr, outer, kCamp.frame, 3.5, frameWidth * 0.55, 90);
    // The cork is the box less the frame on all four sides, so the box has to be more than twice
    // `frameWidth` wide and high.
    const Box inner = box.inset(frameWidth);
    const Path cork = rounded(inner, frameWidth * 0.4);
    Look l = flatLook(kCamp.cork, 3);
    // The cork's outline takes the frame's ink, so that it reads as the inner edge of the wood.
    l.ink = inkOf(kCamp.frame);
    draw(cr, cork, l);
    Scatter s(seed);
    clipped(cr, cork, [&] {
        // Cork grain: small flecks, and the shade of the frame along the top and left.
        const int flecks = int(inner.w * inner.h / 2400);
        for (int i = 0; i < flecks; ++i)
            fill(cr,
                 ellipse({inner.x + s.between(0, inner.w), inner.y + s.between(0, inner.h)}, s.between(1.5, 3.5),
                         s.between(1, 2.2), s.between(0, 180)),
                 kCamp.corkSpeck);
        // The two see-through strips overlap in the top left corner, where the shade is therefore
        // deeper.
        fill(cr, rounded({inner.x, inner.y, inner.w, 10}, 0), withAlpha(inkOf(kCamp.cork), 0.25));
        fill(cr, rounded({inner.x, inner.y, 10, inner.h}, 0), withAlpha(inkOf(kCamp.cork), 0.25));
    });
    // The pins are drawn outside the clip, 16 in from the cork's edges, and lie over both grain
    // and shade.
    for (auto [x, y] : {std::pair{inner.x + 16, inner.y + 16},
                        {inner.x + inner.w - 16, inner.y + 16},
                        {inner.x + 16, inner.y + inner.h - 16},
                        {inner.x + inner.w - 16, inner.y + inner.h - 16}}) {
        Look pin = look(kCamp.pin, 2);
        pin.gloss = true;
        draw(cr, circle({x, y}, 8), pin);
    }
}

// The level list's board reaches past the screen's right and bottom edges:
// only its left and top frame show.
void drawLevelBoard(const Canvas& c) { corkBoard(c.cr, {4, 4, c.w - 8, c.h - 8}, 30, "levels.board"); }

// Built like the level list's board, but with a narrower frame and its own seed, so the flecks of
// the two boards are set apart.
void drawPickerBoard(const Canvas& c) { corkBoard(c.cr, {4, 4, c.w - 8, c.h - 8}, 26, "levels.picker"); }

// The scroll groove and its knob.
void drawScrollLine(const Canvas& c) {
    // A corner radius of half the width makes the ends of the track round, which needs a canvas
    // higher than wide. The shading is switched off to keep the track flat.
    Look l = look(kCamp.track, 2);
    l.shadeDepth = 0;
    draw(c.cr, rounded({2, 2, c.w - 4, c.h - 4}, (c.w - 4) / 2), l);
    fill(c.cr, rounded({c.w / 2 - 1.5, 12, 3, c.h - 24}, 1.5), withAlpha(darker(kCamp.track, 0.35), 0.8));
}

void drawScrollKnob(const Canvas& c) {
    Look l = look(kCamp.knob, 2.5);
    l.gloss = true;
    // The radius comes from the width alone, so the canvas must be at least as high as it is wide.
    // The margin of 3 leaves room for the outline.
    draw(c.cr, circle({c.w / 2, c.h / 2}, c.w / 2 - 3), l);
    for (int i = -1; i <= 1; ++i)
        stroke(c.cr, polygon({{c.w / 2 - 7, c.h / 2 + i * 5}, {c.w / 2 + 7, c.h / 2 + i * 5}}), inkOf(kCamp.knob), 1.6);
}

// The blinking NEW tag: a little ribbon badge; frames 1 to 3 glow from red
// through orange to gold, with the sparkle moving along it.
void drawNewTag(const Canvas& c) {
    cairo_t* cr = c.cr;
    // A number outside 1 to 3 is pulled to the nearest frame, which also keeps the index into the
    // three colours valid.
    const int frame = std::clamp(c.number(), 1, 3);
    const Colour colour = kCamp.newTag[frame - 1];
    const Box body{6, 7, c.w - 12, c.h - 14};
    // Both ends are notched: the corners stand 4 outside the body and the middle of either end
    // lies 4 inside it. The body is inset by 6 at the sides, so the corners stay 2 away from the
    // canvas edge.
    const Path ribbon = polygon({{body.x - 4, body.y},
                                 {body.x + body.w + 4, body.y},
                                 {body.x + body.w - 4, body.cy()},
                                 {body.x + body.w + 4, body.y + body.h},
                                 {body.x - 4, body.y + body.h},
                                 {body.x + 4, body.cy()}});
    Look l = look(colour, 2);
    l.shadeDepth = 0.18;
    draw(cr, ribbon, l);
    stroke(cr, polygon({{body.x + 4, body.y + 4}, {body.x + body.w - 4, body.y + 4}}),
           withAlpha(highlightOf(colour), 0.7), 2);
    drawLabel(cr, c.font, "NEW", body.inset(3), body.h, rgb(0xffffff), inkOf(colour));
    // The sparkle stands at 0.15, 0.5 and 0.85 of the body's width in frames 1, 2 and 3.
    const double sparkleX = body.x + body.w * (0.15 + 0.35 * (frame - 1));
    twinkle(cr, {sparkleX, body.y + 2}, 7, rgb(0xfffbe0));
}

// ------------------------------------------------------------------ the loader

void car(cairo_t* cr, Point at, double s) {
    // A little round car going right, its luggage strapped on the roof.
    auto p = [&](double x, double y) { return Point{at.x + x * s, at.y + y * s}; };
    // p() turns the car's own units into canvas points, with `at` as the origin and y going up as
    // negative numbers. The luggage is drawn before the body and reaches down to -74 and -72, so
    // the roof at -82 covers its lower edge.
    draw(cr, rounded({p(-48, -108).x, p(-48, -108).y, 62 * s, 34 * s}, 6 * s), look(kRoad.suitcase, 2.5));
    stroke(cr, polygon({p(-30, -108), p(-30, -74)}), darker(kRoad.suitcase, 0.3), 3 * s);
    draw(cr, rounded({p(18, -96).x, p(18, -96).y, 40 * s, 24 * s}, 9 * s), look(kRoad.bag, 2.5));
    const Path body =
        smooth({p(-100, -8), p(-96, -40), p(-60, -50), p(-36, -82), p(40, -82), p(70, -48), p(104, -38), p(108, -8)});
    draw(cr, body, look(kRoad.car, 3));
    // The roof rail is painted over the body. Its width grows with `s`, while the outlines of the
    // larger shapes keep their fixed widths at any scale.
    stroke(cr, polygon({p(-70, -76), p(70, -76)}), rgb(0x6b5a7a), 3 * s);
    fill(cr, polygon({p(-28, -74), p(-4, -74), p(-4, -50), p(-50, -50)}), kRoad.glass);
    fill(cr, polygon({p(4, -74), p(36, -74), p(60, -50), p(4, -50)}), kRoad.glass);
    fill(cr, circle(p(100, -28), 6 * s), rgb(0xfff3a0));
    // The wheels come last to cover the body's lower edge at -8. They reach down to y 16, so at
    // scale 1 the car touches the road 16 below `at`.
    for (double x : {-56.0, 62.0}) {
        draw(cr, circle(p(x, -6), 22 * s), look(kRoad.tyre, 2.5));
        draw(cr, circle(p(x, -6), 9 * s), flatLook(kRoad.hub, 0));
    }
}

void drawRoadTrip(const Canvas& c) {
    cairo_t* cr = c.cr;
    // The higher sky fills the whole picture first; the paler band from 120 to 420 then lies over
    // it, and the hills cover the band's lower part.
    fill(cr, rounded({0, 0, c.w, c.h}, 0), kRoad.skyHigh);
    fill(cr, rounded({0, 120, c.w, 300}, 0), kRoad.sky);
    sun(cr, {600, 96}, 50, kRoad.sun);
    for (auto [x, y, w] : {std::tuple{90.0, 70.0, 170.0}, {360.0, 30.0, 130.0}, {700.0, 190.0, 110.0}})
        puffyCloud(cr, {x, y, w, w * 0.48});
    draw(cr, smooth({{-40, 340}, {160, 270}, {400, 320}, {620, 260}, {860, 310}, {1070, 270}, {1070, 800}, {-40, 800}}),
         look(kRoad.farHill, 3));
    draw(cr, smooth({{-40, 400}, {260, 360}, {560, 410}, {840, 370}, {1070, 390}, {1070, 800}, {-40, 800}}),
         look(kRoad.hill, 3));
    // fmod shifts the trees a little so that they don't stand in one line: their feet are at y
    // 404, 402 and 406.
    for (double x : {80.0, 180.0, 660.0}) tree(cr, {x, 392 + std::fmod(x, 17)}, 110, "loader.tree");
    // The field hides the hills from y 460 down, and must come before the road, which crosses it
    // in the front.
    fill(cr, rounded({0, 460, c.w, c.h - 460}, 0), kRoad.field);
    // The road winds from the front to the hills.
    const Path road = smooth({{-60, 768},
                              {-60, 410},
                              {200, 392},
                              {520, 380},
                              {760, 392},
                              {1090, 410},
                              {1090, 460},
                              {760, 440},
                              {520, 434},
                              {260, 446},
                              {120, 500},
                              {60, 768}});
    // The outline goes along the far edge from left to right and comes back along the near one. At
    // x 520 the road is 54 wide, from 380 to 434, and on the left it opens out down to y 768.
    draw(cr, road, look(kRoad.road, 3));
    dashed(cr, smooth({{-40, 426}, {220, 416}, {520, 406}, {780, 416}, {1080, 434}}, false), kRoad.roadLine, 5, 26, 22);
    grassTufts(cr, 100, c.w, 470, shadeOf(kRoad.field), 14, "loader.grass");
    Scatter s("loader.flowers");
    const Colour petals[] = {rgb(0xffffff), rgb(0xff8fb8), rgb(0xffd43b)};
    for (int i = 0; i < 14; ++i)
        flower(cr, {s.between(130, 760), s.between(600, 760)}, s.between(6, 9), petals[i % 3], rgb(0xffb02e), 1.5);
    // A signpost by the road: a board with a tent and a sand castle pointing on.
    draw(cr, rod({300, 390}, {300, 300}, 6), look(kRoad.signPost, 2.5));
    // The point at x 372 makes the board an arrow to the right, the way the car is going.
    const Path sign = polygon({{246, 292}, {350, 292}, {372, 312}, {350, 332}, {246, 332}});
    draw(cr, sign, look(kRoad.sign, 2.5));
    draw(cr, polygon({{262, 326}, {280, 300}, {298, 326}}), look(rgb(0xff7043), 2));
    draw(cr, rounded({310, 310, 30, 16}, 2), look(rgb(0xe6b566), 2));
    draw(cr, rounded({318, 302, 14, 10}, 2), look(rgb(0xe6b566), 2));
    // With `at` at y 402 the wheels end at 418, between the road's edges at 380 and 434. The body
    // starts at x 420, so the puffs that follow, at 404 and further left, trail behind it.
    car(cr, {520, 402}, 1.0);
    // Little puffs behind the car.
    for (auto [x, y, r] : {std::tuple{404.0, 386.0, 9.0}, {386.0, 378.0, 12.0}, {362.0, 368.0, 15.0}})
        fill(cr, circle({x, y}, r), rgb(0xffffff, 0.75));
}

// The bar is shown squeezed (0.6 wide, 0.9 high): drawn in its shown size,
// stretched here, so that in place its ends stay round.
template <typename Paint>
void inShownSize(cairo_t* cr, double sx, double sy, Paint paint) {
    // Saving and restoring keeps the stretch from reaching whatever is drawn on the same canvas
    // afterwards.
    cairo_save(cr);
    // The paint callback has to measure in the shown size, the canvas size times sx and sy. With a
    // width of 500 and sx 0.6 it draws 300 wide, the scale makes that 500, and the squeeze on the
    // page brings it back to 300. Neither factor may be 0.
    cairo_scale(cr, 1 / sx, 1 / sy);
    paint();
    cairo_restore(cr);
}

// Trough and fill share these factors, so the rounding of their ends agrees. They have to match
// the squeeze the page applies, or the ends turn oval.
constexpr double kBarShownX = 0.6, kBarShownY = 0.9;

void drawBarTrough(const Canvas& c) {
    inShownSize(c.cr, kBarShownX, kBarShownY, [&] {
        const double w = c.w * kBarShownX, h = c.h * kBarShownY;
        Look l = look(kRoad.barTrough, 3);
        l.shadeDepth = 0;
        // Half the height as radius gives half-circle ends. The darker groove inside follows the
        // same rule with its own smaller height.
        draw(c.cr, rounded({3, 3, w - 6, h - 6}, (h - 6) / 2), l);
        fill(c.cr, rounded({10, 9, w - 20, h - 18}, (h - 18) / 2), darker(kRoad.barTrough, 0.25));
    });
}

void drawBarFill(const Canvas& c) {
    inShownSize(c.cr, kBarShownX, kBarShownY, [&] {
        const double w = c.w * kBarShownX, h = c.h * kBarShownY;
        // Inset by 1 instead of the trough's 3, so the fill takes up nearly its whole canvas.
        const Path bar = rounded({1, 1, w - 2, h - 2}, (h - 2) / 2);
        stripedCloth(c.cr, bar, kRoad.barFill, kRoad.barStripe, 9, -50, 2);
        // The pale strip near the top is the gloss; the clip keeps it inside the bar's round ends.
        clipped(c.cr, bar, [&] { fill(c.cr, rounded({8, 5, w - 16, h * 0.22}, h * 0.1), rgb(0xffffff, 0.55)); });
    });
}

// "Loading" without a word: four beach balls, the frame's one hopping up.
void drawLoadingBalls(const Canvas& c) {
    cairo_t* cr = c.cr;
    // Clamped so that one ball is hopping whatever frame number is asked for.
    const int hop = std::clamp(c.number(), 1, 4);
    for (int i = 1; i <= 4; ++i) {
        // The centres lie at 0.2, 0.4, 0.6 and 0.8 of the width, evenly spaced and clear of the
        // sides.
        const double x = c.w * (0.2 + 0.2 * (i - 1));
        const double lift = i == hop ? 20 : 0;
        const double r = i == hop ? 17 : 14;
        // The shadow stays on the ground while its ball hops, and is fainter under the raised
        // ball.
        groundShadow(cr, {x, c.h - 8}, r * 0.9, 4, i == hop ? 0.12 : 0.22);
        // The radius cancels out at the ball's lowest point, which is c.h - 8 - lift. A resting
        // ball of any size therefore touches the middle of its shadow, and the hopping one floats
        // 20 above it.
        const Path ball = circle({x, c.h - 12 - r - lift + 4}, r);
        Look l = look(kRoad.balls[i - 1], 2.5);
        l.gloss = true;
        draw(cr, ball, l);
        // The white panel is 1.1 radii high, a little more than the ball, so the clip carries it
        // right up to the edge.
        clipped(cr, ball, [&] {
            fill(cr, ellipse({x, c.h - 12 - r - lift + 4}, r * 0.35, r * 1.1), rgb(0xffffff, 0.85));
        });
        // Drawn again, because the white panel has covered part of the ball's line at top and
        // bottom.
        outline(cr, ball, inkOf(kRoad.balls[i - 1]), 2.5);
    }
}

// ------------------------------------------------------------------ popups and their buttons

// The exit question is shown 0.9 wide: drawn in its shown width and
// stretched, so that the letters and the girl's face keep their shape.
constexpr double kExitShownX = 0.9;

void drawExitQuestion(const Canvas& c) {
    cairo_t* cr = c.cr;
    // Only the width is squeezed on the page, so the height factor is 1. Everything inside is laid
    // out with the shown width w, not with c.w.
    inShownSize(cr, kExitShownX, 1, [&] {
        const double w = c.w * kExitShownX, h = c.h;
        Look card = look(kCamp.card, 4);
        card.ink = inkOf(kCamp.frame);
        draw(cr, rounded({6, 6, w - 12, h - 12}, 34), card);
        // The dashed line runs 14 inside the card's edge, like a seam, and its smaller radius
        // follows the card's corners.
        dashed(cr, rounded({20, 20, w - 40, h - 40}, 24), withAlpha(kCamp.frame, 0.6), 3, 12, 9);
        // A door left ajar with an arrow going out: leaving.
        const Box door{40, 40, 84, 120};
        // The lighter shape is the doorway. The leaf painted over it covers 8 to 58 of its width
        // of 84 and leaves the right-hand part open.
        draw(cr, rounded(door, 8), look(lighter(kCamp.door, 0.15), 3));
        draw(cr,
             polygon({{door.x + 8, door.y + 8},
                      {door.x + 58, door.y + 20},
                      {door.x + 58, door.y + door.h - 4},
                      {door.x + 8, door.y + door.h - 8}}),
             look(kCamp.logs, 2.5));
        fill(cr, circle({door.x + 48, door.cy() + 6}, 4.5), kCamp.knob);
        drawIcon(cr, Icon::Next, {door.x + door.w + 18, door.cy()}, 44, kCamp.more);
        // The text box starts at 176, to the right of the door and the arrow, and ends 24 before
        // the right edge. The shown width therefore has to be well over 200.
        drawLabel(cr, c.font, "Leave this activity?", {176, 30, w - 200, h - 60}, 50, kCamp.caption,
                  rgb(0xffffff, 0.9));
    });
}

// The word buttons fill their whole canvas and differ in colour, word and icon, so their size is
// set by whoever provides the canvas.
void drawYes(const Canvas& c) { wordButton(c.cr, c.font, {0, 0, c.w, c.h}, kCamp.yes, "YES", Icon::Yes); }

void drawNo(const Canvas& c) { wordButton(c.cr, c.font, {0, 0, c.w, c.h}, kCamp.no, "NO", Icon::No); }

void drawMore(const Canvas& c) { wordButton(c.cr, c.font, {0, 0, c.w, c.h}, kCamp.more, "MORE", Icon::More); }

void drawClose(const Canvas& c) { wordButton(c.cr, c.font, {0, 0, c.w, c.h}, kCamp.close, "", Icon::Close, true); }

// The draw functions are local to this file, so this table is how they are reached from outside: a
// new picture needs a row here. The names here are separate from the seeds used while drawing, so
// changing a name leaves the picture as it is.
const Registration kDrawings[] = {
    {"levels.camp", drawCamp},
    {"levels.board", drawLevelBoard},
    {"levels.picker_board", drawPickerBoard},
    {"levels.scroll_line", drawScrollLine},
    {"levels.scroll_knob", drawScrollKnob},
    {"levels.new_tag", drawNewTag},
    {"levels.road_trip", drawRoadTrip},
    {"levels.bar_trough", drawBarTrough},
    {"levels.bar_fill", drawBarFill},
    {"levels.loading", drawLoadingBalls},
    {"levels.exit_question", drawExitQuestion},
    {"levels.yes", drawYes},
    {"levels.no", drawNo},
    {"levels.more", drawMore},
    {"levels.close", drawClose},
};

}  // namespace
}  // namespace assets::art
