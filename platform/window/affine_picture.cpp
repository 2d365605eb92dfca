#include "platform/window/affine_picture.h"

#include "engine/resources/texture_cache.h"

namespace holiday {
namespace {

std::uint32_t premultiplied(const std::uint8_t* rgba) {
    const std::uint32_t a = rgba[3];
    const auto scale = [a](std::uint32_t c) { return (c * a + 127) / 255; };
    return a << 24 | scale(rgba[0]) << 16 | scale(rgba[1]) << 8 | scale(rgba[2]);
}

}  // namespace

AffinePicture::AffinePicture(const engine::Image& pixels, const SDL_Rect& part)
    : width_(part.w),
      height_(part.h),
      pixels_(static_cast<std::size_t>(part.w) * static_cast<std::size_t>(part.h)) {
    for (int y = 0; y < part.h; ++y) {
        const std::uint8_t* in = pixels.rgba.data() + (static_cast<std::size_t>(part.y + y) *
                                                           static_cast<std::size_t>(pixels.width) +
                                                       static_cast<std::size_t>(part.x)) *
                                                          4;
        std::uint32_t* out =
            pixels_.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(part.w);
        for (int x = 0; x < part.w; ++x)
            out[x] = premultiplied(in + static_cast<std::size_t>(x) * 4);
    }
    findRuns();
}

void AffinePicture::findRuns() {
    const auto kindOf = [](std::uint32_t pixel) {
        const std::uint32_t alpha = pixel >> 24;
        return alpha == 0 ? RunKind::Clear : alpha == 255 ? RunKind::Opaque : RunKind::Partial;
    };
    rowStarts_.reserve(static_cast<std::size_t>(height_) + 1);
    for (int y = 0; y < height_; ++y) {
        rowStarts_.push_back(runs_.size());
        const std::uint32_t* pixels = row(y);
        for (int x = 0; x < width_;) {
            const RunKind kind = kindOf(pixels[x]);
            int end = x + 1;
            while (end < width_ && kindOf(pixels[end]) == kind) ++end;
            runs_.push_back(Run{x, end - x, kind});
            x = end;
        }
    }
    rowStarts_.push_back(runs_.size());
}

}  // namespace holiday
