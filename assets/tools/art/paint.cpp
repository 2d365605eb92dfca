/*
 * Builds shapes as functions that append to a cairo context's current path, and paints them in
 * layers. Making a shape draws nothing: its points are captured, and the painting functions call
 * the path again whenever they need it, so draw replays one path for the fill, the extents, the
 * shade and the outline. A path must therefore give the same points on each call. Fill and stroke
 * clear the current path first, so one the caller has begun is lost. Erasing is done inside a
 * cairo group, which keeps it from touching the picture underneath.
 */
#include "assets/tools/art/paint.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace assets::art {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kRadiansPerDegree = kPi / 180;

// The light comes from the top left: the shade falls towards the bottom right.
constexpr double kShadeX = 0.7, kShadeY = 0.9;

}  // namespace

Colour withAlpha(Colour c, double alpha) { return {c.r, c.g, c.b, alpha}; }

Colour shadeOf(Colour c) {
    const Colour cooled = mix(c, Colour{0.35, 0.25, 0.6, c.a}, 0.08);
    return darker(cooled, 0.13);
}

Colour inkOf(Colour c) {
    const Colour deep = mix(c, Colour{0.2, 0.12, 0.25, c.a}, 0.55);
    return darker(deep, 0.25);
}

Colour highlightOf(Colour c) { return lighter(c, 0.55); }

Path circle(Point centre, double r) { return ellipse(centre, r, r); }

// Adds a unit circle under a moved, turned and stretched transform. Cairo transforms points as
// they are added and does not keep the path in the saved state, so the restore brings back the
// transform while the ellipse stays in the path.
Path ellipse(Point centre, double rx, double ry, double turn) {
    return [=](cairo_t* cr) {
        cairo_save(cr);
        cairo_translate(cr, centre.x, centre.y);
        cairo_rotate(cr, turn * kRadiansPerDegree);
        // A scale of zero cannot be inverted and would put the whole context into an error state,
        // so a radius of 0 becomes a sliver of 0.01.
        cairo_scale(cr, std::max(rx, 0.01), std::max(ry, 0.01));
        // Without a new sub-path, cairo_arc would draw a line from the current point to the arc's
        // start, tying this shape to the one before it in a join.
        cairo_new_sub_path(cr);
        cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
        cairo_close_path(cr);
        cairo_restore(cr);
    };
}

Path rounded(Box box, double radius) {
    return [=](cairo_t* cr) {
        cairo_new_sub_path(cr);
        roundedRectPath(cr, box, radius);
    };
}

Path polygon(std::vector<Point> points) {
    return [points = std::move(points)](cairo_t* cr) {
        cairo_new_sub_path(cr);
        // The new sub-path has no current point, so the first cairo_line_to acts as a move and no
        // separate first step is needed.
        for (const auto& p : points) cairo_line_to(cr, p.x, p.y);
        cairo_close_path(cr);
    };
}

Path polyline(std::vector<Point> points) {
    return [points = std::move(points)](cairo_t* cr) {
        cairo_new_sub_path(cr);
        for (const auto& p : points) cairo_line_to(cr, p.x, p.y);
    };
}

Path smooth(std::vector<Point> points, bool closed) {
    return [points = std::move(points), closed](cairo_t* cr) {
        const std::size_t n = points.size();
        if (n < 2) return;
        // Neighbours beyond the ends: a closed curve wraps round (with 5 points, -1 gives 4),
        // while an open one repeats its end point. The second modulo is needed because % keeps the
        // sign of a negative index.
        auto at = [&](long i) {
            if (closed) return points[static_cast<std::size_t>((i % long(n) + long(n)) % long(n))];
            return points[static_cast<std::size_t>(std::clamp(i, 0L, long(n) - 1))];
        };
        cairo_new_sub_path(cr);
        cairo_move_to(cr, points[0].x, points[0].y);
        const long segments = closed ? long(n) : long(n) - 1;
        for (long i = 0; i < segments; ++i) {
            const Point p0 = at(i - 1), p1 = at(i), p2 = at(i + 1), p3 = at(i + 2);
            // Each handle lies a sixth of the way along the chord between the point's two
            // neighbours. For points at x = 0, 30, 60 and 90, the piece from 30 to 60 gets handles
            // at 30 + 60 / 6 = 40 and 60 - 60 / 6 = 50.
            cairo_curve_to(cr, p1.x + (p2.x - p0.x) / 6, p1.y + (p2.y - p0.y) / 6, p2.x - (p3.x - p1.x) / 6,
                           p2.y - (p3.y - p1.y) / 6, p2.x, p2.y);
        }
        if (closed) cairo_close_path(cr);
    };
}

