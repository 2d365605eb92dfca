// The sand castles and what builds and decorates them: the five designs,
// each made of the pieces that the boxes pour where they stop (a piece is
// drawn around its box's pouring place), the shadow that shows the chosen
// design before it is built, the thumbnails of the choice panel (the same
// castles small), the six boxes of sand and their sand, the done button,
// and the ten decorations of the decoration panel.
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <span>

#include "assets/tools/art/buttons.h"
#include "assets/tools/art/canvas.h"
#include "assets/tools/art/materials.h"
#include "assets/tools/art/paint.h"
#include "assets/tools/illustrations/beach.h"

namespace assets::art::beach {

namespace {

constexpr double kPi = std::numbers::pi;

// ------------------------------------------------------------------ castles

// What a piece of a castle is: a block of wall or tower (with windows), a
// tower's crown of battlements, a ledge, a pointed roof, or a gateway.
enum class Shape { Block, Crown, Ledge, Cone, Gate };

struct Part {
    int piece;
    Shape shape;
    double x0, y0, x1, y1;  // in the design's 560 x 440 picture
    int windows = 0;
};

// Every design's parts, piece by piece: each stands where the box that
// pours it stops, so the castle grows where the sand falls.
constexpr Part kDesign1[] = {
    {1, Shape::Block, 206, 286, 358, 392},     {15, Shape::Gate, 250, 318, 314, 392},
    {5, Shape::Block, 30, 318, 212, 392},      {14, Shape::Block, 352, 318, 534, 392},
    {3, Shape::Crown, 108, 248, 214, 322},     {2, Shape::Crown, 350, 248, 456, 322},
    {8, Shape::Block, 44, 228, 118, 322, 1},   {9, Shape::Block, 44, 168, 118, 232, 1},
    {10, Shape::Crown, 36, 126, 126, 172},     {11, Shape::Block, 452, 228, 526, 322, 1},
    {12, Shape::Block, 452, 168, 526, 232, 1}, {13, Shape::Crown, 444, 126, 534, 172},
    {4, Shape::Block, 222, 212, 342, 290, 2},  {6, Shape::Block, 234, 138, 330, 216, 1},
    {7, Shape::Cone, 224, 34, 340, 142},
};
constexpr Part kDesign2[] = {
    {11, Shape::Cone, 40, 92, 124, 168},       {9, Shape::Block, 52, 166, 112, 250, 1},
    {3, Shape::Block, 50, 248, 114, 320},      {5, Shape::Block, 38, 318, 126, 392},
    {12, Shape::Cone, 118, 38, 202, 122},      {16, Shape::Ledge, 118, 118, 202, 146},
    {14, Shape::Block, 128, 144, 192, 228, 1}, {2, Shape::Block, 128, 226, 192, 310, 1},
    {7, Shape::Crown, 150, 288, 258, 392},     {1, Shape::Crown, 232, 194, 328, 268},
    {20, Shape::Block, 238, 264, 322, 392},    {20, Shape::Gate, 256, 318, 304, 392},
    {19, Shape::Crown, 302, 288, 410, 392},    {17, Shape::Cone, 356, 38, 440, 122},
    {15, Shape::Ledge, 356, 118, 440, 146},    {13, Shape::Block, 366, 144, 430, 228, 1},
    {8, Shape::Block, 366, 226, 430, 310, 1},  {18, Shape::Cone, 436, 92, 520, 168},
    {10, Shape::Block, 448, 166, 508, 250, 1}, {4, Shape::Block, 446, 248, 510, 320},
    {6, Shape::Block, 434, 318, 522, 392},
};
constexpr Part kDesign3[] = {
    {10, Shape::Cone, 236, 12, 314, 98},      {9, Shape::Block, 240, 96, 310, 154, 1},
    {8, Shape::Block, 230, 152, 320, 268, 2}, {7, Shape::Block, 214, 266, 336, 387},
    {7, Shape::Gate, 250, 316, 302, 387},     {6, Shape::Crown, 110, 206, 202, 252},
    {2, Shape::Block, 120, 250, 192, 387, 1}, {4, Shape::Crown, 78, 320, 214, 387},
    {3, Shape::Crown, 358, 206, 450, 252},    {1, Shape::Block, 368, 250, 440, 387, 1},
    {5, Shape::Crown, 346, 320, 482, 387},
};
constexpr Part kDesign4[] = {
    {9, Shape::Cone, 100, 100, 190, 178},  {2, Shape::Block, 108, 176, 182, 252, 1},
    {1, Shape::Block, 104, 250, 186, 359}, {3, Shape::Crown, 180, 250, 264, 302},
    {4, Shape::Block, 182, 300, 262, 359}, {4, Shape::Gate, 204, 316, 240, 359},
    {7, Shape::Cone, 292, 52, 392, 152},   {6, Shape::Block, 300, 150, 384, 262, 2},
    {5, Shape::Block, 296, 260, 388, 359}, {8, Shape::Gate, 320, 298, 364, 359},
};
constexpr Part kDesign5[] = {
    {7, Shape::Cone, 94, 90, 186, 180},    {5, Shape::Block, 102, 178, 178, 258, 1},
    {3, Shape::Block, 98, 256, 182, 354},  {1, Shape::Crown, 178, 246, 380, 326},
    {2, Shape::Block, 232, 280, 326, 354}, {2, Shape::Gate, 256, 294, 302, 354},
    {8, Shape::Cone, 372, 94, 464, 184},   {6, Shape::Block, 380, 182, 456, 262, 1},
    {4, Shape::Block, 376, 260, 460, 354},
};

std::span<const Part> designParts(int design) {
    switch (design) {
        case 1:
            return kDesign1;
        case 2:
            return kDesign2;
        case 3:
            return kDesign3;
        case 4:
            return kDesign4;
        default:
            return kDesign5;
    }
}

// The part's outline: what it adds to the castle's silhouette.
Path partPath(const Part& p) {
    const double w = p.x1 - p.x0;
    switch (p.shape) {
        case Shape::Block:
            return rounded({p.x0, p.y0, w, p.y1 - p.y0}, 5);
        case Shape::Ledge:
            return rounded({p.x0, p.y0, w, p.y1 - p.y0}, 8);
        case Shape::Crown: {
            // Battlements: merlons along the top of a wall.
            const int merlons = std::max(2, int(std::lround(w / 26)));
            const double step = w / (2 * merlons - 1);
            const double notch = std::min(16.0, (p.y1 - p.y0) * 0.3);
            std::vector<Path> parts{rounded({p.x0, p.y0 + notch, w, p.y1 - p.y0 - notch}, 4)};
            for (int i = 0; i < merlons; ++i) parts.push_back(rounded({p.x0 + 2 * i * step, p.y0, step, notch + 4}, 3));
            return join(std::move(parts));
        }
        case Shape::Cone: {
            const double mid = (p.x0 + p.x1) / 2;
            return smooth({{mid, p.y0},
                           {mid + w * 0.2, p.y0 + (p.y1 - p.y0) * 0.5},
                           {p.x1, p.y1 - 4},
                           {mid, p.y1 + 2},
                           {p.x0, p.y1 - 4},
                           {mid - w * 0.2, p.y0 + (p.y1 - p.y0) * 0.5}});
        }
        case Shape::Gate:
            return join({rounded({p.x0, p.y0 + w / 2, w, p.y1 - p.y0 - w / 2}, 0),
                         circle({(p.x0 + p.x1) / 2, p.y0 + w / 2}, w / 2)});
    }
    return rounded({p.x0, p.y0, w, p.y1 - p.y0}, 0);
}

// An arched window or door hole dug into the sand.
Path archHole(double cx, double top, double w, double h) {
    return join({rounded({cx - w / 2, top + w / 2, w, h - w / 2}, 1), circle({cx, top + w / 2}, w / 2)});
}

void drawPart(cairo_t* cr, const Part& p, double line, const std::string& seed) {
    const Path body = partPath(p);
    if (p.shape == Shape::Gate) {
        fill(cr, body, kBeach.hole);
        clipped(cr, body, [&] {
            for (double x = p.x0 + 10; x < p.x1; x += 12)
                stroke(cr, polygon({{x, p.y0}, {x, p.y1}}), lighter(kBeach.hole, 0.25), line);
            for (double y = p.y0 + 20; y < p.y1; y += 14)
                stroke(cr, polygon({{p.x0, y}, {p.x1, y}}), lighter(kBeach.hole, 0.25), line);
        });
        outline(cr, body, sandLook(kBeach.castle, line).ink, line * 1.6);
        return;
    }
    draw(cr, body, sandLook(kBeach.castle, line));
    sandGrains(cr, body, kBeach.castle, line * 0.8, seed, 12);
    const double w = p.x1 - p.x0;
    if (p.shape == Shape::Cone) {
        // Rings where the mould left its marks, and a shell on the tip.
        for (double t : {0.45, 0.72}) {
            const double y = p.y0 + (p.y1 - p.y0) * t, half = w * (0.1 + 0.36 * t);
            clipped(cr, body, [&] {
                stroke(
                    cr,
                    smooth({{(p.x0 + p.x1) / 2 - half, y}, {(p.x0 + p.x1) / 2, y + 4}, {(p.x0 + p.x1) / 2 + half, y}},
                           false),
                    shadeOf(kBeach.castle), line);
            });
        }
        return;
    }
    if (p.shape == Shape::Ledge) {
        stroke(cr, polygon({{p.x0 + 6, p.y1 - 8}, {p.x1 - 6, p.y1 - 8}}), shadeOf(kBeach.castle), line);
        return;
    }
    // A line of bricks pressed in under the top, and the windows.
    const double top = p.shape == Shape::Crown ? p.y0 + std::min(16.0, (p.y1 - p.y0) * 0.3) : p.y0;
    stroke(cr, polygon({{p.x0 + 5, top + 9}, {p.x1 - 5, top + 9}}), shadeOf(kBeach.castle), line);
    for (int i = 0; i < p.windows; ++i) {
        const double cx = p.x0 + w * (i + 1) / (p.windows + 1);
        const double ww = std::min(20.0, w / (p.windows + 1) * 0.5);
        const Path hole = archHole(cx, top + 18, ww, std::min(30.0, (p.y1 - top) * 0.45));
        fill(cr, hole, kBeach.hole);
        outline(cr, hole, sandLook(kBeach.castle, line).ink, line * 0.8);
    }
}

// A castle piece: the parts of the design that the piece is made of.
void drawPiece(const Canvas& c) {
    const int design = c.number(0), piece = c.number(1);
    for (const Part& p : designParts(design)) {
        if (p.piece == piece)
            drawPart(c.cr, p, 2.5, "beach.castle." + std::to_string(design) + "." + std::to_string(piece));
    }
}

// The whole castle at a scale, about the point where its picture's centre goes.
void drawCastle(cairo_t* cr, int design, Point centre, double scale, double line) {
    cairo_save(cr);
    cairo_translate(cr, centre.x, centre.y);
    cairo_scale(cr, scale, scale);
    cairo_translate(cr, -280, -220);
    for (const Part& p : designParts(design)) drawPart(cr, p, line / scale, "beach.castle.small");
    cairo_restore(cr);
}

Path silhouette(int design) {
    std::vector<Path> parts;
    for (const Part& p : designParts(design)) parts.push_back(partPath(p));
    return join(std::move(parts));
}

// Where the chosen castle will stand: its silhouette, flat (the row's alpha
// makes it a shadow).
void drawShadow(const Canvas& c) {
    const Path castle = silhouette(c.number());
    fill(c.cr, castle, c.colour(0, rgb(0x6b4a2a)));
    outline(c.cr, castle, darker(c.colour(0, rgb(0x6b4a2a)), 0.3), 3);
}

// The castle's silhouette box, to fit it into a thumbnail.
Box castleBox(cairo_t* cr, int design) { return extentsOf(cr, silhouette(design)); }

// A thumbnail of the choice panel: the same castle small on a card.
void drawThumbnail(const Canvas& c) {
    cairo_t* cr = c.cr;
    const int design = c.number();
    const Path card = rounded({3, 3, c.w - 6, c.h - 6}, 12);
    draw(cr, card, look(rgb(0xfff7e0), 2.5));
    fill(cr, rounded({8, c.h * 0.72, c.w - 16, c.h * 0.2}, 6), kBeach.sand);
    const Box b = castleBox(cr, design);
    const double scale = std::min((c.w - 20) / b.w, (c.h - 14) / b.h);
    // Stand the castle on the card's sand.
    const Point centre{c.w / 2 - (b.cx() - 280) * scale, c.h - 9 - (b.y + b.h - 220) * scale};
    drawCastle(cr, design, centre, scale, 1.2);
}

// ------------------------------------------------------------------ panels and the done button

// The choice panels: a light blue beach board with a white rim.
void drawPanel(const Canvas& c) {
    cairo_t* cr = c.cr;
    const Path board = rounded({4, 4, c.w - 8, c.h - 8}, 22);
    wood(cr, board, kBeach.panel, 0, 34, 90);
    outline(cr, board, kBeach.panelRim, 5);
    outline(cr, rounded({-1, -1, c.w + 2, c.h + 2}, 26), inkOf(kBeach.panel), 2);
}

void drawDone(const Canvas& c) { wordButton(c.cr, c.font, {0, 0, c.w, c.h}, rgb(0x4cc94c), "DONE", Icon::Yes); }

// ------------------------------------------------------------------ boxes of sand

// The six boxes, each its own colour and motif. They are seen from above and
// in front: the inside of the back wall, the sand (the box's own filling
// picture, in the middle half), the front wall.
struct BoxLook {
    Colour colour;
    int motif;  // 0 star, 1 heart, 2 flower, 3 shell, 4 dots, 5 fish
};
constexpr std::array<BoxLook, 6> kBoxes{{
    {rgb(0xff6b6b), 0},
    {rgb(0x4dabf7), 3},
    {rgb(0x51cf66), 2},
    {rgb(0xffd43b), 1},
    {rgb(0xb197fc), 4},
    {rgb(0xff922b), 5},
}};

void fish(cairo_t* cr, Point c, double r, Colour colour, double line) {
    draw(cr, polygon({{c.x + r * 0.6, c.y}, {c.x + r * 1.2, c.y - r * 0.6}, {c.x + r * 1.2, c.y + r * 0.6}}),
         look(darker(colour, 0.1), line));
    draw(cr, ellipse({c.x - r * 0.1, c.y}, r * 0.85, r * 0.6), look(colour, line));
    fill(cr, circle({c.x - r * 0.5, c.y - r * 0.1}, std::max(1.2, r * 0.12)), rgb(0x2f3a5c));
}

void motif(cairo_t* cr, int kind, Point c, double r) {
    const Colour white = rgb(0xffffff);
    switch (kind) {
        case 0:
            draw(cr, star(c, r, r * 0.5), look(white, 1.5));
            break;
        case 1:
            draw(cr, heart({c.x - r, c.y - r * 0.9, 2 * r, 1.8 * r}), look(white, 1.5));
            break;
        case 2:
            flower(cr, c, r, white, rgb(0xffd43b), 1.5);
            break;
        case 3:
            scallop(cr, c, r, white, 1.5, 0);
            break;
        case 4:
            for (int i = -1; i <= 1; ++i) fill(cr, circle({c.x + i * r * 0.9, c.y}, r * 0.32), white);
            break;
        default:
            fish(cr, c, r, white, 1.5);
            break;
    }
}

void drawBox(const Canvas& c) {
    cairo_t* cr = c.cr;
    const BoxLook& b = kBoxes[static_cast<std::size_t>(std::clamp(c.number(), 1, 6) - 1)];
    const double w = c.w, h = c.h;
    const Path body = rounded({2, 2, w - 4, h - 4}, 12);
    draw(cr, body, look(b.colour, 2.5));
    const Path inside = rounded({7, 7, w - 14, h * 0.75 - 3}, 9);
    fill(cr, inside, darker(b.colour, 0.28));
    fill(cr, rounded({7, 7, w - 14, h * 0.25 - 4}, 9), darker(b.colour, 0.16));
    outline(cr, inside, inkOf(b.colour), 2);
    // The front wall with its motif.
    const double front = h * 0.75 + 4;
    motif(cr, b.motif, {w / 2, (front + h - 4) / 2}, std::min((h - 4 - front) * 0.42, w * 0.2));
}

// The sand in a box: heaped up in the middle.
void drawBoxSand(const Canvas& c) {
    cairo_t* cr = c.cr;
    const double w = c.w, h = c.h;
    const Path sand = smooth({{1, h - 1},
                              {1, h * 0.5},
                              {w * 0.25, h * 0.18},
                              {w * 0.5, 2},
                              {w * 0.75, h * 0.18},
                              {w - 1, h * 0.5},
                              {w - 1, h - 1}});
    Look l = sandLook(kBeach.pile, 2);
    l.shadeDepth = 0.22;
    draw(cr, sand, l);
    sandGrains(cr, sand, kBeach.pile, 1.4, "beach.boxsand", int(w * h / 200));
}

// ------------------------------------------------------------------ decorations

void drawDecoration(const Canvas& c) {
    cairo_t* cr = c.cr;
    const Point m{c.w / 2, c.h / 2};
    const double line = 2;
    switch (c.number()) {
        case 1:  // a flag on a stick
            draw(cr, rod({24, c.h - 4}, {24, 8}, 3), look(rgb(0xa9744f), line));
            draw(cr, smooth({{27, 9}, {48, 12}, {64, 22}, {46, 28}, {27, 34}}), look(rgb(0xff5c5c), line));
            draw(cr, circle({24, 7}, 5), look(rgb(0xffd43b), line));
            break;
        case 2:
            starfish(cr, m, 30, kBeach.starfish, line, 8);
            break;
        case 3:
            scallop(cr, {m.x, m.y + 2}, 28, kBeach.shell, line, 0);
            break;
        case 4: {  // a pearl in an open clam
            const Colour clam = rgb(0x7fc8f8);
            draw(cr, smooth({{8, 26}, {35, 4}, {62, 26}, {35, 30}}), look(clam, line));
            draw(cr, smooth({{6, 36}, {64, 36}, {52, 58}, {35, 62}, {18, 58}}), look(clam, line));
            Look pearl = look(rgb(0xfbf4ff), line);
            pearl.gloss = true;
            draw(cr, circle({35, 36}, 11), pearl);
            break;
        }
        case 5: {
            Look l = look(rgb(0xff5fa2), line);
            l.gloss = true;
            draw(cr, heart({8, 8, c.w - 16, c.h - 14}), l);
            break;
        }
        case 6: {  // a big green leaf with its veins
            const Colour leaf = rgb(0x51c264);
            const Path blade = smooth({{10, c.h - 8}, {14, 30}, {40, 8}, {c.w - 6, 6}, {c.w - 14, 34}, {40, c.h - 14}});
            draw(cr, blade, look(leaf, line));
            clipped(cr, blade, [&] {
                stroke(cr, smooth({{10, c.h - 8}, {34, 36}, {c.w - 8, 8}}, false), darker(leaf, 0.25), 2.5);
                for (double t : {0.3, 0.5, 0.7}) {
                    const Point on{10 + t * (c.w - 18), c.h - 8 - t * (c.h - 16)};
                    stroke(cr, polygon({on, {on.x - 4, on.y - 16}}), darker(leaf, 0.2), 1.5);
                    stroke(cr, polygon({on, {on.x + 14, on.y + 4}}), darker(leaf, 0.2), 1.5);
                }
            });
            break;
        }
        case 7: {  // a pinwheel
            draw(cr, rod({m.x, m.y - 2}, {m.x, c.h - 3}, 2.5), look(rgb(0xa9744f), line));
            const Colour blades[] = {rgb(0xff5c5c), rgb(0xffd43b), rgb(0x4dabf7), rgb(0x69db7c)};
            for (int i = 0; i < 4; ++i) {
                const Path blade = polygon({{m.x, m.y - 8}, {m.x, m.y - 32}, {m.x + 22, m.y - 20}});
                draw(cr, turned(blade, {m.x, m.y - 8}, 90.0 * i), look(blades[i], line));
            }
            draw(cr, circle({m.x, m.y - 8}, 4), look(rgb(0xffffff), line));
            break;
        }
        case 8:
            fish(cr, {m.x - 4, m.y}, 24, rgb(0x3bc9db), line);
            break;
        case 9:  // smooth pebbles
            draw(cr, ellipse({m.x, m.y + 12}, 28, 15), look(rgb(0xa7a29a), line));
            draw(cr, ellipse({m.x - 2, m.y - 8}, 19, 11, -8), look(rgb(0xc9bfb2), line));
            draw(cr, ellipse({m.x + 4, m.y - 22}, 11, 7, 6), look(rgb(0x8f8a84), line));
            break;
        default:  // a flower
            stroke(cr, smooth({{m.x, c.h - 3}, {m.x - 3, m.y + 10}, {m.x, m.y}}, false), rgb(0x3f9a4a), 4);
            draw(cr, ellipse({m.x + 10, c.h - 14}, 10, 5, -30), look(rgb(0x4fb35a), line));
            flower(cr, {m.x, m.y - 6}, 26, rgb(0xff8fb8), rgb(0xffd43b), line);
            break;
    }
}

const Registration kDrawings[] = {
    {"beach.castle_piece", drawPiece},
    {"beach.castle_shadow", drawShadow},
    {"beach.castle_thumbnail", drawThumbnail},
    {"beach.panel", drawPanel},
    {"beach.done", drawDone},
    {"beach.box", drawBox},
    {"beach.box_sand", drawBoxSand},
    {"beach.decoration", drawDecoration},
};

}  // namespace
}  // namespace assets::art::beach
