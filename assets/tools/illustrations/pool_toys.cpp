// The ten pool toys. The panel's toy n and the toy n it puts in the pool are
// one drawing at two sizes (the pool's sits on a little ring of water):
//   1 a rubber duck   2 a beach ball   3 a swim ring   4 a sailing boat
//   5 a whale         6 a turtle       7 a starfish    8 a flamingo float
//   9 a fish         10 an octopus
#include <algorithm>
#include <cmath>
#include <numbers>
#include <tuple>
#include <vector>

#include "activities/pool/pool_layout.h"
#include "assets/tools/art/canvas.h"
#include "assets/tools/art/materials.h"
#include "assets/tools/art/paint.h"

namespace assets::art {
namespace {

// Paints one of ten pool toys with cairo, chosen by the canvas's number. paintToy clamps that
// number, fits an 80 by 70 board into the canvas, centres it and calls the matching entry of
// kToyDrawings. The drawing functions work in board units and turn them into picture units through
// ToyFrame. Parts are painted back to front, so the order of calls inside a toy decides what hides
// what. Both registered pictures go through paintToy, and the pool one first lays a ripple
// beneath.
struct ToyPalette {
    Colour duck = rgb(0xffd43b);
    Colour beak = rgb(0xff8a2b);
    Colour eye = rgb(0x3b2a30);
    Colour ballRed = rgb(0xff5252);
    Colour ballYellow = rgb(0xffd43b);
    Colour ballBlue = rgb(0x3f8cff);
    Colour white = rgb(0xffffff);
    Colour ring = rgb(0xff4b4b);
    Colour hull = rgb(0x3d5a98);
    Colour sail = rgb(0xfffaf0);
    Colour sailStripe = rgb(0xff7043);
    Colour mast = rgb(0xa56f45);
    Colour whale = rgb(0x5aa9e6);
    Colour whaleBelly = rgb(0xd6ecff);
    Colour spout = rgb(0xbfe8ff);
    Colour shell = rgb(0x4caf50);
    Colour shellPattern = rgb(0x2e8b3e);
    Colour turtleSkin = rgb(0x9be07a);
    Colour starfish = rgb(0xffa63c);
    Colour flamingo = rgb(0xff8fc0);
    Colour fish = rgb(0x2ec4b6);
    Colour fins = rgb(0xffd43b);
    Colour octopus = rgb(0xb36bff);
    Colour cheeks = rgb(0xff8fa3, 0.6);
    Colour ripple = rgb(0xffffff, 0.55);
};
// Needs no braces, because every colour in the palette has a default value; a colour added without
// one would stop this const object compiling.
const ToyPalette kToys;

constexpr double kPi = std::numbers::pi;

// Every toy is drawn on an 80 x 70 board; `s` scales it into the picture.
struct ToyFrame {
    // Borrowed from the Canvas for the length of one drawing; nothing here releases it.
    cairo_t* cr;
    double s;
    // Scales only. The centring comes from the cairo_translate in paintToy, so points made here
    // are right only under that transform.
    Point p(double x, double y) const { return {x * s, y * s}; }
    double len(double v) const { return v * s; }
    // The floor of 1.3 takes over when s drops below about 0.59: at s = 0.5 the scaled width would
    // be 1.1, and 1.3 is used.
    double line() const { return std::max(1.3, 2.2 * s); }
    Look of(Colour c) const { return look(c, line()); }
};

// `at` and `r` are in board units. The glint sits up and to the left, and its far edge is about
// 0.9 r from the centre, so it stays inside the dark disc.
void eye(const ToyFrame& f, Point at, double r) {
    fill(f.cr, circle(f.p(at.x, at.y), f.len(r)), kToys.eye);
    fill(f.cr, circle(f.p(at.x - r * 0.35, at.y - r * 0.35), f.len(r * 0.4)), kToys.white);
}

// `at` is the centre of the arc, not of the mouth. With y pointing down, the angles from 0.15 pi
// to 0.85 pi run through the bottom of the circle, so the lowest point of the smile is r below
// `at`.
void smile(const ToyFrame& f, Point at, double r) {
    // Drops any current point; otherwise cairo_arc would join it to the start of the smile with a
    // straight line.
    cairo_new_path(f.cr);
    cairo_arc(f.cr, at.x * f.s, at.y * f.s, r * f.s, kPi * 0.15, kPi * 0.85);
    setColour(f.cr, kToys.eye);
    cairo_set_line_width(f.cr, f.line() * 0.8);
    cairo_set_line_cap(f.cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(f.cr);
}

void duck(const ToyFrame& f) {
    draw(f.cr, join({ellipse(f.p(38, 48), f.len(28), f.len(16)), ellipse(f.p(14, 40), f.len(10), f.len(8), -30)}),
         f.of(kToys.duck));
    // The head goes over the body, then the beak over the head: the beak starts at x 57 and the
    // head ends at 65. The wing comes last, on top of the body.
    draw(f.cr, circle(f.p(50, 24), f.len(15)), f.of(kToys.duck));
    draw(f.cr, ellipse(f.p(67, 28), f.len(10), f.len(5)), f.of(kToys.beak));
    eye(f, {54, 20}, 3.2);
    draw(f.cr, ellipse(f.p(34, 46), f.len(14), f.len(8), -12), f.of(darker(kToys.duck, 0.06)));
}

void beachBall(const ToyFrame& f) {
    const Point c = f.p(40, 36);
    const Path ball = circle(c, f.len(30));
    fill(f.cr, ball, kToys.white);
    clipped(f.cr, ball, [&] {
        const Colour segments[] = {kToys.ballRed, kToys.ballYellow, kToys.ballBlue};
        for (int i = 0; i < 3; ++i) {
            cairo_new_path(f.cr);
            cairo_move_to(f.cr, c.x, c.y);
            // Steps of 2.094 radians are a third of a turn, and each wedge spans 1.05, about half
            // a step, so white gaps of nearly equal size remain. Radius 32 overshoots the ball's
            // 30, leaving the clip to shape the rim.
            cairo_arc(f.cr, c.x, c.y, f.len(32), i * 2.094 - 0.5, i * 2.094 + 0.55);
            cairo_close_path(f.cr);
            setColour(f.cr, segments[i]);
            cairo_fill(f.cr);
        }
    });
    Look l{withAlpha(kToys.white, 0), rgb(0x3b2a6a, 0.18), inkOf(kToys.ballRed), f.line(), 0.14, true};
    // At alpha 0.01 the fill leaves the wedges painted beneath in view.
    l.fill = rgb(0xffffff, 0.01);
    draw(f.cr, ball, l);
    draw(f.cr, circle(c, f.len(5)), f.of(kToys.white));
}

void swimRing(const ToyFrame& f) {
    const Path ring = ellipse(f.p(40, 38), f.len(34), f.len(24));
    // Centred 2 units above the ring, so the band is 17 units deep at the front and 13 at the
    // back, which makes the front look nearer.
    const Path hole = ellipse(f.p(40, 36), f.len(14), f.len(9));
    // The hole is erased, not painted. Inside a group the CLEAR operator touches only the ring's
    // own pixels; without it, it would also wipe out whatever is already on the canvas.
    cairo_push_group(f.cr);
    stripedCloth(f.cr, ring, kToys.ring, kToys.white, f.len(11), 62, f.line());
    cairo_set_operator(f.cr, CAIRO_OPERATOR_CLEAR);
    fill(f.cr, hole, rgb(0));
    cairo_set_operator(f.cr, CAIRO_OPERATOR_OVER);
    cairo_pop_group_to_source(f.cr);
    cairo_paint(f.cr);
    outline(f.cr, hole, inkOf(kToys.ring), f.line());
    fill(f.cr, ellipse(f.p(24, 26), f.len(8), f.len(4), -25), rgb(0xffffff, 0.8));
}

void sailingBoat(const ToyFrame& f) {
    // The mast goes first, so that the sails, flag and hull lie over it. Its foot at y 50 ends
    // behind the hull, whose top is near 48.
    draw(f.cr, rod(f.p(40, 50), f.p(40, 6), f.len(2)), f.of(kToys.mast));
    const Path sail = polygon({f.p(43, 6), f.p(43, 46), f.p(72, 46)});
    draw(f.cr, sail, f.of(kToys.sail));
    clipped(f.cr, sail, [&] {
        // The stripe runs from x 40 to 80, wider than the sail on both sides, and the clip trims
        // it to the sail's slanted edge.
        fill(f.cr, rounded({f.p(40, 28).x, f.p(40, 28).y, f.len(40), f.len(7)}, 0), kToys.sailStripe);
    });
    draw(f.cr, polygon({f.p(37, 10), f.p(37, 42), f.p(14, 42)}), f.of(kToys.sail));
    draw(f.cr, polygon({f.p(40, 4), f.p(54, 8), f.p(40, 12)}), f.of(kToys.ballRed));
    draw(f.cr, smooth({f.p(6, 48), f.p(74, 48), f.p(64, 64), f.p(16, 64)}), f.of(kToys.hull));
    for (double x : {28.0, 40.0, 52.0}) fill(f.cr, circle(f.p(x, 56), f.len(3)), kToys.white);
}

void whale(const ToyFrame& f) {
    // The spout, the tail up at the back, the round body.
    for (auto [x, y, r] : {std::tuple{30.0, 12.0, 5.0}, {38.0, 6.0, 6.0}, {46.0, 12.0, 5.0}})
        draw(f.cr, circle(f.p(x, y), f.len(r)), f.of(kToys.spout));
    draw(f.cr, rod(f.p(38, 22), f.p(38, 10), f.len(2.5)), f.of(kToys.spout));
    // The tail's two inner corners lie inside the body's ellipse, so the joined shape has no gap.
    const Path body = join({ellipse(f.p(36, 44), f.len(30), f.len(20)),
                            polygon({f.p(58, 42), f.p(76, 24), f.p(70, 40), f.p(78, 48), f.p(62, 52)})});
    draw(f.cr, body, f.of(kToys.whale));
    // Clipped to the body's ellipse without the tail. The belly spans y 50 to 74 but the body ends
    // at 64, so just its upper part shows.
    clipped(f.cr, ellipse(f.p(36, 44), f.len(30), f.len(20)),
            [&] { fill(f.cr, ellipse(f.p(32, 62), f.len(30), f.len(12)), kToys.whaleBelly); });
    eye(f, {20, 40}, 3);
    smile(f, {22, 44}, 6);
    fill(f.cr, ellipse(f.p(14, 48), f.len(4), f.len(2.5)), kToys.cheeks);
}

void turtle(const ToyFrame& f) {
    for (auto [x, y] : {std::pair{18.0, 58.0}, {58.0, 58.0}, {16.0, 32.0}, {60.0, 32.0}})
        draw(f.cr, ellipse(f.p(x, y), f.len(9), f.len(6), x < 40 ? -20 : 20), f.of(kToys.turtleSkin));
    // Head and flippers are painted before the shell, which covers their inner ends.
    draw(f.cr, circle(f.p(70, 44), f.len(11)), f.of(kToys.turtleSkin));
    eye(f, {73, 40}, 2.8);
    smile(f, {72, 44}, 4);
    const Path shell = ellipse(f.p(38, 44), f.len(26), f.len(21));
    draw(f.cr, shell, f.of(kToys.shell));
    clipped(f.cr, shell, [&] {
        draw(f.cr, star(f.p(38, 44), f.len(13), f.len(9), 6, 0), look(kToys.shellPattern, 0));
        for (int i = 0; i < 6; ++i) {
            const double a = i * kPi / 3;
            // The first spot is centred at x 59 with radius 6 and reaches 65, past the shell's
            // edge at 64, hence the clip.
            fill(f.cr, circle(f.p(38 + std::cos(a) * 21, 44 + std::sin(a) * 17), f.len(6)), kToys.shellPattern);
        }
    });
    // Drawn again, because the spots cover the inner half of the shell's line.
    outline(f.cr, shell, inkOf(kToys.shell), f.line());
}

void starfish(const ToyFrame& f) {
    Look l = f.of(kToys.starfish);
    l.gloss = true;
    draw(f.cr, star(f.p(40, 38), f.len(33), f.len(15), 5, 0), l);
    Scatter s("pool.starfish");
    for (int i = 0; i < 10; ++i) {
        const double a = s.between(0, 2 * kPi), r = s.between(10, 22);
        fill(f.cr, circle(f.p(40 + std::cos(a) * r, 38 + std::sin(a) * r), f.len(1.8)), lighter(kToys.starfish, 0.5));
    }
    eye(f, {34, 34}, 3);
    eye(f, {46, 34}, 3);
    smile(f, {40, 38}, 5);
}

void flamingoFloat(const ToyFrame& f) {
    // A pink ring with the bird's neck and head rising from its back.
    const Path ring = ellipse(f.p(36, 50), f.len(30), f.len(16));
    const Path hole = ellipse(f.p(36, 48), f.len(13), f.len(6));
    cairo_push_group(f.cr);
    draw(f.cr, ring, f.of(kToys.flamingo));
    cairo_set_operator(f.cr, CAIRO_OPERATOR_CLEAR);
    fill(f.cr, hole, rgb(0));
    cairo_set_operator(f.cr, CAIRO_OPERATOR_OVER);
    cairo_pop_group_to_source(f.cr);
    cairo_paint(f.cr);
    outline(f.cr, hole, inkOf(kToys.flamingo), f.line());
    const Path neck = smooth({f.p(58, 46), f.p(68, 30), f.p(58, 16), f.p(60, 8)}, false);
    // Ink 12 wide under pink 8 wide leaves a 2 unit outline on each side of the neck.
    stroke(f.cr, neck, inkOf(kToys.flamingo), f.len(12));
    stroke(f.cr, neck, kToys.flamingo, f.len(8));
    draw(f.cr, circle(f.p(62, 9), f.len(8)), f.of(kToys.flamingo));
    draw(f.cr, polygon({f.p(68, 7), f.p(78, 12), f.p(68, 14)}), f.of(rgb(0x4a4468)));
    eye(f, {62, 7}, 2.2);
    draw(f.cr, ellipse(f.p(20, 44), f.len(10), f.len(6), 20), f.of(darker(kToys.flamingo, 0.08)));
}

void fish(const ToyFrame& f) {
    // Both fins go before the body, which hides their bases: the tail starts at x 56 and the body
    // reaches 64.
    draw(f.cr, polygon({f.p(56, 38), f.p(76, 22), f.p(72, 38), f.p(76, 54)}), f.of(kToys.fins));
    draw(f.cr, polygon({f.p(30, 22), f.p(44, 10), f.p(50, 24)}), f.of(kToys.fins));
    const Path body = ellipse(f.p(36, 38), f.len(28), f.len(18));
    draw(f.cr, body, f.of(kToys.fish));
    clipped(f.cr, body, [&] {
        for (double x : {34.0, 48.0})
            fill(f.cr, rounded({f.p(x, 10).x, f.p(x, 10).y, f.len(6), f.len(60)}, 0), rgb(0xffffff, 0.8));
    });
    outline(f.cr, body, inkOf(kToys.fish), f.line());
    eye(f, {20, 34}, 3.5);
    smile(f, {17, 40}, 4);
}

void octopus(const ToyFrame& f) {
    std::vector<Path> legs;
    for (int i = 0; i < 5; ++i) {
        // Leg centres fall at 14, 27, 40, 53 and 66, evenly about the head's centre at 40.
        const double x = 14 + i * 13;
        legs.push_back(
            smooth({f.p(x - 5, 40), f.p(x + 5, 40), f.p(x + 4, 56), f.p(x + 8, 64), f.p(x - 2, 62), f.p(x - 5, 52)}));
    }
    draw(f.cr, join(legs), f.of(darker(kToys.octopus, 0.05)));
    Look head = f.of(kToys.octopus);
    head.gloss = true;
    draw(f.cr, ellipse(f.p(40, 28), f.len(26), f.len(22)), head);
    eye(f, {31, 30}, 3.5);
    eye(f, {49, 30}, 3.5);
    smile(f, {40, 34}, 5);
    for (double x : {24.0, 56.0}) fill(f.cr, ellipse(f.p(x, 38), f.len(4), f.len(2.5)), kToys.cheeks);
}

// The order sets the toy numbers: toy n is entry n - 1. Keep it in step with pool::kToyCount: a
// larger count leaves null entries that paintToy would call, a smaller one fails to compile.
void (*const kToyDrawings[pool::kToyCount])(const ToyFrame&) = {duck,   beachBall, swimRing,      sailingBoat, whale,
                                                                turtle, starfish,  flamingoFloat, fish,        octopus};

void paintToy(const Canvas& c) {
    const int n = std::clamp(c.number(), 1, pool::kToyCount);
    // The smaller ratio keeps the whole board in view. A canvas of 160 by 105 gives min(2, 1.5) =
    // 1.5, so the board is 120 wide and is shifted right by 20.
    const double s = std::min(c.w / 80, c.h / 70);
    cairo_save(c.cr);
    cairo_translate(c.cr, (c.w - 80 * s) / 2, (c.h - 70 * s) / 2);
    kToyDrawings[n - 1](ToyFrame{c.cr, s});
    cairo_restore(c.cr);
}

void drawPanelToy(const Canvas& c) { paintToy(c); }

// Afloat: a ring of water round the toy's waterline, then the toy.
void drawPoolToy(const Canvas& c) {
    // Measured in picture units, not board units, so the ripple's height and line width stay the
    // same whatever the toy's scale.
    stroke(c.cr, ellipse({c.w / 2, c.h - 9}, c.w * 0.42, 6), kToys.ripple, 2.5);
    paintToy(c);
}

const Registration kDrawings[] = {{"pool.panel_toy", drawPanelToy}, {"pool.toy", drawPoolToy}};

}  // namespace
}  // namespace assets::art
