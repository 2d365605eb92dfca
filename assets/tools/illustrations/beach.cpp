// The sand castle's beach: the sky, the sun rising out of the sea, the
// sandy shore; the four planks and the frame they make, with its corner
// posts where the nails go; the hammer, the bucket, the spade and its load,
// the sand heaping up in the frame, the shells, the four sea-toy moulds that
// fill with sand and the sieve that fills them.
//
// Pictures the game stacks at design points share the beach's design space
// through Placement at the places of the game's layout table (the frame,
// the sand heaps and the shells), so the sand stays inside the boards, and
// the corner posts stand round the game's nail spots.
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "activities/sandcastle/sandcastle_layout.h"
#include "assets/tools/art/canvas.h"
#include "assets/tools/art/girl.h"
#include "assets/tools/art/materials.h"
#include "assets/tools/art/paint.h"
#include "assets/tools/art/sky.h"
#include "assets/tools/illustrations/beach.h"

namespace assets::art::beach {

// A fan-shaped scallop shell with its ridges, pointing down.
void scallop(cairo_t* cr, Point c, double r, Colour colour, double line, double turn) {
    const Path fan = turned(smooth({{c.x - r, c.y - r * 0.2},
                                    {c.x - r * 0.55, c.y - r * 0.85},
                                    {c.x, c.y - r},
                                    {c.x + r * 0.55, c.y - r * 0.85},
                                    {c.x + r, c.y - r * 0.2},
                                    {c.x + r * 0.25, c.y + r * 0.7},
                                    {c.x - r * 0.25, c.y + r * 0.7}}),
                            c, turn);
    draw(cr, fan, look(colour, line));
    clipped(cr, fan, [&] {
        for (int i = -2; i <= 2; ++i) {
            const Path ridge = turned(polygon({{c.x, c.y + r * 0.75}, {c.x + i * r * 0.36, c.y - r * 0.95}}), c, turn);
            stroke(cr, ridge, inkOf(colour), std::max(1.0, line * 0.6));
        }
    });
    draw(cr, turned(rounded({c.x - r * 0.32, c.y + r * 0.55, r * 0.64, r * 0.3}, r * 0.12), c, turn),
         look(colour, line));
}

// A five-armed starfish with a few dots.
void starfish(cairo_t* cr, Point c, double r, Colour colour, double line, double turn) {
    draw(cr, star(c, r, r * 0.45, 5, turn), look(colour, line));
    for (int i = 0; i < 5; ++i) {
        const double a = (turn - 90 + i * 72) * std::numbers::pi / 180;
        fill(cr, circle({c.x + std::cos(a) * r * 0.45, c.y + std::sin(a) * r * 0.45}, std::max(1.0, r * 0.08)),
             lighter(colour, 0.5));
    }
}

namespace {

constexpr double kPi = std::numbers::pi;
// The frame's pictures, the sand heaps and the shells, at the game's places
// (their sizes are the manifest's).
const Placement kFrame{sandcastle::kFramePlace.x, sandcastle::kFramePlace.y, 760, 260};
const Placement kPile{sandcastle::kSandPilePlace.x, sandcastle::kSandPilePlace.y, 560, 200};
const Placement kShellsAt{sandcastle::kShellsPlace.x, sandcastle::kShellsPlace.y, 560, 200};

Point at(const Placement& p, double x, double y) { return {p.x(x), p.y(y)}; }
Box boxAt(const Placement& p, double left, double bottom, double right, double top) {
    return {p.x(left), p.y(top), right - left, top - bottom};
}

// ------------------------------------------------------------------ sky and shore

// Screen pixels. The sun starts on the horizon, half behind the sea (the
// shore's picture lies over it), and rises out of it.
const double kHorizon = Placement{}.y(sandcastle::kSunStart.y);
constexpr double kShore = 338;

void drawSky(const Canvas& c) {
    cairo_t* cr = c.cr;
    fill(cr, rounded({0, 0, c.w, c.h}, 0), kBeach.sky);
    fill(cr, rounded({0, kHorizon - 70, c.w, 90}, 0), kBeach.skyLow);
}

// As large as its picture holds, rays and all (they reach 1.55 radii).
void drawSun(const Canvas& c) { smilingSun(c.cr, {c.w / 2, c.h / 2}, c.w / 2 / 1.58); }

void drawCloud(const Canvas& c) { fluffyCloud(c.cr, {4, 4, c.w - 8, c.h - 8}, c.number() == 3 ? 5 : 4); }

void sailingBoat(cairo_t* cr, Point p, double s) {
    draw(cr,
         polygon({{p.x - 22 * s, p.y}, {p.x + 22 * s, p.y}, {p.x + 15 * s, p.y + 9 * s}, {p.x - 15 * s, p.y + 9 * s}}),
         look(rgb(0xff7a5c), 2));
    draw(cr, polygon({{p.x - 2 * s, p.y - 2 * s}, {p.x - 2 * s, p.y - 34 * s}, {p.x + 18 * s, p.y - 4 * s}}),
         look(rgb(0xffffff), 2));
    draw(cr, polygon({{p.x - 5 * s, p.y - 4 * s}, {p.x - 5 * s, p.y - 26 * s}, {p.x - 18 * s, p.y - 4 * s}}),
         look(rgb(0xffd43b), 2));
}

// The sea from the horizon to the shore, the wet sand and the dry beach.
void drawShore(const Canvas& c) {
    cairo_t* cr = c.cr;
    water(cr, rounded({-4, kHorizon, c.w + 8, kShore - kHorizon + 10}, 0), kBeach.sea, 0, 26);
    fill(cr, rounded({-4, kHorizon, c.w + 8, 14}, 0), kBeach.seaFar);
    sailingBoat(cr, {700, kHorizon + 24}, 0.9);
    // A little island with a palm far out, away from where the sun comes up.
    const Point island{920, kHorizon + 6};
    draw(cr, ellipse(island, 70, 14), look(rgb(0xf1d38d), 2));
    const Point crown{island.x + 14, island.y - 52};
    draw(cr, rod({island.x + 2, island.y - 6}, crown, 4, 3), look(rgb(0xa9744f), 2));
    for (double a : {-150.0, -110.0, -60.0, -20.0}) {
        const double r = a * kPi / 180;
        const Point tip{crown.x + std::cos(r) * 34, crown.y + std::sin(r) * 16 + 10};
        draw(cr,
             smooth({{crown.x, crown.y - 2},
                     {(crown.x + tip.x) / 2, crown.y - 12},
                     tip,
                     {(crown.x + tip.x) / 2, crown.y - 2}}),
             look(rgb(0x4fb35a), 2));
    }
    // The sand, with a wavy wet edge where the foam runs up.
    std::vector<Point> edge;
    for (int i = 0; i <= 16; ++i) {
        const double x = -40 + i * 69;
        edge.push_back({x, kShore + (i % 2 == 0 ? 0 : 10)});
    }
    std::vector<Point> wet = edge;
    wet.push_back({1070, 800});
    wet.push_back({-40, 800});
    fill(cr, smooth(wet), kBeach.wetSand);
    stroke(cr, smooth(edge, false), kBeach.foam, 6);
    std::vector<Point> dry;
    for (const Point& p : edge) dry.push_back({p.x, p.y + 20});
    dry.push_back({1070, 800});
    dry.push_back({-40, 800});
    fill(cr, smooth(dry), kBeach.sand);
    // Ripples and a few shells on the dry sand, out of the way of the play.
    Scatter s("beach.ripples");
    for (int i = 0; i < 26; ++i) {
        const Point p{s.between(10, 1010), s.between(380, 760)};
        const double w = s.between(14, 26);
        stroke(cr, smooth({{p.x - w, p.y}, {p.x, p.y - 4}, {p.x + w, p.y}}, false), kBeach.sandShade, 2.5);
    }
    scallop(cr, {44, 700}, 14, kBeach.shell, 2, -20);
    starfish(cr, {990, 420}, 16, kBeach.starfish, 2, 12);
    scallop(cr, {600, 748}, 11, rgb(0xfff0d8), 2, 30);
    starfish(cr, {70, 392}, 12, rgb(0xff7b7b), 2, -8);
}

// ------------------------------------------------------------------ planks and the frame

// The boards of the frame, in design points: each lies between two corner
// posts, which carry the nails: a post stands round the two nail spots of
// its corner (the marks where the hammer strikes, the nails it drives).
struct Post {
    double left, bottom, right, top;
};
Post postAround(const sandcastle::NailSpot& a, const sandcastle::NailSpot& b) {
    constexpr double kMarkHalfW = 14, kMarkHalfH = 12, kNailHalfW = 9, kNailHalfH = 13, kMargin = 4;
    Post p{1e9, 1e9, -1e9, -1e9};
    for (const sandcastle::NailSpot* spot : {&a, &b}) {
        p.left = std::min({p.left, spot->mark.x - kMarkHalfW, spot->nail.x - kNailHalfW});
        p.right = std::max({p.right, spot->mark.x + kMarkHalfW, spot->nail.x + kNailHalfW});
        p.bottom = std::min({p.bottom, spot->mark.y - kMarkHalfH, spot->nail.y - kNailHalfH});
        p.top = std::max({p.top, spot->mark.y + kMarkHalfH, spot->nail.y + kNailHalfH});
    }
    return {p.left - kMargin, p.bottom - kMargin, p.right + kMargin, p.top + kMargin};
}
// Nails 1 and 2 of a side go in at the front, 3 and 4 at the back.
const Post kFrontLeftPost = postAround(sandcastle::kLeftNails[1], sandcastle::kLeftNails[2]);
const Post kBackLeftPost = postAround(sandcastle::kLeftNails[3], sandcastle::kLeftNails[4]);
const Post kFrontRightPost = postAround(sandcastle::kRightNails[1], sandcastle::kRightNails[2]);
const Post kBackRightPost = postAround(sandcastle::kRightNails[3], sandcastle::kRightNails[4]);

// The inside of the frame, where the sand goes (design points).
const std::array<Point, 4> kInside{{{194, 182}, {826, 182}, {735, 320}, {285, 320}}};

void board(cairo_t* cr, const std::vector<Point>& corners, double direction, double thickness) {
    const Path body = polygon(corners);
    wood(cr, body, kBeach.wood, 2.5, thickness * 0.55, direction);
    // The top edge of the board catches the light.
    const Point a = corners[0], b = corners[1];
    stroke(cr, polygon({{a.x + 3, a.y + 3}, {b.x - 3, b.y + 3}}), withAlpha(highlightOf(kBeach.wood), 0.8), 3);
}

void post(cairo_t* cr, const Post& p) {
    const Box b = boxAt(kFrame, p.left, p.bottom, p.right, p.top);
    const double top = b.w * 0.28;
    wood(cr, rounded({b.x, b.y + top / 2, b.w, b.h - top / 2}, 6), kBeach.post, 2.5, b.w * 0.5, 90);
    draw(cr, ellipse({b.cx(), b.y + top / 2 + 2}, b.w / 2 - 1, top / 2), look(lighter(kBeach.post, 0.35), 2.5));
    // Year rings on the post's cut top.
    stroke(cr, ellipse({b.cx(), b.y + top / 2 + 2}, b.w / 4, top / 4), shadeOf(lighter(kBeach.post, 0.35)), 1.5);
}

std::vector<Point> inFrame(std::initializer_list<Point> design) {
    std::vector<Point> points;
    for (const Point& d : design) points.push_back(at(kFrame, d.x, d.y));
    return points;
}

// Pieces 1 to 4: front, back, left (with its two posts), right (with its two).
void drawFramePiece(const Canvas& c) {
    cairo_t* cr = c.cr;
    switch (c.number()) {
        case 1:
            board(cr, inFrame({{150, 184}, {870, 184}, {870, 150}, {150, 150}}), 0, 34);
            break;
        case 2:
            board(cr, inFrame({{250, 344}, {770, 344}, {770, 318}, {250, 318}}), 0, 26);
            break;
        case 3:
            board(cr, inFrame({{166, 188}, {194, 182}, {292, 326}, {268, 334}}), -56, 26);
            post(cr, kBackLeftPost);
            post(cr, kFrontLeftPost);
            break;
        default:
            board(cr, inFrame({{826, 182}, {854, 188}, {752, 334}, {728, 326}}), 56, 26);
            post(cr, kBackRightPost);
            post(cr, kFrontRightPost);
            break;
    }
}

// A loose plank, standing up, as the pile shows it.
void drawPlank(const Canvas& c) {
    const Path plank = rounded({4, 3, c.w - 8, c.h - 6}, 5);
    wood(c.cr, plank, kBeach.wood, 2.5, c.w, 90);
    stroke(c.cr, polygon({{8, 8}, {8, c.h - 8}}), withAlpha(highlightOf(kBeach.wood), 0.8), 3);
    for (double y : {18.0, c.h - 18}) fill(c.cr, circle({c.w / 2, y}, 2.5), inkOf(kBeach.wood));
}

// ------------------------------------------------------------------ nails and the hammer

// Where to strike: a red and white target on the post.
void drawNailMark(const Canvas& c) {
    const Point m{c.w / 2, c.h / 2};
    const double r = std::min(c.w, c.h) / 2 - 2;
    draw(c.cr, ellipse(m, r * 1.1, r), flatLook(rgb(0xff4d5e), 1.5));
    fill(c.cr, ellipse(m, r * 0.72, r * 0.65), rgb(0xffffff));
    fill(c.cr, ellipse(m, r * 0.36, r * 0.32), rgb(0xff4d5e));
}

// A nail driven into the post: its round head and a short shank.
void drawNail(const Canvas& c) {
    cairo_t* cr = c.cr;
    metal(cr,
          polygon(
              {{c.w / 2 - 3, 6}, {c.w / 2 + 3, 6}, {c.w / 2 + 2, c.h - 5}, {c.w / 2, c.h - 1}, {c.w / 2 - 2, c.h - 5}}),
          kBeach.steel, 1.5);
    draw(cr, ellipse({c.w / 2, 6}, c.w / 2 - 1.5, 4.5), look(kBeach.steel, 1.5));
}

// A claw hammer: the head at the top left, its striking face down towards the
// nail, the handle down to the right where the finger holds it.
void drawHammer(const Canvas& c) {
    cairo_t* cr = c.cr;
    const Point grip{c.w - 16, c.h - 14}, neck{c.w * 0.36, c.h * 0.34};
    draw(cr, rod(neck, grip, 7, 9), look(rgb(0xd9954f), 2.5));
    draw(cr, rod({grip.x - 18, grip.y - 16}, grip, 10, 11), look(rgb(0xe8564a), 2.5));
    // The head lies across the handle.
    const Point h{c.w * 0.3, c.h * 0.27};
    const double across = -45;
    const Path head = turned(rounded({h.x - 34, h.y - 11, 50, 22}, 5), h, across);
    metal(cr, head, kBeach.steel, 2.5);
    const Path face = turned(rounded({h.x - 42, h.y - 14, 14, 28}, 4), h, across);
    metal(cr, face, darker(kBeach.steel, 0.08), 2.5);
    const Path claw = turned(
        smooth({{h.x + 14, h.y - 9}, {h.x + 34, h.y - 16}, {h.x + 40, h.y - 4}, {h.x + 16, h.y + 2}}), h, across);
    metal(cr, claw, kBeach.steel, 2.5);
}

// ------------------------------------------------------------------ sand

// A heap of sand standing on its base line (picture pixels).
Path heap(Point base, double rx, double h) {
    return smooth({{base.x - rx, base.y},
                   {base.x - rx * 0.62, base.y - h * 0.62},
                   {base.x - rx * 0.2, base.y - h * 0.98},
                   {base.x + rx * 0.2, base.y - h},
                   {base.x + rx * 0.62, base.y - h * 0.6},
                   {base.x + rx, base.y},
                   {base.x, base.y + h * 0.14}});
}

void sandHeap(cairo_t* cr, const Path& shape, const std::string& seed) {
    Look l = sandLook(kBeach.pile, 2.5);
    l.shadeDepth = 0.2;
    draw(cr, shape, l);
    sandGrains(cr, shape, kBeach.pile, 1.8, seed, 60);
}

// The sand in the frame after one to four loads: a heap that grows until it
// fills the frame to its boards.
void drawSandPile(const Canvas& c) {
    cairo_t* cr = c.cr;
    const int load = std::clamp(c.number(), 1, 4);
    const Point base = at(kPile, 512, 206);
    if (load < 4) {
        const double rx[] = {90, 160, 230};
        const double h[] = {44, 62, 80};
        sandHeap(cr, heap(base, rx[load - 1], h[load - 1]), "beach.pile");
        return;
    }
    std::vector<Point> inside;
    for (const Point& d : kInside) inside.push_back(at(kPile, d.x, d.y));
    const Path full = polygon(inside);
    const Path picture = rounded({3, 3, c.w - 6, c.h - 6}, 30);
    clipped(cr, picture, [&] {
        Look l = sandLook(kBeach.pile, 0);
        l.shadeDepth = 0.12;
        draw(cr, full, l);
        // A gentle heap in the middle and rake lines across.
        fill(cr, heap({base.x, base.y + 18}, 250, 70), lighter(kBeach.pile, 0.18));
        for (double y = 40; y < c.h; y += 30)
            stroke(cr, smooth({{0, y}, {c.w / 2, y - 6}, {c.w, y}}, false), withAlpha(shadeOf(kBeach.pile), 0.45), 2);
        sandGrains(cr, full, kBeach.pile, 1.8, "beach.pile.full", 90);
    });
    cairo_push_group(cr);
    stroke(cr, full, sandLook(kBeach.pile, 2.5).ink, 5);
    cairo_set_operator(cr, CAIRO_OPERATOR_DEST_IN);
    fill(cr, picture, rgb(0, 1));
    cairo_pop_group_to_source(cr);
    cairo_paint(cr);
}

// Shells and a starfish on the full frame, in front of where the moulds lie.
void drawShells(const Canvas& c) {
    cairo_t* cr = c.cr;
    scallop(cr, at(kShellsAt, 300, 198), 15, kBeach.shell, 2, -15);
    starfish(cr, at(kShellsAt, 400, 206), 15, kBeach.starfish, 2, 10);
    scallop(cr, at(kShellsAt, 505, 194), 12, rgb(0xfff0d8), 2, 20);
    draw(cr, ellipse(at(kShellsAt, 560, 204), 9, 7), look(rgb(0xb9b0ff), 2));
    scallop(cr, at(kShellsAt, 632, 200), 14, rgb(0xffd08a), 2, -30);
    starfish(cr, at(kShellsAt, 730, 196), 13, rgb(0xff7b7b), 2, -12);
}

// A spadeful of damp sand.
void drawLump(const Canvas& c) {
    Look l = sandLook(kBeach.wetSand, 2);
    l.shadeDepth = 0.25;
    const Path lump = heap({c.w / 2, c.h - 6}, c.w / 2 - 3, c.h - 10);
    draw(c.cr, lump, l);
    sandGrains(c.cr, lump, kBeach.wetSand, 1.3, "beach.lump", 14);
}

// A blue bucket heaped with sand.
void drawBucket(const Canvas& c) {
    cairo_t* cr = c.cr;
    const Colour blue = rgb(0x3d9be9);
    stroke(cr, smooth({{18, 46}, {c.w / 2, 0 + 8}, {c.w - 18, 46}}, false), inkOf(blue), 4);
    sandHeap(cr, heap({c.w / 2, 44}, 44, 34), "beach.bucket");
    const Path body = polygon({{14, 42}, {c.w - 14, 42}, {c.w - 26, c.h - 6}, {26, c.h - 6}});
    draw(cr, body, look(blue, 2.5));
    draw(cr, rounded({10, 36, c.w - 20, 14}, 6), look(lighter(blue, 0.2), 2.5));
    starfish(cr, {c.w / 2, 80}, 16, rgb(0xffd43b), 2, 0);
}

// An orange spade, tilted: the blade at the bottom left (its load rides just
// beside it), the handle up to the right.
void drawSpade(const Canvas& c) {
    cairo_t* cr = c.cr;
    const Colour orange = rgb(0xff7a45);
    const Point tip{8, c.h - 26}, neck{34, c.h - 74}, top{c.w - 16, 14};
    draw(cr, rod(neck, top, 6), look(rgb(0xffc24d), 2.5));
    draw(cr, rounded({top.x - 16, top.y - 9, 32, 16}, 7), look(orange, 2.5));
    const Path blade = smooth({{neck.x - 4, neck.y - 6},
                               {neck.x + 20, neck.y + 8},
                               {neck.x + 14, neck.y + 44},
                               {tip.x + 8, tip.y + 10},
                               {tip.x - 4, tip.y - 6},
                               {neck.x - 22, neck.y + 12}});
    Look l = look(orange, 2.5);
    l.gloss = true;
    draw(cr, blade, l);
    stroke(cr, smooth({{neck.x, neck.y + 6}, {neck.x - 4, neck.y + 30}, {tip.x + 8, tip.y - 2}}, false),
           shadeOf(orange), 3);
}

// ------------------------------------------------------------------ moulds and the sieve

// The four sea-toy moulds (sea star, seahorse, squirrel, teddy) in a 130 x 110
// picture: the toy's outline as a plastic rim around its hollow.
Path mouldShape(int kind) {
    switch (kind) {
        case 0:
            return star({65, 58}, 50, 22, 5, 0);
        case 1:  // a seahorse looking left: crown, long snout, round belly, curled tail
            return smooth({{62, 8},   {74, 6},   {84, 16}, {88, 30}, {98, 44}, {100, 62}, {94, 80}, {84, 94},
                           {70, 104}, {54, 102}, {48, 90}, {56, 82}, {66, 88}, {72, 80},  {66, 70}, {58, 56},
                           {60, 42},  {50, 38},  {30, 42}, {22, 36}, {28, 28}, {50, 24},  {54, 14}});
        case 2:  // a squirrel sitting up, its bushy tail curling up behind
            return join({smooth({{70, 98},
                                 {106, 96},
                                 {122, 72},
                                 {122, 40},
                                 {110, 14},
                                 {90, 8},
                                 {80, 20},
                                 {94, 30},
                                 {100, 50},
                                 {92, 70},
                                 {76, 78}}),
                         ellipse({58, 72}, 26, 28), circle({44, 38}, 18), polygon({{36, 26}, {40, 6}, {54, 22}}),
                         ellipse({52, 100}, 24, 8)});
        default:  // a teddy: round ears, head, tummy, paws
            return join({circle({46, 16}, 10), circle({84, 16}, 10), circle({65, 34}, 23), ellipse({65, 76}, 27, 24),
                         circle({36, 70}, 10), circle({94, 70}, 10), circle({46, 98}, 11), circle({84, 98}, 11)});
    }
}

struct MouldLook {
    Colour plastic;
    const char* seed;
};
constexpr std::array<MouldLook, 4> kMoulds{{
    {rgb(0x4cb8ff), "beach.mould.sea"},
    {rgb(0xff6fa5), "beach.mould.seahorse"},
    {rgb(0xffa23d), "beach.mould.squirrel"},
    {rgb(0x9d7bea), "beach.mould.teddy"},
}};

// The face or marks pressed into the mould, so that its sand shows them too.
void mouldDetails(cairo_t* cr, int kind, Colour ink) {
    switch (kind) {
        case 0:
            for (int i = 0; i < 5; ++i) {
                const double a = (-90 + i * 72) * kPi / 180;
                fill(cr, circle({65 + std::cos(a) * 22, 58 + std::sin(a) * 22}, 3), ink);
            }
            break;
        case 1:
            fill(cr, circle({64, 22}, 3.5), ink);
            for (double y : {52.0, 64.0, 76.0}) stroke(cr, polygon({{70, y}, {88, y - 4}}), ink, 2);
            break;
        case 2:
            fill(cr, circle({40, 36}, 3.5), ink);
            stroke(cr, smooth({{98, 24}, {110, 44}, {108, 72}}, false), ink, 2);
            break;
        default:
            for (double x : {57.0, 73.0}) fill(cr, circle({x, 30}, 3.5), ink);
            fill(cr, ellipse({65, 42}, 5, 4), ink);
            draw(cr, circle({65, 78}, 11), Look{withAlpha(ink, 0), withAlpha(ink, 0), ink, 2, 0, false});
            break;
    }
}

// Stage 1 the empty mould, 2 half full of sand, 3 full: the sand toy.
void drawMould(int kind, const Canvas& c) {
    cairo_t* cr = c.cr;
    const int stage = std::clamp(c.number(), 1, 3);
    const MouldLook& m = kMoulds[static_cast<std::size_t>(kind)];
    const Path shape = mouldShape(kind);
    groundShadow(cr, {65, 104}, 46, 6, 0.18);
    Look plastic = look(m.plastic, 2.5);
    plastic.gloss = true;
    draw(cr, shape, plastic);
    // The hollow inside the rim, filling with sand.
    insideBy(cr, shape, 6, [&] {
        fill(cr, shape, lighter(m.plastic, 0.45));
        if (stage >= 2) {
            clipped(cr, rounded({0, stage == 2 ? 62.0 : 0.0, 130, 110}, 0), [&] {
                fill(cr, shape, kBeach.castle);
                sandGrains(cr, shape, kBeach.castle, 1.6, m.seed, 40);
            });
            if (stage == 2) stroke(cr, smooth({{0, 64}, {40, 58}, {90, 66}, {130, 60}}, false), kBeach.grain, 2);
        }
        mouldDetails(cr, kind, stage == 3 ? kBeach.grain : darker(m.plastic, 0.15));
    });
    outline(cr, shape, inkOf(m.plastic), 2.5);
}

void drawSeaStarMould(const Canvas& c) { drawMould(0, c); }
void drawSeahorseMould(const Canvas& c) { drawMould(1, c); }
void drawSquirrelMould(const Canvas& c) { drawMould(2, c); }
void drawTeddyMould(const Canvas& c) { drawMould(3, c); }

// The sieve rubbed over the moulds: a purple mesh in a yellow rim with a
// handle, sand on the mesh and falling through it.
void drawSieve(const Canvas& c) {
    cairo_t* cr = c.cr;
    const Point m{c.w / 2 - 6, 42};
    const Colour purple = rgb(0x8e6cf0), rim = rgb(0xffd54f);
    Scatter s("beach.sieve");
    for (int i = 0; i < 16; ++i) {
        fill(cr, circle({m.x + s.between(-40, 40), s.between(70, c.h - 4)}, s.between(1.5, 3)), kBeach.grain);
    }
    draw(cr, rod({m.x + 56, m.y + 2}, {c.w - 6, m.y - 20}, 7), look(purple, 2.5));
    draw(cr, ellipse({m.x, m.y}, 62, 32), look(rim, 2.5));
    const Path mesh = ellipse({m.x, m.y + 2}, 52, 24);
    fill(cr, mesh, purple);
    clipped(cr, mesh, [&] {
        for (double y = m.y - 24; y < m.y + 28; y += 9)
            for (double x = m.x - 56 + (int(y) % 2) * 4; x < m.x + 56; x += 9)
                fill(cr, circle({x, y}, 2.2), darker(purple, 0.35));
        fill(cr, heap({m.x - 6, m.y + 20}, 34, 20), kBeach.castle);
    });
    outline(cr, mesh, inkOf(purple), 2);
}

// The hint hand of the beach (the slide repair's too): pointing up.
void drawHintHand(const Canvas& c) { drawPointingHand(c.cr, GirlLook{}, {0, 0, c.w, c.h}, rgb(0x4d7cff), true); }

const Registration kDrawings[] = {
    {"beach.sky", drawSky},
    {"beach.hint_hand", drawHintHand},
    {"beach.sun", drawSun},
    {"beach.shore", drawShore},
    {"beach.cloud", drawCloud},
    {"beach.plank", drawPlank},
    {"beach.frame_piece", drawFramePiece},
    {"beach.nail_mark", drawNailMark},
    {"beach.nail", drawNail},
    {"beach.hammer", drawHammer},
    {"beach.sand_pile", drawSandPile},
    {"beach.shells", drawShells},
    {"beach.lump", drawLump},
    {"beach.bucket", drawBucket},
    {"beach.spade", drawSpade},
    {"beach.mould_sea_star", drawSeaStarMould},
    {"beach.mould_seahorse", drawSeahorseMould},
    {"beach.mould_squirrel", drawSquirrelMould},
    {"beach.mould_teddy", drawTeddyMould},
    {"beach.sieve", drawSieve},
};

}  // namespace
}  // namespace assets::art::beach
