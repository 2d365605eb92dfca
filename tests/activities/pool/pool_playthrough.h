// Where a child's finger goes in the pool cleaning activity: known to its
// play-through and to its tests alike.
#pragma once

#include "activities/pool/pool_layout.h"

namespace pool_fingers {

// Where the finger goes to bring the net head over a leaf's middle: the head
// spans (43.6 .. 107.6, 180 .. 244) from the finger. Leaves 2 and 4 lie so
// low that the finger is near the bottom edge.
inline constexpr pool::PerLeaf<engine::Vec2> kFingerOverLeaf{{
    {583, 75},
    {574, 10},
    {352, 68},
    {423, 10},
    {386, 159},
    {709, 122},
}};
// The finger well inside the screen with the net head over the bin.
inline constexpr engine::Vec2 kFingerOverBin{150, 45};

}  // namespace pool_fingers
