/*
 * Loads one font file through FreeType, wraps its face for cairo and selects it on drawing
 * contexts. Each loading step needs the one before it, so the first failure ends the constructor
 * and leaves face_ null, which ok() reports; the destructor frees whatever was made.
 */
#include "assets/tools/label_font.h"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

namespace assets {

LabelFont::LabelFont(const std::string& path) {
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) return;
    library_ = library;
    FT_Face face = nullptr;
    if (FT_New_Face(library, path.c_str(), 0, &face) != 0) return;
    ftFace_ = face;
    face_ = cairo_ft_font_face_create_for_ft_face(face, 0);
}

LabelFont::~LabelFont() {
    // The cairo face holds the FreeType face; drop it first.
    if (face_) cairo_font_face_destroy(face_);
    if (ftFace_) FT_Done_Face(static_cast<FT_Face>(ftFace_));
    if (library_) FT_Done_FreeType(static_cast<FT_Library>(library_));
}

void LabelFont::use(cairo_t* cr, double size) const {
    cairo_set_font_face(cr, face_);
    cairo_set_font_size(cr, size);
    cairo_font_options_t* options = cairo_font_options_create();
    // Without hinting, glyph shapes and advances are not snapped to the pixel grid.
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    cairo_set_font_options(cr, options);
    cairo_font_options_destroy(options);
}

}  // namespace assets