Path through(std::vector<Point> points, std::vector<int> corners) {
    return [points = std::move(points), corners = std::move(corners)](cairo_t* cr) {
        const long n = long(points.size());
        if (n < 2) return;
        auto at = [&](long i) { return points[static_cast<std::size_t>((i % n + n) % n)]; };
        // The index is wrapped before the search because the last piece asks for point n, which
        // must match a corner listed as 0.
        auto sharp = [&](long i) {
            return std::find(corners.begin(), corners.end(), int((i % n + n) % n)) != corners.end();
        };
        // A corner's handles lie on the point itself, so the curve turns there.
        auto handleOut = [&](long i) {
            const Point p = at(i), prev = at(i - 1), next = at(i + 1);
            if (sharp(i)) return p;
            return Point{p.x + (next.x - prev.x) / 6, p.y + (next.y - prev.y) / 6};
        };
        auto handleIn = [&](long i) {
            const Point p = at(i), prev = at(i - 1), next = at(i + 1);
            if (sharp(i)) return p;
            return Point{p.x - (next.x - prev.x) / 6, p.y - (next.y - prev.y) / 6};
        };
        cairo_new_sub_path(cr);
        cairo_move_to(cr, points[0].x, points[0].y);
        for (long i = 0; i < n; ++i) {
            const Point a = handleOut(i), b = handleIn(i + 1), end = at(i + 1);
            cairo_curve_to(cr, a.x, a.y, b.x, b.y, end.x, end.y);
        }
        cairo_close_path(cr);
    };
}

Path rod(Point a, Point b, double ra, double rb) {
    return [=](cairo_t* cr) {
        const double angle = std::atan2(b.y - a.y, b.x - a.x);
        const double length = std::hypot(b.x - a.x, b.y - a.y);
        // The side lines touch both end circles.
        const double tilt = length > std::abs(ra - rb) ? std::asin((ra - rb) / length) : 0;
        cairo_new_sub_path(cr);
        // Cairo joins the current point to the start of an arc with a straight line, so the second
        // arc brings one side of the rod with it and closing the path adds the other.
        cairo_arc(cr, b.x, b.y, rb, angle - kPi / 2 - tilt, angle + kPi / 2 + tilt);
        cairo_arc(cr, a.x, a.y, ra, angle + kPi / 2 + tilt, angle + 3 * kPi / 2 - tilt);
        cairo_close_path(cr);
    };
}

Path rod(Point a, Point b, double r) { return rod(a, b, r, r); }

// Outer and inner corners alternate, starting with an outer one straight up when turn is 0. Five
// points give ten corners, 36 degrees apart. The corners are worked out once here and the returned
// path only replays them.
Path star(Point centre, double outer, double inner, int points, double turn) {
    std::vector<Point> corners;
    for (int i = 0; i < points * 2; ++i) {
        const double r = i % 2 == 0 ? outer : inner;
        const double a = -kPi / 2 + (turn * kRadiansPerDegree) + i * kPi / points;
        corners.push_back({centre.x + r * std::cos(a), centre.y + r * std::sin(a)});
    }
    // Slightly rounded corners read as friendlier than sharp ones.
    return [corners](cairo_t* cr) {
        const std::size_t n = corners.size();
        cairo_new_sub_path(cr);
        for (std::size_t i = 0; i < n; ++i) {
            const Point prev = corners[(i + n - 1) % n], p = corners[i], next = corners[(i + 1) % n];
            const Point in{p.x + (prev.x - p.x) * 0.12, p.y + (prev.y - p.y) * 0.12};
            const Point out{p.x + (next.x - p.x) * 0.12, p.y + (next.y - p.y) * 0.12};
            if (i == 0)
                cairo_move_to(cr, in.x, in.y);
            else
                cairo_line_to(cr, in.x, in.y);
            // Each corner is cut 12% along both its edges, and both handles sit on the corner
            // itself, which pulls the curve close to it and keeps the star's points distinct.
            cairo_curve_to(cr, p.x, p.y, p.x, p.y, out.x, out.y);
        }
        cairo_close_path(cr);
    };
}

