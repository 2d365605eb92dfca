/*
 * Draws many pictures into one image, a grid filled row by row. The constructor fixes the grid's
 * size from the expected count, each add takes the next cell, and write saves the result. So the
 * count must cover every add, and write comes last.
 */
#include "assets/tools/contact_sheet.h"

#include <algorithm>

#include "assets/tools/shapes.h"

namespace assets {
namespace {

constexpr int kCellW = 120;
constexpr int kCellH = 132;
constexpr int kImageH = 84;
constexpr int kColumns = 16;

void checkerboard(cairo_t* cr, double x, double y, double w, double h) {
    constexpr double kSquare = 6;
    cairo_save(cr);
    cairo_rectangle(cr, x, y, w, h);
    cairo_clip(cr);
    cairo_set_source_rgb(cr, 0.86, 0.86, 0.86);
    cairo_paint(cr);
    cairo_set_source_rgb(cr, 0.72, 0.72, 0.72);
    for (int row = 0; row * kSquare < h; ++row) {
        // Odd rows start one square further in, which makes the pattern alternate. Squares may run
        // past the edge; the clip cuts them off.
        for (int col = row % 2; col * kSquare < w; col += 2) {
            cairo_rectangle(cr, x + col * kSquare, y + row * kSquare, kSquare, kSquare);
        }
    }
    cairo_fill(cr);
    cairo_restore(cr);
}

// Breaks a long file name at underscores into lines of about `width` letters.
std::string wrapName(const std::string& name, std::size_t width) {
    std::string out, line;
    std::size_t start = 0;
    while (start < name.size()) {
        auto cut = name.find('_', start);
        const std::string piece = name.substr(start, cut == std::string::npos ? std::string::npos : cut - start + 1);
        // Each piece keeps its underscore and is never split. With width 8, "tool_fly_in" becomes
        // "tool_" and "fly_in", since 5 + 4 is over 8.
        if (!line.empty() && line.size() + piece.size() > width) {
            out += line + "\n";
            line.clear();
        }
        line += piece;
        start = cut == std::string::npos ? name.size() : cut + 1;
    }
    return out + line;
}

}  // namespace

ContactSheet::ContactSheet(int count, const LabelFont& font) : font_(font), columns_(kColumns) {
    // Rounds up: 17 pictures need (17 + 15) / 16 = 2 rows. With no pictures one row remains, so
    // the image is never empty.
    const int rows = std::max(1, (count + columns_ - 1) / columns_);
    sheet_ = cairo_image_surface_create(CAIRO_FORMAT_RGB24, columns_ * kCellW, rows * kCellH);
    cr_ = cairo_create(sheet_);
    cairo_set_source_rgb(cr_, 0.18, 0.19, 0.22);
    cairo_paint(cr_);
}

ContactSheet::~ContactSheet() {
    cairo_destroy(cr_);
    cairo_surface_destroy(sheet_);
}

void ContactSheet::add(const std::string& name, cairo_surface_t* picture) {
    const int x = (placed_ % columns_) * kCellW;
    const int y = (placed_ / columns_) * kCellH;
    ++placed_;
    const double w = cairo_image_surface_get_width(picture);
    const double h = cairo_image_surface_get_height(picture);
    // Fits the picture into 112 by 84 without ever enlarging it: 1024x768 gets the scale 0.109375
    // and fills that area exactly.
    const double scale = std::min({(kCellW - 8) / w, kImageH / h, 1.0});
    const double dw = w * scale, dh = h * scale;
    const double dx = x + (kCellW - dw) / 2, dy = y + 4 + (kImageH - dh) / 2;
    checkerboard(cr_, dx, dy, dw, dh);
    cairo_save(cr_);
    cairo_translate(cr_, dx, dy);
    cairo_scale(cr_, scale, scale);
    cairo_set_source_surface(cr_, picture, 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr_), CAIRO_FILTER_GOOD);
    cairo_paint(cr_);
    cairo_restore(cr_);
    const std::string size = std::to_string(int(w)) + "x" + std::to_string(int(h));
    // Cuts four characters, a dot and a three-letter extension.
    const std::string caption = wrapName(name.substr(0, name.size() - 4), 22) + "\n" + size;
    drawLabel(cr_, font_, caption, {x + 3.0, y + kImageH + 6.0, kCellW - 6.0, kCellH - kImageH - 8.0}, 10,
              {0.95, 0.95, 0.95, 1}, {0, 0, 0, 0});
}

bool ContactSheet::write(const std::string& path) const {
    // Finishes pending drawing before the pixels are read.
    cairo_surface_flush(sheet_);
    return cairo_surface_write_to_png(sheet_, path.c_str()) == CAIRO_STATUS_SUCCESS;
}

}  // namespace assets
