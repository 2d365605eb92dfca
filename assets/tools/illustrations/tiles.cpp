// The seven activity tiles of the tile screens: a card in the activity's
// colour with a little picture of the activity in its window (the dot to dot
// star, the pool, the greeting card, the tent, the sand castle, the slide,
// the dress and hat) and its name underneath.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <string_view>

#include "assets/tools/art/canvas.h"
#include "assets/tools/art/materials.h"
#include "assets/tools/art/paint.h"
#include "assets/tools/shapes.h"

namespace assets::art {
namespace {

// Paints one activity tile per call: drawTile turns the canvas's number into an index from 0 to 6,
// which picks the card colour, the picture function and the name, so those three tables must keep
// the same order. The picture functions draw in window coordinates from (0, 0) and rely on
// drawTile to shift the origin and clip first, which lets hills, trees and the pen run over the
// edges. Within a picture the order of calls is the depth order, with later shapes covering
// earlier ones.
struct TilePalette {
    Colour cards[7] = {rgb(0xff7f50), rgb(0x2fa8e0), rgb(0xe0559b), rgb(0x3c9d4a),
                       rgb(0xd9a32b), rgb(0x8a5cd6), rgb(0xe04848)};
    Colour sky = rgb(0x9adcff);
    Colour grass = rgb(0x7ccf5c);
    Colour paper = rgb(0xfffdf3);
    Colour mint = rgb(0xd7f5e3);
    Colour oddDot = rgb(0xff6a2b);
    Colour evenDot = rgb(0x2f7bff);
    Colour traced = rgb(0xe8322f);
    Colour pen = rgb(0x2f7bff);
    Colour water = rgb(0x4cc3f0);
    Colour coping = rgb(0xf1e3c8);
    Colour duck = rgb(0xffd43b);
    Colour beak = rgb(0xff8a2b);
    Colour ring = rgb(0xff5252);
    Colour table = rgb(0xffd9e6);
    Colour cardFront = rgb(0xfff1a8);
    Colour heart = rgb(0xff5c8a);
    Colour petal = rgb(0xffffff);
    Colour tent = rgb(0xff7043);
    Colour tentInside = rgb(0x5a3a2a);
    Colour pine = rgb(0x3f9a5a);
    Colour trunk = rgb(0xa56f45);
    Colour sun = rgb(0xffd84a);
    Colour sea = rgb(0x3fb4e6);
    Colour sand = rgb(0xf3d58c);
    Colour castle = rgb(0xe6b566);
    Colour flag = rgb(0xff5252);
    Colour bucket = rgb(0x4dabf7);
    Colour spade = rgb(0xffd43b);
    Colour chute = rgb(0xff5252);
    Colour ladder = rgb(0x4dabf7);
    Colour room = rgb(0xffe0ee);
    Colour rail = rgb(0xb48a64);
    Colour dress = rgb(0xff7eb3);
    Colour hat = rgb(0xffd36b);
    Colour band = rgb(0x4dabf7);
};
const TilePalette kTiles;

constexpr double kPi = std::numbers::pi;
// An eighth tile needs an entry here, in kTiles.cards and in kPictures, and a higher limit in
// drawTile's clamp.
constexpr std::string_view kNames[7] = {"dots", "pool", "card", "tent", "castle", "slide", "dress-up"};

// Each little picture is drawn in the window's own space: 188 x 152.
constexpr Box kWindow{16, 16, 188, 152};

void dotsPicture(cairo_t* cr) {
    fill(cr, rounded({0, 0, 188, 152}, 0), kTiles.mint);
    draw(cr, turned(rounded({26, 10, 136, 132}, 8), {94, 76}, -4), look(kTiles.paper, 2.5));
    // A star of ten dots, the first six joined by the child's red line.
    std::vector<Point> dots;
    // Ten points 36 degrees apart, starting straight up because y grows downwards; even ones lie
    // 56 from the centre, odd ones 24. Dot 0 lands at (94, 24) and dot 5, half a turn on, at (94,
    // 104).
    for (int i = 0; i < 10; ++i) {
        const double a = -kPi / 2 + i * kPi / 5;
        const double r = i % 2 == 0 ? 56 : 24;
        dots.push_back({94 + std::cos(a) * r, 80 + std::sin(a) * r});
    }
    dashed(cr, polygon(dots), rgb(0x8a7a6a), 2, 5, 5);
    std::vector<Point> traced(dots.begin(), dots.begin() + 6);
    stroke(cr, polyline(traced), kTiles.traced, 4);
    for (std::size_t i = 0; i < dots.size(); ++i)
        draw(cr, circle(dots[i], 5.5), look(i % 2 == 0 ? kTiles.oddDot : kTiles.evenDot, 1.5));
    // The pen at the sixth dot, its tip on it.
    const Point tip = dots[5];
    cairo_save(cr);
    // With the origin on the dot, the pen is drawn from its tip at (0, 0) and the rotation pivots
    // there. Half a radian swings the body to the lower left; its far end comes to about y = 165,
    // below the window's 152, and the clip cuts it off.
    cairo_translate(cr, tip.x, tip.y);
    cairo_rotate(cr, 0.5);
    draw(cr, polygon({{0, 0}, {-7, 16}, {7, 16}}), look(rgb(0xffe0b0), 1.5));
    draw(cr, rounded({-7, 16, 14, 54}, 4), look(kTiles.pen, 2));
    fill(cr, polygon({{0, 0}, {-2.5, 6}, {2.5, 6}}), kTiles.pen);
    cairo_restore(cr);
}

// The point is the centre of the body, and s scales offsets and radii but not line widths. From
// (118, 104) at s = 1.1 the head's centre is at (129, 79.8).
void duck(cairo_t* cr, Point at, double s) {
    const Look body = look(kTiles.duck, 2);
    draw(cr, join({ellipse({at.x, at.y}, 22 * s, 14 * s), ellipse({at.x + 14 * s, at.y - 10 * s}, 9 * s, 8 * s)}),
         body);
    draw(cr, circle({at.x + 10 * s, at.y - 22 * s}, 11 * s), body);
    draw(cr, ellipse({at.x + 22 * s, at.y - 19 * s}, 7 * s, 3.5 * s), look(kTiles.beak, 1.5));
    fill(cr, circle({at.x + 13 * s, at.y - 25 * s}, 2.2 * s), rgb(0x3b2a30));
    draw(cr, ellipse({at.x - 4 * s, at.y - 2 * s}, 10 * s, 6 * s, -15), look(darker(kTiles.duck, 0.06), 1.5));
}

void poolPicture(cairo_t* cr) {
    fill(cr, rounded({0, 0, 188, 152}, 0), kTiles.grass);
    grassTufts(cr, 0, 188, 20, shadeOf(kTiles.grass), 10, "tiles.pool");
    draw(cr, rounded({12, 26, 164, 116}, 18), look(kTiles.coping, 2.5));
    water(cr, rounded({22, 36, 144, 96}, 12), kTiles.water, 2, 18);
    // A ladder at the far side, a ring and a duck afloat.
    for (double x : {140.0, 156.0}) stroke(cr, smooth({{x, 50}, {x, 30}, {x - 6, 24}}, false), rgb(0xb0bec5), 4);
    for (double y : {40.0, 48.0}) stroke(cr, polygon({{140, y}, {156, y}}), rgb(0xb0bec5), 3);
    const Path ring = ellipse({58, 98}, 24, 15);
    stripedCloth(cr, ring, kTiles.ring, rgb(0xffffff), 9, 70, 2);
    // The hole is an ellipse in water colour laid over the ring, not a gap in it, so it has to
    // come after the ring and share the pool's colour.
    draw(cr, ellipse({58, 96}, 11, 6), look(kTiles.water, 2));
    duck(cr, {118, 104}, 1.1);
}

void cardPicture(cairo_t* cr) {
    fill(cr, rounded({0, 0, 188, 152}, 0), kTiles.table);
    // An envelope behind, the card standing open in front.
    draw(cr, turned(rounded({104, 70, 70, 48}, 4), {139, 94}, 10), look(rgb(0xa8e0ff), 2));
    // The flap turns about the envelope's own centre, (104 + 35, 70 + 24) = (139, 94), by the same
    // 10; another pivot or angle would pull it off the envelope.
    stroke(cr, turned(polygon({{104, 70}, {139, 96}, {174, 70}}), {139, 94}, 10), inkOf(rgb(0xa8e0ff)), 2);
    draw(cr, polygon({{20, 30}, {64, 20}, {64, 134}, {20, 140}}), look(lighter(kTiles.cardFront, 0.35), 2.5));
    const Path front = polygon({{64, 20}, {124, 32}, {124, 142}, {64, 134}});
    draw(cr, front, look(kTiles.cardFront, 2.5));
    fill(cr, heart({74, 54, 42, 40}), kTiles.heart);
    outline(cr, heart({74, 54, 42, 40}), inkOf(kTiles.heart), 2);
    flower(cr, {78, 116}, 12, kTiles.petal, kTiles.sun, 1.5);
    flower(cr, {108, 122}, 10, rgb(0xb48cff), kTiles.sun, 1.5);
    twinkle(cr, {40, 50}, 8, rgb(0xffffff));
    twinkle(cr, {150, 40}, 10, rgb(0xffffff));
}

void tentPicture(cairo_t* cr) {
    fill(cr, rounded({0, 0, 188, 152}, 0), kTiles.sky);
    fill(cr, circle({160, 30}, 16), kTiles.sun);
    fill(cr, smooth({{-10, 110}, {60, 100}, {130, 108}, {200, 100}, {200, 160}, {-10, 160}}), kTiles.grass);
    // A pine tree behind, the tent with its door open.
    draw(cr, rod({30, 120}, {30, 96}, 4), look(kTiles.trunk, 2));
    // Each tier sits 22 lower than the last and reaches 5 further to each side. Tier 0 has its tip
    // at y = 22 and its base at 64, tier 1 its tip at 44, so they overlap by 20. The last one
    // reaches x = -2, where the window's clip trims it.
    for (int i = 0; i < 3; ++i)
        draw(cr, smooth({{30, 22.0 + i * 22}, {52 + i * 5.0, 64.0 + i * 22}, {8 - i * 5.0, 64.0 + i * 22}}),
             look(kTiles.pine, 2));
    const Path tent = polygon({{60, 132}, {112, 40}, {172, 132}});
    draw(cr, tent, look(kTiles.tent, 2.5));
    draw(cr, polygon({{112, 40}, {96, 132}, {128, 132}}), look(kTiles.tentInside, 2));
    draw(cr, polygon({{112, 40}, {128, 132}, {146, 132}}), look(lighter(kTiles.tent, 0.25), 2));
    for (double x : {60.0, 172.0}) stroke(cr, polygon({{x, 132}, {x + (x < 100 ? -10 : 10), 140}}), rgb(0x8a7a6a), 2);
    stroke(cr, polygon({{112, 40}, {112, 28}}), rgb(0x8a7a6a), 3);
    grassTufts(cr, 0, 188, 146, shadeOf(kTiles.grass), 9, "tiles.tent");
}

void castlePicture(cairo_t* cr) {
    fill(cr, rounded({0, 0, 188, 152}, 0), kTiles.sky);
    water(cr, rounded({-4, 60, 196, 30}, 0), kTiles.sea, 0, 14);
    fill(cr, smooth({{-10, 84}, {80, 78}, {200, 86}, {200, 160}, {-10, 160}}), kTiles.sand);
    // Towers with battlements, a gate and a flag on top.
    const Look sandLook = look(kTiles.castle, 2.5);
    // Builds the outline from the foot of the left side, along the battlements and down to the
    // base line at y = 136 that the towers share. The raised parts stand 8 above top.
    auto tower = [&](double x, double top, double w) {
        std::vector<Point> p = {{x, 136}, {x, top}};
        // A pass adds four points over a third of the width: a raised part of w / 6, then a gap.
        // For the middle tower (58, 70, 60) the first raised part runs from x = 58 to 68 at y =
        // 62, and its gap to 78 at y = 70.
        for (int i = 0; i < 3; ++i) {
            const double x0 = x + w * i / 3;
            p.push_back({x0, top - 8});
            p.push_back({x0 + w / 6, top - 8});
            p.push_back({x0 + w / 6, top});
            p.push_back({x0 + w / 3, top});
        }
        p.back() = {x + w, top - 8};
        p.push_back({x + w, 136});
        draw(cr, polygon(p), sandLook);
    };
    tower(58, 70, 60);
    tower(30, 94, 34);
    tower(110, 90, 36);
    // The circle's radius is half the gate's width and its centre lies on the gate's top edge,
    // which makes the arch. The foot, 108 + 28 = 136, meets the towers' base.
    draw(cr, join({rounded({76, 108, 24, 28}, 0), circle({88, 108}, 12)}), look(darker(kTiles.castle, 0.35), 2));
    stroke(cr, polygon({{88, 62}, {88, 34}}), rgb(0x8a7a6a), 2.5);
    draw(cr, polygon({{88, 34}, {108, 40}, {88, 46}}), look(kTiles.flag, 2));
    // The bucket and spade beside it.
    draw(cr, polygon({{146, 116}, {174, 116}, {170, 142}, {150, 142}}), look(kTiles.bucket, 2));
    stroke(cr, smooth({{148, 116}, {160, 100}, {172, 116}}, false), inkOf(kTiles.bucket), 2);
    draw(cr, rod({20, 146}, {10, 110}, 2.5), look(rgb(0xa56f45), 1.5));
    draw(cr, ellipse({20, 144}, 7, 9, -15), look(kTiles.spade, 2));
}

void slidePicture(cairo_t* cr) {
    fill(cr, rounded({0, 0, 188, 152}, 0), kTiles.sky);
    fill(cr, circle({30, 28}, 14), kTiles.sun);
    fill(cr, smooth({{-10, 122}, {80, 116}, {200, 124}, {200, 160}, {-10, 160}}), kTiles.grass);
    // The ladder up to the top, and the chute curving down to the grass.
    const Look ladder = look(kTiles.ladder, 2);
    draw(cr, rod({46, 132}, {60, 34}, 3.5), ladder);
    draw(cr, rod({72, 132}, {82, 34}, 3.5), ladder);
    for (int i = 0; i < 5; ++i) {
        const double y = 50 + i * 18;
        // The factors follow the lean of the rails: the left one moves 14 over a height of 98,
        // about 0.14, and the right one 10, about 0.1. At y = 50 the rung runs from 57.76 to 80.4.
        // Moving a rail means changing its factor too.
        stroke(cr, polygon({{60 - (y - 34) * 0.14, y}, {82 - (y - 34) * 0.1, y}}), inkOf(kTiles.ladder), 3.5);
    }
    draw(cr, rounded({54, 30, 36, 10}, 3), look(rgb(0xffd43b), 2));
    const Path chute = smooth(
        {{82, 32}, {110, 56}, {140, 106}, {170, 122}, {176, 132}, {166, 136}, {134, 122}, {102, 72}, {80, 46}}, true);
    draw(cr, chute, look(kTiles.chute, 2.5));
    stroke(cr, smooth({{86, 40}, {112, 64}, {140, 112}, {168, 126}}, false), withAlpha(highlightOf(kTiles.chute), 0.8),
           3);
    grassTufts(cr, 0, 188, 146, shadeOf(kTiles.grass), 9, "tiles.slide");
}

void dressPicture(cairo_t* cr) {
    fill(cr, rounded({0, 0, 188, 152}, 0), kTiles.room);
    starryCloth(cr, rounded({0, 0, 188, 152}, 0), kTiles.room, rgb(0xffffff, 0.7), 34, 5, 0);
    stroke(cr, polygon({{8, 18}, {180, 18}}), kTiles.rail, 5);
    // A dotted dress on its hanger, a sun hat hanging beside it.
    stroke(cr, smooth({{74, 18}, {70, 26}, {74, 32}}, false), rgb(0x8a7a6a), 2.5);
    stroke(cr, polygon({{50, 46}, {74, 32}, {98, 46}}), rgb(0x8a7a6a), 3);
    const Path dress = smooth({{74, 38}, {94, 44}, {88, 80}, {110, 132}, {74, 140}, {38, 132}, {60, 80}, {54, 44}});
    dottedCloth(cr, dress, kTiles.dress, rgb(0xffffff, 0.85), 14, 2.5, 2.5);
    stroke(cr, polygon({{60, 80}, {88, 80}}), inkOf(kTiles.dress), 2);
    stroke(cr, polygon({{142, 18}, {142, 44}}), rgb(0x8a7a6a), 2.5);
    draw(cr, ellipse({142, 92}, 38, 12), look(kTiles.hat, 2.5));
    draw(cr, join({ellipse({142, 76}, 20, 22), rounded({122, 76, 40, 14}, 2)}), look(kTiles.hat, 2.5));
    draw(cr, rounded({122, 78, 40, 8}, 2), look(kTiles.band, 1.5));
    flower(cr, {158, 80}, 9, kTiles.heart, kTiles.sun, 1.5);
}

// A shorter list would still compile and leave null pointers at the end, which drawTile would then
// call.
void (*const kPictures[7])(cairo_t*) = {dotsPicture,   poolPicture,  cardPicture, tentPicture,
                                        castlePicture, slidePicture, dressPicture};

void drawTile(const Canvas& c) {
    cairo_t* cr = c.cr;
    // Numbers outside 1 to 7 give the nearest tile, so 0 draws the first and 12 the last; this
    // keeps n - 1 inside the tables.
    const int n = std::clamp(c.number(), 1, 7);
    const Colour colour = kTiles.cards[n - 1];
    const Path card = rounded({4, 4, c.w - 8, c.h - 8}, 26);
    Look l = look(colour, 3);
    l.shadeDepth = 0.05;
    draw(cr, card, l);
    clipped(cr, card, [&] { fill(cr, rounded({14, 8, c.w - 28, 5}, 2.5), withAlpha(highlightOf(colour), 0.6)); });
    const Path window = rounded(kWindow, 16);
    // The clip path is in card coordinates, so the shift to the window's corner comes inside it.
    // The save and restore confine that shift to the picture, as the frame and label below use
    // card coordinates again.
    clipped(cr, window, [&] {
        cairo_save(cr);
        cairo_translate(cr, kWindow.x, kWindow.y);
        kPictures[n - 1](cr);
        cairo_restore(cr);
    });
    outline(cr, window, inkOf(colour), 2.5);
    stroke(cr, rounded(kWindow.inset(-3), 19), rgb(0xffffff, 0.8), 2);
    drawLabel(cr, c.font, kNames[n - 1], {18, 172, c.w - 36, 46}, 40, rgb(0xffffff), inkOf(colour));
}

// drawTile has internal linkage, so this entry is what offers it to the rest of the program.
const Registration kDrawings[] = {{"tiles.tile", drawTile}};

}  // namespace
}  // namespace assets::art
