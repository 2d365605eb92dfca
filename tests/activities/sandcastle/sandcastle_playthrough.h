// Where a child's finger goes in the sand castle activity: known to its
// play-through and to its tests alike.
#pragma once

#include "activities/sandcastle/sandcastle_layout.h"

namespace sandcastle_fingers {

using sandcastle::Vec2;

// Where the finger goes so that a side's hit point sits on mark n.
inline Vec2 fingerOnMark(sandcastle::Side side, int n) {
    using namespace sandcastle;
    return side == Side::Left ? kLeftNails[n].mark - kLeftHitOffset : kRightNails[n].mark - kRightHitOffset;
}
// Where the finger carries the shovel so that its lump sits on the drop zone.
inline constexpr Vec2 kDropFinger = sandcastle::kDropZonePlace - sandcastle::kLumpOnShovel;
// A finger here rubs the tray over two neighbouring moulds at once.
inline constexpr Vec2 kOverSeaAndSeahorse{360, 278};
inline constexpr Vec2 kOverSquirrelAndTeddy{649, 278};

}  // namespace sandcastle_fingers
