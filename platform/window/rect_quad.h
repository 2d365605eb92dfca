// Two triangles that make an upright rectangle, with texture coordinates
// running straight along its sides and one colour: most sprites, buttons and
// labels. Such a quad is drawn as a texture copy rather than as triangles,
// which in software is exact and many times faster.
#pragma once

#include <SDL2/SDL_rect.h>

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

// A quad drawn as a copy of a picture: the texels `source` of its kept part
// over the output pixels `target`, mirrored or not.
struct CopyPlan {
    SDL_Rect source{0, 0, 0, 0};
    SDL_Rect target{0, 0, 0, 0};
    bool mirrorX = false, mirrorY = false;

    bool stretched() const { return source.w != target.w || source.h != target.h; }
    // Nothing of the picture lands on a pixel.
    bool empty() const { return source.w <= 0 || source.h <= 0 || target.w <= 0 || target.h <= 0; }
};

// How `quad` of a picture `fullWidth` x `fullHeight`, of which the part
// `kept` is held, lands as a copy: its sides cut to the kept texels, each
// rounded to the pixel edge nearest. Nothing when its texture rectangle
// does not fall on whole texels (it is then drawn as triangles).
std::optional<CopyPlan> planCopy(const RectQuad& quad, int fullWidth, int fullHeight, const SDL_Rect& kept);

}  // namespace holiday
