// Pool cleaning: a garden pool behind a picket fence. Leaves float on murky
// green water; the net fishes them out into the garden bin; the drain valve
// and its pipe let the dirty water out; the garden tap and its hose fill the
// pool with clear blue water; the toys (pool_toys.cpp) go in last.
// Places come from activities/pool/pool_layout.h, so that the basin under the
// water, the pipe under its valve and the hose under its tap line up in play.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <tuple>

#include "activities/pool/pool_layout.h"
#include "assets/tools/art/buttons.h"
#include "assets/tools/art/canvas.h"
#include "assets/tools/art/materials.h"
#include "assets/tools/art/paint.h"

namespace assets::art {
namespace {

struct GardenPoolPalette {
    Colour sky = rgb(0x9adcff);
    Colour skyLow = rgb(0xc4ecff);
    Colour cloud = rgb(0xffffff);
    Colour trees = rgb(0x4caf58);
    Colour trunk = rgb(0xa56f45);
    Colour fence = rgb(0xfffaf0);
    Colour lawn = rgb(0x86d267);
    Colour nearLawn = rgb(0x78c75a);
    Colour deck = rgb(0xf0dcb4);
    Colour deckLine = rgb(0xdcc398);
    Colour coping = rgb(0xfbf4e6);
    Colour wall = rgb(0x7fc8e8);
    Colour floor = rgb(0xb8e6f7);
    Colour tileLine = rgb(0x9ad6ee);
    Colour grate = rgb(0x8a99ab);
    Colour ladder = rgb(0xc5ccd6);
    Colour dirty = rgb(0x7f9640);
    Colour murk = rgb(0x5f7a30);
    Colour scum = rgb(0xa8b45c);
    Colour twig = rgb(0x7a5a36);
    Colour clean = rgb(0x35b6ee);
    Colour net = rgb(0xf4fbff, 0.8);
    Colour netLine = rgb(0x7fb0cc);
    Colour netRim = rgb(0xff7043);
    Colour netStick = rgb(0xffc233);
    Colour bin = rgb(0x4caf50);
    Colour binInside = rgb(0x2e6b33);
    Colour wheel = rgb(0x45414f);
    Colour pipe = rgb(0x9aa7b8);
    Colour valve = rgb(0xe5463c);
    Colour brass = rgb(0xe0b050);
    Colour tapHandle = rgb(0x3f8cff);
    Colour hose = rgb(0x45b84a);
    Colour nozzle = rgb(0xffb02e);
    Colour panel = rgb(0x6ec9f0, 0.88);
    Colour panelRim = rgb(0xffffff);
    Colour pageButton = rgb(0xffb300);
};
const GardenPoolPalette kPool;

const Placement kScreen{};

// Where a sprite of `size` at a design place, with an anchor, covers the screen (pixels).
Box screenBoxOf(engine::Vec2 place, engine::Vec2 anchor, double w, double h) {
    return {kScreen.x(place.x - anchor.x * w), kScreen.y(place.y + (1 - anchor.y) * h), w, h};
}

constexpr double kWaterW = 560, kWaterH = 300, kWaterRadius = 28;

// The basin holds both waters: the dirty one and the clean one sit a few points apart.
Box basin() {
    const Box dirty = screenBoxOf(pool::kDirtyWaterPlace, pool::kDirtyWaterAnchor, kWaterW, kWaterH);
    const Box clean = screenBoxOf(pool::kCleanWaterPlace, pool::kCleanWaterAnchor, kWaterW, kWaterH);
    const double x0 = std::min(dirty.x, clean.x), y0 = std::min(dirty.y, clean.y);
    const double x1 = std::max(dirty.x + dirty.w, clean.x + clean.w),
                 y1 = std::max(dirty.y + dirty.h, clean.y + clean.h);
    return Box{x0, y0, x1 - x0, y1 - y0}.inset(-2);
}

// ------------------------------------------------------------------ the garden and the empty pool

void drawGardenPool(const Canvas& c) {
    cairo_t* cr = c.cr;
    fill(cr, rounded({0, 0, c.w, c.h}, 0), kPool.sky);
    fill(cr, rounded({0, 170, c.w, 120}, 0), kPool.skyLow);
    for (auto [x, y, w] : {std::tuple{420.0, 60.0, 150.0}, {700.0, 110.0, 120.0}, {140.0, 150.0, 110.0}}) {
        Look l = look(kPool.cloud, 3);
        l.shade = rgb(0xe4f3ff);
        l.ink = rgb(0x9fcbe8);
        draw(cr, cloud({x, y, w, w * 0.48}, 4), l);
    }
    // Trees over a white picket fence, then the lawn.
    for (auto [x, h] : {std::pair{60.0, 220.0}, {330.0, 170.0}, {620.0, 200.0}, {900.0, 240.0}}) {
        draw(cr, rod({x, 270}, {x, 270 - h * 0.5}, h * 0.07, h * 0.05), look(kPool.trunk, 3));
        foliage(cr, {x - h * 0.4, 270 - h, h * 0.8, h * 0.62}, kPool.trees, 3, "pool.tree");
    }
    fill(cr, rounded({-10, 278, c.w + 20, c.h}, 0), kPool.lawn);
    for (double x = 6; x < c.w; x += 34)
        draw(cr, polygon({{x, 300}, {x, 236}, {x + 11, 224}, {x + 22, 236}, {x + 22, 300}}), look(kPool.fence, 2.5));
    draw(cr, rounded({-10, 246, c.w + 20, 12}, 3), look(kPool.fence, 2.5));
    draw(cr, rounded({-10, 280, c.w + 20, 12}, 3), look(kPool.fence, 2.5));
    fill(cr, rounded({-10, 300, c.w + 20, 12}, 0), withAlpha(kPool.trees, 0.35));
    grassTufts(cr, 0, c.w, 312, shadeOf(kPool.lawn), 14, "pool.grass");
    // The paved deck, the stone edge, then the basin with its tiles, ladder and drain.
    const Box b = basin();
    const Path deck = rounded({b.x - 60, b.y - 48, b.w + 120, b.h + 96}, 40);
    draw(cr, deck, look(kPool.deck, 3));
    clipped(cr, deck, [&] {
        for (double y = b.y - 48; y < b.y + b.h + 60; y += 36) {
            stroke(cr, polyline({{0, y}, {c.w, y}}), kPool.deckLine, 2);
            const double shift = std::fmod(y, 72) < 36 ? 0 : 30;
            for (double x = b.x - 60 + shift; x < b.x + b.w + 60; x += 60)
                stroke(cr, polyline({{x, y}, {x, y + 36}}), kPool.deckLine, 2);
        }
    });
    draw(cr, rounded(b.inset(-16), kWaterRadius + 14), look(kPool.coping, 3));
    const Path inside = rounded(b, kWaterRadius);
    fill(cr, inside, kPool.floor);
    clipped(cr, inside, [&] {
        for (double x = b.x + 28; x < b.x + b.w; x += 28)
            stroke(cr, polyline({{x, b.y}, {x, b.y + b.h}}), kPool.tileLine, 2);
        for (double y = b.y + 28; y < b.y + b.h; y += 28)
            stroke(cr, polyline({{b.x, y}, {b.x + b.w, y}}), kPool.tileLine, 2);
        fill(cr, rounded({b.x, b.y, b.w, 34}, 0), kPool.wall);
        fill(cr, rounded({b.x, b.y, 22, b.h}, 0), withAlpha(kPool.wall, 0.8));
        fill(cr, rounded({b.x + b.w * 0.35, b.y + b.h * 0.55, b.w * 0.3, 10}, 5), rgb(0x2a6fa0, 0.35));
    });
    outline(cr, inside, inkOf(kPool.wall), 3);
    // The drain where the water runs out.
    const Point drain{kScreen.x(pool::kDirtyWaterPlace.x), kScreen.y(pool::kDirtyWaterPlace.y)};
    draw(cr, circle(drain, 16), look(kPool.grate, 2.5));
    for (int i = -1; i <= 1; ++i)
        stroke(cr, polyline({{drain.x - 9, drain.y + i * 6}, {drain.x + 9, drain.y + i * 6}}), inkOf(kPool.grate), 2);
    // The ladder into the pool at the left.
    for (double x : {b.x + 40, b.x + 72}) {
        stroke(cr, smooth({{x, b.y + 60}, {x, b.y - 20}, {x + 8, b.y - 34}, {x + 16, b.y - 22}}, false),
               inkOf(kPool.ladder), 9);
        stroke(cr, smooth({{x, b.y + 60}, {x, b.y - 20}, {x + 8, b.y - 34}, {x + 16, b.y - 22}}, false), kPool.ladder,
               5);
    }
    for (double y : {b.y + 14, b.y + 42}) {
        stroke(cr, polyline({{b.x + 40, y}, {b.x + 72, y}}), inkOf(kPool.ladder), 7);
        stroke(cr, polyline({{b.x + 40, y}, {b.x + 72, y}}), kPool.ladder, 3.5);
    }
    Scatter s("pool.flowers");
    const Colour petals[] = {rgb(0xffffff), rgb(0xffd43b), rgb(0xff8fb8)};
    for (int i = 0; i < 10; ++i) {
        const Point p{s.between(10, 1010), s.between(330, 760)};
        if (p.x > b.x - 70 && p.x < b.x + b.w + 70 && p.y < b.y + b.h + 60) continue;  // the deck
        flower(cr, p, s.between(7, 10), petals[i % 3], rgb(0xffb02e), 1.5);
    }
}

// ------------------------------------------------------------------ the waters

// Dirty and clean are the same water in the same basin: murky green with
// scum, bits and twigs, or clear blue with light on it.
void poolWater(const Canvas& c, bool dirty) {
    cairo_t* cr = c.cr;
    const Path body = rounded({1, 1, c.w - 2, c.h - 2}, kWaterRadius - 1);
    water(cr, body, dirty ? kPool.dirty : withAlpha(kPool.clean, 0.9), 0, dirty ? 44 : 34);
    Scatter s(dirty ? "pool.dirty" : "pool.clean");
    clipped(cr, body, [&] {
        if (dirty) {
            for (int i = 0; i < 9; ++i)
                fill(cr,
                     ellipse({s.between(20, c.w - 20), s.between(30, c.h - 20)}, s.between(30, 70), s.between(12, 26),
                             s.between(-20, 20)),
                     withAlpha(kPool.murk, 0.55));
            for (int i = 0; i < 40; ++i)
                fill(cr, circle({s.between(10, c.w - 10), s.between(20, c.h - 10)}, s.between(2, 5)),
                     withAlpha(kPool.scum, 0.9));
            for (int i = 0; i < 5; ++i) {
                const Point p{s.between(40, c.w - 60), s.between(40, c.h - 30)};
                const double a = s.between(-0.6, 0.6);
                stroke(cr, polyline({p, {p.x + 34 * std::cos(a), p.y + 34 * std::sin(a)}}), kPool.twig, 3);
            }
        } else {
            for (int i = 0; i < 10; ++i)
                twinkle(cr, {s.between(20, c.w - 20), s.between(30, c.h - 20)}, s.between(5, 10), rgb(0xffffff, 0.9));
        }
    });
    outline(cr, body, inkOf(dirty ? kPool.dirty : kPool.clean), 2);
}

void drawDirtyWater(const Canvas& c) { poolWater(c, true); }

void drawCleanWater(const Canvas& c) { poolWater(c, false); }

// Six fallen leaves: oak, maple, birch, beech, willow and a red maple.
void drawLeaf(const Canvas& c) {
    cairo_t* cr = c.cr;
    const int n = std::clamp(c.number(), 1, pool::kLeafCount);
    const Colour colours[] = {rgb(0x7cb342), rgb(0xff9a2e), rgb(0xffd23f), rgb(0xb07a3c), rgb(0x5fae4a), rgb(0xe8503a)};
    const Colour colour = colours[n - 1];
    const Point m{c.w / 2, c.h / 2};
    Path leaf;
    if (n == 2 || n == 6) {
        leaf = join({star({m.x + 2, m.y + 1}, 21, 11, 5, 90), circle({m.x + 2, m.y + 1}, 10)});
    } else if (n == 1) {
        leaf = smooth(
            {{6, m.y}, {14, 10}, {24, 16}, {32, 6}, {42, 14}, {54, m.y}, {42, 30}, {32, 38}, {24, 28}, {14, 34}});
    } else if (n == 5) {
        leaf = ellipse({m.x + 2, m.y}, 25, 9, -12);
    } else {
        leaf = ellipse({m.x + 3, m.y}, 22, 15, -10);
    }
    draw(cr, leaf, look(colour, 2));
    clipped(cr, leaf, [&] {
        stroke(cr, polyline({{4, m.y + 3}, {c.w - 4, m.y - 3}}), inkOf(colour), 1.5);
        for (double x : {18.0, 28.0, 38.0}) {
            stroke(cr, polyline({{x, m.y + 1}, {x + 8, m.y - 9}}), withAlpha(inkOf(colour), 0.7), 1.2);
            stroke(cr, polyline({{x, m.y + 1}, {x + 8, m.y + 10}}), withAlpha(inkOf(colour), 0.7), 1.2);
        }
    });
    stroke(cr, polyline({{2, m.y + 5}, {9, m.y + 3}}), inkOf(colour), 2);
}

// ------------------------------------------------------------------ the net and the bin

// The net held by the end of its stick: the stick rises from the finger to
// the hoop, whose middle is the catching area (pool_layout.h).
struct NetShape {
    Point handleEnd;
    Point hoopCentre;
    double rx, ry;
};

NetShape heldNet(double h) {
    // The catching box's middle, in the net picture (anchor 0.1, 0 at the finger).
    const double headSize = 64;
    const Point centre{150 * pool::kNetAnchor.x + pool::kNetHeadOffset.x - headSize * pool::kNetAnchor.x + headSize / 2,
                       h - pool::kNetHeadOffset.y - headSize / 2};
    return {{150 * pool::kNetAnchor.x, h - 2}, centre, 46, 40};
}

void netMesh(cairo_t* cr, const NetShape& net) {
    const Path hoop = ellipse(net.hoopCentre, net.rx, net.ry);
    fill(cr, hoop, kPool.net);
    clipped(cr, hoop, [&] {
        for (double d = -120; d < 120; d += 11) {
            stroke(cr,
                   polyline({{net.hoopCentre.x + d - 60, net.hoopCentre.y - 60},
                             {net.hoopCentre.x + d + 60, net.hoopCentre.y + 60}}),
                   kPool.netLine, 1.3);
            stroke(cr,
                   polyline({{net.hoopCentre.x + d + 60, net.hoopCentre.y - 60},
                             {net.hoopCentre.x + d - 60, net.hoopCentre.y + 60}}),
                   kPool.netLine, 1.3);
        }
    });
}

void netFrame(cairo_t* cr, const NetShape& net, double scale) {
    const Point joint{net.hoopCentre.x - net.rx * 0.6, net.hoopCentre.y + net.ry * 0.8};
    draw(cr, rod(net.handleEnd, joint, 6 * scale, 5 * scale), look(kPool.netStick, 2.5 * scale));
    draw(cr,
         rod(net.handleEnd,
             {net.handleEnd.x + (joint.x - net.handleEnd.x) * 0.25,
              net.handleEnd.y + (joint.y - net.handleEnd.y) * 0.25},
             7.5 * scale),
         look(kPool.netRim, 2.5 * scale));
    cairo_push_group(cr);
    draw(cr, ellipse(net.hoopCentre, net.rx + 5 * scale, net.ry + 5 * scale), look(kPool.netRim, 2.5 * scale));
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    fill(cr, ellipse(net.hoopCentre, net.rx - 1, net.ry - 1), rgb(0));
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    cairo_pop_group_to_source(cr);
    cairo_paint(cr);
    outline(cr, ellipse(net.hoopCentre, net.rx - 1, net.ry - 1), inkOf(kPool.netRim), 2 * scale);
}

// The front is the mesh (the caught leaves lie on it), the back the hoop and
// stick, which the game draws over both.
void drawNetFront(const Canvas& c) { netMesh(c.cr, heldNet(c.h)); }

void drawNetBack(const Canvas& c) { netFrame(c.cr, heldNet(c.h), 1); }

// The same net lying on the deck, waiting to be taken.
void drawNetThumb(const Canvas& c) {
    cairo_t* cr = c.cr;
    groundShadow(cr, {c.w / 2, c.h - 12}, c.w / 2 - 8, 9, 0.2);
    const NetShape net{{8, c.h - 16}, {c.w - 42, 38}, 32, 26};
    netMesh(cr, net);
    netFrame(cr, net, 0.75);
}

void drawBinBack(const Canvas& c) {
    cairo_t* cr = c.cr;
    // The lid thrown open behind, and the dark inside of the bin.
    draw(cr, turned(rounded({18, 14, 114, 22}, 8), {75, 36}, -8), look(darker(kPool.bin, 0.1), 3));
    draw(cr, rounded({30, 22, 90, 58}, 10), look(darker(kPool.bin, 0.1), 3));
    draw(cr, ellipse({75, 86}, 62, 14), look(kPool.binInside, 3));
}

void drawBinFront(const Canvas& c) {
    cairo_t* cr = c.cr;
    const Path body = smooth({{10, 86}, {75, 98}, {140, 86}, {130, 226}, {75, 232}, {20, 226}});
    draw(cr, body, look(kPool.bin, 3));
    draw(cr, rounded({6, 80, 138, 16}, 8), look(darker(kPool.bin, 0.12), 3));
    for (double x : {42.0, 75.0, 108.0})
        stroke(cr, polyline({{x, 118}, {x - (75 - x) * 0.05, 206}}), shadeOf(kPool.bin), 4);
    // A leaf on the front: this bin takes garden leaves.
    draw(cr, ellipse({75, 158}, 22, 13, -30), look(rgb(0xc5f0a4), 2));
    stroke(cr, polyline({{58, 170}, {92, 146}}), inkOf(kPool.bin), 2);
    for (double x : {34.0, 116.0}) draw(cr, circle({x, 232}, 14), look(kPool.wheel, 2.5));
}

// ------------------------------------------------------------------ taps, pipe and hose

// The drain valve: a red wheel on a stem that goes down into the pipe.
void drawDrainValve(const Canvas& c) {
    cairo_t* cr = c.cr;
    metal(cr, rounded({c.w / 2 - 8, 26, 16, c.h - 26}, 4), kPool.pipe, 2.5);
    const Point hub{c.w / 2, 24};
    cairo_push_group(cr);
    draw(cr, circle(hub, 21), look(kPool.valve, 2.5));
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    for (int i = 0; i < 4; ++i) {
        const double a = i * std::numbers::pi / 2 + std::numbers::pi / 4;
        fill(cr, circle({hub.x + std::cos(a) * 11, hub.y + std::sin(a) * 11}, 5.5), rgb(0));
    }
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    cairo_pop_group_to_source(cr);
    cairo_paint(cr);
    draw(cr, circle(hub, 6), look(lighter(kPool.valve, 0.3), 2));
}

// The drain pipe: from the drain, along the pool's edge, into the ground at
// the right, with a socket rising to where the valve stands on it.
void drawDrainPipe(const Canvas& c) {
    cairo_t* cr = c.cr;
    const Box pipeBox = screenBoxOf(pool::kDrainPipePlace, {0.5f, 0.5f}, c.w, c.h);
    const Box valve = screenBoxOf(pool::kDrainTapPlace, {0.5f, 0.5f}, 80, 70);
    const double socketX = valve.cx() - pipeBox.x;
    const double y = 50;
    metal(cr, join({rounded({10, y - 13, c.w - 40, 26}, 8), rod({c.w - 40, y}, {c.w - 22, c.h}, 13)}), kPool.pipe, 2.5);
    draw(cr, rounded({0, y - 19, 20, 38}, 6), look(darker(kPool.pipe, 0.15), 2.5));
    metal(cr, rounded({socketX - 11, 0, 22, y}, 5), kPool.pipe, 2.5);
    draw(cr, rounded({socketX - 15, y - 18, 30, 12}, 4), look(darker(kPool.pipe, 0.1), 2));
}

// The garden tap on its stand pipe, its spout turned down to the hose.
Point tapSpout() { return {16, 50}; }

void drawGardenTap(const Canvas& c) {
    cairo_t* cr = c.cr;
    metal(cr, rounded({c.w / 2 + 6, 30, 16, c.h - 30}, 4), kPool.pipe, 2.5);
    const Point spout = tapSpout();
    draw(cr, join({rounded({spout.x - 8, 24, c.w / 2 + 22 - spout.x, 18}, 8), rod({spout.x, 30}, spout, 8)}),
         look(kPool.brass, 2.5));
    draw(cr, rod({c.w / 2 + 14, 26}, {c.w / 2 + 14, 12}, 4), look(kPool.brass, 2));
    draw(cr, rounded({c.w / 2 - 4, 2, 36, 12}, 6), look(kPool.tapHandle, 2.5));
}

// The hose from the tap's spout, round a coil, to the nozzle at the pool,
// which the pump's spray leaves.
void drawHose(const Canvas& c) {
    cairo_t* cr = c.cr;
    const Box hoseBox = screenBoxOf(pool::kHosePlace, {0.5f, 0.5f}, c.w, c.h);
    const Box tapBox = screenBoxOf(pool::kFillTapPlace, {0.5f, 0.5f}, 80, 70);
    const Point connector{tapBox.x + tapSpout().x - hoseBox.x, tapBox.y + tapSpout().y - hoseBox.y};
    const Point nozzle{kScreen.x(pool::kPumpSprayPlace.x) - hoseBox.x, kScreen.y(pool::kPumpSprayPlace.y) - hoseBox.y};
    const Path coil = smooth({connector,
                              {connector.x + 20, connector.y + 34},
                              {118, 70},
                              {170, 64},
                              {186, 40},
                              {160, 20},
                              {120, 30},
                              {122, 56},
                              {150, 72},
                              {110, 82},
                              {70, 84},
                              {nozzle.x + 14, nozzle.y + 8}},
                             false);
    stroke(cr, coil, inkOf(kPool.hose), 12);
    stroke(cr, coil, kPool.hose, 8);
    stroke(cr, coil, withAlpha(highlightOf(kPool.hose), 0.6), 2);
    draw(cr, rod({nozzle.x + 16, nozzle.y + 9}, {nozzle.x, nozzle.y}, 7, 5), look(kPool.nozzle, 2));
    draw(cr, rounded({connector.x - 9, connector.y - 6, 18, 12}, 4), look(kPool.brass, 2));
}

// ------------------------------------------------------------------ the toy panel

void drawToyPanel(const Canvas& c) {
    cairo_t* cr = c.cr;
    const Path panel = rounded({4, 4, c.w - 8, c.h - 8}, 28);
    Look l = look(kPool.panel, 3);
    l.ink = inkOf(rgb(0x6ec9f0));
    draw(cr, panel, l);
    stroke(cr, rounded({12, 12, c.w - 24, c.h - 24}, 20), withAlpha(kPool.panelRim, 0.85), 3);
    clipped(cr, panel, [&] {
        Scatter s("pool.panel");
        for (int i = 0; i < 12; ++i)
            stroke(cr, circle({s.between(16, c.w - 16), s.between(20, c.h - 20)}, s.between(3, 7)), rgb(0xffffff, 0.6),
                   2);
    });
}

void drawPageDown(const Canvas& c) { wordButton(c.cr, c.font, {0, 0, c.w, c.h}, kPool.pageButton, "", Icon::Down); }

void drawPageUp(const Canvas& c) { wordButton(c.cr, c.font, {0, 0, c.w, c.h}, kPool.pageButton, "", Icon::Up); }

const Registration kDrawings[] = {
    {"pool.garden", drawGardenPool},
    {"pool.dirty_water", drawDirtyWater},
    {"pool.clean_water", drawCleanWater},
    {"pool.leaf", drawLeaf},
    {"pool.net_front", drawNetFront},
    {"pool.net_back", drawNetBack},
    {"pool.net_thumb", drawNetThumb},
    {"pool.bin_back", drawBinBack},
    {"pool.bin_front", drawBinFront},
    {"pool.drain_valve", drawDrainValve},
    {"pool.drain_pipe", drawDrainPipe},
    {"pool.garden_tap", drawGardenTap},
    {"pool.hose", drawHose},
    {"pool.toy_panel", drawToyPanel},
    {"pool.page_down", drawPageDown},
    {"pool.page_up", drawPageUp},
};

}  // namespace
}  // namespace assets::art
