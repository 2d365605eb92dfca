#include "platform/window/pixel_mapping.h"

#include <algorithm>
#include <cmath>

namespace holiday {
namespace {

// Far beyond any output; keeps the conversion to int defined for wild rectangles.
constexpr float kPixelLimit = 1e7f;

int pixelEdge(float value) {
    if (!std::isfinite(value)) return value > 0 ? static_cast<int>(kPixelLimit) : -static_cast<int>(kPixelLimit);
    return static_cast<int>(std::lround(std::clamp(value, -kPixelLimit, kPixelLimit)));
}

}  // namespace

SDL_Rect PixelMapping::toPixelRect(const engine::Rect& designRect) const {
    const engine::Vec2 topLeft = toPixels({designRect.minX(), designRect.maxY()});
    const engine::Vec2 bottomRight = toPixels({designRect.maxX(), designRect.minY()});
    const int left = pixelEdge(topLeft.x), top = pixelEdge(topLeft.y);
    const int right = pixelEdge(bottomRight.x), bottom = pixelEdge(bottomRight.y);
    return SDL_Rect{left, top, std::max(0, right - left), std::max(0, bottom - top)};
}

}  // namespace holiday