Path heart(Box b) {
    return [=](cairo_t* cr) {
        cairo_new_sub_path(cr);
        shapePath(cr, "heart", b);
    };
}

Path cloud(Box b, int puffs) {
    std::vector<Path> parts;
    // Sizes follow the height alone. In a box 100 high, baseR is 32, the flat base is 48 high, and
    // puff radii run from 24 at the ends to 41.6 in the middle.
    const double baseR = b.h * 0.32;
    parts.push_back(
        rounded({b.x + baseR * 0.4, b.y + b.h - baseR * 1.5, b.w - baseR * 0.8, baseR * 1.5}, baseR * 0.75));
    for (int i = 0; i < puffs; ++i) {
        // A single puff goes in the middle; the general formula would divide by zero.
        const double t = puffs == 1 ? 0.5 : double(i) / (puffs - 1);
        const double lift = std::sin(t * kPi);  // the middle puffs stand highest
        const double r = baseR * (0.75 + 0.55 * lift);
        // The centre travels between r from the left edge and r from the right edge, so the
        // outermost puffs touch the sides of the box without crossing them.
        const double cx = b.x + r + (b.w - 2 * r) * t;
        const double cy = b.y + b.h - baseR * 0.9 - lift * (b.h - baseR * 2.2) * 0.9;
        // The centre is held at least r below the top of the box, so a puff cannot stick out above
        // it.
        parts.push_back(circle({cx, std::max(cy, b.y + r)}, r));
    }
    return join(std::move(parts));
}

// Appends the parts one after another. Under cairo's default winding rule, overlapping parts that
// run the same way round fill as one shape; parts running opposite ways would cancel out where
// they overlap.
Path join(std::vector<Path> parts) {
    return [parts = std::move(parts)](cairo_t* cr) {
        for (const auto& part : parts) part(cr);
    };
}

Path moved(Path path, double dx, double dy) {
    return [=](cairo_t* cr) {
        cairo_save(cr);
        cairo_translate(cr, dx, dy);
        path(cr);
        cairo_restore(cr);
    };
}

// The transform called last is applied to the points first: they move so that `about` is the
// origin, turn there, and move back.
Path turned(Path path, Point about, double degrees) {
    return [=](cairo_t* cr) {
        cairo_save(cr);
        cairo_translate(cr, about.x, about.y);
        cairo_rotate(cr, degrees * kRadiansPerDegree);
        cairo_translate(cr, -about.x, -about.y);
        path(cr);
        cairo_restore(cr);
    };
}

Path scaled(Path path, Point about, double sx, double sy) {
    return [=](cairo_t* cr) {
        cairo_save(cr);
        cairo_translate(cr, about.x, about.y);
        cairo_scale(cr, sx, sy);
        cairo_translate(cr, -about.x, -about.y);
        path(cr);
        cairo_restore(cr);
    };
}

Look look(Colour fill, double line) { return Look{fill, shadeOf(fill), inkOf(fill), line, 0.14, false}; }

Look flatLook(Colour fill, double line) { return Look{fill, fill, inkOf(fill), line, 0, false}; }

// A size of 90 gives a line of 2; sizes below 67.5 stay at 1.5 and those above 180 at 4.
double lineFor(double size) { return std::clamp(size / 45, 1.5, 4.0); }

// Measures in the units of the current transform, and leaves the context with an empty path.
Box extentsOf(cairo_t* cr, const Path& path) {
    cairo_new_path(cr);
    path(cr);
    double x0, y0, x1, y1;
    cairo_fill_extents(cr, &x0, &y0, &x1, &y1);
    cairo_new_path(cr);
    return {x0, y0, x1 - x0, y1 - y0};
}

void fill(cairo_t* cr, const Path& path, Colour colour) {
    cairo_new_path(cr);
    path(cr);
    setColour(cr, colour);
    cairo_fill(cr);
}

