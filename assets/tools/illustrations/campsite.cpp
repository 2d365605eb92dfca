// The tent making's campsite: mountains and a lake behind a meadow with a
// clearing, a campfire, a big tree, the neighbours' blue tent, the girl,
// the tent bundle that unrolls in four frames, the pitched tent whose door
// opens in four steps (closed, half open, open, the sleeping bag inside),
// the two lanterns on stakes that light the camp at the end, and the
// sleeping bag.
//
// The pitched tent's picture (520 x 420) stands at the game's place for the
// tent steps: its door runs from the swipe's start marker at the ground up
// to its end marker, and the sleeping bag is dropped in it.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "activities/tent/tent_layout.h"
#include "assets/tools/art/canvas.h"
#include "assets/tools/art/girl.h"
#include "assets/tools/art/materials.h"
#include "assets/tools/art/paint.h"
#include "assets/tools/art/sky.h"
#include "assets/tools/illustrations/campsite.h"

namespace assets::art::campsite {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kHorizon = 430;

// ------------------------------------------------------------------ the camp

void pine(cairo_t* cr, Point base, double h, Colour colour, double line) {
    draw(cr, rounded({base.x - h * 0.05, base.y - h * 0.2, h * 0.1, h * 0.22}, 2), look(kCamp.trunk, line));
    for (int i = 0; i < 3; ++i) {
        const double top = base.y - h + i * h * 0.22, bottom = base.y - h * 0.14 - (2 - i) * h * 0.2;
        const double half = h * (0.2 + i * 0.09);
        draw(cr,
             smooth({{base.x, top},
                     {base.x + half * 0.5, (top + bottom) / 2},
                     {base.x + half, bottom},
                     {base.x, bottom + h * 0.03},
                     {base.x - half, bottom},
                     {base.x - half * 0.5, (top + bottom) / 2}}),
             look(colour, line));
    }
}

void campfire(cairo_t* cr, Point c) {
    for (int i = 0; i < 7; ++i) {
        const double a = kPi + i * kPi / 6;
        draw(cr, ellipse({c.x + std::cos(a) * 46, c.y + 8 + std::sin(a) * -6 + 6}, 13, 9), look(rgb(0xa8a29c), 2));
    }
    draw(cr, rod({c.x - 36, c.y + 10}, {c.x + 30, c.y - 6}, 7), look(kCamp.trunk, 2.5));
    draw(cr, rod({c.x - 30, c.y - 6}, {c.x + 36, c.y + 10}, 7), look(darker(kCamp.trunk, 0.1), 2.5));
    draw(cr,
         smooth({{c.x, c.y - 62},
                 {c.x + 18, c.y - 30},
                 {c.x + 26, c.y - 4},
                 {c.x, c.y + 4},
                 {c.x - 26, c.y - 4},
                 {c.x - 16, c.y - 34}}),
         look(rgb(0xff9f1c), 2.5));
    fill(cr, smooth({{c.x + 2, c.y - 36}, {c.x + 12, c.y - 14}, {c.x, c.y - 2}, {c.x - 12, c.y - 14}}), rgb(0xffe066));
}

void drawCamp(const Canvas& c) {
    cairo_t* cr = c.cr;
    fill(cr, rounded({0, 0, c.w, c.h}, 0), kCamp.sky);
    fill(cr, rounded({0, kHorizon - 140, c.w, 140}, 0), kCamp.skyLow);
    // Mountains with snow, the far ones paler.
    draw(cr, polygon({{-20, kHorizon}, {140, 270}, {250, 330}, {390, 230}, {560, kHorizon}}),
         flatLook(kCamp.farMountain, 2.5));
    draw(cr, polygon({{420, kHorizon}, {640, 250}, {760, 330}, {880, 262}, {1060, kHorizon}}),
         flatLook(kCamp.farMountain, 2.5));
    draw(cr, polygon({{160, kHorizon}, {330, 290}, {520, kHorizon}}), look(kCamp.mountain, 2.5));
    draw(cr, polygon({{560, kHorizon}, {760, 300}, {980, kHorizon}}), look(kCamp.mountain, 2.5));
    for (const auto& [top, half] :
         {std::pair{Point{390, 230}, 40.0}, {Point{640, 250}, 42.0}, {Point{140, 270}, 36.0}}) {
        fill(cr,
             polygon({top,
                      {top.x + half, top.y + half * 0.9},
                      {top.x + half * 0.3, top.y + half * 0.7},
                      {top.x - half * 0.2, top.y + half * 0.95},
                      {top.x - half, top.y + half * 0.9}}),
             kCamp.snow);
    }
    // The lake and the meadow.
    water(cr, rounded({520, kHorizon - 12, 520, 36}, 18), kCamp.lake, 2, 16);
    draw(cr,
         smooth({{-40, kHorizon},
                 {300, kHorizon - 8},
                 {620, kHorizon + 14},
                 {1070, kHorizon + 4},
                 {1070, 800},
                 {-40, 800}}),
         look(kCamp.farGrass, 2.5));
    for (double x : {40.0, 330.0, 470.0, 980.0, 1010.0}) pine(cr, {x, kHorizon + 10}, 70, kCamp.pine, 2);
    fill(cr, smooth({{-40, 560}, {300, 530}, {700, 548}, {1070, 530}, {1070, 800}, {-40, 800}}), kCamp.grass);
    // The clearing where the tent goes up, worn by campers' feet.
    fill(cr, ellipse({520, 620}, 340, 70), kCamp.clearing);
    grassTufts(cr, 0, c.w, 700, kCamp.nearGrass, 18, "campsite.grass");
    grassTufts(cr, 0, c.w, 560, shadeOf(kCamp.grass), 12, "campsite.grass.far");
    campfire(cr, {850, 705});
    // Flowers, but not where the girl, the tents and the clearing are.
    meadowFlowers(cr, {20, 560, 980, 200}, 16, "campsite.flowers",
                  [](Point p) { return p.x > 180 && p.x < 940 && p.y < 690; });
}

// The big tree on the left of the camp, which the girl stands in front of.
void drawTree(const Canvas& c) {
    cairo_t* cr = c.cr;
    pine(cr, {30, 470}, 300, kCamp.pine, 3);
    draw(cr, rod({140, 520}, {132, 280}, 20, 14), look(kCamp.trunk, 3));
    draw(cr, rod({134, 330}, {190, 270}, 8, 6), look(kCamp.trunk, 3));
    foliage(cr, {14, 84, 250, 250}, kCamp.leaves, 3, "campsite.tree");
    groundShadow(cr, {140, 522}, 70, 8, 0.2);
}

// ------------------------------------------------------------------ the pitched tent

enum class Door { Closed, HalfOpen, Open, BagInside };

void sleepingBag(cairo_t* cr, Box b, double line);

// The tent's picture in the design space; the door from the bottom of the
// swipe to its top.
const Placement kTentAt{tent::kTentStepAt.x, tent::kTentStepAt.y, 520, 420};
const double kDoorTop = kTentAt.y(tent::kSwipeEndAt.y) - 2;
const double kDoorBottom = std::min(kTentAt.y(tent::kSwipeStartAt.y), 412.0);

Path doorPath() {
    const double h = kDoorBottom - kDoorTop;
    return smooth({{260, kDoorTop},
                   {300, kDoorTop + h * 0.28},
                   {336, kDoorTop + h * 0.69},
                   {350, kDoorBottom},
                   {170, kDoorBottom},
                   {184, kDoorTop + h * 0.69},
                   {220, kDoorTop + h * 0.28}});
}

// A rolled-up door flap lying across the door at height y.
void flapRoll(cairo_t* cr, double y, double half, double line) {
    draw(cr, rounded({260 - half, y - 13, 2 * half, 26}, 13), look(lighter(kCamp.cloth, 0.15), line));
    for (int side : {-1, 1})
        draw(cr, rounded({260 + side * half * 0.5 - 4, y - 16, 8, 32}, 4), look(kCamp.clothTrim, line * 0.8));
}

// The tent seen from the front, in a 520 x 420 space: guy ropes to pegs at
// its feet, its side wall, the front and its door.
void pitchedTent(cairo_t* cr, Colour cloth, Door door, double line) {
    for (int side : {-1, 1}) {
        const Point rope{260.0 + side * 176, 250}, peg{260.0 + side * 252, 408};
        stroke(cr, polygon({rope, peg}), rgb(0xf1e4c8), 2.5);
        draw(cr, rod({peg.x, peg.y - 14}, {peg.x, peg.y + 4}, 3), look(kCamp.peg, line * 0.7));
    }
    groundShadow(cr, {270, 410}, 240, 12, 0.22);
    // The side wall, in shade, behind the front.
    draw(cr, polygon({{262, 24}, {318, 30}, {508, 396}, {470, 412}}), flatLook(shadeOf(cloth), line));
    const Path front =
        smooth({{260, 18}, {330, 150}, {420, 300}, {478, 412}, {260, 418}, {42, 412}, {100, 300}, {190, 150}});
    draw(cr, front, look(cloth, line));
    // Seams from the top, and the hem along the ground.
    clipped(cr, front, [&] {
        for (int side : {-1, 1})
            stroke(cr, smooth({{260, 20}, {260.0 + side * 80, 200}, {260.0 + side * 130, 412}}, false), shadeOf(cloth),
                   line);
        fill(cr, rounded({0, 396, 520, 30}, 0), kCamp.clothTrim);
    });
    draw(cr, circle({260, 20}, 9), look(kCamp.clothTrim, line));
    const Path opening = doorPath();
    switch (door) {
        case Door::Closed:
            draw(cr, opening, look(lighter(cloth, 0.12), line));
            stroke(cr, polygon({{260, kDoorTop + 4}, {260, kDoorBottom - 2}}), kCamp.clothTrim, 4);
            draw(cr, rounded({252, 366, 16, 26}, 6), look(kCamp.clothTrim, line * 0.8));
            break;
        case Door::HalfOpen:
            draw(cr, opening, look(lighter(cloth, 0.12), line));
            clipped(cr, opening, [&] {
                fill(cr, rounded({0, (kDoorTop + kDoorBottom) / 2 + 20, 520, 420}, 0), kCamp.inside);
            });
            flapRoll(cr, (kDoorTop + kDoorBottom) / 2 + 20, 80, line);
            break;
        case Door::Open:
        case Door::BagInside:
            fill(cr, opening, kCamp.inside);
            clipped(cr, opening, [&] {
                fill(cr, ellipse({260, 420}, 110, 60), lighter(kCamp.inside, 0.2));
                // The bag where it was dropped, on the floor inside.
                const Point bag{260, kTentAt.y(tent::kBagTargetAt.y) + 60};
                if (door == Door::BagInside) sleepingBag(cr, {bag.x - 82, bag.y - 37, 164, 74}, line * 0.8);
            });
            outline(cr, opening, inkOf(cloth), line);
            flapRoll(cr, kDoorTop + 20, 40, line);
            break;
    }
}

void drawTentStep(const Canvas& c) {
    const Door steps[] = {Door::Closed, Door::HalfOpen, Door::Open, Door::BagInside};
    pitchedTent(c.cr, kCamp.cloth, steps[std::clamp(c.number(), 1, 4) - 1], 3);
}

// The neighbours' blue tent on the right of the camp.
void drawOtherTent(const Canvas& c) {
    cairo_t* cr = c.cr;
    cairo_save(cr);
    cairo_translate(cr, 720, 356);
    cairo_scale(cr, 0.48, 0.48);
    pitchedTent(cr, kCamp.otherTent, Door::Closed, 5);
    cairo_restore(cr);
}

// ------------------------------------------------------------------ the bundle

// The tent in its bundle, unrolling over four frames into a flat cloth.
void drawBundle(const Canvas& c) {
    cairo_t* cr = c.cr;
    const int frame = std::clamp(c.number(), 1, 4);
    const double line = 3;
    groundShadow(cr, {150, 160}, 136, 12, 0.2);
    // How far the cloth has come out of the roll, and the roll that is left.
    const double out[] = {0, 0.35, 0.7, 1};
    const double rollR[] = {38, 30, 22, 0};
    const double rollRight[] = {262, 262, 276, 0};
    const double spread = out[frame - 1], r = rollR[frame - 1], rollX = rollRight[frame - 1];
    if (frame == 1) draw(cr, rounded({64, 146, 170, 18}, 9), look(kCamp.poleBand, line));
    if (spread > 0) {
        const double left = 150 - 140 * spread, right = frame == 4 ? 290 : rollX - r;
        const Path sheet = polygon({{left + 30, 96}, {right - 16, 96}, {right, 164}, {left, 164}});
        draw(cr, sheet, look(kCamp.cloth, line));
        clipped(cr, sheet, [&] {
            fill(cr, rounded({0, 156, 300, 10}, 0), kCamp.clothTrim);
            stroke(cr, polygon({{(left + right) / 2 + 8, 96}, {(left + right) / 2, 164}}), shadeOf(kCamp.cloth), line);
        });
        for (const Point ring : {Point{left + 30, 96}, Point{left, 164}}) draw(cr, circle(ring, 5), look(kCamp.peg, 2));
        if (frame == 4)
            for (const Point ring : {Point{right - 16, 96}, Point{right, 164}})
                draw(cr, circle(ring, 5), look(kCamp.peg, 2));
    }
    if (r > 0) {
        const double left = frame == 1 ? 36 : rollX - 2 * r - 24;
        const Path roll = rounded({left, 164 - 2 * r, rollX - left, 2 * r}, r);
        draw(cr, roll, look(kCamp.cloth, line));
        draw(cr, ellipse({rollX - r * 0.5, 164 - r}, r * 0.5, r), look(lighter(kCamp.cloth, 0.2), line));
        stroke(cr, ellipse({rollX - r * 0.5, 164 - r}, r * 0.25, r * 0.5), shadeOf(kCamp.cloth), 2);
        if (frame == 1) {
            // Straps round the bundle and a handle to carry it.
            for (double x : {90.0, 190.0})
                draw(cr, rounded({x, 164 - 2 * r - 3, 14, 2 * r + 6}, 5), look(rgb(0x3d4a6b), line));
            stroke(cr, smooth({{97, 164 - 2 * r}, {147, 164 - 2 * r - 34}, {197, 164 - 2 * r}}, false), rgb(0x3d4a6b),
                   5);
        }
    }
}

// ------------------------------------------------------------------ the girl, lanterns, the bag

void drawGirl(const Canvas& c) {
    Figure figure;
    figure.feet = {c.w / 2, c.h - 12};
    figure.height = c.h - 24;
    Pose pose;
    pose.rightArm = 80;
    pose.rightBend = -10;
    pose.leftArm = 14;
    Face face;
    face.mouth = Mouth::Grin;
    face.lookX = 0.6;
    groundShadow(c.cr, figure.feet, 100, 12, 0.2);
    drawStandingGirl(c.cr, GirlLook{}, figure, pose, face);
}

// A lantern hanging from a stake pushed into the ground.
void drawLanternStake(const Canvas& c) {
    cairo_t* cr = c.cr;
    draw(cr, rod({12, c.h - 2}, {12, 8}, 3), look(kCamp.trunk, 2));
    stroke(cr, smooth({{12, 9}, {22, 4}, {30, 10}}, false), rgb(0x5a5f6b), 2.5);
    fill(cr, circle({30, 34}, 14), rgb(0xffe066, 0.35));
    draw(cr, rounded({22, 16, 16, 6}, 3), look(rgb(0x5a5f6b), 1.5));
    Look glass = look(rgb(0xffe38a), 1.5);
    glass.gloss = true;
    draw(cr, rounded({21, 22, 18, 22}, 5), glass);
    fill(cr, ellipse({30, 34}, 3, 5), rgb(0xff9f1c));
    draw(cr, rounded({21, 44, 18, 5}, 2), look(rgb(0x5a5f6b), 1.5));
}

// A blue sleeping bag with a pillow, its top turned down to show the lining.
void sleepingBag(cairo_t* cr, Box b, double line) {
    const Path body = rounded(b, b.h * 0.42);
    starryCloth(cr, body, kCamp.bag, rgb(0xffffff, 0.55), b.h * 0.42, b.h * 0.07, line);
    clipped(cr, body, [&] {
        for (double x = b.x + b.w * 0.35; x < b.x + b.w; x += b.w * 0.16)
            stroke(cr, polygon({{x, b.y}, {x, b.y + b.h}}), shadeOf(kCamp.bag), line);
        fill(cr, polygon({{b.x + b.w * 0.7, b.y}, {b.x + b.w, b.y}, {b.x + b.w, b.y + b.h * 0.6}}), kCamp.bagLining);
    });
    draw(cr, rounded({b.x + b.w * 0.05, b.y + b.h * 0.14, b.w * 0.24, b.h * 0.72}, b.h * 0.25),
         look(rgb(0xffffff), line));
}

void drawSleepingBag(const Canvas& c) {
    groundShadow(c.cr, {c.w / 2, c.h - 8}, c.w * 0.45, 7, 0.2);
    sleepingBag(c.cr, {6, 14, c.w - 12, c.h - 26}, 2.5);
}

void drawCloud(const Canvas& c) { fluffyCloud(c.cr, {4, 4, c.w - 8, c.h - 8}, 4); }

// The campsite's hint hand, pointing up, in an orange sleeve.
void drawHintHand(const Canvas& c) { drawPointingHand(c.cr, GirlLook{}, {0, 0, c.w, c.h}, rgb(0xff7043), true); }

// The bird over the campsite (and over the beach): wings down, then up.
void drawBird(const Canvas& c) { flyingBird(c.cr, {0, 0, c.w, c.h}, c.number() == 2); }

const Registration kDrawings[] = {
    {"campsite.camp", drawCamp},
    {"campsite.tree", drawTree},
    {"campsite.other_tent", drawOtherTent},
    {"campsite.girl", drawGirl},
    {"campsite.cloud", drawCloud},
    {"campsite.hint_hand", drawHintHand},
    {"campsite.bird", drawBird},
    {"campsite.bundle", drawBundle},
    {"campsite.tent_step", drawTentStep},
    {"campsite.lantern_stake", drawLanternStake},
    {"campsite.sleeping_bag", drawSleepingBag},
};

}  // namespace
}  // namespace assets::art::campsite
