// Connect the dots: a picnic in the garden. The girl stands on the picnic
// blanket thinking of a thing (her thought cloud shows it), the drawing
// board stands on its easel on the right, and the picnic basket at her feet
// takes each finished thing. The ten things are in dots_things.cpp.
#include <algorithm>
#include <cmath>
#include <tuple>

#include "activities/dots/dots_layout.h"
#include "assets/tools/art/canvas.h"
#include "assets/tools/art/girl.h"
#include "assets/tools/art/materials.h"
#include "assets/tools/art/paint.h"

namespace assets::art {
namespace {

struct PicnicPalette {
    Colour sky = rgb(0x9adcff);
    Colour skyLow = rgb(0xc4ecff);
    Colour cloud = rgb(0xffffff);
    Colour hedge = rgb(0x5cb85c);
    Colour farHill = rgb(0xa6dc7c);
    Colour lawn = rgb(0x86d267);
    Colour nearLawn = rgb(0x78c75a);
    Colour trunk = rgb(0xa56f45);
    Colour leaves = rgb(0x4caf58);
    Colour blanket = rgb(0xff6b6b);
    Colour blanketCheck = rgb(0xffffff, 0.55);
    Colour easel = rgb(0xb57a45);
    Colour boardFrame = rgb(0xc98a52);
    Colour paper = rgb(0xfffdf3);
    Colour clip = rgb(0x9aa7b8);
    Colour shadow = rgb(0x2a2050, 0.28);
    Colour wicker = rgb(0xd9a25e);
    Colour wickerDark = rgb(0xa8703a);
    Colour basketCloth = rgb(0x4dabf7);
    Colour thought = rgb(0xffffff);
    Colour thoughtInk = rgb(0x9fb8d8);
    Colour oddDot = rgb(0xff6a2b);
    Colour evenDot = rgb(0x2f7bff);
    Colour pen = rgb(0x2f7bff);
    Colour wood = rgb(0xffe0b0);
    Colour dress = rgb(0xffa64d);
};
const PicnicPalette kPicnic;

const Placement kScreen{};

// ------------------------------------------------------------------ the garden

void drawGarden(const Canvas& c) {
    cairo_t* cr = c.cr;
    fill(cr, rounded({0, 0, c.w, c.h}, 0), kPicnic.sky);
    fill(cr, rounded({0, 300, c.w, 140}, 0), kPicnic.skyLow);
    for (auto [x, y, w] : {std::tuple{360.0, 130.0, 150.0}, {600.0, 40.0, 130.0}, {40.0, 180.0, 120.0}}) {
        Look l = look(kPicnic.cloud, 3);
        l.shade = rgb(0xe4f3ff);
        l.ink = rgb(0x9fcbe8);
        draw(cr, cloud({x, y, w, w * 0.48}, 4), l);
    }
    draw(cr, smooth({{-40, 420}, {200, 380}, {480, 410}, {760, 372}, {1070, 400}, {1070, 800}, {-40, 800}}),
         look(kPicnic.farHill, 3));
    // A hedge along the garden's end, two trees over it.
    for (auto [x, h] : {std::pair{60.0, 230.0}, {980.0, 260.0}}) {
        draw(cr, rod({x, 470}, {x, 470 - h * 0.5}, h * 0.07, h * 0.05), look(kPicnic.trunk, 3));
        foliage(cr, {x - h * 0.38, 470 - h, h * 0.76, h * 0.62}, kPicnic.leaves, 3, "dots.tree");
    }
    draw(cr, join({rounded({-10, 430, c.w + 20, 60}, 26)}), look(kPicnic.hedge, 3));
    fill(cr, rounded({-10, 470, c.w + 20, c.h - 460}, 0), kPicnic.lawn);
    fill(cr, smooth({{-40, 640}, {300, 620}, {640, 650}, {1070, 630}, {1070, 800}, {-40, 800}}), kPicnic.nearLawn);
    grassTufts(cr, 0, c.w, 650, shadeOf(kPicnic.nearLawn), 15, "dots.grass");
    // The picnic blanket under the girl and her basket.
    const Path blanket = polygon({{60, 610}, {470, 610}, {520, 740}, {20, 740}});
    stripedCloth(cr, blanket, kPicnic.blanket, kPicnic.blanketCheck, 24, 0, 3);
    clipped(cr, blanket, [&] {
        for (double x = -40; x < 560; x += 48)
            fill(cr,
                 polygon({{x, 610}, {x + 24, 610}, {x + 20 + (x - 270) * 0.12, 740}, {x - 4 + (x - 270) * 0.12, 740}}),
                 kPicnic.blanketCheck);
    });
    // The easel's legs below the board.
    const double boardBottom = kScreen.y(dots::kBoardPlace.y - 270);
    for (auto [x0, x1] : {std::pair{600.0, 570.0}, {900.0, 930.0}, {750.0, 750.0}})
        draw(cr, rod({x0, boardBottom - 40}, {x1, 760}, 7), look(kPicnic.easel, 3));
    Scatter s("dots.flowers");
    const Colour petals[] = {rgb(0xffffff), rgb(0xffd43b), rgb(0xff8fb8)};
    for (int i = 0; i < 12; ++i) {
        const Point p{s.between(20, 1010), s.between(520, 760)};
        if (p.x < 540 && p.y > 600) continue;  // the blanket
        flower(cr, p, s.between(7, 10), petals[i % 3], rgb(0xffb02e), 1.5);
    }
}

// ------------------------------------------------------------------ the girl and her thought

void drawThinkingGirl(const Canvas& c) {
    Figure figure;
    figure.feet = {c.w / 2, c.h - 12};
    figure.height = c.h - 30;
    // One hand at her chin, thinking; her eyes up at the thought cloud.
    Pose pose;
    pose.leftArm = 14;
    pose.rightArm = 57;
    pose.rightBend = 155;
    Face face;
    face.lookX = 0.7;
    GirlLook look;
    look.dress = kPicnic.dress;
    groundShadow(c.cr, figure.feet, 70, 9, 0.22);
    drawStandingGirl(c.cr, look, figure, pose, face);
}

// The thought cloud: the thing sits in its middle, the little puffs lead
// down to the girl's head at the lower left.
void drawThought(const Canvas& c) {
    cairo_t* cr = c.cr;
    Look l = look(kPicnic.thought, 3);
    l.shade = rgb(0xeaf3ff);
    l.ink = kPicnic.thoughtInk;
    draw(cr, circle({18, 186}, 8), l);
    draw(cr, circle({42, 164}, 13), l);
    draw(cr,
         join({ellipse({140, 96}, 104, 70), circle({78, 58}, 44), circle({150, 40}, 38), circle({206, 70}, 44),
               circle({210, 128}, 38), circle({88, 136}, 40), circle({150, 148}, 40)}),
         l);
}

// ------------------------------------------------------------------ the basket

// The back: the handle over the top and the inside of the far wall.
void drawBasketBack(const Canvas& c) {
    cairo_t* cr = c.cr;
    const Path handle = smooth(
        {{26, 70}, {40, 14}, {110, 4}, {180, 14}, {194, 70}, {180, 70}, {168, 26}, {110, 18}, {52, 26}, {40, 70}});
    wood(cr, handle, kPicnic.wicker, 2.5, 8, 90);
    draw(cr, ellipse({110, 70}, 100, 18), look(kPicnic.wickerDark, 2.5));
}

// The front: the woven wall with its rim; the things stand in behind it.
void drawBasketFront(const Canvas& c) {
    cairo_t* cr = c.cr;
    const Path wall = smooth({{8, 62}, {110, 74}, {212, 62}, {198, 132}, {110, 146}, {22, 132}});
    motifCloth(cr, wall, kPicnic.wicker, 22, 8, 3,
               [&](Point p, int row) { fill(cr, ellipse(p, 9, 5, row % 2 == 0 ? 20 : -20), kPicnic.wickerDark); });
    // A blue cloth hanging over the rim, and the rim itself.
    draw(cr, smooth({{40, 70}, {90, 76}, {96, 104}, {80, 96}, {62, 108}, {50, 92}}), look(kPicnic.basketCloth, 2.5));
    draw(cr, smooth({{4, 64}, {110, 78}, {216, 64}, {214, 72}, {110, 88}, {6, 72}}), look(kPicnic.wickerDark, 2.5));
}

// ------------------------------------------------------------------ the board, the dots and the pen

Box boardBox(const Canvas& c) { return {6, 4, c.w - 22, c.h - 20}; }

void drawBoardShadow(const Canvas& c) {
    const Box b = boardBox(c);
    fill(c.cr, rounded({b.x + 12, b.y + 14, b.w, b.h}, 22), kPicnic.shadow);
}

// A drawing board: the paper clipped on a wooden board. The clips hold the
// corners, clear of every thing's dots.
void drawBoard(const Canvas& c) {
    cairo_t* cr = c.cr;
    const Box b = boardBox(c);
    wood(cr, rounded(b, 22), kPicnic.boardFrame, 3.5, 36, 90);
    const Box sheet = b.inset(22);
    Look paper = flatLook(kPicnic.paper, 2.5);
    paper.ink = inkOf(kPicnic.boardFrame);
    draw(cr, rounded(sheet, 8), paper);
    for (double x : {sheet.x + 40, sheet.x + sheet.w - 40}) {
        draw(cr, rounded({x - 24, sheet.y - 14, 48, 30}, 6), look(kPicnic.clip, 2.5));
        stroke(cr, smooth({{x - 12, sheet.y - 12}, {x, sheet.y - 26}, {x + 12, sheet.y - 12}}, false),
               inkOf(kPicnic.clip), 3);
    }
}

void dot(const Canvas& c, Colour colour) {
    Look l = look(colour, 1.5);
    l.gloss = true;
    draw(c.cr, circle({c.w / 2, c.h / 2}, c.w / 2 - 1.6), l);
}

void drawOddDot(const Canvas& c) { dot(c, kPicnic.oddDot); }

void drawEvenDot(const Canvas& c) { dot(c, kPicnic.evenDot); }

// A felt pen standing up, its tip at the top: the tip is what touches the
// dots (41 points above the finger and 5 to the left).
void drawPen(const Canvas& c) {
    cairo_t* cr = c.cr;
    const double tipX = c.w / 2 + dots::kPenTipOffset.x, tipY = c.h / 2 - dots::kPenTipOffset.y;
    draw(cr, polygon({{tipX, tipY - 1}, {tipX - 9, tipY + 18}, {tipX + 9, tipY + 18}}), look(kPicnic.wood, 1.5));
    fill(cr, polygon({{tipX, tipY - 1}, {tipX - 3.5, tipY + 7}, {tipX + 3.5, tipY + 7}}), kPicnic.pen);
    Look body = look(kPicnic.pen, 2);
    body.gloss = true;
    draw(cr, rounded({tipX - 10, tipY + 18, 20, c.h - tipY - 22}, 5), body);
    draw(cr, rounded({tipX - 11, tipY + 18, 22, 10}, 3), look(lighter(kPicnic.pen, 0.35), 1.5));
    draw(cr, rounded({tipX - 11, c.h - 16, 22, 12}, 4), look(darker(kPicnic.pen, 0.2), 1.5));
}

const Registration kDrawings[] = {
    {"dots.garden", drawGarden},
    {"dots.girl", drawThinkingGirl},
    {"dots.thought", drawThought},
    {"dots.basket_back", drawBasketBack},
    {"dots.basket_front", drawBasketFront},
    {"dots.board_shadow", drawBoardShadow},
    {"dots.board", drawBoard},
    {"dots.odd_dot", drawOddDot},
    {"dots.even_dot", drawEvenDot},
    {"dots.pen", drawPen},
};

}  // namespace
}  // namespace assets::art
