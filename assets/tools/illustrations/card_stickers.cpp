// What the player puts on the card besides paper and photos: ten clip-art
// stickers, ten flower designs for the card's corners and ten greetings.
// The greetings are words by nature (the player chooses what the card
// says); everything else is a picture.
#include <cmath>
#include <numbers>
#include <string_view>
#include <tuple>
#include <vector>

#include "assets/tools/art/lettering.h"
#include "assets/tools/art/materials.h"
#include "assets/tools/illustrations/card.h"

namespace assets::art::cards {
namespace {

// Builds stickers, flower designs and greetings from numbered choices. clipArt, flowers and
// flowerCorner return a Painting that holds the item number and draws when it is run, so a
// sticker's full picture and its thumbnail share one routine. Flowers are layered: a design calls
// cluster for each place on the card, cluster sets out leaves and then blooms, and bloom picks the
// flower by kind. Greetings need a font and the canvas size, so paintGreeting draws them directly.
// Shapes are painted back to front, and reordering the calls changes what hides what.
struct StickerPalette {
    Colour wingA = rgb(0xff8fc7);
    Colour wingB = rgb(0xb197fc);
    Colour body = rgb(0x5a4a7a);
    Colour sun = rgb(0xffd43b);
    Colour sunRays = rgb(0xffa94d);
    Colour heart = rgb(0xff4f7a);
    Colour rainbow[5] = {rgb(0xff6b6b), rgb(0xffa94d), rgb(0xffe066), rgb(0x69db7c), rgb(0x4dabf7)};
    Colour cloud = rgb(0xffffff);
    Colour star = rgb(0xffcf33);
    Colour balloons[3] = {rgb(0xff5c7a), rgb(0x4dabf7), rgb(0x69db7c)};
    Colour cone = rgb(0xe8b06a);
    Colour scoops[3] = {rgb(0xffb3d1), rgb(0xfff3c4), rgb(0x9be3c8)};
    Colour cupcake = rgb(0xff8fc7);
    Colour cupcakeCase = rgb(0x7fc8ff);
    Colour cherry = rgb(0xe8334a);
    Colour ladybug = rgb(0xf03e3e);
    Colour present = rgb(0x5cc98a);
    Colour ribbon = rgb(0xffd43b);
    Colour ink = rgb(0x3b2a3a);
    Colour leaf = rgb(0x5fc46a);
    Colour leafDark = rgb(0x47a852);
};
const StickerPalette kStickers;

constexpr double kLine = 3;

// The features are placed as fractions of s around c, so one face fits stickers of different
// sizes. The mouth's line has a floor of 1.5: at s 30 it is 2.1 wide, and below about 21 the floor
// takes over.
void face(cairo_t* cr, Point c, double s) {
    for (int side : {-1, 1}) fill(cr, circle({c.x + side * s * 0.3, c.y - s * 0.08}, s * 0.09), kStickers.ink);
    stroke(cr,
           smooth({{c.x - s * 0.22, c.y + s * 0.16}, {c.x, c.y + s * 0.3}, {c.x + s * 0.22, c.y + s * 0.16}}, false),
           kStickers.ink, std::max(1.5, s * 0.07));
}

// ------------------------------------------------------------------ clip art, drawn around (0, 0)

void butterfly(cairo_t* cr) {
    for (int side : {-1, 1}) {
        // The factor is written 24.0 because side is an int, and a Point's braces do not accept a
        // computed int where a double is wanted.
        draw(cr, ellipse({side * 24.0, -14}, 24, 20, side * 25.0), look(kStickers.wingA, kLine));
        draw(cr, ellipse({side * 18.0, 20}, 16, 14, side * -20.0), look(kStickers.wingB, kLine));
        fill(cr, circle({side * 26.0, -16}, 7), rgb(0xffffff, 0.7));
        stroke(cr, smooth({{side * 3.0, -30}, {side * 10.0, -44}, {side * 16.0, -46}}, false), kStickers.body, 2.5);
    }
    // Drawn after both sides so that the body covers the inner edges of the wings.
    draw(cr, rod({0, -28}, {0, 32}, 6), look(kStickers.body, kLine));
}

void sunSticker(cairo_t* cr) {
    for (int i = 0; i < 10; ++i) {
        const double a = i * std::numbers::pi / 5;
        // A ray's base corners lie on the disc's own radius of 32, so the straight base falls just
        // inside the disc, which is drawn afterwards and hides it.
        draw(cr,
             polygon({{std::cos(a - 0.2) * 32, std::sin(a - 0.2) * 32},
                      {std::cos(a) * 48, std::sin(a) * 48},
                      {std::cos(a + 0.2) * 32, std::sin(a + 0.2) * 32}}),
             look(kStickers.sunRays, 2));
    }
    draw(cr, circle({0, 0}, 32), look(kStickers.sun, kLine));
    face(cr, {0, 2}, 30);
    for (int side : {-1, 1}) fill(cr, ellipse({side * 18.0, 8}, 5, 3), rgb(0xff8f6b, 0.6));
}

void heartSticker(cairo_t* cr) {
    Look l = look(kStickers.heart, kLine);
    l.gloss = true;
    draw(cr, heart({-44, -38, 88, 80}), l);
}

void rainbowSticker(cairo_t* cr) {
    for (int i = 0; i < 5; ++i) {
        cairo_new_path(cr);
        // The radii go down by 7.5, the same as the coloured line's width, so the bands touch: 44,
        // 36.5, 29, 21.5 and 14. With y pointing down, the angles from pi to 2 pi give the upper
        // half of the circle.
        cairo_arc(cr, 0, 16, 44 - i * 7.5, std::numbers::pi, 2 * std::numbers::pi);
        setColour(cr, inkOf(kStickers.rainbow[0]));
        cairo_set_line_width(cr, 9.5);
        // Only the outermost band gets an ink line. It is stroked 9.5 wide and the path is kept,
        // so the 7.5 wide colour goes over it and leaves 1 showing on each edge; the next band
        // then covers the inner one.
        if (i == 0) cairo_stroke_preserve(cr);
        setColour(cr, kStickers.rainbow[i]);
        cairo_set_line_width(cr, 7.5);
        cairo_stroke(cr);
    }
    for (int side : {-1, 1}) {
        Look l = look(kStickers.cloud, 2.5);
        l.ink = rgb(0x9fcbe8);
        // The clouds come after the arcs so that they sit over the rainbow's feet at y 16.
        draw(cr, cloud({side * 34.0 - 19, 6, 38, 22}, 3), l);
    }
}

void starSticker(cairo_t* cr) {
    starShape(cr, {0, 2}, 48, kStickers.star, kLine);
    face(cr, {0, 6}, 22);
}

void balloons(cairo_t* cr) {
    const Point tops[] = {{-20, -20}, {18, -26}, {0, 2}};
    // The strings have a loop of their own ahead of the balloons. They start 20 below a balloon's
    // centre, inside its radius of 21, so that each balloon hides its string's upper end. All
    // three meet at (0, 46).
    for (int i = 0; i < 3; ++i)
        stroke(cr, smooth({{tops[i].x, tops[i].y + 20}, {tops[i].x * 0.5 + 3, 30}, {0, 46}}, false), kStickers.ink,
               1.6);
    for (int i = 0; i < 3; ++i) {
        Look l = look(kStickers.balloons[i], kLine);
        l.gloss = true;
        draw(cr, ellipse(tops[i], 17, 21), l);
        draw(cr,
             polygon({{tops[i].x - 4, tops[i].y + 24}, {tops[i].x + 4, tops[i].y + 24}, {tops[i].x, tops[i].y + 19}}),
             look(kStickers.balloons[i], 1.5));
    }
}

void iceCream(cairo_t* cr) {
    cairo_save(cr);
    // The drawing runs from the stalk at y -59 to the cone's tip at 50. Moving it down by 4 brings
    // it close to centred on (0, 0), where the sticker is placed.
    cairo_translate(cr, 0, 4);
    const Path cone = polygon({{-22, 4}, {22, 4}, {0, 50}});
    draw(cr, cone, look(kStickers.cone, kLine));
    // The crossed lines run well past the cone's sides, and the clip trims them to the waffle
    // pattern.
    clipped(cr, cone, [&] {
        for (int i = -3; i <= 3; ++i) {
            stroke(cr, polygon({{i * 12.0 - 20, 0}, {i * 12.0 + 20, 50}}), darker(kStickers.cone, 0.18), 1.6);
            stroke(cr, polygon({{i * 12.0 + 20, 0}, {i * 12.0 - 20, 50}}), darker(kStickers.cone, 0.18), 1.6);
        }
    });
    const Point scoops[] = {{-12, -6}, {12, -6}, {0, -28}};
    // The two lower scoops come first and the top one rests over them. Their bottoms reach y 12,
    // below the cone's rim at 4, so they hide the rim's middle.
    for (int i = 0; i < 3; ++i) draw(cr, circle(scoops[i], 18), look(kStickers.scoops[i], kLine));
    Look c = look(kStickers.cherry, 2);
    c.gloss = true;
    draw(cr, circle({2, -48}, 7), c);
    stroke(cr, smooth({{2, -54}, {6, -58}, {11, -59}}, false), kStickers.leafDark, 2);
    cairo_restore(cr);
}

void cupcake(cairo_t* cr) {
    const Path paperCase = polygon({{-30, 8}, {30, 8}, {22, 46}, {-22, 46}});
    draw(cr, paperCase, look(kStickers.cupcakeCase, kLine));
    clipped(cr, paperCase, [&] {
        for (int i = -3; i <= 3; ++i)
            stroke(cr, polygon({{i * 9.0, 8}, {i * 7.0, 46}}), darker(kStickers.cupcakeCase, 0.15), 2);
    });
    draw(cr, cloud({-36, -30, 72, 42}, 4), look(kStickers.cupcake, kLine));
    Scatter s("card.cupcake");
    for (int i = 0; i < 8; ++i)
        fill(cr, rounded({s.between(-24, 20), s.between(-14, 4), 6, 2.5}, 1.2), kStickers.rainbow[i % 5]);
    Look c = look(kStickers.cherry, 2);
    c.gloss = true;
    draw(cr, circle({0, -34}, 8), c);
}

void ladybug(cairo_t* cr) {
    draw(cr, circle({0, -30}, 14), look(kStickers.ink, 2));
    for (int side : {-1, 1}) {
        stroke(cr, smooth({{side * 5.0, -40}, {side * 10.0, -52}, {side * 16.0, -54}}, false), kStickers.ink, 2);
        fill(cr, circle({side * 5.0, -32}, 3), rgb(0xffffff));
    }
    const Path shell = ellipse({0, 6}, 36, 38);
    draw(cr, shell, look(kStickers.ladybug, kLine));
    stroke(cr, polygon({{0, -30}, {0, 44}}), kStickers.ink, 2.5);
    for (const Point p : {Point{-16, -8}, Point{16, -8}, Point{-20, 18}, Point{20, 18}, Point{-8, 32}, Point{8, 32}})
        fill(cr, circle(p, 6), kStickers.ink);
}

void present(cairo_t* cr) {
    draw(cr, rounded({-36, -6, 72, 52}, 5), look(kStickers.present, kLine));
    draw(cr, rounded({-40, -22, 80, 18}, 4), look(lighter(kStickers.present, 0.1), kLine));
    // The ribbon runs from the lid's top at -22 to the box's bottom at 46, so it has to be drawn
    // after both. The bow then covers its upper end, and the knot covers the loops' inner ends.
    fill(cr, rounded({-7, -22, 14, 68}, 0), kStickers.ribbon);
    stroke(cr, rounded({-7, -22, 14, 68}, 0), inkOf(kStickers.ribbon), 1.5);
    for (int side : {-1, 1}) draw(cr, ellipse({side * 14.0, -32}, 15, 9, side * -30.0), look(kStickers.ribbon, 2.5));
    draw(cr, circle({0, -28}, 7), look(kStickers.ribbon, 2.5));
}

// ------------------------------------------------------------------ flowers

void leafPair(cairo_t* cr, Point p, double r, double turn) {
    // The leaves point 40 degrees to either side of turn. Each centre is 1.1 r away with a half
    // length of 0.75 r, so a leaf spans 0.35 r to 1.85 r and shows beyond a bloom set on p. The
    // ellipse takes its angle in degrees, while cos and sin need radians.
    for (int side : {-1, 1})
        draw(cr,
             ellipse({p.x + std::cos((turn + side * 40) * std::numbers::pi / 180) * r * 1.1,
                      p.y + std::sin((turn + side * 40) * std::numbers::pi / 180) * r * 1.1},
                     r * 0.75, r * 0.34, turn + side * 40),
             look(kStickers.leaf, 2));
}

// p is the flower's centre and r roughly its radius; the line widths are fixed and do not shrink
// with r. Kinds 1 to 9 have their own drawing.
void bloom(cairo_t* cr, int kind, Point p, double r) {
    switch (kind) {
        case 1: {  // rose
            draw(cr, circle(p, r), look(rgb(0xff6f9c), 2));
            // Each arc is narrower and lower than the one before, so together they read as petals
            // folded inside one another.
            for (int i = 0; i < 3; ++i)
                stroke(cr,
                       smooth({{p.x - r * (0.7 - i * 0.2), p.y + r * 0.1},
                               {p.x, p.y - r * (0.6 - i * 0.18)},
                               {p.x + r * (0.6 - i * 0.2), p.y + r * 0.2}},
                              false),
                       darker(rgb(0xff6f9c), 0.25), 2);
            return;
        }
        case 2:  // daisy
            flower(cr, p, r, rgb(0xffffff), rgb(0xffc93c), 2);
            return;
        case 3: {  // tulip
            draw(cr,
                 smooth({{p.x - r * 0.7, p.y - r * 0.6},
                         {p.x - r * 0.3, p.y - r * 0.3},
                         {p.x, p.y - r * 0.8},
                         {p.x + r * 0.3, p.y - r * 0.3},
                         {p.x + r * 0.7, p.y - r * 0.6},
                         {p.x + r * 0.6, p.y + r * 0.4},
                         {p.x, p.y + r * 0.75},
                         {p.x - r * 0.6, p.y + r * 0.4}}),
                 look(rgb(0xff5252), 2));
            return;
        }
        case 4: {  // sunflower
            std::vector<Path> petals;
            for (int i = 0; i < 12; ++i)
                petals.push_back(turned(ellipse({p.x, p.y - r * 0.68}, r * 0.2, r * 0.38), p, i * 30.0));
            // The petals are joined and drawn in one call, so that they count as a single shape
            // and not as twelve laid over each other.
            draw(cr, join(petals), look(rgb(0xffd43b), 2));
            draw(cr, circle(p, r * 0.42), look(rgb(0x8a5a3c), 2));
            return;
        }
        case 5: {  // cherry blossom
            std::vector<Path> petals;
            for (int i = 0; i < 5; ++i)
                petals.push_back(turned(heart({p.x - r * 0.32, p.y - r * 1.0, r * 0.64, r * 0.62}), p, 180 + i * 72.0));
            draw(cr, join(petals), look(rgb(0xffc2dc), 2));
            fill(cr, circle(p, r * 0.2), rgb(0xff6f9c));
            return;
        }
        case 6: {  // lavender sprig
            stroke(cr, polygon({{p.x, p.y + r}, {p.x, p.y - r}}), kStickers.leafDark, 2.5);
            for (int i = 0; i < 5; ++i)
                for (int side : {-1, 1})
                    draw(cr, ellipse({p.x + side * r * 0.16, p.y - r * 0.9 + i * r * 0.32}, r * 0.16, r * 0.12),
                         look(rgb(0xa77bf2), 1.4));
            return;
        }
        case 7:  // forget-me-not
            flower(cr, p, r, rgb(0x6fb8ff), rgb(0xfff1a8), 2);
            return;
        case 8: {  // poppy
            std::vector<Path> petals;
            for (int i = 0; i < 4; ++i)
                petals.push_back(
                    circle({p.x + std::cos(i * 1.5708) * r * 0.45, p.y + std::sin(i * 1.5708) * r * 0.45}, r * 0.58));
            draw(cr, join(petals), look(rgb(0xff5a3c), 2));
            fill(cr, circle(p, r * 0.24), kStickers.ink);
            return;
        }
        case 9:  // violet
            flower(cr, p, r, rgb(0x9a6ce0), rgb(0xffe45c), 2);
            return;
        default:
            // An unknown kind is turned into one of 1 to 9 by its position, so the same place
            // gives the same flower. Adding 9 before the second remainder keeps the result from
            // going negative: p (-2, 0) gives -14, then -5, then 4, and so kind 5. The call goes
            // one level deep, since those kinds all have a case.
            bloom(cr, 1 + (int(p.x * 7 + p.y * 3) % 9 + 9) % 9, p, r);
            return;
    }
}

// One cluster of flowers and leaves around a point, leaning by `turn`.
void cluster(cairo_t* cr, int kind, Point at, double size, double turn, int seed) {
    const double a = turn * std::numbers::pi / 180;
    // A pair of unit vectors turned with the cluster. The spots are given in these directions, so
    // one layout serves each corner and edge.
    const Point along{std::cos(a), std::sin(a)};
    const Point across{-along.y, along.x};
    // Each row is a distance along, a distance across and a size factor. With turn 45 and size 40
    // around (0, 0), the second row lands at about (17, 37) and its bloom has a radius of 40 * 0.5
    // * 0.72 = 14.4.
    const double spots[][3] = {{0, 0, 1.0}, {0.95, 0.35, 0.72}, {-0.35, 0.95, 0.72}, {0.55, -0.55, 0.55}};
    for (int i = 0; i < 4; ++i) {
        const Point p{at.x + (along.x * spots[i][0] + across.x * spots[i][1]) * size,
                      at.y + (along.y * spots[i][0] + across.y * spots[i][1]) * size};
        // The leaves are finished for all four spots before the first bloom, so no leaf lies over
        // a flower. The added i * 50 keeps the pairs from pointing the same way.
        leafPair(cr, p, size * 0.42 * spots[i][2], turn + 90 + i * 50);
    }
    // Counted down so that the largest bloom, at spot 0, is painted last and lies on top.
    for (int i = 3; i >= 0; --i) {
        const Point p{at.x + (along.x * spots[i][0] + across.x * spots[i][1]) * size,
                      at.y + (along.y * spots[i][0] + across.y * spots[i][1]) * size};
        // Design 10 is the mixed one. Steps of 2 give four different kinds in a cluster: seed 0
        // gives 1, 3, 5 and 7, and seed 3 gives 4, 6, 8 and 1. The seed must not be negative, and
        // the other designs ignore it.
        const int k = kind == 10 ? 1 + (seed + i * 2) % 9 : kind;
        bloom(cr, k, p, size * 0.5 * spots[i][2]);
    }
}

// ------------------------------------------------------------------ greetings

struct Greeting {
    // These are views and own no text. The greetings fill them from string literals, which live as
    // long as the program; text built at run time would need storage that outlasts the Greeting.
    std::vector<std::string_view> lines;
    std::vector<Colour> colours;
    Colour ink;
};

Greeting greeting(int item) {
    const std::vector<Colour> rainbow = {rgb(0xff6b6b), rgb(0xffa94d), rgb(0xffd43b),
                                         rgb(0x69db7c), rgb(0x4dabf7), rgb(0xb197fc)};
    switch (item) {
        case 2:
            return {{"Hello", "Summer!"}, {rgb(0xff8a3d), rgb(0xffc233)}, rgb(0x8a3a10)};
        case 3:
            return {{"Thank", "You!"}, {rgb(0xff5c8d), rgb(0xff8fc7)}, rgb(0x7a1e44)};
        case 4:
            return {{"Love", "You!"}, {rgb(0xf03e5a)}, rgb(0x6a1020)};
        case 5:
            return {{"Best", "Friends"}, {rgb(0x9a6ce0), rgb(0x4dabf7)}, rgb(0x2e2466)};
        case 6:
            return {{"Have", "Fun!"}, {rgb(0x3fc46a), rgb(0xffd43b), rgb(0xff6b6b)}, rgb(0x1e4a2a)};
        case 7:
            return {{"Big", "Hugs!"}, {rgb(0xff8fc7), rgb(0xb197fc)}, rgb(0x5a2460)};
        case 8:
            return {{"Miss", "You!"}, {rgb(0x4dabf7), rgb(0x74c0fc)}, rgb(0x123a66)};
        case 9:
            return {{"Yay!"}, rainbow, rgb(0x3b2160)};
        case 10:
            return {{"Sunny", "Days"}, {rgb(0xffb300), rgb(0xff8a3d)}, rgb(0x7a3a00)};
        // Item 1 is handled here together with numbers that have no case.
        default:
            return {{"Happy", "Holidays!"}, rainbow, rgb(0x3b2160)};
    }
}

// Little pictures round a greeting, by item.
void greetingTrim(cairo_t* cr, int item, double w, double h) {
    // Positions are fractions of the picture, while the sizes of hearts, stars and the sun are
    // fixed. Items 1, 5, 6 and 9 fall through to the stars.
    switch (item) {
        case 3:
        case 4:
        case 7:
            for (const auto& [x, y, s] :
                 {std::tuple{0.16, 0.12, 22.0}, {0.84, 0.18, 18.0}, {0.2, 0.88, 16.0}, {0.82, 0.86, 24.0}})
                fill(cr, heart({w * x - s / 2, h * y - s / 2, s, s * 0.9}), rgb(0xff6fa8, 0.9));
            return;
        case 2:
        case 10:
            fill(cr, circle({w * 0.82, h * 0.12}, 20), rgb(0xffd43b));
            for (int i = 0; i < 8; ++i) {
                const double a = i * std::numbers::pi / 4;
                // The rays run from 25 to 33 around a disc of radius 20, which leaves a gap of 5
                // before they start.
                stroke(cr,
                       polygon({{w * 0.82 + std::cos(a) * 25, h * 0.12 + std::sin(a) * 25},
                                {w * 0.82 + std::cos(a) * 33, h * 0.12 + std::sin(a) * 33}}),
                       rgb(0xffa94d), 3.5);
            }
            return;
        case 8:
            fill(cr, cloud({w * 0.05, h * 0.02, w * 0.5, h * 0.16}, 3), rgb(0xdfefff));
            return;
        default:
            for (const auto& [x, y, s] :
                 {std::tuple{0.14, 0.12, 14.0}, {0.86, 0.14, 11.0}, {0.12, 0.88, 10.0}, {0.88, 0.86, 14.0}})
                starShape(cr, {w * x, h * y}, s, rgb(0xffd43b), 1.5);
            return;
    }
}

void paintGreeting(cairo_t* cr, const LabelFont& font, int item, double w, double h) {
    // Painted first so that the letters lie over any trim they meet.
    greetingTrim(cr, item, w, h);
    const Greeting g = greeting(item);
    Lettering l;
    l.colours = g.colours;
    l.ink = g.ink;
    const double top = h * 0.2, height = h * 0.6;
    // The lines share the middle 60 percent of the height equally. In a picture 200 high, two
    // lines get 60 each from y 40, while the single "Yay!" gets 120. Each greeting has at least
    // one line, which the division relies on.
    const double row = height / double(g.lines.size());
    for (std::size_t i = 0; i < g.lines.size(); ++i)
        logoText(cr, font, g.lines[i], {6, top + row * double(i), w - 12, row}, l);
}

}  // namespace

Painting clipArt(int item) {
    // The item is captured by value because the Painting can run after this call has returned.
    // Item 10 and unknown numbers give the present.
    return [item](cairo_t* cr) {
        switch (item) {
            case 1:
                return butterfly(cr);
            case 2:
                return sunSticker(cr);
            case 3:
                return heartSticker(cr);
            case 4:
                return rainbowSticker(cr);
            case 5:
                return starSticker(cr);
            case 6:
                return balloons(cr);
            case 7:
                return iceCream(cr);
            case 8:
                return cupcake(cr);
            case 9:
                return ladybug(cr);
            default:
                return present(cr);
        }
    };
}

Painting flowerCorner(int item) {
    // The size, turn and seed match the first cluster in flowers, so the thumbnail shows the
    // card's top left corner. Keep the two calls alike.
    return [item](cairo_t* cr) { cluster(cr, item, {0, 0}, 40, 45, 0); };
}

Painting flowers(int item) {
    return [item](cairo_t* cr) {
        // Around the card's edges, clear of the greeting, the frame and the
        // caption: big clusters in the top left and bottom right corners.
        cluster(cr, item, {62, 60}, 40, 45, 0);
        // The turns aim each cluster into the card, with y pointing down: 225 leads up and left
        // from this corner, -45 up and right, -90 straight up from the bottom edge and 90 straight
        // down from the top. The differing seeds give design 10 another mix in each place.
        cluster(cr, item, {480, 402}, 40, 225, 3);
        cluster(cr, item, {54, 410}, 28, -45, 5);
        cluster(cr, item, {250, 428}, 22, -90, 7);
        cluster(cr, item, {250, 36}, 22, 90, 2);
    };
}

namespace {

void drawClipArt(const Canvas& c) {
    cairo_save(c.cr);
    // Stickers are drawn around (0, 0), so the origin moves to the middle of the picture. The save
    // and restore keep that move from reaching later drawing.
    cairo_translate(c.cr, c.w / 2, c.h / 2);
    clipArt(c.number())(c.cr);
    cairo_restore(c.cr);
}

void drawClipArtThumbnail(const Canvas& c) { paintFitted(c.cr, Box{0, 0, c.w, c.h}.inset(5), clipArt(c.number()), 1); }

void drawFlowers(const Canvas& c) {
    cairo_save(c.cr);
    // The flowers use card coordinates, but this picture has its own place and size on the card.
    // The mapping has to be set before the Painting runs, and the restore takes it away again.
    drawInPlaceOf(c.cr, kOpenCard, {card_layout::kCardFlowersAt.x, card_layout::kCardFlowersAt.y, c.w, c.h});
    flowers(c.number())(c.cr);
    cairo_restore(c.cr);
}

void drawFlowersThumbnail(const Canvas& c) {
    paintFitted(c.cr, Box{0, 0, c.w, c.h}.inset(4), flowerCorner(c.number()), 1.5);
}

void drawGreeting(const Canvas& c) { paintGreeting(c.cr, c.font, c.number(), c.w, c.h); }

// The one thumbnail the game shows for all ten greetings: a speech bubble
// saying hello.
void drawGreetingThumbnail(const Canvas& c) {
    cairo_t* cr = c.cr;
    // The tail's upper corners, at h - 30 and h - 28, lie inside the bubble, whose lower edge is
    // at h - 24, so the two parts join without a gap.
    const Path bubble =
        join({rounded({6, 10, c.w - 12, c.h - 34}, 20), polygon({{24, c.h - 30}, {20, c.h - 8}, {46, c.h - 28}})});
    draw(cr, bubble, look(rgb(0xffffff), 3));
    Lettering l;
    l.colours = {rgb(0xff6b6b), rgb(0xffa94d), rgb(0x4dabf7)};
    // The text's box ends at h - 30, above the bubble's lower edge, which keeps the letters clear
    // of the tail.
    logoText(cr, c.font, "Hi!", {12, 14, c.w - 24, c.h - 44}, l);
}

const Registration kDrawings[] = {
    {"card.clipart", drawClipArt},   {"card.clipart_thumb", drawClipArtThumbnail},
    {"card.flowers", drawFlowers},   {"card.flowers_thumb", drawFlowersThumbnail},
    {"card.greeting", drawGreeting}, {"card.greeting_thumb", drawGreetingThumbnail},
};

}  // namespace

}  // namespace assets::art::cards