void stroke(cairo_t* cr, const Path& path, Colour colour, double width) {
    cairo_new_path(cr);
    path(cr);
    setColour(cr, colour);
    cairo_set_line_width(cr, width);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}

// Round caps add half the width to both ends of a dash. With width 4, dash 6 and gap 10 the ink is
// 10 long and the space 6, so the gap must exceed the width for the dashes to stay apart.
void dashed(cairo_t* cr, const Path& path, Colour colour, double width, double dash, double gap) {
    const double pattern[] = {dash, gap};
    cairo_set_dash(cr, pattern, 2, 0);
    stroke(cr, path, colour, width);
    // The dash pattern stays set in the context, so it is cleared here or later strokes would be
    // dashed too.
    cairo_set_dash(cr, nullptr, 0, 0);
}

// The clip narrows whatever clip is already in force. The restore ends it and also undoes colour,
// line and transform changes made by paint.
void clipped(cairo_t* cr, const Path& within, const std::function<void()>& paint) {
    cairo_save(cr);
    cairo_new_path(cr);
    within(cr);
    cairo_clip(cr);
    paint();
    cairo_restore(cr);
}

void draw(cairo_t* cr, const Path& path, const Look& l) {
    fill(cr, path, l.fill);
    const Box box = extentsOf(cr, path);
    // A 100 by 60 shape with a shadeDepth of 0.14 gives a depth of 8.4, so the cut-out copy moves
    // 5.88 left and 7.56 up and leaves a crescent at the lower right. Half a pixel or less is
    // skipped.
    const double depth = std::min(box.w, box.h) * l.shadeDepth;
    if (depth > 0.5) {
        // The shade: the shape less itself moved towards the light. Cut out
        // rather than filled even-odd, so that shapes made of overlapping
        // parts (a cloud's puffs) shade as one.
        clipped(cr, path, [&] {
            // The clearing below must erase only the shade colour. Without the group it would cut
            // a hole through the fill just painted.
            cairo_push_group(cr);
            cairo_rectangle(cr, box.x - 1, box.y - 1, box.w + 2, box.h + 2);
            setColour(cr, l.shade);
            cairo_fill(cr);
            cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
            moved(path, -depth * kShadeX, -depth * kShadeY)(cr);
            cairo_fill(cr);
            cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
            cairo_pop_group_to_source(cr);
            cairo_paint(cr);
        });
    }
    if (l.gloss) {
        const double r = std::min(box.w, box.h) * 0.12;
        // The spot's alpha is scaled by the fill's own, so a translucent object gets an equally
        // faint gloss.
        fill(cr, ellipse({box.x + box.w * 0.3, box.y + box.h * 0.25}, r * 1.3, r * 0.75, -35),
             withAlpha(highlightOf(l.fill), 0.85 * l.fill.a));
    }
    // The outline comes last and lies outside the shape, so it covers neither the shade nor the
    // gloss.
    if (l.line > 0) outline(cr, path, l.ink, l.line);
}

