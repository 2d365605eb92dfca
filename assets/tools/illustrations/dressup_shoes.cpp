// The ten pairs of shoes, each drawn on the girl's feet in girl space, seen
// from the front: the soles on her soles' line, the uppers over her socks
// (sandals and slippers show her bare feet and ankles instead).
#include <cmath>
#include <numbers>

#include "assets/tools/art/materials.h"
#include "assets/tools/illustrations/dressup.h"

namespace assets::art::dressing {
namespace {

// Draws one of ten pairs of shoes as flat shapes on the girl's two feet. shoes() at the end takes
// an item number and returns a Painting; when that runs, feet() turns the girl's figure into two
// Foot records and the chosen painter is called once for each. The painters measure upwards from
// the sole line and sideways from the toe centre, mostly in multiples of the leg's half-width, and
// share the outlines upper() and boot(). They paint back to front, so the order of the draw calls
// decides what covers what.
struct ShoePalette {
    Colour red = rgb(0xe8334a);
    Colour button = rgb(0xffd84d);
    Colour pink = rgb(0xff8fc7);
    Colour white = rgb(0xffffff);
    Colour sole = rgb(0xf1ecf7);
    Colour yellow = rgb(0xffd23d);
    Colour blue = rgb(0x4d9dff);
    Colour lilac = rgb(0xc7a3ff);
    Colour ribbon = rgb(0xa77bf2);
    Colour teal = rgb(0x2ec4b6);
    // One colour per lamp: lightUpTrainers() reads lights[i + 1] for i from -1 to 1, so it needs
    // exactly these three.
    Colour lights[3] = {rgb(0xff5c8d), rgb(0xffe45c), rgb(0x5cd1ff)};
    Colour brown = rgb(0xb9794a);
    Colour frog = rgb(0x6fd65a);
    Colour frogEye = rgb(0xffffff);
    Colour gold = rgb(0xffc93c);
    Colour bunny = rgb(0xffc2de);
    Colour bunnyInner = rgb(0xff8fb8);
    Colour ink = rgb(0x3b2a3a);
};
const ShoePalette kShoes;

// One foot: its ankle, which side it is on and where the sole rests.
struct Foot {
    Point ankle;
    int side;  // -1 the picture's left
    // The y of the ground line. y grows downwards, so a height on the shoe is written as the sole
    // minus something.
    double sole;
    double legR;  // the leg's half-width at the ankle
    // The outline width for cloth; small parts take a fraction of it, such as 0.8, to look finer.
    double line;
    bool bare;  // her feet show in open shoes
    // The toes point a little outwards: with the ankle at x 100 the toe centre is 95 on the
    // picture's left and 105 on its right.
    double toeX() const { return ankle.x + side * 5; }
};

// Builds the left foot, then the right, from the girl's figure at each call, so the shoes follow
// any change to her legs. Both feet rest on the same sole line.
std::vector<Foot> feet(bool bare) {
    const Figure f = girlFigure();
    std::vector<Foot> both;
    for (int side : {-1, 1})
        both.push_back({legOf(f, side, 0).end, side, f.feet.y, f.legHalf() * 0.95, clothLine(), bare});
    return both;
}

// A shoe's upper seen from the front: from its collar at `top` down to a
// round toe at the sole, `half` wide at the toe.
Path upper(const Foot& ft, double top, double half) {
    // The outline is widest 10 above the sole and dips 1 below it in the middle, which rounds the
    // toe. With a leg half-width of 10 and `half` 12, the collar is 19 wide and the toe 24.
    const double x = ft.toeX(), s = ft.sole;
    return smooth({{x - ft.legR * 0.95, top},
                   {x + ft.legR * 0.95, top},
                   {x + half, s - 10},
                   {x + half * 0.8, s - 1},
                   {x, s + 1},
                   {x - half * 0.8, s - 1},
                   {x - half, s - 10}});
}

// A boot: a shaft from `top` down to the foot.
Path boot(const Foot& ft, double top, double half) {
    // The extra points 22 above the sole keep the shaft nearly straight, from 1.05 down to 1.02
    // leg half-widths, before it flares into the toe. `top` has to lie well above them, or the
    // outline would fold; the callers pass 44 to 62 above the sole.
    const double x = ft.toeX(), s = ft.sole;
    return smooth({{x - ft.legR * 1.05, top},
                   {x + ft.legR * 1.05, top},
                   {x + ft.legR * 1.02, s - 22},
                   {x + half, s - 10},
                   {x + half * 0.8, s - 1},
                   {x, s + 1},
                   {x - half * 0.8, s - 1},
                   {x - half, s - 10},
                   {x - ft.legR * 1.02, s - 22}});
}

// A `thick` of 7 gives a band from 5 above the sole line to 4 below it. The corner radius is half
// of that height of 9, so the ends come out fully round.
void soleUnder(cairo_t* cr, const Foot& ft, double half, double thick, Colour colour) {
    draw(cr, rounded({ft.toeX() - half, ft.sole - thick + 2, half * 2, thick + 2}, thick / 2 + 1),
         look(colour, ft.line * 0.8));
}

// The ankle and foot bare, painted over the sock, for open shoes.
void bareFoot(cairo_t* cr, const Foot& ft) {
    // Shoes that are not shown as worn have no foot in them, so sandals and ballet slippers stay
    // empty.
    if (!ft.bare) return;
    const Figure f = girlFigure();
    const GirlLook gl = girlLook();
    const Look skin = skinLook(gl, ft.line);
    const double topY = ft.ankle.y - f.headR() * 0.36;
    // The leg is asked for from 60 above this box, so that the box and not the leg's own end gives
    // the skin its straight upper edge.
    clipped(cr, rounded({ft.ankle.x - 60, topY, 120, 80}, 0), [&] {
        const Limb leg = legOf(f, ft.side, topY - 60);
        draw(cr, rod(leg.root, leg.end, ft.legR * 1.05, f.legHalf() * 0.8 * 1.18), skin);
    });
    // Painted after the leg to cover its lower end, and before the toes, which lie on top.
    draw(cr, ellipse({ft.toeX(), ft.sole - 9}, ft.legR * 1.15, 11), skin);
    // The five toes form a shallow arch: the lift (2 - |i|) * 1.2 is 0 for the outermost two and
    // 2.4 for the middle one.
    for (int i = -2; i <= 2; ++i)
        draw(cr, circle({ft.toeX() + i * ft.legR * 0.36, ft.sole - 4 - (2 - std::abs(i)) * 1.2}, 4.2),
             skinLook(gl, 1.2));
}

void maryJanes(cairo_t* cr, const Foot& ft) {
    draw(cr, upper(ft, ft.sole - 22, ft.legR * 1.2), look(kShoes.red, ft.line));
    const double x = ft.toeX();
    draw(cr, rounded({x - ft.legR * 1.0, ft.sole - 30, ft.legR * 2.0, 7}, 3.5), look(kShoes.red, ft.line * 0.8));
    Look button = look(kShoes.button, 1.2);
    button.gloss = true;
    // 26.5 is the middle of the strap, which spans 30 to 23 above the sole. Multiplying by the
    // side puts the button on the outer side of either foot.
    draw(cr, circle({x + ft.side * ft.legR * 0.7, ft.sole - 26.5}, 4), button);
    Look gloss = flatLook(rgb(0xffffff, 0.55), 0);
    draw(cr, ellipse({x - ft.legR * 0.45, ft.sole - 12}, 6, 3, -20), gloss);
}

void sneakers(cairo_t* cr, const Foot& ft) {
    const double x = ft.toeX();
    const Path up = upper(ft, ft.sole - 34, ft.legR * 1.22);
    draw(cr, up, look(kShoes.pink, ft.line));
    clipped(cr, up, [&] { fill(cr, ellipse({x, ft.sole - 2}, ft.legR * 1.0, 12), kShoes.white); });
    // The white toe cap has covered the inner half of the upper's line, so the line is drawn once
    // more.
    outline(cr, up, inkOf(kShoes.pink), ft.line);
    // Three crossed laces, starting 31, 25 and 19 above the sole. A cross is 4 high, which leaves
    // 2 to the next.
    for (int i = 0; i < 3; ++i) {
        const double y = ft.sole - 31 + i * 6;
        stroke(cr, polygon({{x - 8, y}, {x + 8, y + 4}}), kShoes.white, 2.6);
        stroke(cr, polygon({{x + 8, y}, {x - 8, y + 4}}), kShoes.white, 2.6);
    }
    // Last, so that the sole covers the round bottom of the upper; at 1.24 against 1.22 it also
    // sticks out slightly.
    soleUnder(cr, ft, ft.legR * 1.24, 7, kShoes.white);
}

void rainBoots(cairo_t* cr, const Foot& ft) {
    const Path b = boot(ft, ft.sole - 58, ft.legR * 1.2);
    Look l = look(kShoes.yellow, ft.line);
    l.gloss = true;
    draw(cr, b, l);
    // The cuff spans 62 to 51 above the sole and so hides the shaft's top edge at 58. It is wider
    // than the shaft, 1.14 against 1.05 leg half-widths.
    draw(cr, rounded({ft.toeX() - ft.legR * 1.14, ft.sole - 62, ft.legR * 2.28, 11}, 5),
         look(darker(kShoes.yellow, 0.1), ft.line * 0.8));
    soleUnder(cr, ft, ft.legR * 1.22, 6, rgb(0x4a5a7a));
}

void sandals(cairo_t* cr, const Foot& ft) {
    // The foot goes first: the sole then covers the lower edge of the toes and the straps lie
    // across the skin.
    bareFoot(cr, ft);
    const double x = ft.toeX();
    soleUnder(cr, ft, ft.legR * 1.25, 6, lighter(kShoes.blue, 0.3));
    for (double y : {ft.sole - 12.0, ft.sole - 24.0})
        draw(cr, rounded({x - ft.legR * 1.05, y - 3, ft.legR * 2.1, 7}, 3.5), look(kShoes.blue, ft.line * 0.7));
    flower(cr, {x, ft.sole - 24}, 8, rgb(0xffffff), kShoes.button, 1.2);
}

void balletSlippers(cairo_t* cr, const Foot& ft) {
    bareFoot(cr, ft);
    const double x = ft.toeX();
    draw(cr, upper(ft, ft.sole - 18, ft.legR * 1.2), look(kShoes.lilac, ft.line));
    // Ribbons criss-crossing up the ankle.
    for (int i = 0; i < 2; ++i) {
        // The two crossings span 24 to 34 and 38 to 48 above the sole. A ribbon is a 5.5 wide ink
        // stroke under a 3.5 wide coloured one, which leaves an edge of 1 on both sides; drawn in
        // pairs, the second ribbon passes visibly over the first.
        const double y = ft.sole - 24 - i * 14;
        stroke(cr, polygon({{x - ft.legR, y}, {x + ft.legR, y - 10}}), inkOf(kShoes.ribbon), 5.5);
        stroke(cr, polygon({{x - ft.legR, y}, {x + ft.legR, y - 10}}), kShoes.ribbon, 3.5);
        stroke(cr, polygon({{x + ft.legR, y}, {x - ft.legR, y - 10}}), inkOf(kShoes.ribbon), 5.5);
        stroke(cr, polygon({{x + ft.legR, y}, {x - ft.legR, y - 10}}), kShoes.ribbon, 3.5);
    }
    draw(cr, circle({x, ft.sole - 14}, 3.5), look(kShoes.ribbon, 1));
}

void lightUpTrainers(cairo_t* cr, const Foot& ft) {
    const double x = ft.toeX();
    const Path up = upper(ft, ft.sole - 32, ft.legR * 1.22);
    draw(cr, up, look(kShoes.teal, ft.line));
    // The stripes run out to 1.3 leg half-widths, past the upper's 1.22, and the clip trims them
    // to its edge.
    clipped(cr, up, [&] {
        for (int i = 0; i < 2; ++i)
            stroke(cr, polygon({{x - ft.legR * 1.3, ft.sole - 10 - i * 8}, {x + ft.legR * 1.3, ft.sole - 22 - i * 8}}),
                   kShoes.white, 3.5);
    });
    soleUnder(cr, ft, ft.legR * 1.24, 8, kShoes.white);
    // After the sole, because the lamps sit on it: the band reaches from 6 above the sole line to
    // 4 below, and the lamps fill 5.6 to 0.4 above.
    for (int i = -1; i <= 1; ++i) fill(cr, circle({x + i * ft.legR * 0.7, ft.sole - 3}, 2.6), kShoes.lights[i + 1]);
}

void cowboyBoots(cairo_t* cr, const Foot& ft) {
    // The shaft ends at 62, just under the corners of the darker collar at 64, so the collar hides
    // its corners while its middle dips to 54.
    const Path b = boot(ft, ft.sole - 62, ft.legR * 1.18);
    draw(cr, b, look(kShoes.brown, ft.line));
    const double x = ft.toeX();
    // The shaft's scalloped top and stitched star.
    draw(cr,
         smooth({{x - ft.legR * 1.1, ft.sole - 64},
                 {x, ft.sole - 54},
                 {x + ft.legR * 1.1, ft.sole - 64},
                 {x + ft.legR * 1.05, ft.sole - 50},
                 {x - ft.legR * 1.05, ft.sole - 50}}),
         look(darker(kShoes.brown, 0.15), ft.line * 0.8));
    starShape(cr, {x, ft.sole - 36}, 8, kShoes.gold, 1.2);
    soleUnder(cr, ft, ft.legR * 1.2, 6, darker(kShoes.brown, 0.4));
}

void frogBoots(cairo_t* cr, const Foot& ft) {
    const Path b = boot(ft, ft.sole - 44, ft.legR * 1.22);
    Look l = look(kShoes.frog, ft.line);
    l.gloss = true;
    draw(cr, b, l);
    const double x = ft.toeX();
    // Two eyes on top of the toes and a smile.
    for (int side : {-1, 1}) {
        // With centres 9 to either side and a radius of 6.5, the eyes keep a gap of 5 between
        // them.
        const Point e{x + side * 9, ft.sole - 22};
        draw(cr, circle(e, 6.5), look(kShoes.frogEye, 1.3));
        fill(cr, circle({e.x, e.y + 1}, 3), kShoes.ink);
    }
    stroke(cr, smooth({{x - 10, ft.sole - 10}, {x, ft.sole - 6}, {x + 10, ft.sole - 10}}, false),
           darker(kShoes.frog, 0.45), 2);
    soleUnder(cr, ft, ft.legR * 1.24, 6, darker(kShoes.frog, 0.3));
}

void princessShoes(cairo_t* cr, const Foot& ft) {
    Look l = look(kShoes.gold, ft.line);
    l.gloss = true;
    draw(cr, upper(ft, ft.sole - 20, ft.legR * 1.18), l);
    const double x = ft.toeX();
    // Centred on the collar's line, so the bow hides the middle of that edge.
    bow(cr, {x, ft.sole - 20}, 11, look(kShoes.pink, 1.3));
    twinkle(cr, {x - ft.legR * 0.6, ft.sole - 10}, 5, rgb(0xffffff));
    twinkle(cr, {x + ft.legR * 0.7, ft.sole - 8}, 3.5, rgb(0xffffff));
}

void bunnySlippers(cairo_t* cr, const Foot& ft) {
    const double x = ft.toeX();
    // Ears lying back over the ankle, the round fluffy slipper, a face.
    for (int side : {-1, 1}) {
        // The ears are painted before the slipper, which then covers their roots.
        const Point base{x + side * 8, ft.sole - 26};
        const Path ear = ellipse({base.x + side * 6, base.y - 14}, 7, 17, side * 18.0);
        draw(cr, ear, look(kShoes.bunny, ft.line * 0.8));
        fill(cr, ellipse({base.x + side * 6, base.y - 13}, 3.2, 11, side * 18.0), kShoes.bunnyInner);
    }
    std::vector<Point> fluff;
    // Points on an ellipse, every other one pulled in to 0.92, make the wavy edge. The count has
    // to stay even, or two equal points would meet where the ring closes.
    for (int i = 0; i < 14; ++i) {
        const double a = i * 2 * std::numbers::pi / 14;
        const double r = i % 2 == 0 ? 1.0 : 0.92;
        fluff.push_back({x + std::cos(a) * ft.legR * 1.3 * r, ft.sole - 13 + std::sin(a) * 15 * r});
    }
    draw(cr, smooth(fluff), look(kShoes.bunny, ft.line));
    for (int side : {-1, 1}) fill(cr, circle({x + side * 8, ft.sole - 16}, 2.8), kShoes.ink);
    fill(cr, ellipse({x, ft.sole - 11}, 3.2, 2.4), kShoes.bunnyInner);
    for (int side : {-1, 1}) fill(cr, ellipse({x + side * 15, ft.sole - 9}, 4, 2.6), rgb(0xff8fa3, 0.6));
}

}  // namespace

// The item and the way of showing are captured by value, so the painting can run after this
// function has returned. The feet are worked out when it runs.
Painting shoes(int item, Shown shown) {
    return [item, shown](cairo_t* cr) {
        for (const Foot& ft : feet(shown == Shown::Worn)) {
            switch (item) {
                case 1:
                    maryJanes(cr, ft);
                    break;
                case 2:
                    sneakers(cr, ft);
                    break;
                case 3:
                    rainBoots(cr, ft);
                    break;
                case 4:
                    sandals(cr, ft);
                    break;
                case 5:
                    balletSlippers(cr, ft);
                    break;
                case 6:
                    lightUpTrainers(cr, ft);
                    break;
                case 7:
                    cowboyBoots(cr, ft);
                    break;
                case 8:
                    frogBoots(cr, ft);
                    break;
                case 9:
                    princessShoes(cr, ft);
                    break;
                // Item 10, and also any number outside 1 to 9, gives the bunny slippers rather
                // than nothing.
                default:
                    bunnySlippers(cr, ft);
                    break;
            }
        }
    };
}

}  // namespace assets::art::dressing
