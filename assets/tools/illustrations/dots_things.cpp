// Connect the dots: the ten things the dot outlines make, each drawn three
// ways from one description: the dotted outline on the board, the finished
// thing in its colours at the same place, and the same thing small for the
// thinking popup and the basket. Their outlines run through the game's own
// dots (activities/dots/dots_layout.h), so what the child joins is what
// fills in.
//
//   1 a suitcase     2 a duck          3 a strawberry   4 a kite
//   5 a carrot       6 a pair of scissors              7 a banana
//   8 a rain boot    9 a burger        10 a fishing net
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <tuple>
#include <vector>

#include "activities/dots/dots_layout.h"
#include "assets/tools/art/canvas.h"
#include "assets/tools/art/materials.h"
#include "assets/tools/art/paint.h"

namespace assets::art {
namespace {

struct ThingsPalette {
    Colour pencil = rgb(0x6d5a4e);  // the dotted outline
    Colour suitcase = rgb(0xf0643c);
    Colour strap = rgb(0x8a4a2e);
    Colour sticker = rgb(0xfff1a8);
    Colour stickerBlue = rgb(0x7fd3ff);
    Colour duck = rgb(0xffdf5a);
    Colour beak = rgb(0xff8a2b);
    Colour eye = rgb(0x3b2a30);
    Colour strawberry = rgb(0xf0413c);
    Colour seed = rgb(0xffe37a);
    Colour leaf = rgb(0x4caf50);
    Colour kiteA = rgb(0x43b0f0);
    Colour kiteB = rgb(0xffd43b);
    Colour spar = rgb(0xa56f45);
    Colour bow = rgb(0xff5c8a);
    Colour carrot = rgb(0xff8c1a);
    Colour blade = rgb(0xc5ccd6);
    Colour handle = rgb(0x3f8cff);
    Colour screw = rgb(0xffd43b);
    Colour banana = rgb(0xffd93b);
    Colour bananaTip = rgb(0x7a5a2e);
    Colour boot = rgb(0xe8407a);
    Colour bootDots = rgb(0xffffff, 0.85);
    Colour sole = rgb(0x7a3a5a);
    Colour bun = rgb(0xf2b45a);
    Colour sesame = rgb(0xfff4d6);
    Colour lettuce = rgb(0x6cc24a);
    Colour cheese = rgb(0xffd23a);
    Colour patty = rgb(0x8a4f2e);
    Colour rim = rgb(0x2fa8e0);
    Colour mesh = rgb(0xf4fbff);
    Colour meshLine = rgb(0x9ac6dc);
    Colour stick = rgb(0xffc233);
    Colour grip = rgb(0xff5c5c);
    Colour starfish = rgb(0xff9a3c);
};
const ThingsPalette kThings;

// Design points (y up) to picture pixels, at a scale.
struct Space {
    Point origin;  // the design point at the picture's `centre`
    Point centre;
    double s = 1;
    Point at(Point d) const { return {centre.x + (d.x - origin.x) * s, centre.y - (d.y - origin.y) * s}; }
    Point at(double x, double y) const { return at(Point{x, y}); }
    double len(double v) const { return v * s; }
    double line(double v) const { return std::max(1.2, v * s); }
    std::vector<Point> at(const std::vector<Point>& points) const {
        std::vector<Point> out;
        for (const Point& p : points) out.push_back(at(p));
        return out;
    }
};

enum class Mode { Outline, Filled };

// How one part of a thing is put down: painted, or, on the outline, a pencil line.
struct Pen {
    cairo_t* cr;
    const Space& sp;
    Mode mode;
    void part(const Path& path, Colour colour, double line = 3) const {
        if (mode == Mode::Outline) {
            fill(cr, path, withAlpha(colour, 0.12));
            outline(cr, path, kThings.pencil, sp.line(1.6));
        } else {
            draw(cr, path, look(colour, sp.line(line)));
        }
    }
    bool filled() const { return mode == Mode::Filled; }
};

struct Thing {
    Colour colour;
    Colour shade;                  // the shaded side, where the usual one turns dull
    std::vector<int> corners;      // dot numbers where the outline turns sharply
    std::array<double, 4> extent;  // left, bottom, right, top, in design points: all of it, for the small picture
    void (*behind)(const Pen&);    // parts behind the body, outside the dots
    void (*inside)(const Pen&);    // marks on the body, kept within it
    void (*front)(const Pen&);     // parts in front of the body
};

void none(const Pen&) {}

// ---- 1 the suitcase: a handle on top, two straps, holiday stickers

void suitcaseHandle(const Pen& p) {
    const Space& sp = p.sp;
    p.part(join({rod(sp.at(700, 532), sp.at(702, 556), sp.len(6)), rod(sp.at(744, 520), sp.at(746, 545), sp.len(6)),
                 rod(sp.at(702, 556), sp.at(746, 545), sp.len(7))}),
           kThings.strap);
}

void suitcaseMarks(const Pen& p) {
    const Space& sp = p.sp;
    for (double x : {690.0, 800.0}) {
        const double top = x < 700 ? 520 : 480, bottom = x < 700 ? 350 : 312;
        fill(p.cr,
             polygon({sp.at(x - 9, top + 20), sp.at(x + 9, top + 16), sp.at(x + 9, bottom - 20),
                      sp.at(x - 9, bottom - 16)}),
             kThings.strap);
    }
    fill(p.cr, star(sp.at(745, 430), sp.len(28), sp.len(13), 5, 10), kThings.sticker);
    outline(p.cr, star(sp.at(745, 430), sp.len(28), sp.len(13), 5, 10), inkOf(kThings.sticker), sp.line(2));
    draw(p.cr, circle(sp.at(842, 400), sp.len(22)), look(kThings.stickerBlue, sp.line(2)));
    draw(p.cr, circle(sp.at(842, 400), sp.len(10)), flatLook(kThings.sticker, 0));
    draw(p.cr, rounded({sp.at(642, 420).x, sp.at(642, 420).y, sp.len(34), sp.len(24)}, sp.len(5)),
         look(rgb(0x9be38a), sp.line(2)));
}

// ---- 2 the duck: facing left, the beak in front of its head

void duckBeak(const Pen& p) {
    const Space& sp = p.sp;
    p.part(smooth({sp.at(660, 504), sp.at(622, 496), sp.at(612, 486), sp.at(628, 478), sp.at(662, 480)}), kThings.beak);
}

void duckMarks(const Pen& p) {
    const Space& sp = p.sp;
    fill(p.cr, circle(sp.at(694, 490), sp.len(8)), kThings.eye);
    fill(p.cr, circle(sp.at(691, 493), sp.len(2.8)), rgb(0xffffff));
    fill(p.cr, ellipse(sp.at(720, 470), sp.len(12), sp.len(7)), rgb(0xff8fa3, 0.5));
    draw(p.cr, turned(ellipse(sp.at(765, 372), sp.len(58), sp.len(30)), sp.at(765, 372), 12),
         look(darker(kThings.duck, 0.07), sp.line(2.5)));
    stroke(p.cr, smooth({sp.at(730, 380), sp.at(760, 360), sp.at(800, 358)}, false), inkOf(kThings.duck), sp.line(2));
}

// ---- 3 the strawberry: seeds, and leaves and a stalk at the top

void strawberryMarks(const Pen& p) {
    const Space& sp = p.sp;
    Scatter s("dots.strawberry");
    for (double y = 470; y > 320; y -= 30) {
        for (double x = 620 + std::fmod(y, 60) / 2; x < 860; x += 34) {
            const Point c = sp.at(x + s.between(-4, 4), y + s.between(-4, 4));
            fill(p.cr, ellipse(c, sp.len(3.5), sp.len(5.5), s.between(-20, 20)), kThings.seed);
        }
    }
}

void strawberryLeaves(const Pen& p) {
    const Space& sp = p.sp;
    std::vector<Path> leaves;
    for (int i = 0; i < 5; ++i) {
        const double a = (200 + i * 35) * std::numbers::pi / 180;
        const Point tip{728 + std::cos(a) * 60, 508 + std::sin(a) * 30};
        leaves.push_back(smooth({sp.at(728, 512), sp.at((728 + tip.x) / 2 - 10, (508 + tip.y) / 2 + 8), sp.at(tip),
                                 sp.at((728 + tip.x) / 2 + 10, (508 + tip.y) / 2 - 8)}));
    }
    p.part(join(leaves), kThings.leaf, 2.5);
    p.part(rod(sp.at(728, 510), sp.at(738, 548), sp.len(5), sp.len(4)), darker(kThings.leaf, 0.15), 2.5);
}

// ---- 4 the kite: four panels, the cross of sticks, a tail of bows

constexpr Point kKiteMiddle{747, 434};

void kiteTail(const Pen& p) {
    const Space& sp = p.sp;
    const std::vector<Point> tail = {{727, 300}, {705, 285}, {680, 292}, {655, 282}, {630, 290}, {606, 280}};
    if (p.filled())
        stroke(p.cr, smooth(sp.at(tail), false), kThings.spar, sp.line(3));
    else
        stroke(p.cr, smooth(sp.at(tail), false), kThings.pencil, sp.line(2.2));
    for (const Point& b : {Point{692, 288}, {643, 287}, {610, 281}}) {
        p.part(join({polygon({sp.at(b), sp.at(b.x - 12, b.y + 9), sp.at(b.x - 12, b.y - 9)}),
                     polygon({sp.at(b), sp.at(b.x + 12, b.y + 9), sp.at(b.x + 12, b.y - 9)})}),
               kThings.bow, 2);
    }
}

void kiteMarks(const Pen& p) {
    const Space& sp = p.sp;
    const Point left{582.9, 425.9}, top{759.6, 521.8}, right{900, 442}, bottom{727.6, 300.1};
    fill(p.cr, polygon({sp.at(kKiteMiddle), sp.at(left), sp.at(500, 600), sp.at(top)}), kThings.kiteB);
    fill(p.cr, polygon({sp.at(kKiteMiddle), sp.at(right), sp.at(1000, 250), sp.at(bottom)}), kThings.kiteB);
    for (auto [a, b] : {std::pair{left, right}, {top, bottom}})
        stroke(p.cr, polyline({sp.at(a), sp.at(b)}), kThings.spar, sp.line(5));
    fill(p.cr, circle(sp.at(kKiteMiddle), sp.len(7)), kThings.spar);
}

// ---- 5 the carrot: ridges across it, leaves from its wide end

void carrotLeaves(const Pen& p) {
    const Space& sp = p.sp;
    // Three long leaves fanning out along the carrot, from the middle of its wide end.
    const Point root{832, 338};
    std::vector<Path> leaves;
    for (double turn : {-32.0, 0.0, 32.0}) {
        const double a = (-45 + turn) * std::numbers::pi / 180;
        const Point dir{std::cos(a), std::sin(a)}, side{-dir.y, dir.x};
        const double length = turn == 0 ? 78 : 62;
        auto along = [&](double t, double off) {
            return sp.at(root.x + dir.x * length * t + side.x * off, root.y + dir.y * length * t + side.y * off);
        };
        leaves.push_back(smooth({along(0, -5), along(0.5, -13), along(1, 0), along(0.5, 13), along(0, 5)}));
    }
    p.part(join(leaves), kThings.leaf, 2.5);
}

void carrotMarks(const Pen& p) {
    const Space& sp = p.sp;
    const Colour ridge = withAlpha(darker(kThings.carrot, 0.22), 0.9);
    for (auto [x, y, w] : {std::tuple{690.0, 478.0, 14.0},
                           {720.0, 440.0, 22.0},
                           {760.0, 410.0, 26.0},
                           {795.0, 378.0, 26.0},
                           {745.0, 450.0, 16.0},
                           {820.0, 350.0, 18.0}}) {
        stroke(p.cr, polyline({sp.at(x - w * 0.7, y - w * 0.7), sp.at(x + w * 0.7, y + w * 0.7)}), ridge, sp.line(3));
    }
}

// ---- 6 the scissors: silver blades above the screw, handles with rings below

void scissorRings(const Pen& p) {
    const Space& sp = p.sp;
    for (auto [x, turn] : {std::pair{Point{704, 300}, 0.0}, {Point{806, 314}, 40.0}}) {
        const Path ring = turned(ellipse(sp.at(x), sp.len(28), sp.len(20)), sp.at(x), turn);
        if (!p.filled()) {
            stroke(p.cr, ring, kThings.pencil, sp.line(2.2));
            stroke(p.cr, turned(ellipse(sp.at(x), sp.len(15), sp.len(9)), sp.at(x), turn), kThings.pencil,
                   sp.line(2.2));
            continue;
        }
        cairo_push_group(p.cr);
        draw(p.cr, ring, look(kThings.handle, sp.line(3)));
        cairo_set_operator(p.cr, CAIRO_OPERATOR_CLEAR);
        fill(p.cr, turned(ellipse(sp.at(x), sp.len(15), sp.len(9)), sp.at(x), turn), rgb(0));
        cairo_set_operator(p.cr, CAIRO_OPERATOR_OVER);
        cairo_pop_group_to_source(p.cr);
        cairo_paint(p.cr);
        outline(p.cr, turned(ellipse(sp.at(x), sp.len(15), sp.len(9)), sp.at(x), turn), inkOf(kThings.handle),
                sp.line(2.5));
    }
}

void scissorMarks(const Pen& p) {
    const Space& sp = p.sp;
    // The handles' plastic below the screw, the blades' steel above it.
    fill(p.cr, rounded({0, sp.at(0, 412).y, 2000, 2000}, 0), kThings.handle);
    fill(p.cr, rounded({0, sp.at(0, 412).y, 2000, sp.len(3)}, 0), withAlpha(inkOf(kThings.blade), 0.7));
    stroke(p.cr, polyline({sp.at(640, 492), sp.at(712, 428)}), rgb(0xffffff, 0.8), sp.line(3));
    stroke(p.cr, polyline({sp.at(749, 522), sp.at(737, 440)}), rgb(0xffffff, 0.8), sp.line(3));
    draw(p.cr, circle(sp.at(719, 417), sp.len(9)), look(kThings.screw, sp.line(2)));
}

// ---- 7 the banana: a ridge along it, a stalk and a dark tip

void bananaMarks(const Pen& p) {
    const Space& sp = p.sp;
    stroke(p.cr, smooth({sp.at(630, 338), sp.at(700, 390), sp.at(780, 444), sp.at(850, 490)}, false),
           withAlpha(darker(kThings.banana, 0.2), 0.9), sp.line(3));
    fill(p.cr, circle(sp.at(603, 323), sp.len(12)), kThings.bananaTip);
}

void bananaStalk(const Pen& p) {
    const Space& sp = p.sp;
    p.part(rod(sp.at(868, 505), sp.at(892, 520), sp.len(8), sp.len(6)), rgb(0x9a7a3e), 2);
}

// ---- 8 the rain boot: white dots, a cuff at the top, a dark sole and heel

void bootMarks(const Pen& p) {
    const Space& sp = p.sp;
    Scatter s("dots.boot");
    for (double y = 500; y > 330; y -= 34)
        for (double x = 660 + std::fmod(y, 68) / 2; x < 800; x += 34)
            fill(p.cr, circle(sp.at(x, y), sp.len(6)), kThings.bootDots);
    fill(p.cr, polygon({sp.at(600, 330), sp.at(900, 330), sp.at(900, 250), sp.at(600, 250)}), kThings.sole);
    fill(p.cr, polygon({sp.at(600, 488), sp.at(650, 498), sp.at(780, 520), sp.at(780, 600), sp.at(600, 600)}),
         lighter(kThings.boot, 0.25));
    stroke(p.cr, polyline({sp.at(620, 486), sp.at(660, 496), sp.at(780, 518)}), inkOf(kThings.boot), sp.line(2.5));
    stroke(p.cr, polyline({sp.at(740, 330), sp.at(740, 300)}), inkOf(kThings.sole), sp.line(2.5));
}

// ---- 9 the burger: bun with sesame, lettuce, cheese, the patty, the bottom bun

void burgerMarks(const Pen& p) {
    const Space& sp = p.sp;
    cairo_t* cr = p.cr;
    auto band = [&](double y0, double y1, Colour colour) {
        fill(cr, polygon({sp.at(560, y0), sp.at(920, y0), sp.at(920, y1), sp.at(560, y1)}), colour);
    };
    band(352, 300, kThings.bun);
    band(375, 352, kThings.patty);
    // Cheese with drips, and wavy lettuce over it.
    std::vector<Point> cheese = {{560, 388}, {920, 388}, {920, 374}};
    for (double x = 880; x > 580; x -= 60) {
        cheese.push_back({x, 374});
        cheese.push_back({x - 15, 356});
        cheese.push_back({x - 30, 374});
    }
    cheese.push_back({560, 374});
    fill(cr, polygon(sp.at(cheese)), kThings.cheese);
    std::vector<Point> lettuce = {{560, 400}};
    for (double x = 570; x <= 920; x += 20) lettuce.push_back({x, int(x / 20) % 2 == 0 ? 392.0 : 380.0});
    lettuce.push_back({920, 400});
    fill(cr, smooth(sp.at(lettuce)), kThings.lettuce);
    fill(cr, polygon({sp.at(560, 398), sp.at(920, 398), sp.at(920, 520), sp.at(560, 520)}), kThings.bun);
    Scatter s("dots.sesame");
    for (int i = 0; i < 14; ++i) {
        const Point c{s.between(650, 840), s.between(420, 480)};
        fill(cr, ellipse(sp.at(c), sp.len(6), sp.len(3.5), s.between(-40, 40)), kThings.sesame);
    }
    fill(cr, ellipse(sp.at(690, 470), sp.len(30), sp.len(10), -15), withAlpha(highlightOf(kThings.bun), 0.6));
}

// ---- 10 the fishing net: a rim, the mesh bag, the stick and its grip

void netMarks(const Pen& p) {
    const Space& sp = p.sp;
    cairo_t* cr = p.cr;
    fill(cr, polygon({sp.at(540, 440), sp.at(790, 440), sp.at(800, 250), sp.at(540, 250)}), kThings.mesh);
    for (double d = 500; d < 900; d += 22) {
        stroke(cr, polyline({sp.at(d, 450), sp.at(d - 150, 250)}), kThings.meshLine, sp.line(1.8));
        stroke(cr, polyline({sp.at(d - 250, 450), sp.at(d - 100, 250)}), kThings.meshLine, sp.line(1.8));
    }
    fill(cr, polygon({sp.at(540, 470), sp.at(800, 470), sp.at(800, 440), sp.at(540, 440)}), kThings.rim);
    fill(cr, polygon({sp.at(780, 520), sp.at(1000, 520), sp.at(1000, 380), sp.at(780, 380)}), kThings.stick);
    fill(cr, polygon({sp.at(880, 520), sp.at(1000, 520), sp.at(1000, 380), sp.at(860, 380)}), kThings.grip);
    stroke(cr, polyline({sp.at(572, 448), sp.at(790, 444)}), withAlpha(highlightOf(kThings.rim), 0.8), sp.line(3));
    const Path fish = star(sp.at(660, 372), sp.len(26), sp.len(12), 5, 15);
    draw(cr, fish, look(kThings.starfish, sp.line(2)));
}

const Thing kThingList[dots::kShapeCount] = {
    {kThings.suitcase,
     shadeOf(kThings.suitcase),
     {1, 5, 8, 12},
     {600, 300, 885, 565},
     suitcaseHandle,
     suitcaseMarks,
     none},
    {kThings.duck, rgb(0xf2b640), {1, 5, 6, 14}, {605, 290, 862, 535}, none, duckMarks, duckBeak},
    {kThings.strawberry,
     shadeOf(kThings.strawberry),
     {1},
     {598, 292, 862, 552},
     none,
     strawberryMarks,
     strawberryLeaves},
    {kThings.kiteA, shadeOf(kThings.kiteA), {1, 5, 7, 8, 12}, {578, 272, 908, 526}, kiteTail, kiteMarks, none},
    {kThings.carrot, shadeOf(kThings.carrot), {1}, {652, 278, 918, 520}, carrotLeaves, carrotMarks, none},
    {kThings.blade, shadeOf(kThings.blade), {1, 5, 8, 10, 14}, {625, 276, 840, 540}, none, scissorMarks, scissorRings},
    {kThings.banana, rgb(0xf0b530), {1, 7}, {598, 318, 900, 526}, none, bananaMarks, bananaStalk},
    {kThings.boot, shadeOf(kThings.boot), {1, 4, 8, 11, 13}, {632, 300, 812, 536}, none, bootMarks, none},
    {kThings.bun, rgb(0xd98f3a), {}, {590, 318, 888, 500}, none, burgerMarks, none},
    {kThings.mesh, rgb(0xc9dde8), {7, 12}, {567, 326, 952, 494}, none, netMarks, none},
};

std::vector<Point> dotsOf(int shape) {
    std::vector<Point> points;
    for (const engine::Vec2& d : dots::shapeOf(shape).dots) points.push_back({d.x, d.y});
    return points;
}

Path bodyOf(int shape, const Space& sp) {
    std::vector<int> corners;
    for (int dot : kThingList[shape - 1].corners) corners.push_back(dot - 1);
    return through(sp.at(dotsOf(shape)), corners);
}

void paintThing(cairo_t* cr, int shape, const Space& sp, Mode mode) {
    const Thing& thing = kThingList[shape - 1];
    const Pen pen{cr, sp, mode};
    const Path body = bodyOf(shape, sp);
    thing.behind(pen);
    if (mode == Mode::Outline) {
        // The dotted pencil line the child draws over, on a faint tint of the thing.
        fill(cr, body, withAlpha(thing.colour, 0.12));
        dashed(cr, body, kThings.pencil, sp.line(3), sp.len(10), sp.len(8));
    } else {
        Look l = look(thing.colour, sp.line(3.5));
        l.line = 0;
        draw(cr, body, l);
        clipped(cr, body, [&] { thing.inside(pen); });
        // The shade again over the marks, then the outline around it all.
        Look shade{
            withAlpha(thing.colour, 0), withAlpha(thing.shade, 0.45), inkOf(thing.colour), sp.line(3.5), 0.12, false};
        draw(cr, body, shade);
    }
    thing.front(pen);
}

int shapeNumber(const Canvas& c) { return std::clamp(c.number(), 1, dots::kShapeCount); }

// The board pictures sit at the shape's board place, so design points map straight in.
Space boardSpace(const Canvas& c, int shape) {
    const engine::Vec2 place = dots::shapeOf(shape).board;
    return {{place.x, place.y}, {c.w / 2, c.h / 2}, 1};
}

void drawOutline(const Canvas& c) {
    const int shape = shapeNumber(c);
    paintThing(c.cr, shape, boardSpace(c, shape), Mode::Outline);
}

void drawFinished(const Canvas& c) {
    const int shape = shapeNumber(c);
    paintThing(c.cr, shape, boardSpace(c, shape), Mode::Filled);
}

// The small one: the whole thing fitted into the picture.
void drawSmall(const Canvas& c) {
    const int shape = shapeNumber(c);
    const auto [left, bottom, right, top] = kThingList[shape - 1].extent;
    const double s = std::min((c.w - 8) / (right - left), (c.h - 8) / (top - bottom));
    paintThing(c.cr, shape, {{(left + right) / 2, (bottom + top) / 2}, {c.w / 2, c.h / 2}, s}, Mode::Filled);
}

const Registration kDrawings[] = {
    {"dots.outline", drawOutline},
    {"dots.thing", drawFinished},
    {"dots.small_thing", drawSmall},
};

}  // namespace
}  // namespace assets::art
