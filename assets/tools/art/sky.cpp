/*
 * Paints the sun, cloud and bird by stacking the toolkit's shapes from back to front, so the order
 * of the calls decides what covers what. The sun works out its positions as shares of its radius,
 * while the bird uses fixed coordinates under a scaled transform. Both take their base colours
 * from the look passed in; the cloud's are fixed.
 */
#include "assets/tools/art/sky.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace assets::art {
namespace {

constexpr double kPi = std::numbers::pi;

// The sizes the sun and the bird were drawn at; other sizes scale from them.
constexpr double kSunRadius = 52;
constexpr double kBirdW = 90, kBirdH = 60;

}  // namespace

void smilingSun(cairo_t* cr, Point c, double r, const SunLook& sun) {
    // Line widths grow with the sun: a radius of 104 gives k = 2, so the outline is 6 wide and the
    // features 7.
    const double k = r / kSunRadius;
    for (int i = 0; i < 12; ++i) {
        const double a = i * kPi / 6;
        const Point tip{c.x + std::cos(a) * r * 1.55, c.y + std::sin(a) * r * 1.55};
        // The foot of a ray lies at 1.1 r, just clear of the face, and spans 0.16 radians to
        // either side.
        const Point left{c.x + std::cos(a - 0.16) * r * 1.1, c.y + std::sin(a - 0.16) * r * 1.1};
        const Point right{c.x + std::cos(a + 0.16) * r * 1.1, c.y + std::sin(a + 0.16) * r * 1.1};
        fill(cr, polygon({left, tip, right}), sun.rays);
    }
    Look l = look(sun.face, 3 * k);
    l.shade = sun.shade;
    draw(cr, circle(c, r), l);
    for (int side : {-1, 1}) {
        // The middle point is higher than its neighbours, so each eye is an upward arch.
        stroke(cr,
               smooth({{c.x + side * r * 0.42 - r * 0.14, c.y - r * 0.1},
                       {c.x + side * r * 0.42, c.y - r * 0.24},
                       {c.x + side * r * 0.42 + r * 0.14, c.y - r * 0.1}},
                      false),
               sun.features, 3.5 * k);
        fill(cr, ellipse({c.x + side * r * 0.6, c.y + r * 0.2}, r * 0.14, r * 0.09), sun.cheeks);
    }
    cairo_new_path(cr);
    // Y points down here, so 36 to 144 degrees runs along the bottom of the circle and makes a
    // smile.
    cairo_arc(cr, c.x, c.y + r * 0.05, r * 0.4, kPi * 0.2, kPi * 0.8);
    setColour(cr, sun.features);
    cairo_set_line_width(cr, 3.5 * k);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}

void fluffyCloud(cairo_t* cr, Box box, int puffs, double line) {
    Look l = look(rgb(0xffffff), line);
    l.shade = rgb(0xe2f2ff);
    l.ink = rgb(0x9fcbe8);
    draw(cr, cloud(box, puffs), l);
}

void flyingBird(cairo_t* cr, Box box, bool up, const BirdLook& bird) {
    // The smaller ratio keeps the whole bird in the box: 180 by 60 gives a scale of 1, with 45
    // spare on each side.
    const double s = std::min(box.w / kBirdW, box.h / kBirdH);
    cairo_save(cr);
    cairo_translate(cr, box.x + (box.w - kBirdW * s) / 2, box.y + (box.h - kBirdH * s) / 2);
    cairo_scale(cr, s, s);
    const double line = 2.5;
    // The tail goes first so that the body hides its inner end.
    fill(cr, polygon({{66, 30}, {86, 20}, {84, 38}}), shadeOf(bird.body));
    outline(cr, polygon({{66, 30}, {86, 20}, {84, 38}}), inkOf(bird.body), line);
    draw(cr, ellipse({46, 34}, 26, 18), look(bird.body, line));
    draw(cr, ellipse({40, 40}, 14, 9), flatLook(bird.belly, 0));
    draw(cr, polygon({{18, 30}, {6, 34}, {18, 38}}), look(bird.beak, 2));
    fill(cr, circle({28, 28}, 4), bird.eye);
    fill(cr, circle({27, 27}, 1.4), rgb(0xffffff));
    const Path wing =
        up ? smooth({{44, 28}, {52, 4}, {66, 6}, {62, 28}}) : smooth({{44, 34}, {54, 58}, {68, 54}, {62, 34}});
    draw(cr, wing, look(lighter(bird.body, 0.2), line));
    cairo_restore(cr);
}

}  // namespace assets::art
