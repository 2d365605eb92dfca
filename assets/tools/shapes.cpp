/*
 * Builds shapes as cairo paths and paints them, together with shaded fills, labels and colour
 * arithmetic. The context's current path is the state that passes between calls: shapePath adds an
 * outline to it, and fillShaded then paints that outline and leaves the path empty. The box given
 * to fillShaded sets just the span of the gradient, so it should be the box the outline was made
 * for. drawLabel drops any path still pending, so an outline has to be painted before a label is
 * drawn.
 */
#include "assets/tools/shapes.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace assets {
namespace {

constexpr double kPi = std::numbers::pi;

// Visits points * 2 corners, alternating between the full radius and 0.45 of it. The angle starts
// at -90 degrees, which is the top because y points down; with 5 points each step turns 36
// degrees.
void starPath(cairo_t* cr, Box b, int points) {
    for (int i = 0; i < points * 2; ++i) {
        const double r = i % 2 == 0 ? 1.0 : 0.45;
        const double a = -kPi / 2 + i * kPi / points;
        const double px = b.cx() + r * std::cos(a) * b.w / 2;
        const double py = b.cy() + r * std::sin(a) * b.h / 2;
        if (i == 0)
            cairo_move_to(cr, px, py);
        else
            cairo_line_to(cr, px, py);
    }
    cairo_close_path(cr);
}

// The unit circle is stretched while the path is built, and the matrix is restored before anyone
// strokes it, so a rim keeps an even width. Both sides of the box must be nonzero, or the scale
// cannot be inverted and cairo puts the context into an error state.
void ellipsePath(cairo_t* cr, Box b) {
    cairo_save(cr);
    cairo_translate(cr, b.cx(), b.cy());
    cairo_scale(cr, b.w / 2, b.h / 2);
    // Without a new sub-path cairo_arc would draw a line from the previous puff of a cloud to this
    // one.
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_restore(cr);
}

void cloudPath(cairo_t* cr, Box b) {
    // Overlapping puffs along the bottom and two on top.
    const Box puffs[] = {
        {b.x, b.y + b.h * 0.35, b.w * 0.4, b.h * 0.65},
        {b.x + b.w * 0.22, b.y + b.h * 0.05, b.w * 0.36, b.h * 0.7},
        {b.x + b.w * 0.45, b.y, b.w * 0.35, b.h * 0.65},
        {b.x + b.w * 0.6, b.y + b.h * 0.3, b.w * 0.4, b.h * 0.7},
        {b.x + b.w * 0.2, b.y + b.h * 0.4, b.w * 0.6, b.h * 0.6},
    };
    // The puffs all wind the same way, so under cairo's default winding rule their overlaps are
    // filled, not cut out.
    for (const auto& p : puffs) ellipsePath(cr, p);
}

// Corners are fractions of the box, u across and v down: with x 10 and width 40, u = 0.5 lands on
// 30.
void polygonPath(cairo_t* cr, const std::vector<std::pair<double, double>>& unit, Box b) {
    bool first = true;
    for (const auto& [u, v] : unit) {
        const double px = b.x + u * b.w;
        const double py = b.y + v * b.h;
        if (first)
            cairo_move_to(cr, px, py);
        else
            cairo_line_to(cr, px, py);
        first = false;
    }
    cairo_close_path(cr);
}

void heartPath(cairo_t* cr, Box b) {
    cairo_move_to(cr, b.cx(), b.y + b.h);
    // The control points lie outside the box, but the curve only leans towards them: halfway
    // along, x is 0.125 of the width from the left edge.
    cairo_curve_to(cr, b.x - b.w * 0.1, b.y + b.h * 0.55, b.x + b.w * 0.1, b.y - b.h * 0.1, b.cx(), b.y + b.h * 0.28);
    cairo_curve_to(cr, b.x + b.w * 0.9, b.y - b.h * 0.1, b.x + b.w * 1.1, b.y + b.h * 0.55, b.cx(), b.y + b.h);
    cairo_close_path(cr);
}

// Starts with one empty row, so the result is never empty and drawLabel can divide by the row
// count. "a\n" gives "a" and an empty row.
std::vector<std::string> lines(std::string_view text) {
    std::vector<std::string> out(1);
    for (char c : text) {
        if (c == '\n')
            out.emplace_back();
        else
            out.back() += c;
    }
    return out;
}

}  // namespace

Colour mix(Colour a, Colour b, double t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// The target takes the colour's own alpha, so only the brightness changes.
Colour lighter(Colour c, double t) { return mix(c, {1, 1, 1, c.a}, t); }
Colour darker(Colour c, double t) { return mix(c, {0, 0, 0, c.a}, t); }

Colour rotateHue(Colour c, double degrees) {
    // Rotation about the grey axis keeps lightness roughly; plenty for telling items apart.
    const double a = degrees * kPi / 180, cosA = std::cos(a), sinA = std::sin(a);
    // The three weights of each channel add up to 1, so greys stay as they are. Pure red turned by
    // 120 degrees has k = 0.5 and s3 = 0.5, which gives pure green.
    const double k = (1 - cosA) / 3, s3 = std::sqrt(1.0 / 3) * sinA;
    // Strong colours can leave the 0 to 1 range when turned.
    const auto channel = [](double v) { return std::clamp(v, 0.0, 1.0); };
    return {channel(c.r * (cosA + k) + c.g * (k - s3) + c.b * (k + s3)),
            channel(c.r * (k + s3) + c.g * (cosA + k) + c.b * (k - s3)),
            channel(c.r * (k - s3) + c.g * (k + s3) + c.b * (cosA + k)), c.a};
}

void setColour(cairo_t* cr, Colour c, double alpha) { cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a * alpha); }

