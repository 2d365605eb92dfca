// The main menu: a sunny summer meadow by the sea, the girl waving hello,
// the game's title over a rainbow, toys on the grass and a bird in the sky.
#include <cmath>
#include <numbers>
#include <tuple>

#include "assets/tools/art/buttons.h"
#include "assets/tools/art/canvas.h"
#include "assets/tools/art/girl.h"
#include "assets/tools/art/lettering.h"
#include "assets/tools/art/materials.h"
#include "assets/tools/art/paint.h"
#include "assets/tools/art/sky.h"
#include "assets/tools/shapes.h"

namespace assets::art {
namespace {

// Paints each picture of the main menu with a function of its own, which takes a Canvas and draws
// from back to front, so the order of the calls is the layering. The table at the end pairs
// picture names with these functions. They share no changing state, only the constant palette
// kSummer. The bird and the toys use one function for several pictures and choose by the canvas
// number.
struct SummerPalette {
    Colour sky = rgb(0x7fd3ff);
    Colour skyLow = rgb(0xa6e3ff);
    Colour sun = rgb(0xffd43b);
    Colour sunRays = rgb(0xffe98a);
    Colour sea = rgb(0x3fb4e6);
    Colour farHill = rgb(0xa3e07a);
    Colour meadow = rgb(0x74cc5a);
    Colour nearMeadow = rgb(0x62bd4c);
    Colour path = rgb(0xf3dc9b);
    Colour trunk = rgb(0xa9744f);
    Colour leaves = rgb(0x4fb35a);
    Colour ink = rgb(0x2f3a5c);
    Colour play = rgb(0x4cc94c);
    Colour more = rgb(0xff5fa2);
    Colour frame = rgb(0xffc233);
};
const SummerPalette kSummer;

// The base is the point on the ground. At height 200 the trunk rises 110 while the crown's box
// reaches from 200 down to 76 above the ground, so they overlap by 34. The crown comes second to
// hide the trunk's top.
void tree(cairo_t* cr, Point base, double height, const char* seed) {
    draw(cr, rod({base.x, base.y}, {base.x, base.y - height * 0.55}, height * 0.07, height * 0.05),
         look(kSummer.trunk, 3));
    foliage(cr, {base.x - height * 0.38, base.y - height, height * 0.76, height * 0.62}, kSummer.leaves, 3, seed);
}

void drawMeadow(const Canvas& c) {
    cairo_t* cr = c.cr;
    fill(cr, rounded({0, 0, c.w, c.h}, 0), kSummer.sky);
    fill(cr, rounded({0, 300, c.w, 100}, 0), kSummer.skyLow);
    smilingSun(cr, {930, 92}, 52, SunLook{kSummer.sun, rgb(0xffb92e), kSummer.sunRays});
    // Only the first entry names std::tuple; the braces after it convert to that type, so its
    // numbers must stay doubles. The height follows from the width: 190 wide gives 91.2 high.
    for (auto [x, y, w] :
         {std::tuple{40.0, 40.0, 190.0}, {610.0, 70.0, 150.0}, {300.0, 18.0, 120.0}, {800.0, 230.0, 160.0}}) {
        fluffyCloud(cr, {x, y, w, w * 0.48}, 4);
    }
    // The sea on the horizon, with a sailing boat.
    water(cr, rounded({-4, 372, c.w + 8, 60}, 0), kSummer.sea, 0, 22);
    // The hull ends at y 396, just above the far hill's crest at (620, 398). That hill is painted
    // later and would cover a boat placed lower.
    draw(cr, polygon({{592, 384}, {640, 384}, {632, 396}, {600, 396}}), look(rgb(0xff7a5c), 2));
    draw(cr, polygon({{616, 382}, {616, 344}, {640, 380}}), look(rgb(0xffffff), 2));
    // Hills, then the meadow and a sandy path winding to the toys.
    draw(cr, smooth({{-40, 430}, {150, 392}, {380, 420}, {620, 398}, {860, 424}, {1070, 396}, {1070, 800}, {-40, 800}}),
         look(kSummer.farHill, 3));
    tree(cr, {980, 430}, 120, "menu.tree.far");
    draw(cr, smooth({{-40, 500}, {200, 462}, {460, 486}, {700, 450}, {900, 470}, {1070, 452}, {1070, 800}, {-40, 800}}),
         look(kSummer.meadow, 3));
    // The path's lower end, at y 780, runs under the near meadow painted next, whose edge lies
    // between about 620 and 680 there.
    fill(cr,
         smooth({{300, 780},
                 {420, 640},
                 {560, 560},
                 {720, 520},
                 {900, 500},
                 {930, 520},
                 {760, 560},
                 {620, 620},
                 {520, 780}}),
         kSummer.path);
    fill(cr, smooth({{-40, 660}, {300, 620}, {520, 680}, {800, 640}, {1070, 660}, {1070, 800}, {-40, 800}}),
         kSummer.nearMeadow);
    grassTufts(cr, 0, c.w, 662, shadeOf(kSummer.nearMeadow), 16, "menu.grass");
    // Trees behind the girl, and flowers in the grass.
    tree(cr, {70, 520}, 230, "menu.tree.left");
    tree(cr, {300, 470}, 150, "menu.tree.middle");
    Scatter s("menu.flowers");
    const Colour petals[] = {rgb(0xff8fb8), rgb(0xffffff), rgb(0xffd43b), rgb(0xb48cff)};
    // At most 26 flowers appear, since a rejected point is not replaced: (700, 650) is dropped,
    // (700, 560) stays. The colour follows i, so skipped flowers use up their turn too.
    for (int i = 0; i < 26; ++i) {
        const Point p{s.between(340, 1010), s.between(520, 760)};
        if (p.x > 580 && p.x < 1000 && p.y > 600) continue;  // the badge and ad frame stand there
        flower(cr, p, s.between(7, 11), petals[i % 4], rgb(0xffb02e), 1.5);
    }
}

void drawWavingGirl(const Canvas& c) {
    Figure figure;
    // Measured up from the feet, the figure leaves 14 units free at the top: h - 10 - (h - 24).
    figure.feet = {c.w / 2 - 10, c.h - 10};
    figure.height = c.h - 24;
    Pose pose;
    pose.leftArm = 10;
    pose.rightArm = 140;
    pose.rightBend = 32;
    Face face;
    face.mouth = Mouth::Grin;
    groundShadow(c.cr, {figure.feet.x, figure.feet.y}, 80, 10, 0.2);
    drawStandingGirl(c.cr, GirlLook{}, figure, pose, face);
}

void drawTitle(const Canvas& c) {
    cairo_t* cr = c.cr;
    // A rainbow behind the words.
    const Colour bands[] = {rgb(0xff6b6b), rgb(0xffa94d), rgb(0xffe066), rgb(0x69db7c), rgb(0x4dabf7)};
    // Cairo's y axis points down, so the arc from pi to 2 pi passes over the top. The radius
    // shrinks by 12 a band, the same as the line width, so the bands touch without gaps: at width
    // 500 the radii are 210, 198, 186, 174 and 162. Change both numbers together.
    for (int i = 0; i < 5; ++i) {
        cairo_new_path(cr);
        cairo_arc(cr, c.w / 2, c.h * 0.98, c.w * 0.42 - i * 12, std::numbers::pi, 2 * std::numbers::pi);
        setColour(cr, withAlpha(bands[i], 0.9));
        cairo_set_line_width(cr, 12);
        cairo_stroke(cr);
    }
    Lettering l;
    l.colours = {rgb(0xff6b6b), rgb(0xffa94d), rgb(0xffd43b), rgb(0x69db7c), rgb(0x4dabf7), rgb(0xb197fc)};
    logoText(cr, c.font, "Holiday", {40, 0, c.w - 80, c.h * 0.56}, l);
    l.colours = {rgb(0xb197fc), rgb(0x4dabf7), rgb(0x69db7c), rgb(0xffd43b), rgb(0xffa94d), rgb(0xff6b6b)};
    // The two words' boxes overlap by a tenth of the height: at height 200 they span 0 to 112 and
    // 92 to 200. The second word is painted over the first, with the colours reversed.
    logoText(cr, c.font, "Activities", {10, c.h * 0.46, c.w - 20, c.h * 0.54}, l);
}

void drawPlayButton(const Canvas& c) { wordButton(c.cr, c.font, {0, 0, c.w, c.h}, kSummer.play, "PLAY", Icon::Play); }

void drawMoreGames(const Canvas& c) {
    wordButton(c.cr, c.font, {0, 0, c.w, c.h}, kSummer.more, "more\ngames", Icon::More);
}

// A bird flying left; frame 1 wings down, frame 2 wings up.
void drawBird(const Canvas& c) { flyingBird(c.cr, {0, 0, c.w, c.h}, c.number() == 2); }

// The four toys on the grass: a beach ball, a bucket and spade, a teddy and a pinwheel.
void drawToy(const Canvas& c) {
    cairo_t* cr = c.cr;
    const Point m{c.w / 2, c.h / 2};
    const double line = 2.5;
    // Numbers 1 to 3 pick the ball, bucket and teddy; any other number gives the pinwheel. The
    // bucket uses fixed coordinates and the others partly follow m, so a new picture size would
    // shift them differently.
    switch (c.number()) {
        case 1: {
            const Path ball = circle(m, 38);
            fill(cr, ball, rgb(0xffffff));
            clipped(cr, ball, [&] {
                const Colour segments[] = {rgb(0xff5c5c), rgb(0xffd43b), rgb(0x4dabf7)};
                for (int i = 0; i < 3; ++i) {
                    cairo_new_path(cr);
                    cairo_move_to(cr, m.x, m.y);
                    // The step of 2.094 is a third of a turn and each wedge spans 1.05 radians,
                    // about 60 degrees, so white wedges of nearly equal size remain between the
                    // colours. The radius of 40 exceeds the ball's 38, leaving the clip to shape
                    // the rim.
                    cairo_arc(cr, m.x, m.y, 40, i * 2.094 - 0.5, i * 2.094 + 0.55);
                    cairo_close_path(cr);
                    setColour(cr, segments[i]);
                    cairo_fill(cr);
                }
            });
            Look l = look(rgb(0xffffff, 0), line);
            l.shade = rgb(0x3b2a6a, 0.18);
            l.ink = inkOf(rgb(0xff5c5c));
            l.gloss = true;
            // The white and the wedges are already painted, so this fill is almost clear to keep
            // them visible under the shade and gloss.
            l.fill = rgb(0xffffff, 0.01);
            draw(cr, ball, l);
            break;
        }
        case 2: {
            // The handle's ends reach y 36, below the bucket's top at 34, so the body drawn next
            // hides them.
            stroke(cr, smooth({{22, 36}, {45, 6}, {68, 36}}, false), rgb(0x555a78), 3);
            draw(cr, polygon({{16, 34}, {74, 34}, {66, 84}, {24, 84}}), look(rgb(0xff7a3d), line));
            fill(cr, rounded({17, 34, 56, 9}, 4), rgb(0xffb36b));
            draw(cr, rod({58, 64}, {86, 10}, 3), look(rgb(0xa9744f), 2));
            draw(cr, ellipse({58, 70}, 9, 12, -28), look(rgb(0x4dabf7), 2));
            break;
        }
        case 3: {
            const Look fur = look(rgb(0xc98b55), line);
            for (int side : {-1, 1}) draw(cr, circle({m.x + side * 20, 16}, 10), fur);
            draw(cr, ellipse({m.x, 66}, 26, 22), fur);
            for (int side : {-1, 1}) draw(cr, circle({m.x + side * 22, 80}, 9), fur);
            // The head comes after the ears and body to cover their joins; its lower edge is at y
            // 56, where the pink oval is centred.
            draw(cr, circle({m.x, 34}, 22), fur);
            draw(cr, ellipse({m.x, 42}, 10, 8), look(rgb(0xf3d2ab), 2));
            fill(cr, ellipse({m.x, 38}, 4, 3), kSummer.ink);
            for (int side : {-1, 1}) fill(cr, circle({m.x + side * 9, 29}, 3), kSummer.ink);
            draw(cr, ellipse({m.x, 56}, 8, 5), look(rgb(0xff5c8d), 1.5));
            break;
        }
        default: {
            draw(cr, rod({m.x, m.y}, {m.x, 88}, 3), look(rgb(0xa9744f), 2));
            const Colour blades[] = {rgb(0xff5c5c), rgb(0xffd43b), rgb(0x4dabf7), rgb(0x69db7c)};
            for (int i = 0; i < 4; ++i) {
                const Path blade = polygon({{m.x, m.y - 2}, {m.x, m.y - 34}, {m.x + 26, m.y - 20}});
                // Every blade turns about the hub, not about m. A blade spans about 55 degrees, so
                // quarter turns leave gaps between them.
                draw(cr, turned(blade, {m.x, m.y - 2}, 90.0 * i), look(blades[i], 2));
            }
            draw(cr, circle({m.x, m.y - 2}, 5), look(rgb(0xffffff), 2));
            break;
        }
    }
}

void drawAdFrame(const Canvas& c) {
    cairo_t* cr = c.cr;
    // The icon ad shows through the hole (95 x 95, 10 points above the centre).
    const Box hole{14.5, 17.5, 95, 95};
    // The group keeps the clearing to the frame's own pixels; without it, the hole would also
    // erase whatever was already on the canvas.
    cairo_push_group(cr);
    buttonBody(cr, rounded({3, 3, c.w - 6, c.h - 6}, 16), kSummer.frame, 2.5);
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    fill(cr, rounded(hole, 8), rgb(0, 1));
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    cairo_pop_group_to_source(cr);
    cairo_paint(cr);
    // The outline straddles the hole's edge, so it must follow the clearing or lose its inner
    // half.
    outline(cr, rounded(hole, 8), inkOf(kSummer.frame), 2);
    drawLabel(cr, c.font, "AD", {30, 116, c.w - 60, 28}, 24, rgb(0xffffff), inkOf(kSummer.frame));
}

const Registration kDrawings[] = {
    {"menu.meadow", drawMeadow},   {"menu.girl", drawWavingGirl},      {"menu.title", drawTitle},
    {"menu.play", drawPlayButton}, {"menu.more_games", drawMoreGames}, {"menu.bird", drawBird},
    {"menu.toy", drawToy},         {"menu.ad_frame", drawAdFrame},
};

}  // namespace
}  // namespace assets::art
