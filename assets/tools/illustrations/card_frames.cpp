// The photo frames, their backs and photos, and the four photos themselves.
// A frame, its back and its photo share the frame's space: the back shows
// through the frame's window until a photo is chosen, and each frame's
// photo is the photo's scene cut to that window (a little larger, so that
// the frame covers its edge).
#include <cmath>
#include <numbers>
#include <tuple>

#include "assets/tools/art/girl.h"
#include "assets/tools/art/materials.h"
#include "assets/tools/illustrations/card.h"

namespace assets::art::cards {
namespace {

// Draws picture frames in layers that line up because they take their geometry from one place.
// shapeOf pairs an outer edge with a window for a frame number; paintFrame fills the space between
// them, decorates it and lines the window, while the back and the photo start from the same window
// slightly enlarged. The photo painters know nothing of frames: each takes a Box and sizes its
// parts from it, so photoScene serves both the framed picture and the small print. countryPhoto
// paints past its box, so the clip must be set before photoScene is called.
struct FramePalette {
    Colour wood = rgb(0xc98b55);
    Colour pink = rgb(0xff8fc7);
    Colour gold = rgb(0xffc93c);
    Colour blue = rgb(0x5aa8ff);
    Colour white = rgb(0xffffff);
    Colour leaf = rgb(0x5fc46a);
    Colour berry = rgb(0xff5c7a);
    Colour rainbow[5] = {rgb(0xff6b6b), rgb(0xffa94d), rgb(0xffe066), rgb(0x69db7c), rgb(0x4dabf7)};
    Colour purple = rgb(0x9a6ce0);
    Colour star = rgb(0xffe45c);
    Colour cloud = rgb(0xf2f8ff);
    Colour orange = rgb(0xff9a4d);
    Colour back = rgb(0xfdf3ff);
    Colour backSketch = rgb(0xe6d3ea);
    // The photos.
    Colour sky = rgb(0x8fd6ff);
    Colour sea = rgb(0x3fb4e6);
    Colour sand = rgb(0xf7dd9c);
    Colour sun = rgb(0xffd43b);
    Colour grass = rgb(0x7ccf6b);
    Colour hill = rgb(0xa3e07a);
    Colour puppy = rgb(0xe6b27a);
    Colour puppyEar = rgb(0xa8703f);
    Colour puppyBack = rgb(0xb8e6ff);
    Colour ink = rgb(0x3b2a2a);
    Colour balloon[3] = {rgb(0xff5c7a), rgb(0xffd43b), rgb(0x4dabf7)};
};
const FramePalette kFrames;

// Half of the 220 x 250 frame space. The round frames and their beads, dots and leaves are
// measured from here, and the windows are enlarged about it, so it has to follow any change to
// kFrame's size.
constexpr Point kMiddle{110, 125};

// ------------------------------------------------------------------ windows and frames

Path scallops(Point c, double r, int bumps, double depth) {
    // The points alternate between r and r - depth, two for each bump, and a smooth curve through
    // them makes the wavy edge. With r 104, 14 bumps and depth 10 that is 28 points at radii 104
    // and 94. The loop stops one step short of a full turn, so the first point is not repeated.
    // The factor 1.1 makes the shape taller than wide.
    std::vector<Point> points;
    for (int i = 0; i < bumps * 2; ++i) {
        const double a = i * std::numbers::pi / bumps;
        const double rr = i % 2 == 0 ? r : r - depth;
        points.push_back({c.x + std::cos(a) * rr, c.y + std::sin(a) * rr * 1.1});
    }
    return smooth(points);
}

Path arch(Box b) {
    // A circle as wide as the box forms the top, and a rounded box from the circle's centre line
    // down forms the legs. For the box {8, 8, 204, 234} the circle has radius 102 around (110,
    // 110) and the lower part is 132 high. The box must be taller than half its width, or nothing
    // is left for the legs.
    return join(
        {rounded({b.x, b.y + b.w / 2, b.w, b.h - b.w / 2}, 6), ellipse({b.cx(), b.y + b.w / 2}, b.w / 2, b.w / 2)});
}

// Both paths are in frame space. The window has to lie inside the outer edge, since the band is
// what remains of the outer shape once the window is cut away.
struct FrameShape {
    Path outer;
    Path window;
};

FrameShape shapeOf(int frame) {
    switch (frame) {
        case 2:
            return {heart({4, 12, 212, 232}), heart({46, 62, 128, 124})};
        case 3:
            return {ellipse(kMiddle, 104, 118), ellipse(kMiddle, 70, 86)};
        case 4:
            return {scallops(kMiddle, 104, 14, 10), ellipse(kMiddle, 72, 80)};
        case 5:
            return {rounded({18, 10, 184, 230}, 6), rounded({34, 26, 152, 156}, 2)};
        case 6:
            return {ellipse(kMiddle, 104, 118), ellipse(kMiddle, 72, 86)};
        case 7:
            return {arch({8, 8, 204, 234}), arch({42, 42, 136, 168})};
        case 8:
            return {rounded({10, 10, 200, 230}, 22), rounded({40, 40, 140, 170}, 14)};
        case 9:
            return {cloud({2, 8, 216, 236}, 5), rounded({48, 70, 124, 124}, 30)};
        case 10:
            return {rounded({10, 10, 200, 230}, 40), rounded({42, 42, 136, 166}, 30)};
        // Frame 1 has no case of its own and lands here, as does a number outside 2 to 10.
        // colourOf falls back in the same way, so shape and colour stay matched.
        default:
            return {rounded({8, 8, 204, 234}, 10), rounded({40, 40, 140, 170}, 6)};
    }
}

// The frame's band: whatever `paint` puts in the outer shape, less the
// window (cut out, so that outer shapes made of overlapping parts stay whole).
void band(cairo_t* cr, const FrameShape& shape, const std::function<void(const Path&)>& paint) {
    // The group gives the band a surface of its own. Clearing the window straight on the canvas
    // would also wipe out whatever lies there already, such as the back that drawFrameThumbnail
    // paints first.
    cairo_push_group(cr);
    paint(shape.outer);
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    // With the CLEAR operator the colour given here leaves no mark; the path alone decides which
    // pixels become transparent.
    fill(cr, shape.window, rgb(0, 1));
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    cairo_pop_group_to_source(cr);
    cairo_paint(cr);
}

void rainbowBands(cairo_t* cr, const Path& outer) {
    // The same box as frame 7's outer arch in shapeOf. The two must change together, or the bands
    // no longer run parallel to the frame's edge.
    const Box b{8, 8, 204, 234};
    clipped(cr, outer, [&] {
        for (int i = 0; i < 5; ++i) {
            // The strokes sit at insets 4, 10.4, 16.8, 23.2 and 29.6. Each is 6.8 wide but only
            // 6.4 from the next, so neighbours overlap by 0.4 and no gap shows. The last reaches
            // an inset of 33 while the window's sides start at 34; the window's outline, 2.5 wide,
            // covers the sliver between.
            const double inset = 4 + i * 6.4;
            stroke(cr, arch({b.x + inset, b.y + inset, b.w - 2 * inset, b.h - 2 * inset}), kFrames.rainbow[i], 6.8);
        }
    });
    outline(cr, outer, inkOf(kFrames.rainbow[4]), 3);
}

// Runs after the band has been cut and without a clip, so a decoration that is too large would
// show in the window or beyond the outer edge. Frames 1, 7 and 9 get nothing here.
void decorate(cairo_t* cr, int frame) {
    switch (frame) {
        case 2:
            for (int i = 0; i < 6; ++i) {
                // The angles go from 0.15 to 0.85 of a half turn, which spreads the hearts from x
                // 28 on the left to x 192 on the right. The 7 taken off is half a heart's width,
                // because heart takes a box and not a centre.
                const double a = std::numbers::pi * (0.15 + i * 0.14);
                fill(cr, heart({kMiddle.x - 92 * std::cos(a) - 7, 60 - 30 * std::sin(a) + i * 6, 14, 12}),
                     rgb(0xffffff, 0.8));
            }
            return;
        case 3:
            for (int i = 0; i < 16; ++i) {
                const double a = i * std::numbers::pi / 8;
                Look bead = look(lighter(kFrames.gold, 0.3), 1.2);
                bead.gloss = true;
                draw(cr, circle({kMiddle.x + std::cos(a) * 88, kMiddle.y + std::sin(a) * 103}, 5), bead);
            }
            return;
        case 4:
            for (int i = 0; i < 14; ++i) {
                // One dot for each of the 14 bumps in shapeOf, at the same angles as the bump
                // tips. The radii 88 and 97 lie about midway between the window (72 and 80) and
                // the tips (104 and 114.4). A new bump count needs the same count here.
                const double a = i * 2 * std::numbers::pi / 14;
                fill(cr, circle({kMiddle.x + std::cos(a) * 88, kMiddle.y + std::sin(a) * 97}, 4), rgb(0xffffff, 0.85));
            }
            return;
        case 5:
            // This frame's lower edge is much deeper than its other sides: the window ends at y
            // 182 and the frame at 240, which leaves room for the heart, against 16 at the top.
            fill(cr, heart({96, 196, 28, 24}), kFrames.berry);
            return;
        case 6: {
            Scatter s("card.frame.wreath");
            for (int i = 0; i < 22; ++i) {
                const double a = i * 2 * std::numbers::pi / 22;
                const Point p{kMiddle.x + std::cos(a) * 89, kMiddle.y + std::sin(a) * 102};
                // The tilt follows the angle round the ring, converted to degrees, with 70 added
                // so that the leaves lean the same way all the way round. A leaf reaches at most
                // 16 from its centre, so at the sides it stays outside the window's radius of 72:
                // 89 - 16 is 73.
                draw(cr, ellipse(p, 16, 8, a * 180 / std::numbers::pi + 70), look(kFrames.leaf, 1.4));
                if (i % 4 == 0) draw(cr, circle({p.x + 6, p.y - 4}, 5), look(kFrames.berry, 1.2));
            }
            return;
        }
        case 8:
            for (const Point p :
                 {Point{30, 30}, Point{190, 30}, Point{30, 220}, Point{190, 220}, Point{110, 24}, Point{110, 226}})
                starShape(cr, p, 14, kFrames.star, 1.5);
            return;
        case 10:
            for (const Point p : {Point{36, 36}, Point{184, 36}, Point{36, 214}, Point{184, 214}})
                flower(cr, p, 22, rgb(0xffffff), kFrames.star, 1.8);
            return;
        default:
            return;
    }
}

// The colour fills the band for most frames and also gives the ink of the window's edge. For frame
// 7 it serves the edge alone, since rainbowBands brings its own colours.
Colour colourOf(int frame) {
    switch (frame) {
        case 2:
            return kFrames.pink;
        case 3:
            return kFrames.gold;
        case 4:
            return kFrames.blue;
        case 5:
            return kFrames.white;
        case 6:
            return darker(kFrames.leaf, 0.15);
        case 7:
            return kFrames.white;
        case 8:
            return kFrames.purple;
        case 9:
            return kFrames.cloud;
        case 10:
            return kFrames.orange;
        default:
            return kFrames.wood;
    }
}

void paintFrame(cairo_t* cr, int frame) {
    const FrameShape shape = shapeOf(frame);
    const Colour colour = colourOf(frame);
    // The callback paints the whole outer shape and leaves the window to band. The wood grain is
    // tied to number 1 exactly, so an unknown number gets frame 1's outline and colour drawn with
    // a plain Look.
    band(cr, shape, [&](const Path& outer) {
        if (frame == 1) return wood(cr, outer, colour, 3, 24, 90);
        if (frame == 7) return rainbowBands(cr, outer);
        Look l = look(colour, 3);
        l.gloss = frame == 3;
        draw(cr, outer, l);
    });
    decorate(cr, frame);
    // Comes last so that the window's edge stays unbroken where a decoration touches it.
    outline(cr, shape.window, inkOf(colour), 2.5);
}

// ------------------------------------------------------------------ photos

void beachPhoto(cairo_t* cr, Box b) {
    fill(cr, rounded(b, 0), kFrames.sky);
    fill(cr, circle({b.x + b.w * 0.8, b.y + b.h * 0.16}, b.w * 0.1), kFrames.sun);
    water(cr, rounded({b.x, b.y + b.h * 0.5, b.w, b.h * 0.2}, 0), kFrames.sea, 0, b.h * 0.08);
    // The sand starts at 0.68 of the height while the water runs down to 0.7, so the overlap hides
    // the seam between them.
    fill(cr, rounded({b.x, b.y + b.h * 0.68, b.w, b.h * 0.32}, 0), kFrames.sand);
    // The girl, smiling at the camera.
    const double r = b.w * 0.24;
    Face face;
    face.centre = {b.cx(), b.y + b.h * 0.56};
    face.r = r;
    face.mouth = Mouth::Grin;
    const GirlLook gl;
    // The body goes first, then the back of the hair, then the head, so that each covers the join
    // of the one before. The line grows with the head but never drops below 1.5, which keeps it
    // visible in a thumbnail: at a box width of 100, r is 24 and r / 22 is only 1.09.
    draw(cr, ellipse({b.cx(), b.y + b.h * 0.98}, r * 1.1, r * 0.75), look(gl.dress, std::max(1.5, r / 22)));
    drawHairBack(cr, gl, face);
    drawHead(cr, gl, face);
}

void puppyPhoto(cairo_t* cr, Box b) {
    fill(cr, rounded(b, 0), kFrames.puppyBack);
    fill(cr, rounded({b.x, b.y + b.h * 0.72, b.w, b.h * 0.28}, 0), kFrames.grass);
    const Point c{b.cx(), b.y + b.h * 0.52};
    const double r = b.w * 0.3;
    const double line = std::max(1.5, r / 18);
    // The ears come before the head so that the head hides their inner halves. Multiplying by side
    // mirrors both the place and the tilt.
    for (int side : {-1, 1})
        draw(cr, ellipse({c.x + side * r * 0.95, c.y - r * 0.1}, r * 0.3, r * 0.62, side * -20.0),
             look(kFrames.puppyEar, line));
    draw(cr, ellipse(c, r, r * 0.9), look(kFrames.puppy, line));
    draw(cr, ellipse({c.x, c.y + r * 0.38}, r * 0.48, r * 0.36), look(lighter(kFrames.puppy, 0.4), line * 0.8));
    fill(cr, ellipse({c.x, c.y + r * 0.2}, r * 0.16, r * 0.11), kFrames.ink);
    for (int side : {-1, 1}) {
        fill(cr, circle({c.x + side * r * 0.38, c.y - r * 0.18}, r * 0.11), kFrames.ink);
        // The glints are moved left in both eyes and not mirrored, as if one light fell on the two
        // of them.
        fill(cr, circle({c.x + side * r * 0.38 - r * 0.04, c.y - r * 0.22}, r * 0.04), rgb(0xffffff));
    }
    // The tongue's top is at 0.46 r below the centre and the middle of the mouth at 0.5 r, so the
    // mouth line, drawn next, crosses the tongue and seems to hold it.
    fill(cr, ellipse({c.x + r * 0.1, c.y + r * 0.62}, r * 0.12, r * 0.16), rgb(0xff8fa3));
    stroke(cr, smooth({{c.x - r * 0.2, c.y + r * 0.42}, {c.x, c.y + r * 0.5}, {c.x + r * 0.2, c.y + r * 0.42}}, false),
           kFrames.ink, line);
}

void countryPhoto(cairo_t* cr, Box b) {
    fill(cr, rounded(b, 0), kFrames.sky);
    fill(cr, circle({b.x + b.w * 0.22, b.y + b.h * 0.2}, b.w * 0.11), kFrames.sun);
    fill(cr, cloud({b.x + b.w * 0.5, b.y + b.h * 0.1, b.w * 0.36, b.h * 0.14}, 3), rgb(0xffffff));
    // The curve is closed and its corners come out rounded, so the outer points lie 10 beyond the
    // box. The caller's clip then cuts off the rounded corners and the hill reaches the picture's
    // edges.
    fill(cr,
         smooth({{b.x - 10, b.y + b.h * 0.62},
                 {b.x + b.w * 0.4, b.y + b.h * 0.5},
                 {b.x + b.w + 10, b.y + b.h * 0.6},
                 {b.x + b.w + 10, b.y + b.h + 10},
                 {b.x - 10, b.y + b.h + 10}}),
         kFrames.hill);
    fill(cr,
         smooth({{b.x - 10, b.y + b.h * 0.8},
                 {b.x + b.w * 0.6, b.y + b.h * 0.7},
                 {b.x + b.w + 10, b.y + b.h * 0.78},
                 {b.x + b.w + 10, b.y + b.h + 10},
                 {b.x - 10, b.y + b.h + 10}}),
         kFrames.grass);
    // One hundredth of the width, used for the house and the tree. Walls, door and trunk each end
    // at h.y + 6 u, so the house and the tree stand on one line whatever the size of the box.
    const double u = b.w / 100;
    const Point h{b.x + b.w * 0.62, b.y + b.h * 0.64};
    fill(cr, rounded({h.x - 14 * u, h.y - 16 * u, 28 * u, 22 * u}, 1), rgb(0xffffff));
    fill(cr, polygon({{h.x - 18 * u, h.y - 14 * u}, {h.x, h.y - 30 * u}, {h.x + 18 * u, h.y - 14 * u}}), rgb(0xff6b6b));
    fill(cr, rounded({h.x - 4 * u, h.y - 6 * u, 8 * u, 12 * u}, 1), rgb(0xa8703f));
    fill(cr, rounded({b.x + b.w * 0.25 - 3 * u, h.y - 14 * u, 6 * u, 20 * u}, 1), rgb(0xa8703f));
    fill(cr, circle({b.x + b.w * 0.25, h.y - 20 * u}, 13 * u), rgb(0x4fb35a));
}

void balloonPhoto(cairo_t* cr, Box b) {
    fill(cr, rounded(b, 0), rgb(0xffd9b0));
    fill(cr, rounded({b.x, b.y + b.h * 0.45, b.w, b.h * 0.55}, 0), rgb(0xffc2cf));
    // The numbers are left edge, top and width as fractions of the box. The height follows from
    // the width, so a cloud keeps its proportions in a tall or a wide box: in one 100 wide the
    // first is 30 by 13.5.
    for (const auto& [x, y, w] : {std::tuple{0.05, 0.12, 0.3}, {0.62, 0.3, 0.34}, {0.15, 0.74, 0.36}})
        fill(cr, cloud({b.x + b.w * x, b.y + b.h * y, b.w * w, b.w * w * 0.45}, 3), rgb(0xffffff, 0.9));
    const double r = b.w * 0.26;
    const Point c{b.cx(), b.y + b.h * 0.4};
    const Path ball = ellipse(c, r, r * 1.1);
    fill(cr, ball, kFrames.balloon[0]);
    // The stripes are 1.2 r high against the ball's 1.1 r, so they run off the top and bottom and
    // the clip shapes their ends. The outline follows outside the clip, so it keeps its full
    // width.
    clipped(cr, ball, [&] {
        for (int i = -1; i <= 1; i += 2)
            fill(cr, ellipse({c.x + i * r * 0.55, c.y}, r * 0.22, r * 1.2), kFrames.balloon[1]);
        fill(cr, ellipse(c, r * 0.2, r * 1.2), kFrames.balloon[2]);
    });
    outline(cr, ball, inkOf(kFrames.balloon[0]), std::max(1.5, r / 20));
    for (int side : {-1, 1})
        stroke(cr, polygon({{c.x + side * r * 0.6, c.y + r * 0.9}, {c.x + side * r * 0.25, c.y + r * 1.45}}),
               kFrames.ink, std::max(1.0, r / 30));
    // Covers the lower ends of the ropes, which stop at 1.45 r, just below the basket's top at
    // 1.42 r.
    fill(cr, rounded({c.x - r * 0.28, c.y + r * 1.42, r * 0.56, r * 0.4}, r * 0.08), rgb(0xa8703f));
}

}  // namespace

void photoScene(cairo_t* cr, int photo, Box box) {
    switch (photo) {
        case 1:
            return beachPhoto(cr, box);
        case 2:
            return puppyPhoto(cr, box);
        case 3:
            return countryPhoto(cr, box);
        default:
            return balloonPhoto(cr, box);
    }
}

// Reads the same FrameShape that band cuts with, so the hole and what shows through it cannot
// drift apart.
Path frameWindow(int frame) { return shapeOf(frame).window; }

namespace {

// The photo picture lies over the frame's middle: frame space is this far up and left.
constexpr double kPhotoInset = 25;

// The window a little larger, so that the back and photo reach under the frame.
Path underWindow(int frame) { return scaled(frameWindow(frame), kMiddle, 1.05, 1.05); }

void drawFrame(const Canvas& c) { paintFrame(c.cr, c.number()); }

void drawFrameBack(const Canvas& c) {
    cairo_t* cr = c.cr;
    // The enlargement is about kMiddle, so a window must contain that point for its edges to move
    // outwards on all sides. Frame 1's window, 140 wide, becomes 147, which tucks 3.5 under the
    // frame on either side.
    const Path back = underWindow(c.number());
    fill(cr, back, kFrames.back);
    // A faint sketch of a picture: hills and a sun, waiting for a photo.
    clipped(cr, back, [&] {
        const Colour sketch = kFrames.backSketch;
        stroke(cr, smooth({{40, 180}, {80, 130}, {110, 160}, {150, 110}, {190, 180}}, false), sketch, 5);
        stroke(cr, circle({80, 90}, 16), sketch, 5);
    });
}

void drawFramePhoto(const Canvas& c) {
    cairo_t* cr = c.cr;
    cairo_save(cr);
    // Moves frame space so that its point (25, 25) falls on this picture's corner. Frame 1's
    // enlarged window starts at x 36.5 and so lands at 11.5. A window that started before 25 would
    // lose part of its photo; frame 5's top, at 26, comes closest.
    cairo_translate(cr, -kPhotoInset, -kPhotoInset);
    const Path window = underWindow(c.number(0));
    // The scene is fitted to the window's bounding box, not to the frame, so a small window shows
    // the whole scene smaller and not a cut out piece of it.
    const Box box = extentsOf(cr, window);
    clipped(cr, window, [&] { photoScene(cr, c.number(1), box); });
    cairo_restore(cr);
}

// A frame thumbnail: the same frame with its back, fitted small.
void drawFrameThumbnail(const Canvas& c) {
    const int frame = c.number();
    paintFitted(c.cr, Box{0, 0, c.w, c.h}.inset(3), [frame](cairo_t* cr) {
        // The back has to come first: paintFrame leaves the window transparent and then covers the
        // back's enlarged edge.
        fill(cr, underWindow(frame), kFrames.back);
        paintFrame(cr, frame);
    });
}

// A photo thumbnail: the photo as a print with a white border.
void drawPhotoThumbnail(const Canvas& c) {
    cairo_t* cr = c.cr;
    const Box print = Box{0, 0, c.w, c.h}.inset(5);
    groundShadow(cr, {print.cx() + 3, print.y + print.h}, print.w * 0.45, 5, 0.2);
    draw(cr, rounded(print, 4), look(rgb(0xffffff), 2));
    // The border is 7 at the top and sides, but 26 - 7 = 19 at the bottom, like an instant print.
    const Box picture{print.x + 7, print.y + 7, print.w - 14, print.h - 26};
    clipped(cr, rounded(picture, 2), [&] { photoScene(cr, c.number(), picture); });
    outline(cr, rounded(picture, 2), rgb(0xd9d2e0), 1.2);
}

// The frame's number selects the drawing in the frame entries. card.frame_photo reads two numbers,
// first the frame and then the photo.
const Registration kDrawings[] = {
    {"card.frame", drawFrame},
    {"card.frame_back", drawFrameBack},
    {"card.frame_photo", drawFramePhoto},
    {"card.frame_thumb", drawFrameThumbnail},
    {"card.photo_thumb", drawPhotoThumbnail},
};

}  // namespace

}  // namespace assets::art::cards
