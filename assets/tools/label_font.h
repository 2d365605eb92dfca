// The typeface for picture labels, loaded from a font file (not looked up by
// family name), so that the drawings do not depend on the machine's font set.
#pragma once

#include <cairo.h>

#include <string>

namespace assets {

class LabelFont {
public:
    explicit LabelFont(const std::string& path);
    ~LabelFont();
    LabelFont(const LabelFont&) = delete;
    LabelFont& operator=(const LabelFont&) = delete;

    bool ok() const { return face_ != nullptr; }
    // Selects the face with fixed, hinting-free options on the context.
    void use(cairo_t* cr, double size) const;

private:
    void* library_ = nullptr;  // FT_Library
    void* ftFace_ = nullptr;   // FT_Face
    cairo_font_face_t* face_ = nullptr;
};

}  // namespace assets
