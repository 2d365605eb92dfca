// Where a child's finger goes in the tent making activity: known to its
// play-through and to its tests alike.
#pragma once

#include "activities/tent/tent_layout.h"

namespace tent_fingers {

// The tip marker follows a held pole at an offset: these put it on A1 / A2.
inline constexpr engine::Vec2 kLeftPush{327, 82};
inline constexpr engine::Vec2 kRightPush{940, 83};
// Finger places that bring the hammer's box onto driven-in peg 1 to 4.
inline constexpr tent::PerPeg<engine::Vec2> kStrikeAt{{{380, 600}, {890, 600}, {880, 110}, {370, 110}}};
// The door swipe runs up over the door in one drag.
inline constexpr engine::Vec2 kSwipeFrom{517, 140};
inline constexpr engine::Vec2 kSwipeTo{517, 420};

}  // namespace tent_fingers
