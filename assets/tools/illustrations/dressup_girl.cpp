// The dress-up girl in girl space: her figure worked out from where the game
// places the goggles and shoes, her body under the clothes (a vest and
// shorts, socks), her shadow and her necklace.
#include <cmath>

#include "assets/tools/art/materials.h"
#include "assets/tools/illustrations/dressup.h"

namespace assets::art::dressing {
namespace {

using dressup::kGoggles;
using dressup::kLooks;
using dressup::kShoes;

// Soles this far above the shoes' picture centre.
constexpr double kSoleBelowShoesCentre = 27.5;
// Her legs a little sturdier than the Figure's: they show long under a short dress.
constexpr double kLegThickness = 1.18;

struct UnderPalette {
    Colour vest = rgb(0xffffff);
    Colour vestTrim = rgb(0xffb3cf);
    Colour shorts = rgb(0xa8d8ff);
    Colour socks = rgb(0xffffff);
    Colour pearls = rgb(0xfff6ea);
    Colour pendant = rgb(0xff5c8d);
    Colour shadow = rgb(0x6a3c7a, 0.22);
};
const UnderPalette kUnder;

}  // namespace

void fromGirlSpace(cairo_t* cr, const Placement& picture) { drawInPlaceOf(cr, kGirlPicture, picture); }

Figure girlFigure() {
    const dressup::Vec2 eyes = kLooks[kGoggles].wornPlace;
    Figure f;
    f.feet = {kGirlPicture.x(eyes.x), kGirlPicture.y(kLooks[kShoes].wornPlace.y) + kSoleBelowShoesCentre};
    // The Figure puts the eyes this share of her height below the top.
    const double eyesFromTop = 1 - (1.12 + 0.12) * 0.145;
    f.height = (f.feet.y - kGirlPicture.y(eyes.y)) / eyesFromTop;
    return f;
}

Pose girlPose() {
    Pose pose;
    // Her right hand (the picture's left) held out in front, carrying the bag;
    // the other arm a little away from her side, clear of the skirts.
    pose.leftArm = 30;
    pose.leftBend = 60;
    pose.leftReach = 0.35;
    pose.rightArm = 26;
    return pose;
}

GirlLook girlLook() { return GirlLook{}; }

Face girlFace() {
    const Figure f = girlFigure();
    Face face;
    face.centre = f.head();
    face.r = f.headR();
    face.mouth = Mouth::Grin;
    return face;
}

double clothLine() { return lineFor(girlFigure().height / 4); }

Body body() {
    const Figure f = girlFigure();
    const double hr = f.headR();
    const double hem = kGirlPicture.y(kLooks[dressup::kCloth].wornPlace.y) + 150;  // the dress picture's bottom
    return {f.feet.x,
            f.shoulderY() + hr * 0.1,
            f.shoulderY(),
            f.shoulderHalf(),
            hr * 0.56,
            f.shoulderY() + hr * 0.98,
            hr * 0.5,
            f.shoulderY() + hr * 1.6,
            hem - clothLine() - 1};
}

namespace {

void drawUnderclothes(cairo_t* cr, const Body& b, double line) {
    const double x = b.x;
    // Shorts: a waistband and two short legs.
    const Path shorts = polygon({{x - b.waistHalf * 1.04, b.waistY - 6},
                                 {x + b.waistHalf * 1.04, b.waistY - 6},
                                 {x + b.waistHalf * 1.2, b.hipY - 2},
                                 {x + 3, b.hipY + 2},
                                 {x, b.hipY - 14},
                                 {x - 3, b.hipY + 2},
                                 {x - b.waistHalf * 1.2, b.hipY - 2}});
    draw(cr, shorts, look(kUnder.shorts, line));
    const Path vest = smooth({{x - b.shoulderHalf * 0.55, b.shoulderY},
                              {x, b.neckY + 8},
                              {x + b.shoulderHalf * 0.55, b.shoulderY},
                              {x + b.chestHalf, b.shoulderY + 22},
                              {x + b.waistHalf, b.waistY + 6},
                              {x, b.waistY + 10},
                              {x - b.waistHalf, b.waistY + 6},
                              {x - b.chestHalf, b.shoulderY + 22}});
    draw(cr, vest, look(kUnder.vest, line));
    stroke(cr,
           smooth({{x - b.shoulderHalf * 0.5, b.shoulderY + 3},
                   {x, b.neckY + 10},
                   {x + b.shoulderHalf * 0.5, b.shoulderY + 3}},
                  false),
           kUnder.vestTrim, line * 1.2);
}

void drawSock(cairo_t* cr, const Figure& f, int side, double line) {
    const Point ankle = legOf(f, side, 0).end;
    const double hr = f.headR();
    draw(cr,
         join({rounded({ankle.x - f.legHalf() * 0.9, ankle.y - hr * 0.3, f.legHalf() * 1.8, hr * 0.36}, 6),
               ellipse({ankle.x + side * hr * 0.08, f.feet.y - hr * 0.12}, hr * 0.28, hr * 0.14)}),
         look(kUnder.socks, line));
}

}  // namespace

void drawDressupGirl(cairo_t* cr) {
    const Figure f = girlFigure();
    const Pose pose = girlPose();
    const GirlLook gl = girlLook();
    const Face face = girlFace();
    const Body b = body();
    const double line = clothLine();
    drawHairBack(cr, gl, face);
    for (int side : {-1, 1}) {
        drawLeg(cr, gl, f, side, b.hipY - 16, line, kLegThickness);
        drawSock(cr, f, side, line);
    }
    for (bool left : {true, false}) drawArm(cr, gl, f, pose, left, line);
    drawUnderclothes(cr, b, line);
    const double hr = f.headR();
    draw(cr, rod({f.feet.x, f.neck().y - hr * 0.2}, {f.feet.x, f.shoulderY() + hr * 0.02}, hr * 0.16),
         skinLook(gl, line));
    drawHead(cr, gl, face);
}

void drawDressupShadow(cairo_t* cr) {
    const Figure f = girlFigure();
    fill(cr, ellipse({f.feet.x, f.feet.y - 2}, f.headR() * 1.5, f.headR() * 0.2), kUnder.shadow);
}

Painting necklace() {
    return [](cairo_t* cr) {
        const Body b = body();
        const Figure f = girlFigure();
        const double hr = f.headR();
        // Pearls along a U from the sides of the neck down onto the chest.
        const double top = b.shoulderY - hr * 0.06, drop = hr * 0.34, half = hr * 0.3;
        const Colour string = rgb(0xd8b98a);
        std::vector<Point> along;
        constexpr int kPearls = 13;
        for (int i = 0; i < kPearls; ++i) {
            const double t = -1 + 2.0 * i / (kPearls - 1);
            along.push_back({b.x + t * half, top + drop * (1 - t * t) * 0.95 + std::abs(t) * 2});
        }
        stroke(cr, smooth(along, false), string, 1.5);
        for (const Point& p : along) {
            Look pearl = look(kUnder.pearls, 1.2);
            pearl.gloss = true;
            draw(cr, circle(p, hr * 0.05), pearl);
        }
        const Point low{b.x, top + drop + hr * 0.08};
        Look heartLook = look(kUnder.pendant, 1.6);
        heartLook.gloss = true;
        draw(cr, heart({low.x - hr * 0.11, low.y - hr * 0.03, hr * 0.22, hr * 0.2}), heartLook);
    };
}

Painting bagGrip() {
    return [](cairo_t* cr) {
        const Figure f = girlFigure();
        drawGrippingHand(cr, girlLook(), handOf(f, girlPose(), true), f.headR() * 0.19, 80);
    };
}

Painting item(int category, int number, Shown shown) {
    switch (category) {
        case dressup::kHat:
            return hat(number);
        case dressup::kCloth:
            return dress(number);
        case dressup::kGoggles:
            return goggles(number);
        case dressup::kBag:
            return bag(number);
        default:
            return shoes(number, shown);
    }
}

}  // namespace assets::art::dressing
