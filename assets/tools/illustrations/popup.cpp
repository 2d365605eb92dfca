// The video unlock popup (card making and dress-up): a dark veil over the
// screen, a friendly panel showing a video screen and an opening padlock
// with its caption, the watch and close buttons, and the video badge on
// locked thumbnails.
#include "assets/tools/art/buttons.h"
#include "assets/tools/art/canvas.h"
#include "assets/tools/art/lettering.h"
#include "assets/tools/art/materials.h"
#include "assets/tools/art/paint.h"

namespace assets::art {
namespace {

struct PopupPalette {
    Colour veil = rgb(0x1b1030, 0.72);
    Colour panel = rgb(0xfff8ec);
    Colour header = rgb(0xff7eb3);
    Colour screen = rgb(0x4a5a9a);
    Colour screenGlass = rgb(0x6fc3ff);
    Colour play = rgb(0xffffff);
    Colour lock = rgb(0xffc93c);
    Colour shackle = rgb(0xb8c0d8);
    Colour star = rgb(0xffe45c);
    Colour caption = rgb(0x7a3a60);
    Colour watch = rgb(0x43b047);
    Colour close = rgb(0xe8465f);
    Colour badge = rgb(0xe8334a);
};
const PopupPalette kPopup;

void drawVeil(const Canvas& c) { fill(c.cr, rounded({0, 0, c.w, c.h}, 0), kPopup.veil); }

// A video screen with a play button, beside a padlock springing open.
void unlockPicture(cairo_t* cr, Point at) {
    const Box tv{at.x - 150, at.y - 62, 170, 120};
    draw(cr, rounded(tv, 18), look(kPopup.screen, 3.5));
    const Box glass = tv.inset(14);
    draw(cr, rounded(glass, 10), look(kPopup.screenGlass, 2.5));
    clipped(cr, rounded(glass, 10), [&] {
        stroke(cr, polygon({{glass.x + 10, glass.y + 40}, {glass.x + 44, glass.y + 6}}), rgb(0xffffff, 0.5), 10);
    });
    Look play = look(kPopup.play, 3);
    play.ink = inkOf(kPopup.screen);
    draw(
        cr,
        smooth({{glass.cx() - 16, glass.cy() - 24}, {glass.cx() + 26, glass.cy()}, {glass.cx() - 16, glass.cy() + 24}}),
        play);
    for (int side : {-1, 1})
        draw(cr, rounded({tv.cx() + side * 40 - 8, tv.y + tv.h - 4, 16, 14}, 4), look(kPopup.screen, 2.5));
    // The padlock: its shackle lifted and turned, as it opens.
    const Point lock{at.x + 100, at.y + 16};
    const Path shackle = turned(smooth({{lock.x - 26, lock.y - 30},
                                        {lock.x - 22, lock.y - 58},
                                        {lock.x, lock.y - 68},
                                        {lock.x + 22, lock.y - 58},
                                        {lock.x + 26, lock.y - 30}},
                                       false),
                                {lock.x + 26, lock.y - 30}, 30);
    stroke(cr, shackle, inkOf(kPopup.shackle), 16);
    stroke(cr, shackle, kPopup.shackle, 10);
    Look body = look(kPopup.lock, 3.5);
    body.gloss = true;
    draw(cr, rounded({lock.x - 40, lock.y - 34, 80, 68}, 14), body);
    fill(cr, circle({lock.x, lock.y - 6}, 9), inkOf(kPopup.lock));
    fill(cr, rounded({lock.x - 4, lock.y - 4, 8, 22}, 4), inkOf(kPopup.lock));
    for (const auto& p :
         {Point{lock.x + 48, lock.y - 72}, Point{lock.x - 56, lock.y - 70}, Point{lock.x + 60, lock.y - 20}})
        starShape(cr, p, 11, kPopup.star, 2);
}

void drawPanel(const Canvas& c) {
    cairo_t* cr = c.cr;
    const Box panel{10, 14, c.w - 20, c.h - 30};
    groundShadow(cr, {panel.cx(), panel.y + panel.h + 4}, panel.w * 0.46, 10, 0.25);
    const Path card = rounded(panel, 44);
    Look paper = look(kPopup.panel, 4);
    paper.shadeDepth = 0.05;
    draw(cr, card, paper);
    clipped(cr, card, [&] { fill(cr, rounded({0, 0, c.w, 64}, 0), kPopup.header); });
    outline(cr, card, inkOf(kPopup.header), 4);
    for (int i = 0; i < 7; ++i) fill(cr, circle({60 + i * 57.0, 40}, 6), rgb(0xffffff, 0.7));
    unlockPicture(cr, {c.w / 2 + 20, 160});
    // The caption above where the watch button sits over the panel's foot.
    Lettering l;
    l.colours = {kPopup.caption};
    l.ink = rgb(0xffffff);
    l.rim = rgb(0xffffff);
    l.bounce = 0.02;
    l.tilt = 0;
    logoText(cr, c.font, "Watch a video", {40, 238, c.w - 80, 40}, l);
    logoText(cr, c.font, "to unlock!", {70, 278, c.w - 140, 40}, l);
}

void drawWatch(const Canvas& c) { wordButton(c.cr, c.font, {0, 0, c.w, c.h}, kPopup.watch, "watch", Icon::Watch); }

void drawClose(const Canvas& c) { wordButton(c.cr, c.font, {0, 0, c.w, c.h}, kPopup.close, "", Icon::Close, true); }

// The badge on a locked thumbnail: a little red tag with a video camera.
void drawBadge(const Canvas& c) {
    const Box box = Box{0, 0, c.w, c.h}.inset(2);
    buttonBody(c.cr, rounded(box, 9), kPopup.badge, 2);
    drawIcon(c.cr, Icon::Watch, {box.cx(), box.cy()}, box.h * 0.72, kPopup.badge);
}

const Registration kDrawings[] = {
    {"popup.veil", drawVeil},   {"popup.panel", drawPanel}, {"popup.watch", drawWatch},
    {"popup.close", drawClose}, {"popup.badge", drawBadge},
};

}  // namespace
}  // namespace assets::art
