// The dress-up backdrop: a girl's room by day. Striped wallpaper, a window
// with curtains (left, between the category icons and the girl), a standing
// mirror (right, before the wardrobe panel), bunting, a wooden floor, a pouf
// and a round rug where she stands. Flat colours, calm behind the girl so that her
// clothes stand out.
#include <cmath>
#include <numbers>

#include "assets/tools/art/canvas.h"
#include "assets/tools/art/materials.h"
#include "assets/tools/art/paint.h"
#include "assets/tools/illustrations/dressup.h"

namespace assets::art {
namespace {

struct RoomPalette {
    Colour wall = rgb(0xfbdcea);
    Colour wallStripe = rgb(0xf7d0e2);
    Colour wallDot = rgb(0xffffff, 0.55);
    Colour skirting = rgb(0xffffff);
    Colour floor = rgb(0xeec39a);
    Colour rug = rgb(0xc9a7f2);
    Colour rugRim = rgb(0xfff1a8);
    Colour frame = rgb(0xffffff);
    Colour sky = rgb(0x9edcff);
    Colour cloud = rgb(0xffffff);
    Colour tree = rgb(0x7ccf6b);
    Colour curtain = rgb(0xff9cc4);
    Colour curtainStripe = rgb(0xffb6d3);
    Colour tieBack = rgb(0xffd84d);
    Colour mirrorFrame = rgb(0xffc2dc);
    Colour glass = rgb(0xd3f0ff);
    Colour shine = rgb(0xffffff, 0.8);
    Colour flags[4] = {rgb(0xff8fb8), rgb(0xffd84d), rgb(0x8fd6ff), rgb(0xb8e68f)};
    Colour string = rgb(0xc68aa8);
    Colour pouf = rgb(0x8fd6c8);
};
const RoomPalette kRoom;

const Placement kScreen{};

// The wall meets the floor on this line (design y 200).
constexpr double kFloorY = 568;

void wallpaper(cairo_t* cr, double w) {
    fill(cr, rounded({0, 0, w, kFloorY}, 0), kRoom.wall);
    for (double x = 0; x < w; x += 56) fill(cr, rounded({x, 0, 26, kFloorY}, 0), kRoom.wallStripe);
    for (double y = 30, row = 0; y < kFloorY - 20; y += 56, ++row)
        for (double x = 41 + (int(row) % 2) * 28; x < w; x += 56) fill(cr, circle({x, y}, 3), kRoom.wallDot);
}

void window(cairo_t* cr) {
    const Box pane{170, 170, 150, 210};
    const Path arch = join(
        {rounded({pane.x, pane.y + 60, pane.w, pane.h - 60}, 6), ellipse({pane.cx(), pane.y + 70}, pane.w / 2, 70)});
    draw(cr, arch, look(kRoom.frame, 3));
    const Path glass = scaled(arch, {pane.cx(), pane.cy() + 6}, 0.86, 0.88);
    fill(cr, glass, kRoom.sky);
    clipped(cr, glass, [&] {
        foliage(cr, {pane.x - 30, pane.y + 130, 130, 110}, kRoom.tree, 2.5, "dressup.window.tree");
        Look l = look(kRoom.cloud, 2);
        l.shade = rgb(0xe2f2ff);
        l.ink = rgb(0x9fcbe8);
        draw(cr, cloud({pane.x + 60, pane.y + 40, 80, 38}, 3), l);
    });
    stroke(cr, polygon({{pane.cx(), pane.y + 12}, {pane.cx(), pane.y + pane.h - 6}}), kRoom.frame, 7);
    stroke(cr, polygon({{pane.x + 8, pane.y + 120}, {pane.x + pane.w - 8, pane.y + 120}}), kRoom.frame, 7);
    draw(cr, rounded({pane.x - 12, pane.y + pane.h - 4, pane.w + 24, 14}, 5), look(kRoom.frame, 3));
    // Curtains tied back on both sides, hanging from a rail.
    for (int side : {-1, 1}) {
        const double x = side < 0 ? pane.x - 4 : pane.x + pane.w + 4;
        const Path curtain = smooth({{x - 26 * side, 150},
                                     {x + 32 * side, 150},
                                     {x + 10 * side, 260},
                                     {x + 24 * side, 300},
                                     {x + 6 * side, 400},
                                     {x - 26 * side, 406}});
        stripedCloth(cr, curtain, kRoom.curtain, kRoom.curtainStripe, 8, 90, 3);
        draw(cr, ellipse({x + 6 * side, 300}, 18, 7), look(kRoom.tieBack, 2));
    }
    draw(cr, rounded({140, 140, 210, 12}, 6), look(kRoom.mirrorFrame, 3));
}

void bunting(cairo_t* cr) {
    // From the top right corner across to above the girl.
    const Path string = smooth({{450, 18}, {600, 58}, {760, 40}, {900, 64}, {1030, 30}}, false);
    stroke(cr, string, kRoom.string, 2.5);
    for (int i = 0; i < 12; ++i) {
        const double x = 470 + i * 48.0;
        const double y = x < 600 ? 18 + (x - 450) * 0.27 : (x < 760 ? 58 - (x - 600) * 0.11 : 40 + (x - 760) * 0.17);
        const double top = x < 900 ? y : 64 - (x - 900) * 0.26;
        draw(cr, polygon({{x - 15, top}, {x + 15, top}, {x, top + 34}}), look(kRoom.flags[i % 4], 2));
    }
}

void mirror(cairo_t* cr) {
    // A standing mirror on little feet: an oval glass in a rounded frame.
    const Point c{762, 380};
    for (int side : {-1, 1})
        draw(cr, rod({c.x + side * 30, 560}, {c.x + side * 46, 640}, 6, 5), look(kRoom.mirrorFrame, 2.5));
    draw(cr, ellipse(c, 66, 150), look(kRoom.mirrorFrame, 3));
    const Path glass = ellipse(c, 52, 136);
    fill(cr, glass, kRoom.glass);
    clipped(cr, glass, [&] {
        stroke(cr, polygon({{c.x - 40, c.y - 40}, {c.x + 10, c.y - 120}}), kRoom.shine, 12);
        stroke(cr, polygon({{c.x - 20, c.y + 10}, {c.x + 34, c.y - 70}}), kRoom.shine, 6);
    });
    outline(cr, glass, inkOf(kRoom.mirrorFrame), 2);
    Look heartLook = look(rgb(0xff6fa8), 2);
    heartLook.gloss = true;
    draw(cr, heart({c.x - 14, c.y - 172, 28, 24}), heartLook);
}

void floorAndRug(cairo_t* cr, double w, double h) {
    // Reaching past the picture, so that the boards' shade falls outside it.
    wood(cr, rounded({-60, kFloorY, w + 120, h - kFloorY + 60}, 0), kRoom.floor, 0, 34, 0);
    draw(cr, rounded({-4, kFloorY - 10, w + 8, 18}, 0), look(kRoom.skirting, 2.5));
    // The rug under the girl's feet (her soles at design y 22).
    const Point feet{kScreen.x(503), kScreen.y(22)};
    draw(cr, ellipse({feet.x, feet.y - 12}, 250, 46), look(kRoom.rugRim, 3));
    stripedCloth(cr, ellipse({feet.x, feet.y - 12}, 232, 36), kRoom.rug, lighter(kRoom.rug, 0.2), 8, 0, 0);
    // A pouf to sit on, left of the girl.
    draw(cr, join({ellipse({250, 650}, 62, 24), rounded({188, 604, 124, 46}, 20)}), look(kRoom.pouf, 3));
    draw(cr, ellipse({250, 606}, 62, 20), look(lighter(kRoom.pouf, 0.15), 3));
}

void drawRoom(const Canvas& c) {
    cairo_t* cr = c.cr;
    wallpaper(cr, c.w);
    window(cr);
    bunting(cr);
    floorAndRug(cr, c.w, c.h);
    mirror(cr);
}

const Registration kDrawings[] = {{"dressup.room", drawRoom}};

}  // namespace
}  // namespace assets::art
