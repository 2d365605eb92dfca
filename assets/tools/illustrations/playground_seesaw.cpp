// The slide repair's seesaw park, where the repaired slide's playground goes on: the park
// with the new slide in the distance, the seesaw (its stand, and the plank
// that rocks about the stand's pivot), and the two girls, standing beside
// it and then sitting at its ends, legs along the plank, facing each other.
//
// The plank (700 x 60) and the stand (240 x 160) share their centre, the
// pivot. The seated girls sit on the plank's seats, near its ends, at the
// game's places for them.
#include "activities/slide/slide_layout.h"
#include "assets/tools/art/canvas.h"
#include "assets/tools/art/girl.h"
#include "assets/tools/art/materials.h"
#include "assets/tools/art/paint.h"
#include "assets/tools/art/sky.h"
#include "assets/tools/illustrations/playground.h"

namespace assets::art::playground {
namespace {

// The girl who plays everywhere, and her friend in orange with dark hair.
GirlLook girlOne() { return GirlLook{}; }
GirlLook girlTwo() {
    GirlLook friendLook;
    friendLook.hair = rgb(0x3f2a22);
    friendLook.bow = rgb(0xffd43b);
    friendLook.dress = rgb(0xffa94d);
    friendLook.shoes = rgb(0x4dabf7);
    friendLook.skin = rgb(0xf6cfae);
    friendLook.skinShade = rgb(0xeab491);
    return friendLook;
}

constexpr double kGirlHeight = 280;
constexpr double kPlankW = 700, kSeatedW = 150;
// Where a seated girl's hips are in her picture: on the seat, this far in
// from the plank's end.
constexpr double kSeatIn = 14;
double seatInPicture(engine::Vec2 girlPlace, int end) {
    const double plankEnd = slide::kSeesawShown.x + end * kPlankW / 2;
    return plankEnd - end * kSeatIn - (girlPlace.x - kSeatedW / 2);
}
const Colour kPlank = rgb(0xff6b6b);
const Colour kSeat = rgb(0x4dabf7);
const Colour kStand = rgb(0xffc12e);

void drawPark(const Canvas& c) {
    cairo_t* cr = c.cr;
    const double horizon = 440;
    parkBackground(cr, c.w, c.h, horizon, "playground.seesaw_grass");
    fluffyCloud(cr, {90, 60, 180, 84}, 4);
    fluffyCloud(cr, {700, 110, 150, 70}, 4);
    smilingSun(cr, {930, 86}, 40);
    tree(cr, {60, horizon + 14}, 230, "seesaw.tree.left");
    tree(cr, {330, horizon - 4}, 130, "seesaw.tree.middle");
    tree(cr, {990, horizon + 10}, 210, "seesaw.tree.right");
    // The slide, repaired, across the lawn.
    cairo_save(cr);
    cairo_translate(cr, 560, horizon - 120);
    cairo_scale(cr, 0.3, 0.3);
    drawSlide(cr, paintedSlide(), 8);
    cairo_restore(cr);
    fill(cr, smooth({{-40, 760}, {260, 640}, {520, 620}, {780, 650}, {1070, 740}, {1070, 800}, {-40, 800}}),
         kPlayground.path);
    // Flowers, but not where the seesaw and the girls are.
    meadowFlowers(cr, {10, 480, 1000, 280}, 18, "playground.seesaw_flowers",
                  [](Point p) { return p.x > 120 && p.x < 900 && p.y < 680; });
}

// The stand: an A-frame from the pivot at the picture's centre to the ground.
void drawStand(const Canvas& c) {
    cairo_t* cr = c.cr;
    const Point pivot{c.w / 2, c.h / 2};
    groundShadow(cr, {pivot.x, c.h - 6}, 100, 6, 0.2);
    for (int side : {-1, 1}) draw(cr, rod(pivot, {pivot.x + side * 76, c.h - 8}, 11, 12), look(kStand, 3));
    draw(cr, rounded({pivot.x - 56, c.h * 0.78, 112, 12}, 6), look(darker(kStand, 0.08), 3));
    Look hub = look(rgb(0x9aa3ad), 3);
    hub.gloss = true;
    draw(cr, circle(pivot, 18), hub);
}

// The plank: a long board with a seat pad at each end and the pivot's bolt.
void drawPlank(const Canvas& c) {
    cairo_t* cr = c.cr;
    const Path board = rounded({4, 24, c.w - 8, 26}, 12);
    wood(cr, board, kPlank, 3, 26, 0);
    for (double x : {6.0, c.w - 96}) {
        Look pad = look(kSeat, 3);
        pad.gloss = true;
        draw(cr, rounded({x, 12, 90, 18}, 9), pad);
    }
    draw(cr, circle({c.w / 2, 37}, 7), look(rgb(0x9aa3ad), 2));
}

// Standing beside the seesaw, waiting to be tapped: girl 1 waves.
void standingGirl(const Canvas& c, const GirlLook& look, bool waves) {
    Figure figure;
    figure.feet = {c.w / 2, c.h - 8};
    figure.height = kGirlHeight;
    Pose pose;
    if (waves) {
        pose.rightArm = 140;
        pose.rightBend = 30;
    }
    Face face;
    face.mouth = Mouth::Grin;
    groundShadow(c.cr, figure.feet, 56, 7, 0.2);
    drawStandingGirl(c.cr, look, figure, pose, face);
}
void drawStandingGirlOne(const Canvas& c) { standingGirl(c, girlOne(), true); }
void drawStandingGirlTwo(const Canvas& c) { standingGirl(c, girlTwo(), false); }

// On the seat at her end of the plank, looking at her friend.
void seatedGirl(const Canvas& c, const GirlLook& look, double seatX, int towards) {
    Face face;
    face.mouth = Mouth::Grin;
    face.lookX = towards;
    face.tilt = towards * 4;
    drawSittingGirl(c.cr, look, {seatX, c.h - 2}, kGirlHeight, towards, face);
}
void drawSeatedGirlOne(const Canvas& c) { seatedGirl(c, girlOne(), seatInPicture(slide::kSeatedGirl1Place, -1), 1); }
void drawSeatedGirlTwo(const Canvas& c) { seatedGirl(c, girlTwo(), seatInPicture(slide::kSeatedGirl2Place, 1), -1); }

const Registration kDrawings[] = {
    {"playground.park", drawPark},
    {"playground.seesaw_stand", drawStand},
    {"playground.seesaw_plank", drawPlank},
    {"playground.standing_girl_1", drawStandingGirlOne},
    {"playground.standing_girl_2", drawStandingGirlTwo},
    {"playground.seated_girl_1", drawSeatedGirlOne},
    {"playground.seated_girl_2", drawSeatedGirlTwo},
};

}  // namespace
}  // namespace assets::art::playground
