#include "engine/widgets/text_mask.h"

#include <algorithm>
#include <cmath>

#include "engine/resources/texture_cache.h"

namespace engine {
namespace {

std::size_t indexOf(int width, int x, int y) {
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x);
}

// Each pixel takes the maximum of itself and its left and right neighbours:
// the row maxima one pixel wider on each side.
void widenRowsByOne(const Mask& from, Mask& to) {
    for (int y = 0; y < from.height; ++y) {
        for (int x = 0; x < from.width; ++x) {
            std::uint8_t v = from.at(x, y);
            if (x > 0) v = std::max(v, from.at(x - 1, y));
            if (x + 1 < from.width) v = std::max(v, from.at(x + 1, y));
            to.coverage[indexOf(to.width, x, y)] = v;
        }
    }
}

}  // namespace

Mask::Mask(int w, int h)
    : width(std::max(0, w)),
      height(std::max(0, h)),
      coverage(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0) {}

std::uint8_t Mask::at(int x, int y) const { return coverage[indexOf(width, x, y)]; }

void Mask::maxWith(const std::uint8_t* block, int w, int h, int x, int y) {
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
            for (int y = std::max(0, -dy); y < std::min(mask.height, mask.height - dy); ++y) {
                for (int x = 0; x < mask.width; ++x) {
                    std::uint8_t& dst = out.coverage[indexOf(out.width, x, y + dy)];
                    dst = std::max(dst, rows.at(x, y));
                }
            }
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
    for (int y = 0; y < mask.height; ++y) {
        const int iy = y + dy;
        if (iy < 0 || iy >= image.height) continue;
        for (int x = 0; x < mask.width; ++x) {
            const int ix = x + dx;
            if (ix < 0 || ix >= image.width || mask.at(x, y) == 0) continue;
            std::uint8_t* px = &image.rgba[indexOf(image.width, ix, iy) * 4];
            const float sa = colourAlpha * (mask.at(x, y) / 255.0f);
            const float da = px[3] / 255.0f;
            const float outA = sa + da * (1 - sa);
            if (outA <= 0) continue;
            const auto blend = [&](std::uint8_t src, std::uint8_t dst) {
                return static_cast<std::uint8_t>(std::lround((src * sa + dst * da * (1 - sa)) / outA));
            };
            px[0] = blend(colour.r, px[0]);
            px[1] = blend(colour.g, px[1]);
            px[2] = blend(colour.b, px[2]);
            px[3] = static_cast<std::uint8_t>(std::lround(outA * 255));
        }
    }
}

}  // namespace engine
