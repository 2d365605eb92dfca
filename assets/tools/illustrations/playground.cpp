// The slide repair: a playground with an old slide. The slide is stacked
// in three pictures that the game fades: the slide as found (rusty and
// faded), its fresh paint over it (faded in while painting) and the dust
// over both (faded out while spraying). Then the bolts (loose, fitted),
// the tool board with the spanner, the spray can and the paint roller, and
// the progress bar that fills as the work goes on.
//
// The slide's picture (560 x 560) stands at the game's place for it, and its
// parts stand where the game fits the bolts: bolt 1 where the left post
// meets the deck, bolt 2 on the brace below it, bolt 3 on the right post at
// the top of the ladder.
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "activities/slide/slide_layout.h"
#include "assets/tools/art/canvas.h"
#include "assets/tools/art/materials.h"
#include "assets/tools/art/paint.h"
#include "assets/tools/art/sky.h"
#include "assets/tools/illustrations/playground.h"

namespace assets::art::playground {

SlideColours rustySlide() {
    return {rgb(0x9c938b), rgb(0xb58a7c), rgb(0xcbb9ad), rgb(0xaaa39c),
            rgb(0x8f8274), rgb(0xa69a8e), rgb(0x9c938b), true};
}

SlideColours paintedSlide() {
    return {rgb(0x4dabf7), rgb(0xff5c5c), rgb(0xffffff), rgb(0xffc12e),
            rgb(0x51cf66), rgb(0xffd43b), rgb(0x4dabf7), false};
}

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kGround = 548;

// The slide's picture in the design space, and where its bolts are in it.
const Placement kSlideAt{slide::kSlidePlace.x, slide::kSlidePlace.y, 560, 560};
Point boltAt(int n) { return {kSlideAt.x(slide::kBolts[n].fitted.x), kSlideAt.y(slide::kBolts[n].fitted.y)}; }

// The slide's parts, in its picture.
const Box kLeftPost{boltAt(1).x - 12, 90, 24, kGround - 90};
const Box kRightPost{boltAt(3).x - 12, 90, 24, kGround - 90};
const Box kDeck{boltAt(1).x - 30, boltAt(1).y - 11, boltAt(3).x - boltAt(1).x + 60, 24};
const Box kBrace{boltAt(2).x, boltAt(2).y - 6, boltAt(3).x - boltAt(2).x, 12};
const Box kRightRail{kRightPost.x + 84, 104, 16, kGround - 104};

Path roof() { return smooth({{156, 104}, {250, 70}, {328, 12}, {406, 70}, {500, 104}, {328, 96}}); }

Path chute() {
    return smooth({{186, 134},
                   {150, 196},
                   {108, 288},
                   {72, 380},
                   {42, 448},
                   {18, 492},
                   {2, 500},
                   {2, 538},
                   {30, 530},
                   {66, 480},
                   {100, 410},
                   {136, 320},
                   {178, 228},
                   {214, 168}});
}

Path chuteBed() {
    return smooth({{194, 146},
                   {158, 206},
                   {118, 296},
                   {84, 386},
                   {54, 454},
                   {30, 500},
                   {6, 512},
                   {30, 514},
                   {58, 468},
                   {90, 396},
                   {124, 306},
                   {166, 216},
                   {204, 160}},
                  true);
}

void rustSpots(cairo_t* cr, const Path& part, const char* seed) {
    const Box b = extentsOf(cr, part);
    Scatter s(seed);
    clipped(cr, part, [&] {
        for (int i = 0; i < 5; ++i) {
            const Point p{b.x + s.between(0.1, 0.9) * b.w, b.y + s.between(0.1, 0.9) * b.h};
            const double r = std::min(b.w, b.h) * s.between(0.25, 0.5);
            fill(cr, ellipse(p, r, r * s.between(0.5, 0.9), s.between(0, 180)), rgb(0xb5622d, 0.75));
            fill(cr, circle({p.x + r * 0.3, p.y - r * 0.2}, r * 0.35), rgb(0x8e4a22, 0.6));
        }
    });
}

void part(cairo_t* cr, const Path& path, Colour colour, bool rusty, double line, const char* seed) {
    Look l = look(colour, line);
    l.gloss = !rusty;
    draw(cr, path, l);
    if (rusty) rustSpots(cr, path, seed);
}

}  // namespace

