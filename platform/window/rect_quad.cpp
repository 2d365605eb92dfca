#include "platform/window/rect_quad.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>

#include "platform/window/pixel_mapping.h"

namespace holiday {
namespace {

// Pixel positions this close count as the same edge; texture coordinates as the same.
constexpr float kPositionTolerance = 1e-3f;
constexpr float kUvTolerance = 1e-5f;

bool near(float a, float b, float tolerance) { return std::abs(a - b) <= tolerance; }

// A texture rectangle whose edges are this close to whole texels is copied.
constexpr float kTexelTolerance = 0.01f;

// Whole texel edges of a texture span, or nothing when it does not fall on them.
std::optional<float> wholeTexel(float texels) {
    const float whole = std::round(texels);
    if (std::abs(texels - whole) > kTexelTolerance) return std::nullopt;
    return whole;
}

// One axis of a copy: the texels [from, to) of the kept ones [keptFrom, keptTo).
struct CopySpan {
    int srcFrom, srcLength;  // in the kept part
    int dstFrom, dstLength;  // in the output
};

// One axis of a copy: the picture's texels [from, to) drawn over pixels
// [low, high), mirrored when `mirrored`; cut to the kept texels [keptFrom, keptTo).
CopySpan copySpan(float low, float high, float from, float to, bool mirrored, int keptFrom, int keptTo) {
    const float a = std::max(from, static_cast<float>(keptFrom)), b = std::min(to, static_cast<float>(keptTo));
    if (!(b > a)) return CopySpan{0, 0, 0, 0};
    const float scale = (high - low) / (to - from);
    const float p = mirrored ? high - (b - from) * scale : low + (a - from) * scale;
    const float q = mirrored ? high - (a - from) * scale : low + (b - from) * scale;
    const int dstFrom = roundToPixel(p), dstTo = roundToPixel(q);
    return CopySpan{static_cast<int>(a) - keptFrom, static_cast<int>(b - a), dstFrom, dstTo - dstFrom};
}

// Which corner of the box a vertex sits on: bit 0 right, bit 1 bottom; -1 for none.
int cornerOf(const PixelVertex& v, const RectQuad& box) {
    const bool l = near(v.x, box.left, kPositionTolerance), r = near(v.x, box.right, kPositionTolerance);
    const bool t = near(v.y, box.top, kPositionTolerance), b = near(v.y, box.bottom, kPositionTolerance);
    if (l == r || t == b) return -1;
    return (r ? 1 : 0) | (b ? 2 : 0);
}

// Each triangle takes three different corners, and the two share a diagonal.
bool coversBox(const std::array<int, 6>& corners) {
    int first = 0, second = 0;
    for (int i = 0; i < 3; ++i) first |= 1 << corners[static_cast<std::size_t>(i)];
    for (int i = 3; i < 6; ++i) second |= 1 << corners[static_cast<std::size_t>(i)];
    const auto distinct = [](int mask) { return std::popcount(static_cast<unsigned>(mask)) == 3; };
    const int shared = first & second;
    return distinct(first) && distinct(second) && (first | second) == 0xF && (shared == 0b1001 || shared == 0b0110);
}

}  // namespace

std::optional<RectQuad> asRectQuad(std::span<const PixelVertex, 6> vertices) {
    const PixelVertex& first = vertices[0];
    RectQuad quad{first.x, first.y, first.x, first.y, 0, 0, 0, 0, first.r, first.g, first.b, first.a};
    for (const PixelVertex& v : vertices) {
        if (v.r != first.r || v.g != first.g || v.b != first.b || v.a != first.a) return std::nullopt;
        quad.left = std::min(quad.left, v.x);
        quad.right = std::max(quad.right, v.x);
        quad.top = std::min(quad.top, v.y);
        quad.bottom = std::max(quad.bottom, v.y);
    }
    if (!(quad.right - quad.left > kPositionTolerance) || !(quad.bottom - quad.top > kPositionTolerance))
        return std::nullopt;

    std::array<int, 6> corners{};
    std::array<bool, 4> seen{};
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        const int corner = cornerOf(vertices[i], quad);
        if (corner < 0) return std::nullopt;
        corners[i] = corner;
        const bool right = (corner & 1) != 0, bottom = (corner & 2) != 0;
        float& u = right ? quad.uRight : quad.uLeft;
        float& v = bottom ? quad.vBottom : quad.vTop;
        // u may depend on the side only, v on the top or bottom only.
        if (seen[static_cast<std::size_t>(corner)] || seen[static_cast<std::size_t>(corner ^ 2)]) {
            if (!near(u, vertices[i].u, kUvTolerance)) return std::nullopt;
        }
        if (seen[static_cast<std::size_t>(corner)] || seen[static_cast<std::size_t>(corner ^ 1)]) {
            if (!near(v, vertices[i].v, kUvTolerance)) return std::nullopt;
        }
        u = vertices[i].u;
        v = vertices[i].v;
        seen[static_cast<std::size_t>(corner)] = true;
    }
    if (!coversBox(corners)) return std::nullopt;
    return quad;
}

std::optional<CopyPlan> planCopy(const RectQuad& quad, int fullWidth, int fullHeight, const SDL_Rect& kept) {
    const float w = static_cast<float>(fullWidth), h = static_cast<float>(fullHeight);
    const auto l = wholeTexel(quad.uLeft * w), r = wholeTexel(quad.uRight * w);
    const auto t = wholeTexel(quad.vTop * h), b = wholeTexel(quad.vBottom * h);
    if (!l || !r || !t || !b || *l == *r || *t == *b) return std::nullopt;
    CopyPlan plan;
    plan.mirrorX = *l > *r;
    plan.mirrorY = *t > *b;
    const CopySpan x =
        copySpan(quad.left, quad.right, std::min(*l, *r), std::max(*l, *r), plan.mirrorX, kept.x, kept.x + kept.w);
    const CopySpan y =
        copySpan(quad.top, quad.bottom, std::min(*t, *b), std::max(*t, *b), plan.mirrorY, kept.y, kept.y + kept.h);
    plan.source = SDL_Rect{x.srcFrom, y.srcFrom, x.srcLength, y.srcLength};
    plan.target = SDL_Rect{x.dstFrom, y.dstFrom, x.dstLength, y.dstLength};
    return plan;
}

}  // namespace holiday
