// The visible part of a progress timer's picture, as triangles in unit
// coordinates (0..1 across the picture, y up).
#pragma once

#include <vector>

#include "engine/base/geometry.h"

namespace engine {

// A bar grows from `midpoint` along the axes whose change rate is 1 (and is
// always full along an axis whose rate is 0; rates between blend the two).
// `fraction` is 0..1.
std::vector<Vec2> barTriangles(float fraction, Vec2 midpoint, Vec2 changeRate);
// A radial timer sweeps clockwise around `midpoint`, starting straight up.
std::vector<Vec2> radialTriangles(float fraction, Vec2 midpoint);

}  // namespace engine
