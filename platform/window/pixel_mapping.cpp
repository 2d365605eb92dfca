/*
 * Turns design coordinates into whole output pixels.
 */
#include "platform/window/pixel_mapping.h"

#include <algorithm>
#include <cmath>

namespace holiday {
namespace {

constexpr float kPixelLimit = 1e7f;

}  // namespace

int roundToPixel(float value) {
    // Tested first because clamp lets not-a-number through to lround.
    if (std::isnan(value)) return 0;
    return static_cast<int>(std::lround(std::clamp(value, -kPixelLimit, kPixelLimit)));
}

SDL_Rect sharedPixels(const SDL_Rect& a, const SDL_Rect& b) {
    SDL_Rect out{0, 0, 0, 0};
    if (SDL_IntersectRect(&a, &b, &out) == SDL_FALSE) return SDL_Rect{a.x, a.y, 0, 0};
    return out;
}

SDL_Rect PixelMapping::toPixelRect(const engine::Rect& designRect) const {
    const engine::Vec2 topLeft = toPixels({designRect.minX(), designRect.maxY()});
    const engine::Vec2 bottomRight = toPixels({designRect.maxX(), designRect.minY()});
    // Edges are rounded, not the size: 10.4 to 20.6 becomes 10 to 21, 11 pixels wide, and a
    // neighbour starting at 20.6 also starts at 21.
    const int left = roundToPixel(topLeft.x), top = roundToPixel(topLeft.y);
    const int right = roundToPixel(bottomRight.x), bottom = roundToPixel(bottomRight.y);
    return SDL_Rect{left, top, std::max(0, right - left), std::max(0, bottom - top)};
}

}  // namespace holiday
