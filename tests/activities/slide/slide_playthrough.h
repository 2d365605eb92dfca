// Where a child's finger goes in the slide repair activity: known to its
// play-through and to its tests alike.
#pragma once

#include "engine/base/geometry.h"

namespace slide_fingers {

// Two points well inside the slide; rubbing goes to and fro between them.
inline constexpr engine::Vec2 kOnSlideA{450, 300};
inline constexpr engine::Vec2 kOnSlideB{480, 310};

}  // namespace slide_fingers
