/*
 * Holds a picture as premultiplied ARGB pixels, together with runs of clear, partial and opaque
 * pixels along each row. Pixels come from part of an image or from stretching another picture, and
 * the runs are found once the pixels are final. Stretching works out source taps for columns and
 * rows first, then blends row by row.
 */
#include "platform/window/affine_picture.h"

#include <algorithm>
#include <cmath>

#include "engine/resources/texture_cache.h"
#include "platform/window/pixel_blend.h"

namespace holiday {
namespace {

std::uint32_t premultiplied(const std::uint8_t* rgba) {
    const std::uint32_t a = rgba[3];
    // Adding 127 rounds to nearest: 200 at alpha 128 becomes 25727 / 255 = 100.
    const auto scale = [a](std::uint32_t c) { return (c * a + 127) / 255; };
    return a << 24 | scale(rgba[0]) << 16 | scale(rgba[1]) << 8 | scale(rgba[2]);
}

}  // namespace

AffinePicture::AffinePicture(const engine::Image& pixels, const SDL_Rect& part)
    : width_(part.w), height_(part.h), pixels_(static_cast<std::size_t>(part.w) * static_cast<std::size_t>(part.h)) {
    for (int y = 0; y < part.h; ++y) {
        // `part` must lie inside the image: the offset, four bytes a texel, is not checked here.
        const std::uint8_t* in =
            pixels.rgba.data() + (static_cast<std::size_t>(part.y + y) * static_cast<std::size_t>(pixels.width) +
                                  static_cast<std::size_t>(part.x)) *
                                     4;
        std::uint32_t* out = pixels_.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(part.w);
        for (int x = 0; x < part.w; ++x) out[x] = premultiplied(in + static_cast<std::size_t>(x) * 4);
    }
    findRuns();
}

std::vector<std::uint32_t> AffinePicture::straightArgb() const {
    std::vector<std::uint32_t> out(pixels_.size());
    for (std::size_t i = 0; i < pixels_.size(); ++i) {
        const std::uint32_t p = pixels_[i], a = p >> 24;
        // Alpha 0 has no colour to recover and would divide by zero; at 255 the channels are
        // already straight.
        if (a == 0 || a == 255) {
            out[i] = a == 0 ? 0 : p;
            continue;
        }
        // Rounding loses a little: 100 at alpha 128 gives 25564 / 128 = 199, where 200 went in.
        // The cap holds back a channel larger than its alpha.
        const auto unscale = [a](std::uint32_t c) { return std::min<std::uint32_t>(255, (c * 255 + a / 2) / a); };
        out[i] = a << 24 | unscale((p >> 16) & 0xFF) << 16 | unscale((p >> 8) & 0xFF) << 8 | unscale(p & 0xFF);
    }
    return out;
}

// Starts out all clear and without runs; whoever fills the pixels calls findRuns afterwards.
AffinePicture::AffinePicture(int width, int height)
    : width_(width), height_(height), pixels_(static_cast<std::size_t>(width) * static_cast<std::size_t>(height)) {}

void stretchTaps(int first, int length, int size, std::vector<StretchTap>& taps) {
    taps.resize(static_cast<std::size_t>(std::max(size, 0)));
    const double step = static_cast<double>(length) / size;
    for (int i = 0; i < size; ++i) {
        // Pixel centres are mapped onto source centres and clamped at the edges. Stretching 2
        // texels to 4 gives positions 0, 0.25, 0.75 and 1, so weights 0, 64, 192 and 0 out of 256.
        const double at = std::clamp((i + 0.5) * step - 0.5, 0.0, static_cast<double>(std::max(length - 1, 0)));
        const int low = static_cast<int>(at);
        const int high = std::min(low + 1, std::max(length - 1, 0));
        taps[static_cast<std::size_t>(i)] =
            StretchTap{first + low, first + high, static_cast<std::uint32_t>(std::floor((at - low) * 256 + 0.5))};
    }
}

// The two source rows blended first, then each pixel from its two columns
// of that blend: a source texel is read once per row, not once per pixel.
void AffinePicture::stretchRow(const StretchTap& row, std::span<const StretchTap> columns, std::uint32_t* out,
                               std::vector<std::uint32_t>& scratch) const {
    if (columns.empty()) return;
    const int first = columns.front().low, last = columns.back().high;  // taps go left to right
    const std::uint32_t* blended = this->row(row.low) + first;
    // With weight 0 the lower row is read in place and scratch stays untouched.
    if (row.weight != 0) {
        scratch.resize(static_cast<std::size_t>(last - first) + 1);
        blend::mixRows(blended, this->row(row.high) + first, row.weight, scratch.data(), last - first + 1);
        blended = scratch.data();
    }
    const auto at = [&](const StretchTap& tap) {
        return blend::mix(blended[tap.low - first], blended[tap.high - first], tap.weight);
    };
    std::size_t i = 0;
    for (; i + 4 <= columns.size(); i += 4) {
        const StretchTap* c = columns.data() + i;
        const blend::Pixels4 low{blended[c[0].low - first], blended[c[1].low - first], blended[c[2].low - first],
                                 blended[c[3].low - first]};
        const blend::Pixels4 high{blended[c[0].high - first], blended[c[1].high - first], blended[c[2].high - first],
                                  blended[c[3].high - first]};
        blend::store4(out + i,
                      blend::mix4(low, high, blend::Pixels4{c[0].weight, c[1].weight, c[2].weight, c[3].weight}));
    }
    // The one to three columns left over after the groups of four.
    for (; i < columns.size(); ++i) out[i] = at(columns[i]);
}

AffinePicture AffinePicture::stretched(const SDL_Rect& source, int width, int height) const {
    AffinePicture out(std::max(width, 0), std::max(height, 0));
    // An empty source leaves the result clear, but it still needs its runs.
    if (out.pixels_.empty() || source.w <= 0 || source.h <= 0) {
        out.findRuns();
        return out;
    }
    std::vector<StretchTap> columns, rows;
    stretchTaps(source.x, source.w, width, columns);
    stretchTaps(source.y, source.h, height, rows);
    std::vector<std::uint32_t> scratch;
    for (int y = 0; y < height; ++y) {
        std::uint32_t* to = out.pixels_.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width);
        stretchRow(rows[static_cast<std::size_t>(y)], columns, to, scratch);
    }
    out.findRuns();
    return out;
}

bool AffinePicture::opaqueAcross(int y, int from, int to) const {
    if (y < 0 || y >= height_ || from < 0 || to > width_ || from >= to) return false;
    for (const Run& run : runs(y)) {
        // Runs ending at or before `from` don't matter; the first one past it decides.
        // Neighbouring runs differ in kind, so an opaque stretch is never split: with opaque
        // pixels 3 to 9, asking for 3 to 10 (end excluded) holds and 3 to 11 does not.
        if (run.from + run.length <= from) continue;
        return run.kind == RunKind::Opaque && run.from <= from && run.from + run.length >= to;
    }
    return false;
}

void AffinePicture::findRuns() {
    const auto kindOf = [](std::uint32_t pixel) {
        const std::uint32_t alpha = pixel >> 24;
        return alpha == 0 ? RunKind::Clear : alpha == 255 ? RunKind::Opaque : RunKind::Partial;
    };
    // One entry more than there are rows, so row y's runs end where those of y + 1 start, for the
    // last row too. Entries are appended without clearing, so this runs once per picture.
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
