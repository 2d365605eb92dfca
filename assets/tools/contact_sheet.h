// One overview PNG of every picture: each drawn small on a checkerboard (to
// show transparency) in a grid, with its file name and size under it.
#pragma once

#include <cairo.h>

#include <string>

#include "assets/tools/label_font.h"

namespace assets {

class ContactSheet {
public:
    ContactSheet(int count, const LabelFont& font);
    ~ContactSheet();
    ContactSheet(const ContactSheet&) = delete;
    ContactSheet& operator=(const ContactSheet&) = delete;

    void add(const std::string& name, cairo_surface_t* picture);
    bool write(const std::string& path) const;

private:
    const LabelFont& font_;
    int columns_ = 0;
    int placed_ = 0;
    cairo_surface_t* sheet_ = nullptr;
    cairo_t* cr_ = nullptr;
};

}  // namespace assets