void outline(cairo_t* cr, const Path& path, Colour ink, double width) {
    // Stroked twice as wide, then the inside cleared: the line lies just
    // outside the shape, and parts that overlap (puffs, a head and a snout)
    // show one outline around them all.
    cairo_push_group(cr);
    stroke(cr, path, ink, 2 * width);
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    cairo_new_path(cr);
    path(cr);
    cairo_fill(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    cairo_pop_group_to_source(cr);
    cairo_paint(cr);
}

void insideBy(cairo_t* cr, const Path& shape, double inset, const std::function<void()>& paint) {
    cairo_push_group(cr);
    clipped(cr, shape, paint);
    // The shape worn away from every side: what lies inside all its copies
    // moved `inset` pixels outwards in sixteen directions.
    cairo_set_operator(cr, CAIRO_OPERATOR_DEST_IN);
    for (int i = 0; i < 16; ++i) {
        const double a = i * kPi / 8;
        // DEST_IN also clears the group outside the copy being filled, so each pass trims one
        // side. With an inset of 10, a spot 5 pixels in from a straight left edge is lost to the
        // copy moved 10 to the right. The colour does not show, but its alpha must be 1 to keep
        // the rest at full strength.
        fill(cr, moved(shape, inset * std::cos(a), inset * std::sin(a)), Colour{0, 0, 0, 1});
    }
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    cairo_pop_group_to_source(cr);
    cairo_paint(cr);
}

void groundShadow(cairo_t* cr, Point centre, double rx, double ry, double alpha) {
    fill(cr, ellipse(centre, rx, ry), Colour{0.15, 0.1, 0.25, alpha});
}

Box inkExtents(const Painting& paint) {
    // Painted at half size into a mask, which is then searched: cairo's own
    // ink extents count the groups that soft outlines and shades use as
    // unbounded. The painting may reach from -1024 to 2048 on both axes.
    constexpr double kFrom = -1024, kScale = 0.5;
    constexpr int kSide = 1536;
    cairo_surface_t* mask = cairo_image_surface_create(CAIRO_FORMAT_A8, kSide, kSide);
    cairo_t* cr = cairo_create(mask);
    cairo_scale(cr, kScale, kScale);
    // Follows the scale, so the shift is in the painting's units: x = 0 lands in mask column 512.
    // Ink outside the window falls off the mask and is not counted.
    cairo_translate(cr, -kFrom, -kFrom);
    paint(cr);
    cairo_destroy(cr);
    // Cairo asks for a flush before the pixels are read directly.
    cairo_surface_flush(mask);
    const unsigned char* data = cairo_image_surface_get_data(mask);
    const int stride = cairo_image_surface_get_stride(mask);
    int x0 = kSide, y0 = kSide, x1 = -1, y1 = -1;
    for (int y = 0; y < kSide; ++y) {
        const unsigned char* row = data + y * stride;
        for (int x = 0; x < kSide; ++x) {
            // The faintest trace of ink counts, including the soft edge of an antialiased line.
            if (row[x] == 0) continue;
            x0 = std::min(x0, x);
            x1 = std::max(x1, x);
            y0 = std::min(y0, y);
            y1 = std::max(y1, y);
        }
    }
    cairo_surface_destroy(mask);
    if (x1 < 0) return {};
    // Both end columns hold ink, hence the + 1. Columns 512 to 561 give x = -1024 + 1024 = 0 and a
    // width of 50 / 0.5 = 100. One mask pixel covers two units, so the box is exact only to that
    // step.
    return {kFrom + x0 / kScale, kFrom + y0 / kScale, (x1 - x0 + 1) / kScale, (y1 - y0 + 1) / kScale};
}

// Runs the painting twice, once to measure and once to draw, so it must paint the same both times.
// A Scatter belongs inside the painting, where it starts afresh on each run.
void paintFitted(cairo_t* cr, Box into, const Painting& paint, double maxScale, double stretchX, double stretchY) {
    const Box ink = inkExtents(paint);
    // A painting without ink draws nothing, and the divisions below never see a zero size.
    if (ink.w <= 0 || ink.h <= 0) return;
    // For ink of 50 by 200 in a 100 by 100 box with stretchY 2 and maxScale 1, the limits are 2,
    // 0.25 and 1. The scale is 0.25 and the result 12.5 wide and 100 high.
    const double scale = std::min({into.w / (ink.w * stretchX), into.h / (ink.h * stretchY), maxScale});
    cairo_save(cr);
    cairo_translate(cr, into.cx(), into.cy());
    cairo_scale(cr, scale * stretchX, scale * stretchY);
    cairo_translate(cr, -ink.cx(), -ink.cy());
    paint(cr);
    cairo_restore(cr);
}

// Folds the seed in byte by byte, so the order of its characters counts as well as which ones they
// are.
Scatter::Scatter(const std::string& seed) : state_(2166136261u) {
    for (unsigned char c : seed) state_ = (state_ ^ c) * 16777619u;
}

// The unsigned arithmetic wraps on overflow by design. Dropping the low 8 bits, the least random
// in this kind of generator, leaves 24, and dividing by 2 to the 24th keeps the result below 1. An
// extra call shifts all later values of the same Scatter, which changes the picture.
double Scatter::next() {
    state_ = state_ * 1664525u + 1013904223u;
    return (state_ >> 8) / 16777216.0;
}

}  // namespace assets::art
