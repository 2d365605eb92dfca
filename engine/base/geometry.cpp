/*
 * Works out the inverse of an affine transform and the upright box around a transformed rectangle.
 */
#include "engine/base/geometry.h"

#include <algorithm>

namespace engine {

AffineTransform AffineTransform::inverse() const {
    const float det = determinant();
    if (det == 0 || !std::isfinite(det)) return identity();
    const float inv = 1.0f / det;
    // With a = d = 2, b = c = 0 and tx = 10, the determinant is 4, the new a 0.5 and the new tx
    // -5, so x = 3 goes to 16 and back to 3.
    return {d * inv, -b * inv, -c * inv, a * inv, (c * ty - d * tx) * inv, (b * tx - a * ty) * inv};
}

Rect AffineTransform::apply(const Rect& r) const {
    const Vec2 p1 = apply(Vec2{r.minX(), r.minY()});
    const Vec2 p2 = apply(Vec2{r.maxX(), r.minY()});
    const Vec2 p3 = apply(Vec2{r.minX(), r.maxY()});
    const Vec2 p4 = apply(Vec2{r.maxX(), r.maxY()});
    const float minX = std::min({p1.x, p2.x, p3.x, p4.x});
    const float maxX = std::max({p1.x, p2.x, p3.x, p4.x});
    const float minY = std::min({p1.y, p2.y, p3.y, p4.y});
    const float maxY = std::max({p1.y, p2.y, p3.y, p4.y});
    return {minX, minY, maxX - minX, maxY - minY};
}

}  // namespace engine
