// Short action builders the sand castle's steps and tools share.
#pragma once

#include <memory>

#include "engine/actions/composite_actions.h"
#include "engine/actions/ease_actions.h"
#include "engine/actions/instant_actions.h"
#include "engine/actions/move_actions.h"

namespace sandcastle {

// The parts of a Sequence run one after the other, so the sprite keeps its state until the delay
// has run out. Stopping its actions before then cancels the show.
inline std::unique_ptr<engine::Sequence> showAfter(float seconds) {
    return engine::Sequence::create(engine::DelayTime::create(seconds), engine::Show::create());
}

inline std::unique_ptr<engine::Sequence> hideAfter(float seconds) {
    return engine::Sequence::create(engine::DelayTime::create(seconds), engine::Hide::create());
}

// Callers pass `to` already scaled to the screen; nothing here applies the orientation factors.
inline std::unique_ptr<engine::Sequence> moveAfter(float delay, float seconds, engine::Vec2 to) {
    return engine::Sequence::create(engine::DelayTime::create(delay), engine::MoveTo::create(seconds, to));
}

// Back easing draws the sprite back a little before it sets off and carries it past `to` before it
// settles there.
inline std::unique_ptr<engine::Sequence> easedMoveAfter(float delay, float seconds, engine::Vec2 to) {
    return engine::Sequence::create(engine::DelayTime::create(delay),
                                    engine::EaseBackInOut(engine::MoveTo::create(seconds, to)));
}

}  // namespace sandcastle
