#include "engine/widgets/text_mask.h"

#include <algorithm>
#include <cmath>

#include "engine/resources/texture_cache.h"

namespace engine {
namespace {

// std::lround for the values a blend makes (0 and above), without the
// library call it costs per channel.
std::uint8_t roundToByte(float v) {
    const int whole = static_cast<int>(v);
    return static_cast<std::uint8_t>(whole + (v - static_cast<float>(whole) >= 0.5f ? 1 : 0));
}

std::size_t indexOf(int width, int x, int y) {
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x);
}

// Each pixel takes the maximum of itself and its left and right neighbours:
// the row maxima one pixel wider on each side.
void widenRowsByOne(const Mask& from, Mask& to) {
    const int w = from.width;
    if (w == 0) return;
    for (int y = 0; y < from.height; ++y) {
        const std::uint8_t* in = from.coverage.data() + indexOf(w, 0, y);
        std::uint8_t* out = to.coverage.data() + indexOf(w, 0, y);
        if (w == 1) {
            out[0] = in[0];
            continue;
        }
        out[0] = std::max(in[0], in[1]);
        for (int x = 1; x + 1 < w; ++x) out[x] = std::max(std::max(in[x - 1], in[x]), in[x + 1]);
        out[w - 1] = std::max(in[w - 2], in[w - 1]);
    }
}

// Row `y` of `from` into row `to_y` of `to`, pixel by pixel the larger.
void maxRowInto(const Mask& from, int y, Mask& to, int toY) {
    const std::uint8_t* in = from.coverage.data() + indexOf(from.width, 0, y);
    std::uint8_t* out = to.coverage.data() + indexOf(to.width, 0, toY);
    for (int x = 0; x < from.width; ++x) out[x] = std::max(out[x], in[x]);
}

}  // namespace

Mask::Mask(int w, int h)
    : width(std::max(0, w)),
      height(std::max(0, h)),
      coverage(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0) {}

std::uint8_t Mask::at(int x, int y) const { return coverage[indexOf(width, x, y)]; }

void Mask::maxWith(const std::uint8_t* block, int w, int h, int x, int y) {
    // The block's columns that fall inside the mask: a block 10 wide at x = -3 in a mask 8 wide
    // uses columns 3 to 9, which land on 0 to 6.
    const int fromX = std::max(0, -x), toX = std::min(w, width - x);
    const int fromY = std::max(0, -y), toY = std::min(h, height - y);
    for (int row = fromY; row < toY; ++row) {
        for (int col = fromX; col < toX; ++col) {
            std::uint8_t& dst = coverage[indexOf(width, x + col, y + row)];
            dst = std::max(dst, block[indexOf(w, col, row)]);
        }
    }
}

void Mask::maxWith(const Mask& other, int x, int y) {
    if (!other.coverage.empty()) maxWith(other.coverage.data(), other.width, other.height, x, y);
}

// A disc is a stack of rows whose half-widths shrink away from the centre.
// The row maxima for half-width w grow from those for w - 1 by one step, so
// the cost is linear in the radius instead of quadratic.
Mask dilate(const Mask& mask, int radius) {
    if (radius <= 0 || mask.coverage.empty()) return mask;
    Mask out(mask.width, mask.height);
    Mask rows = mask, wider(mask.width, mask.height);
    for (int halfWidth = 0; halfWidth <= radius; ++halfWidth) {
        if (halfWidth > 0) {
            widenRowsByOne(rows, wider);
            std::swap(rows, wider);
        }
        for (int dy = -radius; dy <= radius; ++dy) {
            const int rowHalfWidth =
                static_cast<int>(std::floor(std::sqrt(static_cast<float>(radius * radius - dy * dy)) + 0.5f));
            if (std::min(rowHalfWidth, radius) != halfWidth) continue;
            for (int y = std::max(0, -dy); y < std::min(mask.height, mask.height - dy); ++y)
                maxRowInto(rows, y, out, y + dy);
        }
    }
    return out;
}

Mask shear(const Mask& mask, float slope) {
    Mask out(mask.width, mask.height);
    for (int y = 0; y < mask.height; ++y) {
        const float shift = slope * (static_cast<float>(mask.height - 1 - y) + 0.5f);
        const int whole = static_cast<int>(std::floor(shift));
        const float part = shift - static_cast<float>(whole);
        for (int x = 0; x < mask.width; ++x) {
            // Linear blend of the two source pixels that land on x.
            const int a = x - whole, b = a - 1;
            const float va = (a >= 0 && a < mask.width) ? mask.at(a, y) : 0;
            const float vb = (b >= 0 && b < mask.width) ? mask.at(b, y) : 0;
            out.coverage[indexOf(out.width, x, y)] =
                static_cast<std::uint8_t>(std::lround(va * (1 - part) + vb * part));
        }
    }
    return out;
}

void paint(Image& image, const Mask& mask, Color4B colour, int dx, int dy) {
    const float colourAlpha = colour.a / 255.0f;
    const int fromX = std::max(0, -dx), toX = std::min(mask.width, image.width - dx);
    for (int y = 0; y < mask.height; ++y) {
        const int iy = y + dy;
        if (iy < 0 || iy >= image.height) continue;
        const std::uint8_t* coverage = mask.coverage.data() + indexOf(mask.width, 0, y);
        for (int x = fromX; x < toX; ++x) {
            if (coverage[x] == 0) continue;
            std::uint8_t* px = &image.rgba[indexOf(image.width, x + dx, iy) * 4];
            const float sa = colourAlpha * (coverage[x] / 255.0f);
            const float da = px[3] / 255.0f;
            const float outA = sa + da * (1 - sa);
            if (outA <= 0) continue;
            const auto blend = [&](std::uint8_t src, std::uint8_t dst) {
                return roundToByte((src * sa + dst * da * (1 - sa)) / outA);
            };
            px[0] = blend(colour.r, px[0]);
            px[1] = blend(colour.g, px[1]);
            px[2] = blend(colour.b, px[2]);
            px[3] = roundToByte(outA * 255);
        }
    }
}

}  // namespace engine
