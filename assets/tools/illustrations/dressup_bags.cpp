// The ten bags, each hanging from the girl's held-out hand in girl space:
// the handle rises through her hand (the worn picture draws her fingers
// over it, see bagGrip), the bag hangs below.
#include <cmath>
#include <numbers>

#include "assets/tools/art/materials.h"
#include "assets/tools/illustrations/dressup.h"

namespace assets::art::dressing {
namespace {

// Paints a handheld bag chosen by number and returns it as a painting. At paint time bag() works
// out the hold from the girl's figure and pose, then passes it to one drawing function. That
// function asks the hold for a box below the hand and places its shapes by offsets from that box,
// so a change of pose moves the whole bag. The strap is painted first and the body after it,
// because later shapes cover earlier ones. Colours come from one shared constant palette.
struct BagPalette {
    Colour red = rgb(0xf0435a);
    Colour gold = rgb(0xffc93c);
    Colour straw = rgb(0xf2c96b);
    Colour strawDark = rgb(0xd9a441);
    Colour pink = rgb(0xff8fc7);
    Colour chain = rgb(0xffd66b);
    Colour yellow = rgb(0xffdd45);
    Colour bear = rgb(0xc98b55);
    Colour bearMuzzle = rgb(0xf3d2ab);
    Colour ink = rgb(0x3b2a2a);
    Colour tote = rgb(0x5fcf8a);
    Colour toteStripe = rgb(0xffffff);
    Colour lemon = rgb(0xffe45c);
    Colour cherry = rgb(0xe8334a);
    Colour leaf = rgb(0x4fb35a);
    Colour satchel = rgb(0x4d8dff);
    Colour clutch = rgb(0xb48cff);
    Colour basket = rgb(0xc8935a);
    // Indexed two ways: the flower basket cycles through all three as petal colours with i % 3,
    // while the beach basket uses the last one as the middle of its flowers. A change of length or
    // order affects both.
    Colour petals[3] = {rgb(0xff8fb8), rgb(0xffffff), rgb(0xffd43b)};
};
const BagPalette kBags;

// Where the bag hangs: the hand holding its handle.
struct Hold {
    // The box is centred 4 to the right of the hand, not on it. With w = 82 it starts at hand.x -
    // 37 and its middle is hand.x + 4.
    Point hand;
    double line;
    // The bag's body: w wide, from `drop` below the hand, h tall.
    Box body(double w, double drop, double h) const { return {hand.x + 4 - w / 2, hand.y + drop, w, h}; }
};

// The last argument picks the left hand, the one held out for the bag. Nothing is cached, so each
// painting follows the current figure and pose.
Hold hold() { return {handOf(girlFigure(), girlPose(), true), clothLine()}; }

// A handle from a to b that passes up through the hand.
void handle(cairo_t* cr, const Hold& h, Point a, Point b, Colour colour, double width) {
    // An open curve whose two middle points lie 6 either side of the hand and 2 above it, so the
    // handle runs nearly level through her grip.
    const Path path = smooth({a, {h.hand.x - 6, h.hand.y - 2}, {h.hand.x + 6, h.hand.y - 2}, b}, false);
    // The wide ink stroke goes first and the coloured one over it, which leaves 0.8 of a cloth
    // line showing as an outline on each side.
    stroke(cr, path, inkOf(colour), width + 2 * h.line * 0.8);
    stroke(cr, path, colour, width);
}

void clasp(cairo_t* cr, Point at, double r) {
    Look l = look(kBags.gold, 1.4);
    l.gloss = true;
    draw(cr, circle(at, r), l);
}

void handbag(cairo_t* cr, const Hold& h) {
    const Box b = h.body(82, 22, 64);
    // The ends sit 4 below the bag's top edge, so the body painted next hides them.
    handle(cr, h, {b.x + 16, b.y + 4}, {b.x + b.w - 16, b.y + 4}, kBags.red, 6);
    draw(cr, polygon({{b.x + 8, b.y}, {b.x + b.w - 8, b.y}, {b.x + b.w, b.y + b.h}, {b.x, b.y + b.h}}),
         look(kBags.red, h.line));
    draw(cr,
         smooth({{b.x + 6, b.y},
                 {b.x + b.w - 6, b.y},
                 {b.x + b.w - 10, b.y + 22},
                 {b.cx(), b.y + 30},
                 {b.x + 10, b.y + 22}}),
         look(darker(kBags.red, 0.1), h.line * 0.8));
    // Centred 2 above the flap's lowest point at b.y + 30, so the clasp overlaps the flap's edge
    // and seems to hold it shut.
    clasp(cr, {b.cx(), b.y + 28}, 5);
}

void beachBasket(cairo_t* cr, const Hold& h) {
    const Box b = h.body(96, 24, 66);
    handle(cr, h, {b.x + 12, b.y + 6}, {b.x + b.w - 12, b.y + 6}, kBags.strawDark, 6);
    const Path basket = smooth({{b.x, b.y}, {b.x + b.w, b.y}, {b.x + b.w - 8, b.y + b.h}, {b.x + 8, b.y + b.h}});
    // Filled without a line here. The outline follows after the weave, so the weave strokes cannot
    // cut into it.
    draw(cr, basket, look(kBags.straw, 0));
    clipped(cr, basket, [&] {
        // Rows are 10 apart, so int(y) / 10 grows by one per row and its parity alternates. Rows
        // at y = 500 and y = 510 start at offsets 0 and 7, half the 14 step, which staggers the
        // weave like brickwork.
        for (double y = b.y + 8; y < b.y + b.h; y += 10)
            for (double x = b.x + ((int(y) / 10) % 2) * 7; x < b.x + b.w; x += 14)
                stroke(cr, smooth({{x, y}, {x + 5, y - 3}, {x + 10, y}}, false), kBags.strawDark, 2);
    });
    outline(cr, basket, inkOf(kBags.straw), h.line);
    draw(cr, rounded({b.x - 3, b.y - 4, b.w + 6, 10}, 5), look(kBags.strawDark, h.line * 0.8));
    flower(cr, {b.x + 24, b.y + 4}, 11, kBags.petals[0], kBags.petals[2], 1.4);
    flower(cr, {b.x + 40, b.y + 1}, 8, kBags.petals[1], kBags.petals[2], 1.2);
}

void heartPurse(cairo_t* cr, const Hold& h) {
    const Box b = h.body(80, 26, 70);
    // A chain of little links.
    const Point a{b.x + 18, b.y + 12}, c{b.x + b.w - 18, b.y + 12};
    // The same route through the hand as handle(), built here because the chain needs dashes on
    // top rather than a plain coloured stroke.
    const Path chain = smooth({a, {h.hand.x - 6, h.hand.y - 2}, {h.hand.x + 6, h.hand.y - 2}, c}, false);
    stroke(cr, chain, inkOf(kBags.chain), 5.5);
    // The dashes lie over a solid dark stroke, so the gaps show ink and the dashes read as
    // separate links.
    dashed(cr, chain, kBags.chain, 3, 5, 3);
    Look l = look(kBags.pink, h.line);
    l.gloss = true;
    draw(cr, heart(b), l);
    clasp(cr, {b.cx(), b.y + 18}, 5);
}

void starPurse(cairo_t* cr, const Hold& h) {
    const Box b = h.body(84, 22, 76);
    // The ends come down to 26 below the box's top because a star leaves the upper corners of its
    // box empty.
    handle(cr, h, {b.cx() - 22, b.y + 26}, {b.cx() + 22, b.y + 26}, darker(kBags.yellow, 0.2), 5);
    Look l = look(kBags.yellow, h.line);
    l.gloss = true;
    draw(cr, star({b.cx(), b.cy() + 4}, b.w / 2, b.w / 4, 5), l);
    // A second star about the same centre, with radii 35 and 17 against 42 and 21, gives a line of
    // stitches just inside the edge.
    dashed(cr, star({b.cx(), b.cy() + 4}, b.w / 2 - 7, b.w / 4 - 4, 5), darker(kBags.yellow, 0.25), 1.4, 4, 3);
}

void bearBag(cairo_t* cr, const Hold& h) {
    const Box b = h.body(80, 26, 70);
    handle(cr, h, {b.x + 14, b.y + 20}, {b.x + b.w - 14, b.y + 20}, kBags.pink, 5);
    const Look fur = look(kBags.bear, h.line);
    // The ears come before the head, so the head's ellipse overlaps their lower parts. They also
    // cover the ends of the strap.
    for (int side : {-1, 1}) {
        draw(cr, circle({b.cx() + side * b.w * 0.34, b.y + 12}, 12), fur);
        fill(cr, circle({b.cx() + side * b.w * 0.34, b.y + 13}, 6), kBags.pink);
    }
    draw(cr, ellipse({b.cx(), b.cy() + 6}, b.w / 2, b.h / 2 - 4), fur);
    draw(cr, ellipse({b.cx(), b.cy() + 16}, 16, 12), look(kBags.bearMuzzle, h.line * 0.7));
    fill(cr, ellipse({b.cx(), b.cy() + 11}, 5, 3.5), kBags.ink);
    stroke(cr, smooth({{b.cx() - 6, b.cy() + 19}, {b.cx(), b.cy() + 23}, {b.cx() + 6, b.cy() + 19}}, false), kBags.ink,
           2);
    for (int side : {-1, 1}) {
        fill(cr, circle({b.cx() + side * 14, b.cy() - 2}, 4), kBags.ink);
        // The shift is not multiplied by side: both glints sit up and to the left, as if lit from
        // one place.
        fill(cr, circle({b.cx() + side * 14 - 1.2, b.cy() - 3.4}, 1.4), rgb(0xffffff));
        fill(cr, ellipse({b.cx() + side * 25, b.cy() + 10}, 6, 4), rgb(0xff8fa3, 0.55));
    }
}

void tote(cairo_t* cr, const Hold& h) {
    const Box b = h.body(92, 20, 80);
    handle(cr, h, {b.x + 18, b.y + 4}, {b.x + b.w - 18, b.y + 4}, kBags.tote, 6);
    const Path bag = polygon({{b.x + 4, b.y}, {b.x + b.w - 4, b.y}, {b.x + b.w, b.y + b.h}, {b.x, b.y + b.h}});
    // The stripes are half transparent white, so they show as a paler tint of the tote's own
    // green.
    stripedCloth(cr, bag, kBags.tote, withAlpha(kBags.toteStripe, 0.5), 7, 90, h.line);
    // A lemon on the front.
    const Point l{b.cx(), b.cy() + 8};
    draw(cr, ellipse(l, 17, 13, -20), look(kBags.lemon, 1.6));
    draw(cr, ellipse({l.x + 10, l.y - 14}, 7, 3.5, -30), look(kBags.leaf, 1.2));
}

void cherryPurse(cairo_t* cr, const Hold& h) {
    const Box b = h.body(82, 26, 72);
    handle(cr, h, {b.cx() - 14, b.y + 10}, {b.cx() + 14, b.y + 10}, kBags.leaf, 5);
    Look l = look(kBags.cherry, h.line);
    l.gloss = true;
    // The top middle point is 6 lower than the points at the sides, which makes the dimple of a
    // cherry. The handle's ends, 14 either side of the middle, come down into it.
    draw(cr,
         smooth({{b.cx(), b.y + 12},
                 {b.x + b.w, b.y + 6},
                 {b.x + b.w, b.y + b.h * 0.7},
                 {b.cx(), b.y + b.h},
                 {b.x, b.y + b.h * 0.7},
                 {b.x, b.y + 6}}),
         l);
    draw(cr, ellipse({b.cx() + 14, b.y + 4}, 14, 7, -20), look(kBags.leaf, 1.6));
    stroke(cr, polygon({{b.cx() + 4, b.y + 6}, {b.cx() + 22, b.y + 2}}), darker(kBags.leaf, 0.3), 1.4);
}

void satchel(cairo_t* cr, const Hold& h) {
    const Box b = h.body(90, 24, 72);
    handle(cr, h, {b.x + 20, b.y + 4}, {b.x + b.w - 20, b.y + 4}, darker(kBags.satchel, 0.2), 6);
    draw(cr, rounded(b, 10), look(kBags.satchel, h.line));
    const Path flap = smooth(
        {{b.x, b.y + 2}, {b.x + b.w, b.y + 2}, {b.x + b.w - 4, b.y + 40}, {b.cx(), b.y + 46}, {b.x + 4, b.y + 40}});
    draw(cr, flap, look(darker(kBags.satchel, 0.1), h.line * 0.8));
    // The strap runs from b.y + 34 to b.y + 58 and the buckle from 40 to 52. Both are centred on
    // 46, the flap's lowest point, so they bridge its edge. Move them together with the flap.
    draw(cr, rounded({b.cx() - 6, b.y + 34, 12, 24}, 3), look(darker(kBags.satchel, 0.3), 1.4));
    draw(cr, rounded({b.cx() - 9, b.y + 40, 18, 12}, 3), look(kBags.gold, 1.4));
    starShape(cr, {b.x + 20, b.y + 20}, 7, rgb(0xffffff), 1.2);
}

void clutch(cairo_t* cr, const Hold& h) {
    const Box b = h.body(92, 36, 52);
    // A wrist loop rather than a handle.
    const Path loop = smooth(
        {{b.x + 22, b.y + 6}, {h.hand.x - 7, h.hand.y - 1}, {h.hand.x + 7, h.hand.y - 1}, {b.x + 38, b.y + 6}}, false);
    // Thinner than the other handles, so it is stroked directly. Both ends are left of the hand:
    // the box starts at hand.x - 42, which puts them at hand.x - 20 and hand.x - 4.
    stroke(cr, loop, inkOf(kBags.clutch), 5.5);
    stroke(cr, loop, lighter(kBags.clutch, 0.2), 3);
    draw(cr, rounded(b, 14), look(kBags.clutch, h.line));
    stroke(cr, polygon({{b.x + 4, b.y + 18}, {b.x + b.w - 4, b.y + 18}}), shadeOf(kBags.clutch), 2);
    bow(cr, {b.cx() + 10, b.y + 18}, 17, look(kBags.pink, 1.6));
}

void flowerBasket(cairo_t* cr, const Hold& h) {
    const Box b = h.body(88, 34, 58);
    // One tall handle arching over the flowers.
    handle(cr, h, {b.x + 6, b.y + 8}, {b.x + b.w - 6, b.y + 8}, kBags.basket, 6);
    Scatter s("dressup.flower_basket");
    // Six flowers spread evenly between 12 in from either side, a step of (88 - 24) / 5 = 12.8.
    // They are painted after the handle and before the basket, so they hide the handle's feet and
    // the basket hides their lower petals.
    for (int i = 0; i < 6; ++i) {
        const Point p{b.x + 12 + i * (b.w - 24) / 5, b.y + 2 - s.between(0, 10)};
        flower(cr, p, s.between(9, 12), kBags.petals[i % 3], rgb(0xffa94d), 1.4);
    }
    const Path basket =
        smooth({{b.x, b.y + 6}, {b.x + b.w, b.y + 6}, {b.x + b.w - 10, b.y + b.h}, {b.x + 10, b.y + b.h}});
    draw(cr, basket, look(kBags.basket, 0));
    clipped(cr, basket, [&] {
        for (double x = b.x; x < b.x + b.w; x += 9)
            stroke(cr, polygon({{x, b.y}, {x + 4, b.y + b.h}}), darker(kBags.basket, 0.18), 1.6);
        for (double y = b.y + 16; y < b.y + b.h; y += 12)
            stroke(cr, polygon({{b.x, y}, {b.x + b.w, y}}), lighter(kBags.basket, 0.2), 3);
    });
    outline(cr, basket, inkOf(kBags.basket), h.line);
    // The rim goes on last and covers the line where the flowers meet the basket.
    draw(cr, rounded({b.x - 3, b.y + 2, b.w + 6, 10}, 5), look(darker(kBags.basket, 0.1), h.line * 0.8));
}

}  // namespace

// Items 1 to 9 have their own case, and any other number, 10 included, gives the flower basket.
// The number is copied into the painting, so it can outlive this call.
Painting bag(int item) {
    return [item](cairo_t* cr) {
        const Hold h = hold();
        switch (item) {
            case 1:
                return handbag(cr, h);
            case 2:
                return beachBasket(cr, h);
            case 3:
                return heartPurse(cr, h);
            case 4:
                return starPurse(cr, h);
            case 5:
                return bearBag(cr, h);
            case 6:
                return tote(cr, h);
            case 7:
                return cherryPurse(cr, h);
            case 8:
                return satchel(cr, h);
            case 9:
                return clutch(cr, h);
            default:
                return flowerBasket(cr, h);
        }
    };
}

}  // namespace assets::art::dressing
