#include "platform/window/affine_picture.h"

#include <algorithm>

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

AffinePicture::AffinePicture(int width, int height)
    : width_(width), height_(height), pixels_(static_cast<std::size_t>(width) * static_cast<std::size_t>(height)) {}

void stretchTaps(int first, int length, int size, std::vector<StretchTap>& taps) {
    taps.resize(static_cast<std::size_t>(std::max(size, 0)));
    const double step = static_cast<double>(length) / size;
    for (int i = 0; i < size; ++i) {
        const double at = std::clamp((i + 0.5) * step - 0.5, 0.0, static_cast<double>(std::max(length - 1, 0)));
        const int low = static_cast<int>(at);
        const int high = std::min(low + 1, std::max(length - 1, 0));
        taps[static_cast<std::size_t>(i)] =
            StretchTap{first + low, first + high, static_cast<std::uint32_t>((at - low) * 256 + 0.5)};
    }
}

namespace {

// a + (b - a) * w / 256 on the two 8-bit channels at bits 0-7 and 16-23.
std::uint32_t blendPair(std::uint32_t a, std::uint32_t b, std::uint32_t w) {
    a &= 0x00FF00FFu, b &= 0x00FF00FFu;
    return ((a * (256 - w) + b * w) >> 8) & 0x00FF00FFu;
}

std::uint32_t blendPixel(std::uint32_t a, std::uint32_t b, std::uint32_t w) {
    return blendPair(a, b, w) | blendPair(a >> 8, b >> 8, w) << 8;
}

}  // namespace

std::uint32_t AffinePicture::sample(const StretchTap& column, const StretchTap& row) const {
    const std::uint32_t *upper = this->row(row.low), *lower = this->row(row.high);
    const std::uint32_t top = blendPixel(upper[column.low], upper[column.high], column.weight);
    const std::uint32_t bottom = blendPixel(lower[column.low], lower[column.high], column.weight);
    return blendPixel(top, bottom, row.weight);
}

AffinePicture AffinePicture::stretched(const SDL_Rect& source, int width, int height) const {
    AffinePicture out(std::max(width, 0), std::max(height, 0));
    if (out.pixels_.empty() || source.w <= 0 || source.h <= 0) {
        out.findRuns();
        return out;
    }
    std::vector<StretchTap> columns, rows;
    stretchTaps(source.x, source.w, width, columns);
    stretchTaps(source.y, source.h, height, rows);
    for (int y = 0; y < height; ++y) {
        std::uint32_t* to = out.pixels_.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width);
        for (int x = 0; x < width; ++x)
            to[x] = sample(columns[static_cast<std::size_t>(x)], rows[static_cast<std::size_t>(y)]);
    }
    out.findRuns();
    return out;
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
