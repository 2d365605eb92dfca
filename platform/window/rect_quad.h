// Two triangles that make an upright rectangle, with texture coordinates
// running straight along its sides and one colour: most sprites, buttons and
// labels. Such a quad is drawn as a texture copy rather than as triangles,
// which in software is exact and many times faster.
#pragma once

#include <optional>
#include <span>

#include "platform/window/pixel_geometry.h"

namespace holiday {

struct RectQuad {
    float left = 0, top = 0, right = 0, bottom = 0;  // output pixels
    // Texture coordinates at the sides (left > right when mirrored).
    float uLeft = 0, uRight = 0, vTop = 0, vBottom = 0;
    float r = 255, g = 255, b = 255, a = 255;
};

std::optional<RectQuad> asRectQuad(std::span<const PixelVertex, 6> vertices);

}  // namespace holiday
