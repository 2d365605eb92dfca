/*
 * Draws a sheet of the dress-up girl: a first row of whole outfits, then one row per category with
 * a cell for each item, worn and as a thumbnail. writeDressupSheet goes through the cells, and
 * each one stacks the pictures in the game's order through dressedGirl and place. The pictures
 * come from one shared cache. The first failure fills in the error text, stops the run through the
 * returned bools and leaves the output file unwritten.
 */
#include "assets/tools/dressup_sheet.h"

#include <cairo.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "activities/dressup/dressup_layout.h"
#include "assets/tools/shapes.h"

namespace assets {
namespace {

namespace fs = std::filesystem;
using dressup::kLooks;

// Each cell shows this window of the screen (design points, y up) around the
// girl, at half size, with the item's thumbnail and name under it.
constexpr double kLeft = 312, kRight = 702, kBottom = 0, kTop = 664;
constexpr double kScale = 0.5;
// The window is 390 by 664 design points, so a cell's picture is 195 by 332 pixels and the whole
// cell 402 high with its caption.
constexpr double kCellW = (kRight - kLeft) * kScale;
constexpr double kPictureH = (kTop - kBottom) * kScale;
constexpr double kCaptionH = 70;
constexpr double kCellH = kPictureH + kCaptionH;
constexpr double kGap = 8;

// Owns one cairo surface and destroys it at the end. It must not be copied, as both copies would
// destroy the same surface; Pictures therefore keeps each behind a unique_ptr.
struct Surface {
    cairo_surface_t* surface = nullptr;
    ~Surface() {
        if (surface != nullptr) cairo_surface_destroy(surface);
    }
};

class Pictures {
public:
    explicit Pictures(fs::path res) : res_(std::move(res)) {}

