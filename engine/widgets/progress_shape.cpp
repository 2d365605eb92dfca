#include "engine/widgets/progress_shape.h"

#include <array>
#include <cmath>
#include <limits>

namespace engine {
namespace {

// The shown interval of one axis: `extent` of the whole, placed so that the
// midpoint divides it as it divides the whole.
std::array<float, 2> shownInterval(float fraction, float midpoint, float rate) {
    const float extent = rate * fraction + (1 - rate);
    return {midpoint - midpoint * extent, midpoint + (1 - midpoint) * extent};
}

// Clockwise angle from straight up, 0..2 pi.
float clockwiseAngle(Vec2 from, Vec2 to) {
    const float a = std::atan2(to.x - from.x, to.y - from.y);
    return a < 0 ? a + 2 * kPi : a;
}

// Where the ray from `origin` at clockwise angle `angle` leaves the unit square.
Vec2 exitPoint(Vec2 origin, float angle) {
    const Vec2 d{std::sin(angle), std::cos(angle)};
    float t = std::numeric_limits<float>::max();
    if (d.x > 1e-6f) t = std::min(t, (1 - origin.x) / d.x);
    if (d.x < -1e-6f) t = std::min(t, -origin.x / d.x);
    if (d.y > 1e-6f) t = std::min(t, (1 - origin.y) / d.y);
    if (d.y < -1e-6f) t = std::min(t, -origin.y / d.y);
    return origin + d * t;
}

}  // namespace

std::vector<Vec2> barTriangles(float fraction, Vec2 midpoint, Vec2 changeRate) {
    const auto [x0, x1] = shownInterval(fraction, midpoint.x, changeRate.x);
    const auto [y0, y1] = shownInterval(fraction, midpoint.y, changeRate.y);
    if (x1 <= x0 || y1 <= y0) return {};
    return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y0}, {x1, y1}, {x0, y1}};
}

std::vector<Vec2> radialTriangles(float fraction, Vec2 midpoint) {
    if (fraction <= 0) return {};
    const float sweep = fraction * 2 * kPi;
    // The boundary from the start point, clockwise, through the corners the
    // sweep passes, to where it ends.
    std::vector<Vec2> boundary{exitPoint(midpoint, 0)};
    const std::array<Vec2, 4> corners{Vec2{1, 1}, Vec2{1, 0}, Vec2{0, 0}, Vec2{0, 1}};
    // Corners in clockwise order from the top, the top-left one last.
    for (const Vec2& corner : corners) {
        const float a = clockwiseAngle(midpoint, corner);
        if (a > 0 && a < sweep) boundary.push_back(corner);
    }
    boundary.push_back(fraction >= 1 ? boundary.front() : exitPoint(midpoint, sweep));
    std::vector<Vec2> triangles;
    for (std::size_t i = 0; i + 1 < boundary.size(); ++i) {
        triangles.insert(triangles.end(), {midpoint, boundary[i], boundary[i + 1]});
    }
    return triangles;
}

}  // namespace engine
