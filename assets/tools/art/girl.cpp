/*
 * Paints a cartoon girl, standing or sitting, from the back layer to the front, so the order of
 * the calls decides what hides what. The two whole-figure functions take joint positions and
 * widths from a Figure, copy the caller's Face with a new centre and radius, then lay down back
 * hair, limbs, dress, neck and head. Head parts are placed in multiples of the head's radius
 * inside a shifted and turned cairo frame, while limbs and clothes use picture coordinates.
 * Nothing is kept between calls except what is painted on the cairo context.
 */
#include "assets/tools/art/girl.h"

#include <array>
#include <cmath>
#include <numbers>

#include "assets/tools/art/materials.h"

namespace assets::art {
namespace {

constexpr double kPi = std::numbers::pi;

// Draws in the face's own frame: origin at the head's centre, turned by its tilt.
template <typename Paint>
void inFaceFrame(cairo_t* cr, const Face& face, Paint paint) {
    // The save and restore pair also undoes any colour, line width or cap that paint sets. The
    // frame is not scaled: paint gets the radius and multiplies by it, so line widths stay in the
    // caller's units.
    cairo_save(cr);
    cairo_translate(cr, face.centre.x, face.centre.y);
    // Turning after the shift makes the head turn about its own centre. With y pointing down, a
    // positive angle turns clockwise.
    cairo_rotate(cr, face.tilt * kPi / 180);
    paint(face.r);
    cairo_restore(cr);
}

// One twenty-second of the radius, but at least 1.5: a radius of 66 gives 3, while below 33 the
// floor takes over so that small faces keep a visible outline.
double lineOf(const Face& face) { return std::max(1.5, face.r / 22); }

// Shared by drawEyes and drawClosedLids, so that lids drawn later land exactly on the eyes. For r
// = 50 the eyes are at x = -18 and 18, y = 7.
Point eyeCentre(double r, int side) { return {side * 0.36 * r, 0.14 * r}; }

}  // namespace

GirlLook nightLook() {
    GirlLook night;
    const Colour moonlight{0.55, 0.6, 0.95, 1};
    // The loop goes through pointers so that it changes night itself. Eyes, cheeks, mouth and
    // dress dots are not in the list and keep their daytime colours.
    for (Colour* c : {&night.skin, &night.skinShade, &night.hair, &night.dress, &night.shoes, &night.bow})
        *c = mix(*c, moonlight, 0.12);
    return night;
}

// Has to run before the face is drawn, because the hair's shapes also cover the middle of the
// head.
void drawHairBack(cairo_t* cr, const GirlLook& look, const Face& face) {
    const double line = lineOf(face);
    inFaceFrame(cr, face, [&](double r) {
        Look hair = art::look(look.hair, line);
        if (!face.pigtails) {
            // Spread on a pillow: wide, with a wavy edge.
            std::vector<Point> edge;
            // Fourteen points run clockwise over the top of the head, from 0.95 pi to 2.05 pi, so
            // both ends dip a little below the sides. Alternating radii of 1.38 and 1.22 make the
            // waves.
            for (int i = 0; i < 14; ++i) {
                const double a = kPi * 0.95 + i * kPi * 1.1 / 13;
                const double rr = r * (i % 2 == 0 ? 1.38 : 1.22);
                edge.push_back({std::cos(a) * rr * 1.08, std::sin(a) * rr * 0.9 + r * 0.1});
            }
            // The right corner comes before the left one because the arc ends on the right;
            // swapping them would make the outline cross itself.
            edge.push_back({r * 1.2, r * 0.55});
            edge.push_back({-r * 1.2, r * 0.55});
            draw(cr, smooth(edge), hair);
            return;
        }
        // The tails go under the round hair: their centres lie 1.08 r out and the circle reaches
        // 1.06 r, so their inner halves are covered. The bows come last, on top of the joins.
        for (int side : {-1, 1}) {
            draw(cr, ellipse({side * 1.08 * r, 0.32 * r}, 0.3 * r, 0.52 * r, side * -18.0), hair);
        }
        draw(cr, circle({0, -0.04 * r}, 1.06 * r), hair);
        const Look bowLook = look.bow.a > 0 ? art::look(look.bow, line) : Look{};
        for (int side : {-1, 1}) bow(cr, {side * 0.98 * r, -0.22 * r}, 0.2 * r, bowLook);
    });
}

void drawEyes(cairo_t* cr, const GirlLook& look, const Face& face) {
    const double line = lineOf(face);
    inFaceFrame(cr, face, [&](double r) {
        for (int side : {-1, 1}) {
            const Point c = eyeCentre(r, side);
            // Open and sleepy eyes share one drawing with a lid added for the sleepy one; closed
            // and happy eyes are a single curve each.
            switch (face.eyes) {
                case Eyes::Open:
                case Eyes::Sleepy: {
                    const double rx = 0.15 * r, ry = 0.19 * r;
                    const Path white = ellipse(c, rx, ry);
                    fill(cr, white, rgb(0xffffff));
                    // The clip keeps the iris inside the white. With lookX at 1 and r = 50 the
                    // iris ends 8 from the eye's centre but the white ends at 7.5, so its edge is
                    // trimmed.
                    clipped(cr, white, [&] {
                        const Point iris{c.x + face.lookX * 0.04 * r, c.y + 0.02 * r};
                        fill(cr, ellipse(iris, 0.12 * r, 0.155 * r), look.eyes);
                        fill(cr, circle({iris.x, iris.y + 0.01 * r}, 0.06 * r), darker(look.eyes, 0.5));
                        // Both glints sit at the same offsets in the two eyes, not mirrored by
                        // side, so that the light seems to come from one direction.
                        fill(cr, circle({iris.x - 0.045 * r, iris.y - 0.055 * r}, 0.045 * r), rgb(0xffffff));
                        fill(cr, circle({iris.x + 0.04 * r, iris.y + 0.06 * r}, 0.02 * r), rgb(0xffffff));
                        // The lid reaches from above the white down to 0.05 r above the eye's
                        // centre. It is a plain rectangle, and the clip around it gives it the
                        // eye's curve.
                        if (face.eyes == Eyes::Sleepy)
                            fill(cr, rounded({c.x - 0.2 * r, c.y - 0.25 * r, 0.4 * r, 0.2 * r}, 0), look.skin);
                    });
                    // The lash line hugs the top of the eye and flicks out at its corner.
                    const Colour lash = darker(look.eyes, 0.35);
                    // The stretched frame turns a unit circle into the eye's ellipse. It is
                    // restored before the stroke because the pen would be stretched too; the path
                    // itself survives the restore.
                    cairo_save(cr);
                    cairo_translate(cr, c.x, c.y + (face.eyes == Eyes::Sleepy ? 0.06 * r : 0));
                    cairo_scale(cr, rx, ry);
                    // Clears any leftover path, as cairo_arc would otherwise join its start to the
                    // old current point with a straight line.
                    cairo_new_path(cr);
                    cairo_arc(cr, 0, 0, 1, kPi * 1.1, kPi * 1.9);
                    cairo_restore(cr);
                    setColour(cr, lash);
                    cairo_set_line_width(cr, line * 1.1);
                    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
                    cairo_stroke(cr);
                    // The factors 0.95 and 0.3 are close to the cosine and sine at the arc's end
                    // (0.951 and -0.309), so on an open eye the flick starts where the lash line
                    // stops, on the outer side.
                    const Point corner{c.x + side * rx * 0.95, c.y - ry * 0.3};
                    stroke(cr, polygon({corner, {corner.x + side * 0.06 * r, corner.y - 0.05 * r}}), lash, line);
                    break;
                }
                case Eyes::Closed:
                    // The middle point is lower than the ends, so the lid sags; the happy eye
                    // below raises its middle point instead and arches.
                    stroke(cr, smooth({{c.x - 0.14 * r, c.y}, {c.x, c.y + 0.07 * r}, {c.x + 0.14 * r, c.y}}, false),
                           darker(look.eyes, 0.3), line * 1.3);
                    break;
                case Eyes::Happy:
                    stroke(
                        cr,
                        smooth(
                            {{c.x - 0.13 * r, c.y + 0.04 * r}, {c.x, c.y - 0.07 * r}, {c.x + 0.13 * r, c.y + 0.04 * r}},
                            false),
                        darker(look.eyes, 0.3), line * 1.3);
                    break;
            }
        }
    });
}

// Uses the same face frame and eye centres as drawEyes, so it must be given the same Face and be
// called after the eyes are painted.
void drawClosedLids(cairo_t* cr, const GirlLook& look, const Face& face, Colour lid) {
    const double line = lineOf(face);
    inFaceFrame(cr, face, [&](double r) {
        for (int side : {-1, 1}) {
            const Point c = eyeCentre(r, side);
            // At 0.24 r by 0.25 r the lid is larger than the 0.15 r by 0.19 r white, and it is set
            // a little outwards and up so that it also covers the lash flick.
            fill(cr, ellipse({c.x + side * 0.02 * r, c.y - 0.03 * r}, 0.24 * r, 0.25 * r), lid);
            // The three channels are summed: a lid darker than 0.3 in total gets a fixed, lighter
            // lash colour, since lashes darkened from the eye colour would hardly show on it.
            const Colour lash = lid.r + lid.g + lid.b < 0.3 ? rgb(0x4a4468) : darker(look.eyes, 0.3);
            stroke(cr, smooth({{c.x - 0.15 * r, c.y}, {c.x, c.y + 0.07 * r}, {c.x + 0.15 * r, c.y}}, false), lash,
                   line * 1.3);
            // The lashes follow the sagging lid: the middle one starts 0.06 r below the eye's
            // centre, the outer two at 0.04 r, because 0.08 * 0.25 is taken off. Their tips fan
            // out by 0.032 r.
            for (double t : {-0.08, 0.0, 0.08}) {
                const Point base{c.x + t * r, c.y + 0.06 * r - std::abs(t) * 0.25 * r};
                stroke(cr, polygon({base, {base.x + t * 0.4 * r, base.y + 0.06 * r}}), lash, line * 0.8);
            }
        }
    });
}

void drawHead(cairo_t* cr, const GirlLook& look, const Face& face) {
    const double line = lineOf(face);
    inFaceFrame(cr, face, [&](double r) {
        Look skin = skinLook(look, line);
        // Changes a local copy, so the face has its own shade depth while arms, legs and neck keep
        // the one skinLook gives.
        skin.shadeDepth = 0.08;
        draw(cr, ellipse({0, 0.08 * r}, 0.9 * r, 0.86 * r), skin);
        for (int side : {-1, 1}) fill(cr, ellipse({side * 0.55 * r, 0.42 * r}, 0.15 * r, 0.09 * r), look.cheeks);
        stroke(cr, smooth({{-0.04 * r, 0.33 * r}, {0, 0.36 * r}, {0.04 * r, 0.33 * r}}, false), shadeOf(look.skin),
               line);
        switch (face.mouth) {
            case Mouth::Smile:
                cairo_new_path(cr);
                // With y down, 0.2 pi to 0.8 pi is the lower part of the circle. For r = 50 the
                // centre is at y = 18 and the smile's lowest point at 28.
                cairo_arc(cr, 0, 0.36 * r, 0.2 * r, kPi * 0.2, kPi * 0.8);
                setColour(cr, look.mouth);
                cairo_set_line_width(cr, line * 1.4);
                cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
                cairo_stroke(cr);
                break;
            case Mouth::Grin: {
                const Path mouth = smooth({{-0.24 * r, 0.48 * r}, {0, 0.52 * r}, {0.24 * r, 0.48 * r}, {0, 0.72 * r}});
                fill(cr, mouth, look.mouth);
                // The tongue is centred on the mouth's lowest point, so the clip cuts off the part
                // that would hang below it. The outline follows, to cover the cut edge.
                clipped(cr, mouth, [&] { fill(cr, ellipse({0, 0.72 * r}, 0.13 * r, 0.09 * r), rgb(0xff9aa8)); });
                stroke(cr, mouth, inkOf(look.mouth), line);
                break;
            }
            case Mouth::Asleep:
                stroke(cr, smooth({{-0.1 * r, 0.53 * r}, {0, 0.58 * r}, {0.1 * r, 0.53 * r}}, false), look.mouth,
                       line * 1.2);
                break;
        }
        // The fringe: over the forehead in three soft scallops.
        draw(cr,
             smooth({{-0.95 * r, 0.15 * r},
                     {-0.9 * r, -0.45 * r},
                     {-0.45 * r, -0.92 * r},
                     {0.2 * r, -0.98 * r},
                     {0.75 * r, -0.7 * r},
                     {0.95 * r, -0.2 * r},
                     {0.93 * r, 0.15 * r},
                     {0.72 * r, -0.22 * r},
                     {0.38 * r, -0.3 * r},
                     {0.12 * r, -0.4 * r},
                     {-0.2 * r, -0.25 * r},
                     {-0.55 * r, -0.34 * r},
                     {-0.8 * r, -0.12 * r}}),
             art::look(look.hair, line));
    });
    // Called outside the lambda because drawEyes sets up the face frame itself; inside it, the
    // shift and tilt would apply twice. The eyes are therefore painted after the fringe.
    drawEyes(cr, look, face);
}

// Angles are measured from straight down, so sine gives the sideways part and cosine the downward
// part, and side mirrors the result. At height 500 each half is 75 long; an arm at 12 degrees puts
// the elbow about 15.6 outwards and 73.4 down from the shoulder.
Limb armOf(const Figure& f, const Pose& pose, bool left) {
    const int side = left ? -1 : 1;
    const double angle = (left ? pose.leftArm : pose.rightArm) * kPi / 180;
    const double bend = (left ? pose.leftBend : pose.rightBend) * kPi / 180;
    const double reach = left ? pose.leftReach : pose.rightReach;
    const Point shoulder{f.feet.x + side * f.shoulderHalf(), f.shoulderY() + f.headR() * 0.08};
    const double half = f.armLength() / 2;
    const Point elbow{shoulder.x + side * std::sin(angle) * half, shoulder.y + std::cos(angle) * half};
    // Reach shortens the forearm without changing its direction. The bend is added to the upper
    // arm's angle, so an arm at 30 with a bend of 60 holds the forearm level.
    const double forearm = half * reach;
    return {shoulder,
            elbow,
            {elbow.x + side * std::sin(angle + bend) * forearm, elbow.y + std::cos(angle + bend) * forearm}};
}

Point handOf(const Figure& f, const Pose& pose, bool left) { return armOf(f, pose, left).end; }

void drawArm(cairo_t* cr, const GirlLook& look, const Figure& f, const Pose& pose, bool left, double line) {
    const double hr = f.headR();
    const Limb arm = armOf(f, pose, left);
    // Both rods have the same thickness at the elbow, so the arm has no step there. The hand is
    // drawn afterwards and covers the wrist's end.
    draw(cr, join({rod(arm.root, arm.joint, hr * 0.17), rod(arm.joint, arm.end, hr * 0.17, hr * 0.15)}),
         skinLook(look, line));
    drawHand(cr, look, arm.end, hr * 0.2);
}

// The ankle depends on the feet alone, and hipY moves just the hip and the knee. The knee is the
// midpoint of the two, so the leg is straight, and it spreads slightly from 1.3 to 1.5 leg halves.
Limb legOf(const Figure& f, int side, double hipY) {
    const Point hip{f.feet.x + side * f.legHalf() * 1.3, hipY};
    const Point ankle{f.feet.x + side * f.legHalf() * 1.5, f.feet.y - f.headR() * 0.22};
    return {hip, {(hip.x + ankle.x) / 2, (hip.y + ankle.y) / 2}, ankle};
}

void drawLeg(cairo_t* cr, const GirlLook& look, const Figure& f, int side, double hipY, double line, double thickness) {
    const Limb leg = legOf(f, side, hipY);
    // A single tapering rod is enough because the knee lies on the line from hip to ankle.
    draw(cr, rod(leg.root, leg.end, f.legHalf() * 0.95 * thickness, f.legHalf() * 0.8 * thickness),
         skinLook(look, line));
}

Look skinLook(const GirlLook& look, double line) {
    // The parameter hides the function of the same name, hence the art:: in front. The outline is
    // derived from the shade colour, not from the skin itself.
    Look l = art::look(look.skin, line);
    l.shade = look.skinShade;
    l.ink = inkOf(look.skinShade);
    return l;
}

void drawHand(cairo_t* cr, const GirlLook& look, Point at, double r) {
    draw(cr, circle(at, r), skinLook(look, std::max(1.5, r / 6)));
}

void drawGrippingHand(cairo_t* cr, const GirlLook& look, Point at, double r, double turn) {
    const double line = std::max(1.5, r / 6);
    // The ellipse is given the turn in picture coordinates, while the finger lines below are drawn
    // in a frame turned about the same point. Both must use the same angle to stay together.
    draw(cr, ellipse(at, r * 1.15, r * 0.8, turn), skinLook(look, line));
    cairo_save(cr);
    cairo_translate(cr, at.x, at.y);
    cairo_rotate(cr, turn * kPi / 180);
    for (int i = -1; i <= 1; ++i)
        stroke(cr, polygon({{i * r * 0.4, r * 0.15}, {i * r * 0.42, r * 0.75}}), inkOf(look.skinShade), line * 0.8);
    cairo_restore(cr);
}

void drawPointingHand(cairo_t* cr, const GirlLook& look, Box box, Colour cuff, bool pointsUp) {
    // Drawn pointing down; pointing up, every part is mirrored top to bottom
    // (not the picture turned over, so that the light stays at the top left).
    const auto y = [&](double down) { return pointsUp ? box.y + box.h - down : box.y + down; };
    // A rectangle is placed by its top edge, so mirroring must also subtract its height. In a box
    // at y = 0 with height 120, the cuff covers 2 to 26 when pointing down and 94 to 118 when
    // pointing up.
    const auto top = [&](double down, double height) {
        return pointsUp ? box.y + box.h - down - height : box.y + down;
    };
    const Look skin = skinLook(look, 2.5);
    const double x = box.cx();
    draw(cr, rounded({x - 20, top(2, 24), 40, 24}, 8), art::look(cuff, 2.5));
    // Sizes are fixed in pixels and only the finger grows with the box. It runs from 60 to box.h -
    // 12, so the box must be taller than 72 for the finger to point the right way.
    draw(cr, join({rod({x, y(60)}, {x, y(box.h - 12)}, 8.5, 8), rounded({x - 22, top(22, 44), 44, 44}, 16)}), skin);
    // The thumb stays on the picture's left in both directions, so only its height and the sign of
    // its slant change.
    draw(cr, ellipse({x - 22, y(46)}, 8, 13, pointsUp ? -20 : 20), skin);
    for (int i = 0; i < 2; ++i)
        stroke(cr, smooth({{x - 4 + i * 11.0, y(56)}, {x - 1 + i * 11.0, y(62)}, {x + 3 + i * 11.0, y(57)}}, false),
               inkOf(look.skinShade), 1.8);
    fill(cr, ellipse({x, y(box.h - 16)}, 4.5, 3.5), rgb(0xffffff, 0.6));
}

void drawStandingGirl(cairo_t* cr, const GirlLook& look, const Figure& f, const Pose& pose, const Face& state) {
    const double hr = f.headR();
    const double line = lineFor(f.height / 4);
    // The caller's centre and radius are replaced by the Figure's; eyes, mouth, tilt, gaze and
    // pigtails are kept.
    Face face = state;
    face.centre = f.head();
    face.r = hr;
    drawHairBack(cr, look, face);

    // Legs and shoes.
    for (int side : {-1, 1}) {
        // The hips start 0.2 head radii above the hem, so the dress painted later hides the tops
        // of the legs.
        drawLeg(cr, look, f, side, f.hemY() - hr * 0.2, line);
        // The zero hip height does not matter here, since legOf works out the ankle without it.
        const Point ankle = legOf(f, side, 0).end;
        draw(cr, ellipse({ankle.x + side * hr * 0.1, f.feet.y - hr * 0.12}, hr * 0.32, hr * 0.16),
             art::look(look.shoes, line));
    }
    // Arms, behind the sleeves.
    for (bool left : {true, false}) drawArm(cr, look, f, pose, left, line);
    // The dress: a flared shape with a rounded hem, and puffed sleeves.
    const double sy = f.shoulderY(), wy = f.waistY(), hy = f.hemY();
    const double sh = f.shoulderHalf(), hh = f.hemHalf();
    // The points go clockwise from the neckline, down the right side and back up the left. Each
    // right-hand point needs its mirrored partner, and the waist points must match the seam drawn
    // below.
    const Path dress = smooth({{f.feet.x, sy - hr * 0.04},
                               {f.feet.x + sh, sy + hr * 0.02},
                               {f.feet.x + sh * 0.85, wy},
                               {f.feet.x + hh, hy - hr * 0.05},
                               {f.feet.x + hh * 0.5, hy + hr * 0.06},
                               {f.feet.x, hy},
                               {f.feet.x - hh * 0.5, hy + hr * 0.06},
                               {f.feet.x - hh, hy - hr * 0.05},
                               {f.feet.x - sh * 0.85, wy},
                               {f.feet.x - sh, sy + hr * 0.02}});
    dottedCloth(cr, dress, look.dress, look.dressDots, hr * 0.36, hr * 0.06, line);
    stroke(cr, polygon({{f.feet.x - sh * 0.85, wy}, {f.feet.x + sh * 0.85, wy}}), inkOf(look.dress), line * 0.8);
    // The sleeves come after both arms and dress, so they cover the place where these meet at the
    // shoulder.
    for (int side : {-1, 1})
        draw(cr, ellipse({f.feet.x + side * sh, sy + hr * 0.16}, hr * 0.24, hr * 0.2), art::look(look.dress, line));
    // Neck and head.
    draw(cr, rod({f.feet.x, f.neck().y - hr * 0.2}, {f.feet.x, sy + hr * 0.02}, hr * 0.16), skinLook(look, line));
    drawHead(cr, look, face);
}

void drawSittingGirl(cairo_t* cr, const GirlLook& look, Point seat, double height, int towards, const Face& state) {
    // Her upper body as it is when she stands, with the hips on the seat,
    // leaning a little towards where she looks.
    Figure f;
    f.height = height;
    // These feet are a reference point and nothing is drawn there. At height 500 they lie 150
    // below the seat, which puts the waist 65 above it.
    f.feet = {seat.x, seat.y + height * 0.3};
    const double hr = f.headR();
    const double line = lineFor(f.height / 4);
    // Zero counts as left. Only the head moves, by 0.12 of its radius; gaze and tilt are still the
    // caller's to set.
    const int side = towards > 0 ? 1 : -1;
    Face face = state;
    face.centre = {f.head().x + side * hr * 0.12, f.head().y};
    face.r = hr;
    drawHairBack(cr, look, face);
    const Look skin = skinLook(look, line);
    // The dress, its skirt spread on the seat.
    const double sy = f.shoulderY(), sh = f.shoulderHalf(), wy = f.waistY();
    const Path dress = smooth({{seat.x, sy - hr * 0.04},
                               {seat.x + sh, sy + hr * 0.02},
                               {seat.x + sh * 0.85, wy},
                               {seat.x + sh * 1.5, seat.y - hr * 0.12},
                               {seat.x, seat.y + hr * 0.02},
                               {seat.x - sh * 1.5, seat.y - hr * 0.12},
                               {seat.x - sh * 0.85, wy},
                               {seat.x - sh, sy + hr * 0.02}});
    dottedCloth(cr, dress, look.dress, look.dressDots, hr * 0.36, hr * 0.06, line);
    stroke(cr, polygon({{seat.x - sh * 0.85, wy}, {seat.x + sh * 0.85, wy}}), inkOf(look.dress), line * 0.8);
    for (int arm : {-1, 1})
        draw(cr, ellipse({seat.x + arm * sh, sy + hr * 0.16}, hr * 0.24, hr * 0.2), art::look(look.dress, line));
    // Her knees drawn up in front of her, her feet on the seat.
    std::array<Point, 2> knees{};
    for (int leg : {-1, 1}) {
        // Only the shins are drawn, over the skirt that is already there, so the legs appear to
        // come forward. The knees are kept for the hands: index 0 is the picture's left, 1 its
        // right.
        const Point knee{seat.x + leg * hr * 0.36, seat.y - hr * 0.95};
        const Point ankle{seat.x + leg * hr * 0.46, seat.y - hr * 0.2};
        draw(cr, rod(knee, ankle, f.legHalf() * 1.05, f.legHalf() * 0.8), skin);
        draw(cr, ellipse({ankle.x + leg * hr * 0.08, seat.y - hr * 0.1}, hr * 0.24, hr * 0.15),
             art::look(look.shoes, line));
        knees[leg < 0 ? 0 : 1] = knee;
    }
    // Arms down to her hands, which rest on her knees.
    for (int arm : {-1, 1}) {
        const Point shoulder{seat.x + arm * sh, sy + hr * 0.08};
        const Point hand{knees[arm < 0 ? 0 : 1].x + arm * hr * 0.1, knees[arm < 0 ? 0 : 1].y - hr * 0.05};
        // These arms do not use armOf, because the hands are fixed to the knees. The elbow is
        // pushed outwards and set halfway in height between shoulder and hand.
        const Point elbow{shoulder.x + arm * hr * 0.4, (shoulder.y + hand.y) / 2};
        draw(cr, join({rod(shoulder, elbow, hr * 0.17), rod(elbow, hand, hr * 0.17, hr * 0.15)}), skin);
        drawGrippingHand(cr, look, hand, hr * 0.2);
    }
    // The neck's top is halfway between the body's axis and the shifted head, so the neck slants
    // to meet it.
    draw(cr, rod({face.centre.x * 0.5 + seat.x * 0.5, f.neck().y - hr * 0.2}, {seat.x, sy + hr * 0.02}, hr * 0.16),
         skin);
    drawHead(cr, look, face);
}

}  // namespace assets::art
