// Draws one picture as its style says: by an illustration registered under
// its kind (assets/tools/art/canvas.h), or by one of the plain shape kinds.
#pragma once

#include <cairo.h>

#include <string>

#include "assets/tools/label_font.h"
#include "assets/tools/styles.h"

namespace assets {

struct PaintContext {
    const LabelFont& font;
    const StyleTable& table;
};

// Paints the picture on a new transparent ARGB surface of w x h pixels.
// On an unknown kind or bad options returns null and says why in `error`.
cairo_surface_t* paintPicture(int w, int h, const ResolvedStyle& style, const PaintContext& context,
                              std::string& error);

}  // namespace assets