void tree(cairo_t* cr, Point base, double height, const char* seed) {
    draw(cr, rod(base, {base.x, base.y - height * 0.55}, height * 0.07, height * 0.05), look(kPlayground.trunk, 3));
    foliage(cr, {base.x - height * 0.38, base.y - height, height * 0.76, height * 0.62}, kPlayground.hedge, 3, seed);
}

void parkBackground(cairo_t* cr, double w, double h, double horizon, const char* seed) {
    fill(cr, rounded({0, 0, w, h}, 0), kPlayground.sky);
    fill(cr, rounded({0, horizon - 120, w, 120}, 0), kPlayground.skyLow);
    draw(cr,
         smooth({{-40, horizon},
                 {180, horizon - 46},
                 {420, horizon - 20},
                 {680, horizon - 52},
                 {900, horizon - 24},
                 {1070, horizon - 40},
                 {1070, h + 40},
                 {-40, h + 40}}),
         look(kPlayground.hill, 3));
    draw(cr, rounded({-10, horizon, w + 20, h - horizon + 10}, 0), flatLook(kPlayground.grass, 3));
    // A white picket fence along the back of the grass.
    for (double x = 8; x < w; x += 34) {
        draw(cr,
             polygon({{x, horizon + 34},
                      {x, horizon - 4},
                      {x + 8, horizon - 14},
                      {x + 16, horizon - 4},
                      {x + 16, horizon + 34}}),
             flatLook(kPlayground.fence, 2));
    }
    draw(cr, rounded({-4, horizon + 2, w + 8, 8}, 3), flatLook(kPlayground.fence, 2));
    draw(cr, rounded({-4, horizon + 20, w + 8, 8}, 3), flatLook(kPlayground.fence, 2));
    grassTufts(cr, 0, w, horizon + 40, shadeOf(kPlayground.grass), 14, seed);
}

Path slideShape() {
    return join({roof(), chute(), rounded(kLeftPost, 6), rounded(kRightPost, 6), rounded(kDeck, 6), rounded(kBrace, 5),
                 rounded(kRightRail, 7)});
}

void drawSlide(cairo_t* cr, const SlideColours& c, double line) {
    // The ladder behind: its rungs between the right post and its rail.
    for (double y = 180; y < kGround - 20; y += 50)
        part(cr, rounded({kRightPost.x + 10, y, kRightRail.x - kRightPost.x, 12}, 6), c.rungs, c.rusty, line,
             "slide.rung");
    part(cr, rounded(kRightRail, 7), c.rails, c.rusty, line, "slide.rail");
    part(cr, rounded(kBrace, 5), c.deck, c.rusty, line, "slide.brace");
    part(cr, rounded(kLeftPost, 6), c.posts, c.rusty, line, "slide.leftpost");
    part(cr, rounded(kRightPost, 6), c.posts, c.rusty, line, "slide.rightpost");
    // The railing round the deck, under the roof.
    for (double x = 232; x < 430; x += 32)
        part(cr, rounded({x, 104, 8, 30}, 4), c.rails, c.rusty, line * 0.8, "slide.baluster");
    part(cr, rounded({196, 100, 264, 10}, 5), c.rails, c.rusty, line, "slide.railing");
    part(cr, rounded(kDeck, 6), c.deck, c.rusty, line, "slide.deck");
    // The roof, striped when painted.
    const Path top = roof();
    draw(cr, top, look(c.roof, line));
    clipped(cr, top, [&] {
        for (int i = -3; i <= 3; i += 2) {
            fill(cr, polygon({{328, 0}, {328 + i * 48.0, 110}, {328 + (i + 1) * 48.0, 110}}), c.roofStripe);
        }
    });
    if (c.rusty) rustSpots(cr, top, "slide.roof");
    outline(cr, top, inkOf(c.roof), line);
    // The chute, its bed shining when new.
    const Path slide = chute();
    draw(cr, slide, look(c.chute, line));
    fill(cr, chuteBed(), lighter(c.chute, c.rusty ? 0.12 : 0.3));
    if (c.rusty) {
        rustSpots(cr, slide, "slide.chute");
    } else {
        stroke(cr, smooth({{196, 150}, {150, 230}, {112, 320}, {80, 400}}, false), withAlpha(rgb(0xffffff), 0.8), 5);
    }
    // Feet under the posts and the end of the chute.
    for (double x : {208.0, 448.0, 528.0, 24.0})
        draw(cr, rounded({x - 18, kGround - 8, 36, 10}, 4), look(rgb(0x9aa3ad), line * 0.8));
}

