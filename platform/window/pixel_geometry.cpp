/*
 * Cuts convex polygons in place against one straight edge at a time, then turns them into
 * triangles appended to the caller's list, quartered as often as asked. Position, texture
 * coordinates and colour are interpolated together at every new vertex, so a cut piece looks as it
 * did within the whole. The float order of operations matters: neighbouring triangles must compute
 * identical points on a shared edge.
 */
#include "platform/window/pixel_geometry.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <tuple>

namespace holiday {
namespace {

// Enough for a triangle clipped to the largest output with the largest
// texture; a guard against bad input beyond that.
constexpr int kMaxSplitDepth = 8;

// Sutherland-Hodgman against one edge: `side` is linear over the polygon and
// non-negative on the kept side. A crossing is computed from the edge's
// endpoints in a fixed order, so two polygons sharing the edge get the very
// same point and leave no crack between them.
template <typename Side>
void clipBy(Polygon& polygon, Side side) {
    if (polygon.empty()) return;
    Polygon kept;
    kept.reserve(polygon.size() + 2);
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const PixelVertex& from = polygon[i];
        const PixelVertex& to = polygon[(i + 1) % polygon.size()];
        const float sFrom = side(from), sTo = side(to);
        // A vertex exactly on the line is kept, and the crossing computed beside it may repeat it,
        // so the result can hold coincident vertices.
        if (sFrom >= 0) kept.push_back(from);
        if ((sFrom >= 0) == (sTo >= 0)) continue;
        const bool forward = std::tie(from.x, from.y, from.u, from.v) < std::tie(to.x, to.y, to.u, to.v);
        const PixelVertex& p = forward ? from : to;
        const PixelVertex& q = forward ? to : from;
        const float sp = forward ? sFrom : sTo, sq = forward ? sTo : sFrom;
        // One of sp and sq is negative and the other is not, so the divisor is not 0. With sp = 3
        // and sq = -1 the crossing lies 3 / 4 = 0.75 of the way from p to q.
        kept.push_back(lerp(p, q, sp / (sp - sq)));
    }
    polygon.swap(kept);
}

// The three corner pieces and the middle one keep the winding of a, b, c. Each level multiplies
// the count by four, so depth 2 appends 16 triangles.
void splitInto(const PixelVertex& a, const PixelVertex& b, const PixelVertex& c, int depth,
               std::vector<PixelVertex>& out) {
    if (depth <= 0) {
        out.insert(out.end(), {a, b, c});
        return;
    }
    const PixelVertex ab = midpoint(a, b), bc = midpoint(b, c), ca = midpoint(c, a);
    splitInto(a, ab, ca, depth - 1, out);
    splitInto(ab, b, bc, depth - 1, out);
    splitInto(ca, bc, c, depth - 1, out);
    splitInto(ab, bc, ca, depth - 1, out);
}

// Clamping comes before the cast because a value such as 300 would wrap in eight bits; here it
// becomes 255.
std::uint8_t byte(float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 255.0f))); }

}  // namespace

// Not symmetric in a and b: rounding may differ when the ends are swapped, which is why clipBy
// orders them first.
PixelVertex lerp(const PixelVertex& a, const PixelVertex& b, float t) {
    const auto mix = [t](float p, float q) { return p + (q - p) * t; };
    return PixelVertex{mix(a.x, b.x), mix(a.y, b.y), mix(a.u, b.u), mix(a.v, b.v),
                       mix(a.r, b.r), mix(a.g, b.g), mix(a.b, b.b), mix(a.a, b.a)};
}

// Adding before halving gives the same float for either order of the ends, which lerp at 0.5 does
// not promise.
PixelVertex midpoint(const PixelVertex& a, const PixelVertex& b) {
    const auto mid = [](float p, float q) { return (p + q) * 0.5f; };
    return PixelVertex{mid(a.x, b.x), mid(a.y, b.y), mid(a.u, b.u), mid(a.v, b.v),
                       mid(a.r, b.r), mid(a.g, b.g), mid(a.b, b.b), mid(a.a, b.a)};
}

// Half the cross product of two sides, positive for either winding. The work is in double because
// float products of large coordinates would lose digits.
double triangleArea(const PixelVertex& a, const PixelVertex& b, const PixelVertex& c) {
    return std::abs((static_cast<double>(b.x) - a.x) * (static_cast<double>(c.y) - a.y) -
                    (static_cast<double>(c.x) - a.x) * (static_cast<double>(b.y) - a.y)) /
           2;
}

void clipToUvBox(Polygon& polygon, const UvBox& box) {
    clipBy(polygon, [&](const PixelVertex& v) { return v.u - box.u0; });
    clipBy(polygon, [&](const PixelVertex& v) { return box.u1 - v.u; });
    clipBy(polygon, [&](const PixelVertex& v) { return v.v - box.v0; });
    clipBy(polygon, [&](const PixelVertex& v) { return box.v1 - v.v; });
    const float du = box.u1 - box.u0, dv = box.v1 - box.v0;
    // In a box from 0.25 to 0.75, u = 0.5 becomes 0.25 / 0.5 = 0.5. The clamp catches crossings
    // that rounding put just outside, and a box without width or height gives 0 instead of
    // dividing by zero.
    for (PixelVertex& v : polygon) {
        v.u = du > 0 ? std::clamp((v.u - box.u0) / du, 0.0f, 1.0f) : 0.0f;
        v.v = dv > 0 ? std::clamp((v.v - box.v0) / dv, 0.0f, 1.0f) : 0.0f;
    }
}

void clipToRect(Polygon& polygon, const SDL_FRect& rect) {
    clipBy(polygon, [&](const PixelVertex& v) { return v.x - rect.x; });
    clipBy(polygon, [&](const PixelVertex& v) { return rect.x + rect.w - v.x; });
    clipBy(polygon, [&](const PixelVertex& v) { return v.y - rect.y; });
    clipBy(polygon, [&](const PixelVertex& v) { return rect.y + rect.h - v.y; });
}

void appendFan(const Polygon& polygon, std::vector<PixelVertex>& triangles) {
    // Five vertices give three triangles around vertex 0; fewer than three give none. The test
    // adds to i because size() - 1 would wrap on an empty polygon.
    for (std::size_t i = 1; i + 1 < polygon.size(); ++i)
        triangles.insert(triangles.end(), {polygon[0], polygon[i], polygon[i + 1]});
}

int splitDepth(double area, double maxArea) {
    int depth = 0;
    // For area 1000 and maxArea 100 the pieces go 1000, 250, 62.5, so the depth is 2. At
    // kMaxSplitDepth the loop stops even if pieces are still larger than maxArea.
    for (double piece = area; piece > maxArea && depth < kMaxSplitDepth; piece /= 4) ++depth;
    return depth;
}

void appendSplit(const PixelVertex& a, const PixelVertex& b, const PixelVertex& c, int depth,
                 std::vector<PixelVertex>& triangles) {
    // A negative depth appends the triangle whole, and the upper bound holds the output to 4^8 =
    // 65536 triangles for each one given.
    splitInto(a, b, c, std::clamp(depth, 0, kMaxSplitDepth), triangles);
}

SDL_Vertex toSdlVertex(const PixelVertex& v) {
    return SDL_Vertex{SDL_FPoint{v.x, v.y}, SDL_Color{byte(v.r), byte(v.g), byte(v.b), byte(v.a)},
                      SDL_FPoint{v.u, v.v}};
}

}  // namespace holiday
