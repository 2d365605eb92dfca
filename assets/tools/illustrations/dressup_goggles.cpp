// The ten pairs of goggles and glasses, each drawn over the girl's eyes in
// girl space: a lens round each eye (see-through enough that her eyes show,
// but for the sunglasses), the bridge over her nose and the arms or strap
// reaching to the sides of her head.
#include <cmath>
#include <numbers>

#include "assets/tools/art/materials.h"
#include "assets/tools/illustrations/dressup.h"

namespace assets::art::dressing {
namespace {

// Colours for all ten pairs, kept together so that a pair's frame and tint can be matched. A
// second number in rgb is the opacity: the clear lens at 0.22 barely veils the eye, while dark at
// 0.88 all but hides it.
struct GogglePalette {
    Colour swimRim = rgb(0x2f9be0);
    Colour swimLens = rgb(0x7fd6ff, 0.45);
    Colour strap = rgb(0x1f6fb8);
    Colour heart = rgb(0xff5ca8);
    Colour heartLens = rgb(0xc2185b, 0.62);
    Colour star = rgb(0xffc93c);
    Colour starLens = rgb(0xff9a3c, 0.4);
    Colour round = rgb(0xe8465f);
    Colour clear = rgb(0xffffff, 0.22);
    Colour catEye = rgb(0x8e5cd9);
    Colour dark = rgb(0x2c2a4a, 0.88);
    Colour shades = rgb(0x353a5c);
    Colour mask = rgb(0xff8a3d);
    Colour maskLens = rgb(0x8fe9ff, 0.4);
    Colour petal = rgb(0xff8fc7);
    Colour petalMiddle = rgb(0xffe45c);
    Colour flowerLens = rgb(0xffd6ec, 0.35);
    Colour ski = rgb(0xffffff);
    Colour skiStrap = rgb(0xff5c7a);
    // Runs from the top of the ski glass to the bottom. Entry 0 is the base fill and 1 to 3 are
    // laid over it, so the order here is the order of the bands.
    Colour mirror[4] = {rgb(0xffd84d), rgb(0xff8a5c), rgb(0xff5ca8), rgb(0x9b6bff)};
    Colour wing = rgb(0x4fd1c5);
    Colour wingLens = rgb(0xb197fc, 0.5);
};
// Within this file a plain kGoggles means this palette; the category of the same name is
// dressup::kGoggles.
const GogglePalette kGoggles;

// The measurements that the pairs below share, worked out once per painting. Sizes are mostly
// shares of r, so a pair keeps its fit if the girl's height changes.
struct Eyes {
    Point left, right;  // the eyes' centres
    double r;           // the head's radius
    double sideHalf;    // from the middle to the side of the head at eye level
    double line;
};

// Starts from girlFigure(), so the glasses follow her head wherever the figure puts it. With r =
// 100 the eyes lie 36 either side of the face's middle and the head's side is 95 out. Both eyes
// get the same y, which middle() relies on.
Eyes eyes() {
    const Figure f = girlFigure();
    const Point e = f.eyesAt();
    const double r = f.headR();
    return {{e.x - 0.36 * r, e.y}, {e.x + 0.36 * r, e.y}, r, r * 0.95, clothLine()};
}

Point middle(const Eyes& e) { return {(e.left.x + e.right.x) / 2, e.left.y}; }

// The arms of a pair of glasses, from the lenses' outer edges to the sides.
void temples(cairo_t* cr, const Eyes& e, Colour colour, double reach, double width = 5) {
    // The reach is measured from the middle of the face, not from an eye. With r = 100 and a reach
    // of 60 each arm runs from 60 to 95. Callers draw the arms before the lenses, so that the
    // frames cover the inner ends.
    const Point m = middle(e);
    for (int side : {-1, 1}) {
        // The outer end sits 2 units higher than the inner one, as y grows downwards, so the arm
        // rises slightly towards the ear.
        const Path arm = polygon({{m.x + side * reach, e.left.y - 5},
                                  {m.x + side * e.sideHalf, e.left.y - 7},
                                  {m.x + side * e.sideHalf, e.left.y - 7 + width},
                                  {m.x + side * reach, e.left.y - 5 + width}});
        draw(cr, arm, look(colour, e.line * 0.7));
    }
}

// One bar from side to side, centred 2 above the eye line. The corner radius of half the width
// rounds its ends. It has to be drawn before the lenses, or it would cross in front of them.
void strap(cairo_t* cr, const Eyes& e, Colour colour, double width) {
    const Point m = middle(e);
    draw(cr, rounded({m.x - e.sideHalf, e.left.y - width / 2 - 2, 2 * e.sideHalf, width}, width / 2),
         look(colour, e.line * 0.8));
}

// A lens: a tinted fill with a white gloss streak, inside its frame.
void lens(cairo_t* cr, const Path& shape, Colour tint, Colour frame, double frameWidth, double line) {
    // The tint goes down first, then the gloss, then the frame, which hides the clipped end of
    // anything that reaches the edge.
    fill(cr, shape, tint);
    // The streak is placed by shares of the shape's bounding box, so it suits a heart as well as a
    // circle. Its width is 8% of the box, but at least 2, which takes over for lenses narrower
    // than 25.
    const Box b = extentsOf(cr, shape);
    clipped(cr, shape, [&] {
        stroke(cr, polygon({{b.x + b.w * 0.2, b.y + b.h * 0.55}, {b.x + b.w * 0.55, b.y + b.h * 0.15}}),
               rgb(0xffffff, 0.75), std::max(2.0, b.w * 0.08));
    });
    // A wide ink stroke with the frame colour on top leaves an ink edge on both sides. With a
    // frame of 6 and a line of 1, the ink is 8 wide and 1 shows either side.
    stroke(cr, shape, inkOf(frame), frameWidth + 2 * line);
    stroke(cr, shape, frame, frameWidth);
}

void bridge(cairo_t* cr, const Eyes& e, Colour colour, double gap, double width = 5) {
    // The gap is half the bridge's length, from the middle to each end. The centre is 5 higher
    // than the ends, which makes the arch. Both strokes must keep the same points, or the ink edge
    // would be uneven.
    const Point m = middle(e);
    stroke(cr, smooth({{m.x - gap, m.y - 4}, {m.x, m.y - 9}, {m.x + gap, m.y - 4}}, false), inkOf(colour),
           width + 2 * e.line * 0.7);
    stroke(cr, smooth({{m.x - gap, m.y - 4}, {m.x, m.y - 9}, {m.x + gap, m.y - 4}}, false), colour, width);
}

void swimGoggles(cairo_t* cr, const Eyes& e) {
    strap(cr, e, kGoggles.strap, 9);
    for (const Point& p : {e.left, e.right})
        lens(cr, ellipse(p, e.r * 0.27, e.r * 0.22), kGoggles.swimLens, kGoggles.swimRim, 6, e.line * 0.7);
    bridge(cr, e, kGoggles.swimRim, e.r * 0.1, 4);
}

void heartGlasses(cairo_t* cr, const Eyes& e) {
    temples(cr, e, kGoggles.heart, e.r * 0.6);
    for (const Point& p : {e.left, e.right}) {
        // At r = 100 the heart's box is 60 wide and 54 tall, from 25.2 above the eye to 28.8
        // below. Its inner side stops 6 short of the face's middle, so the hearts stay apart and
        // the bridge spans the space.
        const double w = e.r * 0.6;
        lens(cr, heart({p.x - w / 2, p.y - w * 0.42, w, w * 0.9}), kGoggles.heartLens, kGoggles.heart, 6, e.line * 0.7);
    }
    bridge(cr, e, kGoggles.heart, e.r * 0.08);
}

void starGlasses(cairo_t* cr, const Eyes& e) {
    temples(cr, e, kGoggles.star, e.r * 0.6);
    // The outer radius of 0.34 r is less than the eye's 0.36 r from the middle, so neither star
    // shape crosses to the other side.
    for (const Point& p : {e.left, e.right})
        lens(cr, star({p.x, p.y + 1}, e.r * 0.34, e.r * 0.2, 5), kGoggles.starLens, kGoggles.star, 5, e.line * 0.7);
    bridge(cr, e, kGoggles.star, e.r * 0.1);
}

void roundGlasses(cairo_t* cr, const Eyes& e) {
    temples(cr, e, kGoggles.round, e.r * 0.58, 4);
    for (const Point& p : {e.left, e.right})
        lens(cr, circle(p, e.r * 0.25), kGoggles.clear, kGoggles.round, 4, e.line * 0.6);
    bridge(cr, e, kGoggles.round, e.r * 0.1, 4);
}

void catEyeGlasses(cairo_t* cr, const Eyes& e) {
    temples(cr, e, kGoggles.catEye, e.r * 0.62);
    // Each x offset is multiplied by side, so one set of points gives both lenses, with the long
    // upswept corner always away from the nose.
    for (int side : {-1, 1}) {
        const Point p = side < 0 ? e.left : e.right;
        const double w = e.r * 0.3;
        const Path shape = smooth({{p.x - side * w, p.y - w * 0.45},
                                   {p.x, p.y - w * 0.62},
                                   {p.x + side * w * 1.25, p.y - w * 0.95},
                                   {p.x + side * w * 0.95, p.y + w * 0.3},
                                   {p.x, p.y + w * 0.75},
                                   {p.x - side * w * 0.9, p.y + w * 0.35}});
        lens(cr, shape, kGoggles.dark, kGoggles.catEye, 6, e.line * 0.7);
        twinkle(cr, {p.x + side * w * 1.05, p.y - w * 0.7}, 5, rgb(0xffffff));
    }
    bridge(cr, e, kGoggles.catEye, e.r * 0.1);
}

void sunglasses(cairo_t* cr, const Eyes& e) {
    temples(cr, e, kGoggles.shades, e.r * 0.62, 6);
    for (const Point& p : {e.left, e.right}) {
        const double w = e.r * 0.31;
        lens(cr,
             smooth({{p.x - w, p.y - w * 0.62},
                     {p.x + w, p.y - w * 0.62},
                     {p.x + w * 0.86, p.y + w * 0.5},
                     {p.x, p.y + w * 0.7},
                     {p.x - w * 0.86, p.y + w * 0.5}}),
             kGoggles.dark, kGoggles.shades, 6, e.line * 0.7);
    }
    bridge(cr, e, kGoggles.shades, e.r * 0.1, 6);
}

void divingMask(cairo_t* cr, const Eyes& e) {
    strap(cr, e, darker(kGoggles.mask, 0.15), 11);
    // A single glass covers both eyes, so there is one call to lens() and no bridge. The lower
    // edge rises from 0.26 r to 0.16 r at the middle to leave room for the nose.
    const Point m = middle(e);
    const Path glass = smooth({{m.x - e.r * 0.66, m.y - e.r * 0.22},
                               {m.x, m.y - e.r * 0.3},
                               {m.x + e.r * 0.66, m.y - e.r * 0.22},
                               {m.x + e.r * 0.62, m.y + e.r * 0.2},
                               {m.x + e.r * 0.12, m.y + e.r * 0.26},
                               {m.x, m.y + e.r * 0.16},
                               {m.x - e.r * 0.12, m.y + e.r * 0.26},
                               {m.x - e.r * 0.62, m.y + e.r * 0.2}});
    lens(cr, glass, kGoggles.maskLens, kGoggles.mask, 8, e.line * 0.7);
}

void flowerGlasses(cairo_t* cr, const Eyes& e) {
    temples(cr, e, kGoggles.petal, e.r * 0.62, 4);
    for (const Point& p : {e.left, e.right}) {
        std::vector<Path> petals;
        // Eight petals 45 degrees apart. At 0.27 r out, neighbouring centres are about 0.207 r
        // apart, just over two petal radii, so the petals nearly touch. The lens of 0.22 r then
        // covers their inner parts.
        for (int i = 0; i < 8; ++i) {
            const double a = i * std::numbers::pi / 4;
            petals.push_back(circle({p.x + std::cos(a) * e.r * 0.27, p.y + std::sin(a) * e.r * 0.27}, e.r * 0.1));
        }
        draw(cr, join(petals), look(kGoggles.petal, e.line * 0.7));
        lens(cr, circle(p, e.r * 0.22), kGoggles.flowerLens, kGoggles.petalMiddle, 4, e.line * 0.6);
    }
    bridge(cr, e, kGoggles.petal, e.r * 0.06, 4);
}

void skiGoggles(cairo_t* cr, const Eyes& e) {
    strap(cr, e, kGoggles.skiStrap, 14);
    const Point m = middle(e);
    const Path frame = smooth({{m.x - e.r * 0.74, m.y - e.r * 0.24},
                               {m.x, m.y - e.r * 0.34},
                               {m.x + e.r * 0.74, m.y - e.r * 0.24},
                               {m.x + e.r * 0.7, m.y + e.r * 0.22},
                               {m.x, m.y + e.r * 0.22},
                               {m.x - e.r * 0.7, m.y + e.r * 0.22}});
    draw(cr, frame, look(kGoggles.ski, e.line));
    // The glass is shrunk more in height than in width because the frame is wider than it is tall.
    // That keeps the white rim near even: about 0.1 r at the sides and 0.08 r above and below.
    const Path glass = scaled(frame, {m.x, m.y - e.r * 0.04}, 0.86, 0.72);
    fill(cr, glass, kGoggles.mirror[0]);
    clipped(cr, glass, [&] {
        // Bands start every 0.12 r but are 0.14 r tall, so each overlaps the one before by 0.02 r
        // and no gap shows between them.
        for (int i = 1; i < 4; ++i)
            fill(cr, rounded({m.x - e.r, m.y - e.r * 0.3 + i * e.r * 0.12, 2 * e.r, e.r * 0.14}, 0),
                 kGoggles.mirror[i]);
        stroke(cr, polygon({{m.x - e.r * 0.5, m.y + e.r * 0.1}, {m.x - e.r * 0.3, m.y - e.r * 0.3}}),
               rgb(0xffffff, 0.7), 5);
    });
    // Drawn outside the clip so that the full width of the line shows, and after the bands so that
    // they can't cover it.
    outline(cr, glass, inkOf(kGoggles.mirror[3]), 1.5);
}

void butterflyGlasses(cairo_t* cr, const Eyes& e) {
    temples(cr, e, kGoggles.wing, e.r * 0.66, 4);
    // Mirrored through side like the cat-eye pair. The upper wing reaches 1.35 w outwards and the
    // lower one only 0.9 w.
    for (int side : {-1, 1}) {
        const Point p = side < 0 ? e.left : e.right;
        const double w = e.r * 0.3;
        const Path wing = smooth({{p.x - side * w * 0.7, p.y - w * 0.2},
                                  {p.x + side * w * 0.2, p.y - w * 1.05},
                                  {p.x + side * w * 1.35, p.y - w * 0.9},
                                  {p.x + side * w * 1.0, p.y + w * 0.1},
                                  {p.x + side * w * 0.9, p.y + w * 0.8},
                                  {p.x, p.y + w * 0.75},
                                  {p.x - side * w * 0.7, p.y + w * 0.35}});
        lens(cr, wing, kGoggles.wingLens, kGoggles.wing, 5, e.line * 0.7);
        fill(cr, circle({p.x + side * w * 0.95, p.y - w * 0.55}, 3), rgb(0xffffff));
    }
    bridge(cr, e, kGoggles.wing, e.r * 0.08, 4);
}

}  // namespace

Painting goggles(int item) {
    // The item is captured by value because the painting runs after goggles() has returned. The
    // eyes are measured inside, at each painting. Numbers count from 1, and 10 has no case of its
    // own: it takes the default, as would 0 or 11.
    return [item](cairo_t* cr) {
        const Eyes e = eyes();
        switch (item) {
            case 1:
                return swimGoggles(cr, e);
            case 2:
                return heartGlasses(cr, e);
            case 3:
                return starGlasses(cr, e);
            case 4:
                return roundGlasses(cr, e);
            case 5:
                return catEyeGlasses(cr, e);
            case 6:
                return sunglasses(cr, e);
            case 7:
                return divingMask(cr, e);
            case 8:
                return flowerGlasses(cr, e);
            case 9:
                return skiGoggles(cr, e);
            default:
                return butterflyGlasses(cr, e);
        }
    };
}

}  // namespace assets::art::dressing