namespace {

// ------------------------------------------------------------------ the playground

void drawRepairPlayground(const Canvas& c) {
    cairo_t* cr = c.cr;
    const double horizon = 470;
    parkBackground(cr, c.w, c.h, horizon, "playground.grass");
    fluffyCloud(cr, {600, 40, 170, 80}, 4);
    fluffyCloud(cr, {300, 90, 130, 62}, 4);
    tree(cr, {150, horizon + 10}, 200, "playground.tree.left");
    tree(cr, {960, horizon + 6}, 240, "playground.tree.right");
    // A sandy path round the slide, and flowers.
    fill(cr, smooth({{-40, 720}, {200, 660}, {460, 690}, {760, 650}, {1070, 690}, {1070, 800}, {-40, 800}}),
         kPlayground.path);
    meadowFlowers(cr, {150, 530, 860, 110}, 14, "playground.flowers",
                  [](Point p) { return p.x > 200 && p.x < 800; });  // the slide stands there
    // The slide's shadow on the lawn, under its feet.
    const Placement screen{};
    groundShadow(cr, {screen.x(slide::kSlidePlace.x) - 20, screen.y(slide::kSlidePlace.y) + kGround - 280}, 300, 16,
                 0.18);
}

// The three stacked pictures of the slide.
void drawOldSlide(const Canvas& c) { drawSlide(c.cr, rustySlide(), 3); }
void drawPaintedSlide(const Canvas& c) { drawSlide(c.cr, paintedSlide(), 3); }

// Dust and dirt over the whole slide, cobwebs in its corners and dry leaves.
void drawSlideDust(const Canvas& c) {
    cairo_t* cr = c.cr;
    const Path slide = slideShape();
    Scatter s("playground.dust");
    clipped(cr, slide, [&] {
        fill(cr, slide, rgb(0x7a5c40, 0.55));
        for (int i = 0; i < 60; ++i) {
            const Point p{s.between(0, 560), s.between(0, 560)};
            const double r = s.between(8, 26);
            fill(cr, ellipse(p, r, r * s.between(0.5, 0.9), s.between(0, 180)), rgb(0x5e4430, s.between(0.35, 0.6)));
        }
    });
    // Cobwebs under the roof and in the ladder.
    for (const Point web : {Point{222, 112}, Point{434, 112}, Point{500, 200}}) {
        for (int i = 0; i < 6; ++i) {
            const double a = i * kPi / 5 - kPi / 2;
            stroke(cr, polygon({web, {web.x + std::cos(a) * 34, web.y + std::sin(a) * 34}}), rgb(0xffffff, 0.75), 1.5);
        }
        for (double r : {12.0, 22.0, 32.0}) stroke(cr, ellipse(web, r, r * 0.9), rgb(0xffffff, 0.6), 1.2);
    }
    // Dry leaves on the deck and down the chute.
    for (const auto& [p, turn] : {std::pair{Point{250, 140}, 20.0},
                                  {Point{380, 138}, -30.0},
                                  {Point{150, 236}, 60.0},
                                  {Point{96, 380}, 10.0},
                                  {Point{40, 490}, -40.0}}) {
        const Path leaf = ellipse(p, 14, 7, turn);
        draw(cr, leaf, look(rgb(0xc98a3c), 1.5));
        stroke(cr, turned(polygon({{p.x - 12, p.y}, {p.x + 12, p.y}}), p, turn), rgb(0x8a5a20), 1.2);
    }
}

// ------------------------------------------------------------------ bolts and tools

void boltHead(cairo_t* cr, Point c, double r, double line) {
    std::vector<Point> hex;
    for (int i = 0; i < 6; ++i) hex.push_back({c.x + r * std::cos(i * kPi / 3), c.y + r * std::sin(i * kPi / 3)});
    draw(cr, circle(c, r * 1.2), look(darker(kPlayground.steel, 0.12), line));
    Look l = look(kPlayground.steel, line);
    l.gloss = true;
    draw(cr, polygon(hex), l);
    stroke(cr, polygon({{c.x - r * 0.4, c.y}, {c.x + r * 0.4, c.y}}), inkOf(kPlayground.steel), line);
}

// A bolt fitted flush: its head and washer.
void drawFittedBolt(const Canvas& c) { boltHead(c.cr, {c.w / 2, c.h / 2}, c.w * 0.3, 2); }

// A loose bolt hanging out of its hole (15 points above the picture's centre):
// the head at the top, the thread below, in a ring that says "here".
void drawLooseBolt(const Canvas& c) {
    cairo_t* cr = c.cr;
    stroke(cr, circle({c.w / 2, c.h / 2}, c.w / 2 - 2), rgb(0xffa62b), 3);
    const Path thread = turned(rounded({c.w / 2 - 4, 10, 8, 24}, 3), {c.w / 2, 10}, 20);
    metal(cr, thread, kPlayground.steel, 1.5);
    clipped(cr, thread, [&] {
        for (double y = 14; y < 36; y += 4)
            stroke(cr, turned(polygon({{c.w / 2 - 5, y}, {c.w / 2 + 5, y + 2}}), {c.w / 2, 10}, 20),
                   inkOf(kPlayground.steel), 1);
    });
    boltHead(cr, {c.w / 2, 10}, 7, 1.5);
}

// The spanner: its open jaw at the top left (where the bolt goes when the
// game fits it), the ring end at the bottom right.
void drawSpanner(const Canvas& c) {
    cairo_t* cr = c.cr;
    const Point jaw{20, 24}, ring{c.w - 20, c.h - 20};
    const Path handle = rod(jaw, ring, 9, 8);
    const Path jawHead = circle(jaw, 19), ringHead = circle(ring, 15);
    const Path body = join({handle, jawHead, ringHead});
    cairo_push_group(cr);
    metal(cr, body, rgb(0x9fb1c4), 2.5);
    // The jaw's opening and the ring's hole, cut out.
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    fill(cr, turned(rounded({jaw.x - 30, jaw.y - 8, 30, 16}, 4), jaw, -135), rgb(0, 1));
    fill(cr, circle(ring, 7), rgb(0, 1));
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    cairo_pop_group_to_source(cr);
    cairo_paint(cr);
    draw(cr, rod({jaw.x + 22, jaw.y + 24}, {ring.x - 20, ring.y - 18}, 6), look(rgb(0xff6b6b), 2));
}

// The spray can; in the hand its mist comes out of the nozzle.
void spray(const Canvas& c, bool spraying) {
    cairo_t* cr = c.cr;
    const Colour can = rgb(0x29b6f6);
    if (spraying) {
        for (const auto& [p, r] :
             {std::pair{Point{28, 22}, 12.0}, {Point{14, 36}, 9.0}, {Point{36, 8}, 8.0}, {Point{10, 14}, 7.0}}) {
            fill(cr, circle(p, r), rgb(0xe3f6ff, 0.85));
            stroke(cr, circle(p, r), rgb(0x9fd8f0, 0.9), 1.5);
        }
    }
    draw(cr, rounded({38, 40, 44, 74}, 12), look(can, 2.5));
    fill(cr, rounded({38, 62, 44, 24}, 0), rgb(0xffffff, 0.9));
    draw(cr, star({60, 74}, 9, 4), look(rgb(0xffd43b), 1.5));
    draw(cr, rounded({46, 28, 28, 16}, 5), look(rgb(0xf1f3f5), 2.5));
    draw(cr, rounded({50, 18, 16, 12}, 3), look(rgb(0xff6b6b), 2));
    draw(cr, rounded({42, 20, 10, 6}, 2), look(rgb(0x868e96), 1.5));
}
void drawPanelSpray(const Canvas& c) { spray(c, false); }
void drawSprayInHand(const Canvas& c) { spray(c, true); }

// The paint roller, wet with the slide's new paint; in the hand a drop falls.
void roller(const Canvas& c, bool painting) {
    cairo_t* cr = c.cr;
    const Colour paint = paintedSlide().chute;
    stroke(cr, smooth({{94, 30}, {102, 40}, {96, 58}, {58, 62}, {56, 74}}, false), rgb(0x868e96), 5);
    draw(cr, rod({56, 74}, {56, c.h - 8}, 8, 9), look(rgb(0xff6b6b), 2.5));
    Look wet = look(paint, 2.5);
    wet.gloss = true;
    draw(cr, rounded({10, 14, 88, 32}, 14), wet);
    for (double x : {24.0, 44.0, 64.0, 84.0}) stroke(cr, polygon({{x, 18}, {x, 42}}), shadeOf(paint), 1.5);
    if (painting) draw(cr, smooth({{30, 48}, {34, 58}, {30, 64}, {26, 58}}), look(paint, 1.5));
}
void drawPanelRoller(const Canvas& c) { roller(c, false); }
void drawRollerInHand(const Canvas& c) { roller(c, true); }

// The tool board on the left: a pegboard in a frame.
void drawToolBoard(const Canvas& c) {
    cairo_t* cr = c.cr;
    const Path board = rounded({4, 4, c.w - 8, c.h - 8}, 18);
    wood(cr, board, kPlayground.panel, 3, 40, 90);
    const Path inner = rounded({16, 16, c.w - 32, c.h - 32}, 10);
    fill(cr, inner, lighter(kPlayground.panel, 0.35));
    clipped(cr, inner, [&] {
        for (double y = 30; y < c.h - 20; y += 22)
            for (double x = 28; x < c.w - 20; x += 22) fill(cr, circle({x, y}, 3), darker(kPlayground.panel, 0.2));
    });
    outline(cr, inner, inkOf(kPlayground.panel), 2);
}

// ------------------------------------------------------------------ the progress bar

// The bar's frame: a tube whose trough (where the fill shows) runs from 6.6
// to 50.6 across and 16 to 396 down, with a paint pot at its foot.
void drawBarBack(const Canvas& c) {
    cairo_t* cr = c.cr;
    const Path frame = rounded({2, 2, c.w - 4, c.h - 4}, 24);
    draw(cr, frame, look(rgb(0x7e57c2), 2.5));
    draw(cr, rounded({5, 14, 47, 385}, 20), flatLook(rgb(0x4a2f80), 2));
    starShape(cr, {29, c.h - 12}, 9, rgb(0xffd43b), 1.5);
}

// The fill: green stripes that rise from the bottom.
void drawBarFront(const Canvas& c) {
    const Path bar = rounded({2, 2, c.w - 4, c.h - 4}, 18);
    stripedCloth(c.cr, bar, rgb(0x69db7c), rgb(0x8ce99a), 12, -35, 2);
}

// The marker beside the bar: a little arrow pointing at it.
void drawBarMarker(const Canvas& c) {
    const Path arrow =
        polygon({{4, c.h / 2}, {22, 3}, {22, 7}, {c.w - 4, 7}, {c.w - 4, c.h - 7}, {22, c.h - 7}, {22, c.h - 3}});
    Look l = look(rgb(0xffd43b), 2);
    l.gloss = true;
    draw(c.cr, arrow, l);
}

const Registration kDrawings[] = {
    {"playground.repair_backdrop", drawRepairPlayground},
    {"playground.old_slide", drawOldSlide},
    {"playground.painted_slide", drawPaintedSlide},
    {"playground.slide_dust", drawSlideDust},
    {"playground.fitted_bolt", drawFittedBolt},
    {"playground.loose_bolt", drawLooseBolt},
    {"playground.spanner", drawSpanner},
    {"playground.spray", drawPanelSpray},
    {"playground.spray_in_hand", drawSprayInHand},
    {"playground.roller", drawPanelRoller},
    {"playground.roller_in_hand", drawRollerInHand},
    {"playground.tool_board", drawToolBoard},
    {"playground.bar_back", drawBarBack},
    {"playground.bar_front", drawBarFront},
    {"playground.bar_marker", drawBarMarker},
};

}  // namespace
}  // namespace assets::art::playground
