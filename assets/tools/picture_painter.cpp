/*
 * Paints one placeholder picture with cairo, chosen by the style's kind. paintPicture looks the
 * kind up among the painters here and among the drawings in art, sets up the surface with any flip
 * and overall alpha, and hands the work to the one it found. Each painter gets a Job, which
 * bundles the cairo context with the style, label and numbers and answers the common questions of
 * colour, area and label place. Painters report failure by writing to the shared error string,
 * which makes paintPicture discard the surface. Later shapes cover earlier ones, so the order of
 * fills inside a painter matters.
 */
#include "assets/tools/picture_painter.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <numbers>

#include "assets/tools/art/canvas.h"
#include "assets/tools/art/paint.h"
#include "assets/tools/shapes.h"

namespace assets {
namespace {

constexpr double kPi = std::numbers::pi;

// What a painter needs for one picture. Most members are references into the arguments of
// paintPicture, so a Job must not outlive that call.
struct Job {
    cairo_t* cr;
    double w, h;
    const Style& style;
    const std::string& label;
    const PaintContext& context;
    const std::vector<int>& numbers;
    std::string& error;

    // vary=DEG turns the hue by DEG for every step of the name's first number,
    // so that the items of a numbered set look different.
    Colour colour(std::size_t i, Colour fallback = {0.6, 0.6, 0.6, 1}) const {
        // Number 1 keeps the plain colour: with vary=40, number 3 is turned by 40 * (3 - 1) = 80
        // degrees. The turn applies to the fallback colour too.
        const Colour c = style.colour(i, fallback);
        const double step = style.number("vary", 0);
        return step == 0 || numbers.empty() ? c : rotateHue(c, step * (numbers.front() - 1));
    }
    Colour textColour() const {
        // A text option that cannot be parsed as a colour gives white, not an error.
        const auto text = parseColour(style.option("text", "#ffffff"));
        return text ? *text : Colour{1, 1, 1, 1};
    }
    // The part of the picture the drawing fills: rect=x,y,w,h or all of it.
    Box area(double margin = 0) const {
        // An explicit rect is used exactly as given; the margin applies only when the whole
        // picture is used. A rect without exactly four numbers counts as none.
        const auto r = style.numbers("rect");
        if (r.size() == 4) return Box{r[0], r[1], r[2], r[3]};
        return Box{0, 0, w, h}.inset(margin);
    }
    Box labelBox(Box fallback) const {
        const auto r = style.numbers("labelbox");
        return r.size() == 4 ? Box{r[0], r[1], r[2], r[3]} : fallback;
    }
    void text(Box box, double maxSize) const {
        // A labelbox option replaces the box the painter worked out, so it is in picture
        // coordinates and not relative to that box.
        drawLabel(cr, context.font, label, labelBox(box), maxSize, textColour());
    }
    // The rim grows with the shorter side but stays between 1 and 5 pixels: a side of 56 gives 2,
    // 14 gives 1 and 280 gives 5.
    double rim(Box b) const { return std::clamp(std::min(b.w, b.h) / 28, 1.0, 5.0); }
};

void backdrop(const Job& j) {
    cairo_pattern_t* sky = cairo_pattern_create_linear(0, 0, 0, j.h);
    const Colour top = j.colour(0), bottom = j.colour(1, lighter(top, 0.5));
    cairo_pattern_add_color_stop_rgb(sky, 0, top.r, top.g, top.b);
    cairo_pattern_add_color_stop_rgb(sky, 1, bottom.r, bottom.g, bottom.b);
    cairo_set_source(j.cr, sky);
    cairo_paint(j.cr);
    // The context holds its own reference to its source, so this gives up only ours. The same
    // holds for the puffs below.
    cairo_pattern_destroy(sky);

    // The scatter is made from the style's pattern, and each puff draws three values from it in
    // the order x, y, radius. Changing that order or adding a draw moves every later puff.
    art::Scatter scatter(j.style.pattern);
    for (int i = 0; i < 9; ++i) {
        const double x = scatter.next() * j.w, y = scatter.next() * j.h * 0.7, r = 40 + scatter.next() * 90;
        cairo_pattern_t* puff = cairo_pattern_create_radial(x, y, 0, x, y, r);
        cairo_pattern_add_color_stop_rgba(puff, 0, 1, 1, 1, 0.16);
        cairo_pattern_add_color_stop_rgba(puff, 1, 1, 1, 1, 0);
        cairo_set_source(j.cr, puff);
        cairo_paint(j.cr);
        cairo_pattern_destroy(puff);
    }
    if (j.style.colours.size() > 2) {
        // Ground: a soft hill over the lower part.
        const Colour ground = j.colour(2);
        // The horizon is a fraction of the height: 0.62 of 1000 puts it at 620. The shading box
        // starts 25 above it, level with the highest control point of the curve, and ends at the
        // bottom edge, here 595 to 1000.
        const double horizon = j.h * j.style.number("horizon", 0.62);
        cairo_move_to(j.cr, 0, horizon + 30);
        cairo_curve_to(j.cr, j.w * 0.3, horizon - 25, j.w * 0.7, horizon + 35, j.w, horizon - 5);
        cairo_line_to(j.cr, j.w, j.h);
        cairo_line_to(j.cr, 0, j.h);
        cairo_close_path(j.cr);
        fillShaded(j.cr, {0, horizon - 25, j.w, j.h - horizon + 25}, ground, 0);
    }
    drawLabel(j.cr, j.context.font, j.label, j.labelBox({j.w * 0.1, j.h * 0.38, j.w * 0.8, j.h * 0.22}), 120,
              {1, 1, 1, 0.8}, {0.1, 0.1, 0.2, 0.55});
}

void overlay(const Job& j) {
    // With a rect the overlay is a labelled panel and the rest stays transparent. Without one, the
    // first colour is laid over the whole picture.
    if (j.style.numbers("rect").size() == 4) {
        const Box b = j.area();
        shapePath(j.cr, j.style.option("shape", "round"), b);
        fillShaded(j.cr, b, j.colour(0), j.rim(b));
        j.text(b.inset(std::min(b.w, b.h) * 0.12), 48);
        return;
    }
    setColour(j.cr, j.colour(0));
    cairo_paint(j.cr);
    drawLabel(j.cr, j.context.font, j.label, j.labelBox({j.w * 0.2, j.h * 0.44, j.w * 0.6, j.h * 0.12}), 60,
              {1, 1, 1, 0.35}, {0, 0, 0, 0.2});
}

void item(const Job& j) {
    const Box b = j.area(2);
    shapePath(j.cr, j.style.option("shape", "round"), b);
    fillShaded(j.cr, b, j.colour(0), j.rim(b));
    if (j.style.colours.size() > 1) {
        // A second colour marks a detail band across the middle.
        const Box band{b.x + b.w * 0.12, b.y + b.h * 0.42, b.w * 0.76, b.h * 0.16};
        roundedRectPath(j.cr, band, band.h / 2);
        setColour(j.cr, j.colour(1), 0.85);
        cairo_fill(j.cr);
    }
    // A star has less room inside its points, so its label is padded by 30 pixels on a shorter
    // side of 100, where other shapes get 10.
    const double pad = std::min(b.w, b.h) * (j.style.option("shape") == "star" ? 0.3 : 0.1);
    j.text(b.inset(pad), j.style.number("textsize", 40));
}

void button(const Job& j) {
    const Box b = j.area(2);
    const auto shape = j.style.option("shape", "round");
    shapePath(j.cr, shape, b);
    fillShaded(j.cr, b, j.colour(0), 0);
    // A stroke is centred on its path, so the path is moved in by one rim width to keep the white
    // line inside the shape. With a rim of 4 on a straight side, the line covers 2 to 6 pixels
    // from the edge.
    shapePath(j.cr, shape, b.inset(j.rim(b)));
    setColour(j.cr, {1, 1, 1, 0.9});
    cairo_set_line_width(j.cr, j.rim(b));
    cairo_stroke(j.cr);
    const Box gloss{b.x + b.w * 0.12, b.y + b.h * 0.1, b.w * 0.76, b.h * 0.3};
    roundedRectPath(j.cr, gloss, gloss.h / 2);
    setColour(j.cr, {1, 1, 1, 0.22});
    cairo_fill(j.cr);
    j.text(b.inset(std::min(b.w, b.h) * 0.14), 44);
}

void tile(const Job& j) {
    const Box b = j.area(3);
    roundedRectPath(j.cr, b, 22);
    fillShaded(j.cr, b, j.colour(0), 4);
    const Box window{b.x + 14, b.y + 14, b.w - 28, b.h * 0.62};
    roundedRectPath(j.cr, window, 14);
    fillShaded(j.cr, window, j.colour(1, lighter(j.colour(0), 0.5)), 2);
    // The label is split at its first line break: "12\nRiver" puts 12 in the window and River
    // below it. Without a break the whole label goes in the window and the name is empty. Both
    // texts bypass Job::text, so labelbox has no effect on tiles.
    const auto split = j.label.find('\n');
    const std::string number = j.label.substr(0, split);
    const std::string name = split == std::string::npos ? "" : j.label.substr(split + 1);
    drawLabel(j.cr, j.context.font, number, window.inset(12), 110, j.textColour());
    // The name's box starts 6 below the window and ends 8 above the tile's lower edge. For a tile
    // 200 high the window covers 14 to 138 and the name 144 to 192, measured from the tile's top.
    drawLabel(j.cr, j.context.font, name,
              {b.x + 10, window.y + window.h + 6, b.w - 20, b.y + b.h - window.y - window.h - 14}, 40, j.textColour());
}

void hand(const Job& j) {
    const Box b = j.area(3);
    cairo_save(j.cr);
    if (j.style.option("dir", "up") == "down") {
        // Moving to the far corner and turning by half a circle maps x,y to w-x,h-y, so the hand
        // turns about the centre of the picture, not of a rect.
        cairo_translate(j.cr, j.w, j.h);
        cairo_rotate(j.cr, kPi);
    }
    const Colour skin = j.colour(0, {1.0, 0.82, 0.66, 1});
    const Box finger{b.x + b.w * 0.38, b.y, b.w * 0.24, b.h * 0.62};
    const Box palm{b.x + b.w * 0.14, b.y + b.h * 0.42, b.w * 0.72, b.h * 0.58};
    const Box thumb{b.x, b.y + b.h * 0.46, b.w * 0.34, b.h * 0.2};
    const Box sleeve{b.x + b.w * 0.2, b.y + b.h * 0.9, b.w * 0.6, b.h * 0.1};
    // The thumb comes first so that the palm hides its inner end. The finger and sleeve follow, as
    // both overlap the palm.
    roundedRectPath(j.cr, thumb, thumb.h / 2);
    fillShaded(j.cr, thumb, skin, 2);
    roundedRectPath(j.cr, palm, palm.w * 0.3);
    fillShaded(j.cr, palm, skin, 2);
    roundedRectPath(j.cr, finger, finger.w / 2);
    fillShaded(j.cr, finger, skin, 2);
    roundedRectPath(j.cr, sleeve, 3);
    fillShaded(j.cr, sleeve, j.colour(1, {0.25, 0.45, 0.9, 1}), 1.5);
    cairo_restore(j.cr);
}

void dot(const Job& j) {
    const Box b = j.area(1);
    shapePath(j.cr, "ellipse", b);
    setColour(j.cr, j.colour(0));
    // Preserving the path lets the stroke below reuse the ellipse; a plain fill would clear it.
    cairo_fill_preserve(j.cr);
    setColour(j.cr, {1, 1, 1, 0.95});
    cairo_set_line_width(j.cr, std::max(1.0, b.w / 8));
    cairo_stroke(j.cr);
}

void marker(const Job& j) {
    const Box b = j.area(1);
    cairo_rectangle(j.cr, b.x, b.y, b.w, b.h);
    setColour(j.cr, j.colour(0, {1, 0, 1, 1}), 0.12);
    cairo_fill_preserve(j.cr);
    const double dash[] = {4, 3};
    cairo_set_dash(j.cr, dash, 2, 0);
    cairo_set_line_width(j.cr, 1.5);
    setColour(j.cr, j.colour(0, {1, 0, 1, 1}), 0.4);
    cairo_stroke(j.cr);
    // Dashes are state of the context, so they are switched off before anything else is stroked.
    cairo_set_dash(j.cr, nullptr, 0, 0);
    drawLabel(j.cr, j.context.font, j.label, b.inset(3), 16, {1, 1, 1, 0.45}, {0, 0, 0, 0.3});
}

void arrow(const Job& j) {
    const Box b = j.area(2);
    roundedRectPath(j.cr, b, std::min(b.w, b.h) / 2);
    fillShaded(j.cr, b, j.colour(0), j.rim(b));
    const auto dir = j.style.option("dir", "down");
    const double s = std::min(b.w, b.h) * 0.32;
    const double cx = b.cx(), cy = b.cy();
    cairo_save(j.cr);
    cairo_translate(j.cr, cx, cy);
    // The triangle below points down in its own coordinates. Since y grows downwards, a positive
    // angle turns clockwise on screen, which takes down to left. Any dir not named here leaves it
    // pointing down.
    if (dir == "up")
        cairo_rotate(j.cr, kPi);
    else if (dir == "left")
        cairo_rotate(j.cr, kPi / 2);
    else if (dir == "right")
        cairo_rotate(j.cr, -kPi / 2);
    cairo_move_to(j.cr, -s * 1.2, -s * 0.6);
    cairo_line_to(j.cr, s * 1.2, -s * 0.6);
    cairo_line_to(j.cr, 0, s * 0.9);
    cairo_close_path(j.cr);
    setColour(j.cr, {1, 1, 1, 0.95});
    cairo_fill(j.cr);
    cairo_restore(j.cr);
}

void frame(const Job& j) {
    const Box b = j.area(2);
    const double inset = j.style.number("inset", std::min(b.w, b.h) * 0.14);
    roundedRectPath(j.cr, b, std::min(b.w, b.h) / 8);
    const Box hole = b.inset(inset);
    // Outer edge and hole are filled as one path, and the even-odd rule leaves the area inside
    // both unpainted. This relies on roundedRectPath adding to the current path instead of
    // starting a new one. The rule stays set in the context, so it is put back to winding after
    // the fill.
    cairo_set_fill_rule(j.cr, CAIRO_FILL_RULE_EVEN_ODD);
    roundedRectPath(j.cr, hole, std::min(hole.w, hole.h) / 10);
    fillShaded(j.cr, b, j.colour(0), j.rim(b));
    cairo_set_fill_rule(j.cr, CAIRO_FILL_RULE_WINDING);
    if (j.style.colours.size() > 1) {
        // A backing colour, for frame backs and photos.
        roundedRectPath(j.cr, hole, std::min(hole.w, hole.h) / 10);
        setColour(j.cr, j.colour(1));
        cairo_fill(j.cr);
    }
    // The label strip is at least 14 high, so text on a thin frame can reach into the hole.
    const double bottom = std::max(inset, 14.0);
    j.text({b.x + 4, b.y + b.h - bottom, b.w - 8, bottom - 2}, 30);
    if (j.style.colours.size() > 1) j.text(hole.inset(6), 40);
}

// Maps the point list into picture pixels: around origin=x,y (the picture's
// centre in design points, y up) or fitted into the picture.
std::vector<Point> placedPoints(const Job& j) {
    // An unknown set reports an error, while a known set without points gives an empty list and no
    // error. The callers draw nothing in both cases.
    const auto it = j.context.table.pointSets.find(j.style.option("pts"));
    if (it == j.context.table.pointSets.end()) {
        j.error = "unknown point set '" + j.style.option("pts") + "'";
        return {};
    }
    std::vector<Point> out;
    const auto origin = j.style.numbers("origin");
    if (origin.size() == 2) {
        // One design point is one pixel here, and y is flipped. With origin 100,50 in a 200 by 200
        // picture, the point 110,80 lands at 110,70.
        for (const auto& p : it->second) out.push_back({p.x - origin[0] + j.w / 2, j.h / 2 - (p.y - origin[1])});
        return out;
    }
    double x0 = 1e9, y0 = 1e9, x1 = -1e9, y1 = -1e9;
    for (const auto& p : it->second) {
        x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
    }
    // One scale for both axes keeps the proportions and fits the set into 80% of the picture: 100
    // by 50 points in 200 by 200 pixels gives min(1.6, 3.2) = 1.6. The lower bound of 1 avoids
    // dividing by zero when all points share an x or a y.
    const double scale = std::min((j.w * 0.8) / std::max(1.0, x1 - x0), (j.h * 0.8) / std::max(1.0, y1 - y0));
    for (const auto& p : it->second) {
        out.push_back({j.w / 2 + (p.x - (x0 + x1) / 2) * scale, j.h / 2 - (p.y - (y0 + y1) / 2) * scale});
    }
    return out;
}

void pointsPath(cairo_t* cr, const std::vector<Point>& points) {
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (i == 0)
            cairo_move_to(cr, points[i].x, points[i].y);
        else
            cairo_line_to(cr, points[i].x, points[i].y);
    }
    cairo_close_path(cr);
}

void outline(const Job& j) {
    const auto points = placedPoints(j);
    if (points.empty()) return;
    pointsPath(j.cr, points);
    setColour(j.cr, j.colour(0), 0.15);
    cairo_fill_preserve(j.cr);
    const double dash[] = {10, 7};
    cairo_set_dash(j.cr, dash, 2, 0);
    cairo_set_line_width(j.cr, 4);
    cairo_set_line_join(j.cr, CAIRO_LINE_JOIN_ROUND);
    setColour(j.cr, j.colour(0));
    cairo_stroke(j.cr);
    cairo_set_dash(j.cr, nullptr, 0, 0);
    j.text({j.w * 0.3, j.h * 0.4, j.w * 0.4, j.h * 0.2}, 30);
}

void filledShape(const Job& j) {
    const auto points = placedPoints(j);
    if (points.empty()) return;
    pointsPath(j.cr, points);
    // The shading needs the bounds of the placed points. They start inverted, so the first point
    // sets all four; the early return above makes sure there is one.
    double x0 = 1e9, y0 = 1e9, x1 = -1e9, y1 = -1e9;
    for (const auto& p : points)
        x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
    fillShaded(j.cr, {x0, y0, x1 - x0, y1 - y0}, j.colour(0), std::max(2.0, std::min(j.w, j.h) / 60));
    j.text({j.w * 0.3, j.h * 0.4, j.w * 0.4, j.h * 0.2}, 34);
}

void plank(const Job& j) {
    const auto line = j.style.numbers("line");
    if (line.size() != 4) {
        j.error = "plank needs line=x1,y1,x2,y2";
        return;
    }
    const double width = j.style.number("width", 26);
    // From here the board is drawn in its own coordinates, with x running along the line and y
    // across it. For line=0,0,30,40 it is 50 long and turned by about 53 degrees.
    const double dx = line[2] - line[0], dy = line[3] - line[1];
    const double length = std::hypot(dx, dy);
    cairo_save(j.cr);
    cairo_translate(j.cr, line[0], line[1]);
    cairo_rotate(j.cr, std::atan2(dy, dx));
    const Box board{0, -width / 2, length, width};
    roundedRectPath(j.cr, board, 5);
    fillShaded(j.cr, board, j.colour(0), 2.5);
    setColour(j.cr, darker(j.colour(0), 0.3), 0.6);
    cairo_set_line_width(j.cr, 1.5);
    // Two grain lines at 30% and 65% of the width, stopping 8 short of each end. Both are gathered
    // in one path and stroked together.
    for (double t : {0.3, 0.65}) {
        cairo_move_to(j.cr, 8, -width / 2 + width * t);
        cairo_line_to(j.cr, length - 8, -width / 2 + width * t);
    }
    cairo_stroke(j.cr);
    cairo_restore(j.cr);
    // The label is placed after the restore, so it stays level however the plank is tilted.
    const double mx = (line[0] + line[2]) / 2, my = (line[1] + line[3]) / 2;
    j.text({mx - 60, my - 16, 120, 32}, 24);
}

void castle(const Job& j) {
    const Box b = j.area(4);
    const Colour c = j.colour(0);
    const double wallTop = b.y + b.h * 0.45;
    // Wall, towers and battlements overlap in a single path. The winding rule fills them as one
    // silhouette, so a translucent castle shows no darker overlaps; even-odd would cut holes where
    // they cross.
    cairo_rectangle(j.cr, b.x + b.w * 0.1, wallTop, b.w * 0.8, b.y + b.h - wallTop);
    const double towerW = b.w * 0.2;
    for (double tx : {b.x, b.x + b.w * 0.4, b.x + b.w * 0.8}) {
        // The middle tower is the taller one. The comparison is exact because the loop list holds
        // the same expression.
        const double top = tx == b.x + b.w * 0.4 ? b.y + b.h * 0.08 : b.y + b.h * 0.25;
        cairo_rectangle(j.cr, tx, top, towerW, b.y + b.h - top);
        // Three battlements at 0, 0.4 and 0.8 of the tower's width, each 0.2 wide, so the last
        // ends flush with the tower. The extra pixel of height runs into the tower and leaves no
        // seam.
        for (int k = 0; k < 3; ++k)
            cairo_rectangle(j.cr, tx + k * towerW * 0.4, top - b.h * 0.07, towerW * 0.2, b.h * 0.07 + 1);
    }
    cairo_set_fill_rule(j.cr, CAIRO_FILL_RULE_WINDING);
    fillShaded(j.cr, b, c, c.a < 1 ? 0 : j.rim(b));
    j.text({b.x + b.w * 0.15, b.y + b.h * 0.55, b.w * 0.7, b.h * 0.35}, 40);
}

void glow(const Job& j) {
    const Box b = j.area();
    const Colour c = j.colour(0, {1, 0.95, 0.6, 1});
    cairo_save(j.cr);
    cairo_translate(j.cr, b.cx(), b.cy());
    // Scaling makes the unit circle an ellipse that fits the area. The source must be set after
    // this, because cairo fixes a pattern to the coordinates in force at that moment.
    cairo_scale(j.cr, b.w / 2, b.h / 2);
    cairo_pattern_t* light = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
    cairo_pattern_add_color_stop_rgba(light, 0, c.r, c.g, c.b, c.a);
    cairo_pattern_add_color_stop_rgba(light, 0.45, c.r, c.g, c.b, c.a * 0.55);
    cairo_pattern_add_color_stop_rgba(light, 1, c.r, c.g, c.b, 0);
    cairo_set_source(j.cr, light);
    cairo_arc(j.cr, 0, 0, 1, 0, 2 * kPi);
    cairo_fill(j.cr);
    cairo_pattern_destroy(light);
    cairo_restore(j.cr);
    j.text(b.inset(std::min(b.w, b.h) * 0.3), 40);
}

void eyes(const Job& j) {
    const Box b = j.area();
    const bool closed = j.style.flag("closed");
    // Each eye takes 45% of the width, with a gap of 10% between: for 100 pixels they cover 0 to
    // 45 and 55 to 100.
    for (double side : {0.0, 0.55}) {
        const Box eye{b.x + b.w * side, b.y, b.w * 0.45, b.h};
        if (closed) {
            cairo_move_to(j.cr, eye.x, eye.cy());
            // Both control points lie on the lower edge, so the lid sags three quarters of the way
            // there: in an eye 40 high it runs from 20 down to 35.
            cairo_curve_to(j.cr, eye.x + eye.w * 0.3, eye.y + eye.h, eye.x + eye.w * 0.7, eye.y + eye.h, eye.x + eye.w,
                           eye.cy());
            setColour(j.cr, j.colour(0, {0.2, 0.1, 0.1, 1}));
            cairo_set_line_width(j.cr, std::max(3.0, b.h / 6));
            cairo_set_line_cap(j.cr, CAIRO_LINE_CAP_ROUND);
            cairo_stroke(j.cr);
            continue;
        }
        shapePath(j.cr, "ellipse", eye);
        setColour(j.cr, {1, 1, 1, 1});
        cairo_fill(j.cr);
        shapePath(j.cr, "ellipse", {eye.cx() - eye.w * 0.2, eye.y + eye.h * 0.15, eye.w * 0.4, eye.h * 0.7});
        setColour(j.cr, j.colour(0, {0.2, 0.1, 0.1, 1}));
        cairo_fill(j.cr);
    }
}

using Painter = std::function<void(const Job&)>;

// Maps the kind words of styles to painters; a new painter can be reached only once it is listed
// here. Note that "shape" leads to filledShape.
const std::map<std::string, Painter, std::less<>>& painters() {
    static const std::map<std::string, Painter, std::less<>> table = {
        {"backdrop", backdrop}, {"overlay", overlay}, {"item", item},       {"button", button},
        {"tile", tile},         {"hand", hand},       {"dot", dot},         {"marker", marker},
        {"arrow", arrow},       {"frame", frame},     {"outline", outline}, {"shape", filledShape},
        {"plank", plank},       {"castle", castle},   {"glow", glow},       {"eyes", eyes},
    };
    return table;
}

}  // namespace

