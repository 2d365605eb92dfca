// The campsite's close-up of the pitching, seen from above: the lawn, the tent's cloth
// lying flat and then raised (four panels meeting at the top, where the
// poles cross), the poles that go into its sleeves, the pegs (carried,
// standing in the ground, driven in) and the mallet that drives them.
//
// The cloth's picture (420 x 400) lies at design point (637.8, 380); the
// pegs go in just beyond its corners, where its rings are.
#include <algorithm>
#include <cmath>

#include "assets/tools/art/canvas.h"
#include "assets/tools/art/materials.h"
#include "assets/tools/art/paint.h"
#include "assets/tools/illustrations/campsite.h"

namespace assets::art::campsite {
namespace {

// The lawn from above, mown in broad stripes.
void drawLawn(const Canvas& c) {
    cairo_t* cr = c.cr;
    fill(cr, rounded({0, 0, c.w, c.h}, 0), kCamp.grass);
    for (double x = -c.h; x < c.w; x += 120)
        fill(cr, polygon({{x, 0}, {x + 60, 0}, {x + 60 + c.h * 0.6, c.h}, {x + c.h * 0.6, c.h}}),
             lighter(kCamp.grass, 0.08));
    Scatter s("campsite.closeup_lawn");
    for (int i = 0; i < 70; ++i) {
        const Point p{s.between(0, c.w), s.between(0, c.h)};
        const double h = s.between(6, 11);
        stroke(cr, polygon({{p.x - h * 0.5, p.y - h}, {p.x, p.y}, {p.x + h * 0.5, p.y - h}}), shadeOf(kCamp.grass), 2);
    }
    const Colour petals[] = {rgb(0xffffff), rgb(0xffd43b), rgb(0xff8fb8)};
    for (int i = 0; i < 12; ++i) {
        const Point p{s.between(240, c.w - 10), s.between(10, c.h - 10)};
        if (p.x > 380 && p.x < 900 && p.y > 130 && p.y < 650) continue;  // under the cloth
        flower(cr, p, s.between(6, 9), petals[i % 3], rgb(0xffb02e), 1.5);
    }
    for (int i = 0; i < 6; ++i) {
        const Point p{s.between(250, c.w - 20), s.between(20, c.h - 20)};
        if (p.x > 380 && p.x < 900 && p.y > 130 && p.y < 650) continue;
        draw(cr, ellipse(p, s.between(6, 10), s.between(4, 7)), look(rgb(0xb9b4ad), 1.5));
    }
}

// The cloth's corners: a strap out to a metal ring at each corner.
void cornerRings(cairo_t* cr, double w, double h, double inset) {
    for (const Point corner : {Point{6, 6}, Point{w - 6, 6}, Point{6, h - 6}, Point{w - 6, h - 6}}) {
        const Point in{corner.x < w / 2 ? inset + 6 : w - inset - 6, corner.y < h / 2 ? inset + 6 : h - inset - 6};
        stroke(cr, polygon({in, corner}), inkOf(kCamp.clothTrim), 14);
        stroke(cr, polygon({in, corner}), kCamp.clothTrim, 10);
        stroke(cr, circle(corner, 5), inkOf(kCamp.peg), 6);
        stroke(cr, circle(corner, 5), kCamp.peg, 3.5);
    }
}

constexpr double kInset = 16;

// The cloth lying flat on the lawn.
void drawFlatCloth(const Canvas& c) {
    cairo_t* cr = c.cr;
    const Box body{kInset, kInset, c.w - 2 * kInset, c.h - 2 * kInset};
    cornerRings(cr, c.w, c.h, kInset);
    const Path cloth = rounded(body, 10);
    draw(cr, cloth, look(kCamp.cloth, 3));
    clipped(cr, cloth, [&] {
        stroke(cr, rounded(body.inset(10), 6), kCamp.clothTrim, 4);
        // Sleeves for the poles along both diagonals.
        stroke(cr, polygon({{body.x, body.y}, {body.x + body.w, body.y + body.h}}), shadeOf(kCamp.cloth), 10);
        stroke(cr, polygon({{body.x + body.w, body.y}, {body.x, body.y + body.h}}), shadeOf(kCamp.cloth), 10);
    });
}

// The cloth raised by the poles: four panels meeting at the top in the
// middle, lit from the top left.
void drawRaisedCloth(const Canvas& c) {
    cairo_t* cr = c.cr;
    const Box b{kInset, kInset, c.w - 2 * kInset, c.h - 2 * kInset};
    cornerRings(cr, c.w, c.h, kInset);
    const Point top{c.w / 2, c.h / 2};
    const Point tl{b.x, b.y}, tr{b.x + b.w, b.y}, bl{b.x, b.y + b.h}, br{b.x + b.w, b.y + b.h};
    const Colour lit = lighter(kCamp.cloth, 0.18), shade = shadeOf(kCamp.cloth);
    fill(cr, polygon({tl, tr, top}), lit);
    fill(cr, polygon({tl, top, bl}), kCamp.cloth);
    fill(cr, polygon({tr, br, top}), shade);
    fill(cr, polygon({bl, top, br}), darker(kCamp.cloth, 0.06));
    // The door's zip down the front panel, and the seams.
    stroke(cr, polygon({{top.x, top.y + 20}, {top.x, b.y + b.h - 8}}), kCamp.clothTrim, 4);
    for (const Point corner : {tl, tr, bl, br}) stroke(cr, polygon({corner, top}), inkOf(kCamp.cloth), 2);
    outline(cr, polygon({tl, tr, br, bl}), inkOf(kCamp.cloth), 3);
    draw(cr, circle(top, 12), look(kCamp.clothTrim, 2.5));
}

// A tent pole: grey sections joined by dark rings, a blue band by one end.
void pole(cairo_t* cr, double w, double h) {
    const double r = w / 2 - 3;
    const Path body = rod({w / 2, r + 3}, {w / 2, h - r - 3}, r);
    metal(cr, body, kCamp.pole, 2);
    clipped(cr, body, [&] {
        for (double t : {0.33, 0.66}) fill(cr, rounded({0, h * t - 3, w, 6}, 0), darker(kCamp.pole, 0.35));
        fill(cr, rounded({0, h - 30, w, 12}, 0), kCamp.poleBand);
    });
    outline(cr, body, inkOf(kCamp.pole), 2);
}
void drawPole(const Canvas& c) { pole(c.cr, c.w, c.h); }

// A peg: a metal spike with an orange hook on top.
void peg(cairo_t* cr, Point top, double length, double lean, double line) {
    cairo_save(cr);
    cairo_translate(cr, top.x, top.y);
    cairo_rotate(cr, lean * std::numbers::pi / 180);
    metal(cr, polygon({{-4.5, 0}, {4.5, 0}, {3.5, length - 10}, {0, length}, {-3.5, length - 10}}), kCamp.peg, line);
    const Path hook = smooth({{0, 5}, {1, -5}, {9, -9}, {14, -2}}, false);
    stroke(cr, hook, inkOf(rgb(0xff7a2e)), 9 + 2 * line);
    stroke(cr, hook, rgb(0xff7a2e), 9);
    cairo_restore(cr);
}

void drawCarriedPeg(const Canvas& c) { peg(c.cr, {c.w / 2 - 5, 19}, c.h - 22, 0, 1.5); }

// Pegs 1 and 4 stand on the left of the tent, 2 and 3 on the right: each
// leans away from it, pushed into a little mound of soil.
double leanOf(int peg) { return peg == 1 || peg == 4 ? -12 : 12; }

void soil(cairo_t* cr, Point at, double rx) {
    draw(cr, ellipse(at, rx, rx * 0.42), look(kCamp.soil, 2));
    for (int i = -1; i <= 1; ++i) fill(cr, circle({at.x + i * rx * 0.5, at.y - 1}, 1.6), darker(kCamp.soil, 0.25));
}

void drawStandingPeg(const Canvas& c) {
    peg(c.cr, {c.w / 2, 16}, c.h - 26, leanOf(c.number()), 1.5);
    soil(c.cr, {c.w / 2 + leanOf(c.number()) * -0.4, c.h - 8}, 14);
}

void drawDrivenPeg(const Canvas& c) {
    soil(c.cr, {c.w / 2, c.h - 10}, 15);
    peg(c.cr, {c.w / 2 - 2, c.h - 26}, 14, leanOf(c.number()), 1.5);
}

// The mallet: held at the bottom left (where the game holds it), its red
// rubber head at the top right.
void drawMallet(const Canvas& c) {
    cairo_t* cr = c.cr;
    const Point grip{18, c.h - 12}, neck{c.w * 0.68, c.h * 0.3};
    draw(cr, rod(grip, neck, 8, 6), look(rgb(0xd9a066), 2.5));
    draw(cr, rod(grip, {grip.x + 26, grip.y - 22}, 10), look(rgb(0x3d4a6b), 2.5));
    const Point head{c.w * 0.7, c.h * 0.3};
    const double across = std::atan2(neck.y - grip.y, neck.x - grip.x) * 180 / std::numbers::pi + 90;
    Look rubber = look(rgb(0xe8464f), 2.5);
    rubber.gloss = true;
    draw(cr, turned(rounded({head.x - 32, head.y - 18, 64, 36}, 13), head, across), rubber);
    for (int side : {-1, 1})
        draw(cr, turned(rounded({head.x + side * 32 - 5, head.y - 16, 10, 32}, 5), head, across),
             look(rgb(0x3d4a6b), 2));
}

const Registration kDrawings[] = {
    {"campsite.closeup_lawn", drawLawn},
    {"campsite.closeup_cloth", drawFlatCloth},
    {"campsite.closeup_raised_cloth", drawRaisedCloth},
    {"campsite.closeup_pole", drawPole},
    {"campsite.closeup_peg", drawCarriedPeg},
    {"campsite.closeup_standing_peg", drawStandingPeg},
    {"campsite.closeup_driven_peg", drawDrivenPeg},
    {"campsite.closeup_mallet", drawMallet},
};

}  // namespace
}  // namespace assets::art::campsite