void roundedRectPath(cairo_t* cr, Box b, double radius) {
    // Capped at half the shorter side so that opposite corners cannot overlap. The straight edges
    // come from cairo_arc, which joins each corner to the one before.
    const double r = std::min({radius, b.w / 2, b.h / 2});
    cairo_new_sub_path(cr);
    cairo_arc(cr, b.x + b.w - r, b.y + r, r, -kPi / 2, 0);
    cairo_arc(cr, b.x + b.w - r, b.y + b.h - r, r, 0, kPi / 2);
    cairo_arc(cr, b.x + r, b.y + b.h - r, r, kPi / 2, kPi);
    cairo_arc(cr, b.x + r, b.y + r, r, kPi, 3 * kPi / 2);
    cairo_close_path(cr);
}

// In a 100 x 40 box the pill gets radius 20 and the final fallback radius 8; "round" has no branch
// of its own and uses that fallback.
void shapePath(cairo_t* cr, std::string_view shape, Box b) {
    const double small = std::min(b.w, b.h);
    if (shape == "rect")
        cairo_rectangle(cr, b.x, b.y, b.w, b.h);
    else if (shape == "pill")
        roundedRectPath(cr, b, small / 2);
    else if (shape == "ellipse")
        ellipsePath(cr, b);
    else if (shape == "star")
        starPath(cr, b, 5);
    else if (shape == "cloud")
        cloudPath(cr, b);
    else if (shape == "diamond")
        polygonPath(cr, {{0.5, 0}, {1, 0.5}, {0.5, 1}, {0, 0.5}}, b);
    else if (shape == "tri")
        polygonPath(cr, {{0.5, 0}, {1, 1}, {0, 1}}, b);
    else if (shape == "heart")
        heartPath(cr, b);
    else if (shape == "hexagon")
        polygonPath(cr, {{0.25, 0}, {0.75, 0}, {1, 0.5}, {0.75, 1}, {0.25, 1}, {0, 0.5}}, b);
    else
        roundedRectPath(cr, b, small / 5);
}

void fillShaded(cairo_t* cr, Box b, Colour colour, double rim) {
    cairo_pattern_t* gradient = cairo_pattern_create_linear(0, b.y, 0, b.y + b.h);
    const Colour top = lighter(colour, 0.35);
    const Colour bottom = darker(colour, 0.12);
    cairo_pattern_add_color_stop_rgba(gradient, 0, top.r, top.g, top.b, top.a);
    cairo_pattern_add_color_stop_rgba(gradient, 1, bottom.r, bottom.g, bottom.b, bottom.a);
    cairo_set_source(cr, gradient);
    cairo_fill_preserve(cr);
    // Drops just this function's reference; the context holds its own while the gradient is its
    // source.
    cairo_pattern_destroy(gradient);
    // The stroke is centred on the outline, so half of the rim lies outside the shape.
    if (rim > 0) {
        setColour(cr, darker(colour, 0.45));
        cairo_set_line_width(cr, rim);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke(cr);
    } else {
        cairo_new_path(cr);
    }
}

void drawLabel(cairo_t* cr, const LabelFont& font, std::string_view text, Box box, double maxSize, Colour fill,
               Colour outline) {
    if (text.empty() || box.w < 6 || box.h < 6) return;
    const auto rows = lines(text);
    // Measure at a reference size, then scale to fit both ways.
    constexpr double kRef = 100;
    font.use(cr, kRef);
    // Starting at 1 keeps the division below valid when no row has any width.
    double widest = 1;
    for (const auto& row : rows) {
        cairo_text_extents_t ext;
        cairo_text_extents(cr, row.c_str(), &ext);
        widest = std::max(widest, ext.x_advance);
    }
    const double lineGap = 1.15;
    const double byWidth = kRef * box.w / widest;
    const double byHeight = box.h / (rows.size() * lineGap);
    // A row 300 wide at the reference size in a 120 x 50 box gives 40 by width and about 43.5 by
    // height, so 40 is used unless maxSize is lower. The floor of 4 wins over both the fit and
    // maxSize.
    const double size = std::max(4.0, std::min({byWidth, byHeight, maxSize}));
    font.use(cr, size);
    cairo_font_extents_t fe;
    cairo_font_extents(cr, &fe);
    const double blockH = size * lineGap * rows.size();
    // Centres the first row's band, then moves down by half of ascent minus descent, because text
    // is placed by its baseline.
    double baseline = box.cy() - blockH / 2 + size * lineGap / 2 + (fe.ascent - fe.descent) / 2;
    cairo_new_path(cr);
    for (const auto& row : rows) {
        cairo_text_extents_t ext;
        cairo_text_extents(cr, row.c_str(), &ext);
        cairo_move_to(cr, box.cx() - ext.x_advance / 2, baseline);
        cairo_text_path(cr, row.c_str());
        baseline += size * lineGap;
    }
    setColour(cr, outline);
    cairo_set_line_width(cr, std::max(1.5, size / 7));
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // The outline goes first, so the fill covers the inner half of the stroke and the letters keep
    // their full weight.
    cairo_stroke_preserve(cr);
    setColour(cr, fill);
    cairo_fill(cr);
}

}  // namespace assets