// The error string must be empty on entry, since any text in it after painting counts as failure.
// On success the caller owns the surface and has to destroy it; on failure the result is null.
cairo_surface_t* paintPicture(int w, int h, const ResolvedStyle& resolved, const PaintContext& context,
                              std::string& error) {
    const Style& style = *resolved.style;
    const auto painter = painters().find(style.kind);
    const art::Drawing drawing = art::findDrawing(style.kind);
    // A kind may be known to either table. Where both know it, the drawing from art is used.
    if (painter == painters().end() && drawing == nullptr) {
        error = "unknown picture kind '" + style.kind + "'";
        return nullptr;
    }
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cairo_t* cr = cairo_create(surface);
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_GRAY);
    if (style.flag("flip")) {
        // Drawn upside down, for sprites the game shows turned by 180 degrees.
        cairo_translate(cr, w, h);
        cairo_rotate(cr, kPi);
    }
    const double alpha = style.number("alpha", 1.0);
    // Painting into a group applies the alpha once to the finished picture. Applied to each shape,
    // an alpha of 0.5 would give 0.75 where two shapes overlap. The group saves the context state,
    // so painters must balance their own saves and restores.
    if (alpha < 1.0) cairo_push_group(cr);
    if (drawing != nullptr) {
        drawing(art::Canvas{cr, double(w), double(h), style, resolved.numbers, context.font, error});
    } else {
        painter->second(Job{cr, double(w), double(h), style, resolved.label, context, resolved.numbers, error});
    }
    if (alpha < 1.0) {
        cairo_pop_group_to_source(cr);
        cairo_paint_with_alpha(cr, alpha);
    }
    // The surface has its own reference and outlives the context. The context goes first, so both
    // ways out release it.
    cairo_destroy(cr);
    if (!error.empty()) {
        cairo_surface_destroy(surface);
        return nullptr;
    }
    return surface;
}

}  // namespace assets