    // Loads a picture on first use and hands out the same surface afterwards. The surface stays
    // owned by the cache, so callers must not destroy it or use it after Pictures is gone.
    cairo_surface_t* get(const std::string& name, std::string& error) {
        for (const auto& [known, picture] : loaded_) {
            if (known == name) return picture->surface;
        }
        auto picture = std::make_unique<Surface>();
        picture->surface = cairo_image_surface_create_from_png((res_ / name).c_str());
        // Cairo reports a failed load through the status of the surface it returns, not through a
        // null pointer. The failed surface is freed on return and never enters the cache.
        if (cairo_surface_status(picture->surface) != CAIRO_STATUS_SUCCESS) {
            error = "cannot read " + (res_ / name).string();
            return nullptr;
        }
        loaded_.emplace_back(name, std::move(picture));
        return loaded_.back().second->surface;
    }

private:
    fs::path res_;
    std::vector<std::pair<std::string, std::unique_ptr<Surface>>> loaded_;
};

// The picture name of a pattern with "%d" for the item number.
std::string numbered(std::string_view pattern, int n) {
    std::string name(pattern);
    const auto at = name.find("%d");
    // Replaces the first "%d" only; a pattern without one comes back unchanged.
    return at == std::string::npos ? name : name.replace(at, 2, std::to_string(n));
}

// A picture the game shows centred at a design place, into the cell.
bool place(cairo_t* cr, Pictures& pictures, const std::string& name, dressup::Vec2 at, std::string& error) {
    cairo_surface_t* picture = pictures.get(name, error);
    if (picture == nullptr) return false;
    const double w = cairo_image_surface_get_width(picture), h = cairo_image_surface_get_height(picture);
    // Turns a centre with y up into a top left corner with y down. A 100 by 200 picture at (507,
    // 332) lands at x = 507 - 50 - 312 = 145 and y = 664 - 332 - 100 = 232.
    cairo_set_source_surface(cr, picture, at.x - w / 2 - kLeft, kTop - at.y - h / 2);
    cairo_paint(cr);
    return true;
}

struct Worn {
    int category;  // 0 for nothing
    int item;
};

// The girl as the game stacks her: shadow, girl, the worn items category by
// category, the necklace over them (dressup.cpp adds them in this order).
bool dressedGirl(cairo_t* cr, Pictures& pictures, const std::vector<Worn>& worn, std::string& error) {
    bool ok = place(cr, pictures, std::string(dressup::kGirlShadow), dressup::kGirlPlace, error) &&
              place(cr, pictures, std::string(dressup::kGirl), dressup::kGirlPlace, error);
    // The outer loop runs over the categories, so they stack by number whatever order `worn` lists
    // them in.
    for (int c = dressup::kFirstCategory; c <= dressup::kLastCategory && ok; ++c) {
        for (const Worn& w : worn) {
            if (w.category == c)
                ok = place(cr, pictures, numbered(kLooks[c].wornPattern, w.item), kLooks[c].wornPlace, error);
        }
    }
    return ok && place(cr, pictures, std::string(dressup::kNecklace), dressup::kNecklacePlace, error);
}

void thumbnail(cairo_t* cr, cairo_surface_t* picture, Box box) {
    const double w = cairo_image_surface_get_width(picture), h = cairo_image_surface_get_height(picture);
    // The 1.0 keeps a picture smaller than the box at its own size instead of enlarging it.
    const double s = std::min({box.w / w, box.h / h, 1.0});
    cairo_save(cr);
    cairo_translate(cr, box.cx() - w * s / 2, box.cy() - h * s / 2);
    cairo_scale(cr, s, s);
    cairo_set_source_surface(cr, picture, 0, 0);
    cairo_paint(cr);
    cairo_restore(cr);
}

bool cell(cairo_t* cr, Pictures& pictures, const LabelFont& font, int column, int row, const std::vector<Worn>& worn,
          const std::string& caption, cairo_surface_t* thumb, std::string& error) {
    // A step is one cell plus one gap: column 1 starts at 8 + 203 = 211, row 1 at 8 + 410 = 418.
    const double x = kGap + column * (kCellW + kGap), y = kGap + row * (kCellH + kGap);
    cairo_save(cr);
    // The clip cuts off whatever reaches beyond the window, which would otherwise paint over
    // neighbouring cells.
    cairo_rectangle(cr, x, y, kCellW, kPictureH);
    cairo_clip(cr);
    cairo_set_source_rgb(cr, 0.96, 0.9, 0.95);
    cairo_paint(cr);
    cairo_translate(cr, x, y);
    // From here on one unit is a design point, which is what place counts in.
    cairo_scale(cr, kScale, kScale);
    const bool ok = dressedGirl(cr, pictures, worn, error);
    // Ends the clip and the half scale, as the thumbnail and caption are placed in sheet pixels
    // below the picture.
    cairo_restore(cr);
    if (thumb != nullptr) thumbnail(cr, thumb, {x + 4, y + kPictureH + 4, kCellW * 0.55, kCaptionH - 8});
    const Box label = thumb != nullptr ? Box{x + kCellW * 0.58, y + kPictureH + 4, kCellW * 0.42 - 4, kCaptionH - 8}
                                       : Box{x + 4, y + kPictureH + 4, kCellW - 8, kCaptionH - 8};
    drawLabel(cr, font, caption, label, 16, {0.95, 0.95, 0.95, 1}, {0, 0, 0, 0});
    return ok;
}

// Indexed by category number, so the entries must stay in the order of kLooks, and a new category
// needs a name here.
const char* const kCategoryNames[] = {"", "hat", "dress", "goggles", "bag", "shoes"};

}  // namespace

bool writeDressupSheet(const fs::path& res, const LabelFont& font, const fs::path& out, std::string& error) {
    // Item i goes into column i - 1, so the last item's number is also the number of columns. The
    // first row needs at least three.
    constexpr int kColumns = dressup::kLastItem;
    constexpr int kRows = dressup::kCategoryCount + 1;
    cairo_surface_t* sheet = cairo_image_surface_create(CAIRO_FORMAT_RGB24, int(kGap + kColumns * (kCellW + kGap)),
                                                        int(kGap + kRows * (kCellH + kGap)));
    cairo_t* cr = cairo_create(sheet);
    cairo_set_source_rgb(cr, 0.18, 0.19, 0.22);
    cairo_paint(cr);
    Pictures pictures(res);
    // The first row: the girl alone, and as the scene opens (goggles come later).
    std::vector<Worn> opening, openingWithGoggles;
    for (int c = dressup::kFirstCategory; c <= dressup::kLastCategory; ++c) {
        if (kLooks[c].wornAtStart) opening.push_back({c, kLooks[c].firstWorn});
        // Takes the first item of every category, including those not worn at the start.
        openingWithGoggles.push_back({c, kLooks[c].firstWorn});
    }
    bool ok = cell(cr, pictures, font, 0, 0, {}, "the girl", nullptr, error) &&
              cell(cr, pictures, font, 1, 0, opening, "as the scene opens", nullptr, error) &&
              cell(cr, pictures, font, 2, 0, openingWithGoggles, "and goggles", nullptr, error);
    for (int c = dressup::kFirstCategory; c <= dressup::kLastCategory && ok; ++c) {
        for (int i = dressup::kFirstItem; i <= dressup::kLastItem && ok; ++i) {
            cairo_surface_t* thumb = pictures.get(numbered(kLooks[c].thumbPattern, i), error);
            // Category c is also the row number, as row 0 holds the outfits.
            ok = thumb != nullptr && cell(cr, pictures, font, i - 1, c, {{c, i}},
                                          std::string(kCategoryNames[c]) + " " + std::to_string(i), thumb, error);
        }
    }
    cairo_destroy(cr);
    cairo_surface_flush(sheet);
    if (ok && cairo_surface_write_to_png(sheet, out.c_str()) != CAIRO_STATUS_SUCCESS) {
        error = "cannot write " + out.string();
        ok = false;
    }
    // Reached after a failure too, since nothing above returns early, so the sheet is freed either
    // way.
    cairo_surface_destroy(sheet);
    return ok;
}

}  // namespace assets
