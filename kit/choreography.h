// The short vocabulary every screen and activity builds its animations
// with: a step after a delay, show / hide / fade in / move after a delay,
// shown for a while, a pulse, for ever. One argument order throughout: the
// delay first, then how long the step takes, then where it goes.
#pragma once

#include <memory>
#include <utility>

#include "engine/actions/composite_actions.h"
#include "engine/base/geometry.h"

namespace kit {

// The steps, one after the other, after `delay` seconds (one flat sequence,
// so its steps end exactly where a written-out sequence's would).
template <typename... Steps>
std::unique_ptr<engine::Sequence> after(float delay, std::unique_ptr<Steps>... steps) {
    return engine::Sequence::create(engine::DelayTime::create(delay), std::move(steps)...);
}

std::unique_ptr<engine::Sequence> showAfter(float delay);
std::unique_ptr<engine::Sequence> hideAfter(float delay);
std::unique_ptr<engine::Sequence> fadeInAfter(float delay, float seconds);
std::unique_ptr<engine::Sequence> fadeOutAfter(float delay, float seconds);
std::unique_ptr<engine::Sequence> moveAfter(float delay, float seconds, engine::Vec2 to);
// Shown `delay` seconds from now, hidden again `shown` seconds later.
std::unique_ptr<engine::Sequence> showFor(float delay, float shown);

// One beat: scale to `to` in `half` seconds, then back to `back` in as long.
std::unique_ptr<engine::Sequence> pulse(float half, float to, float back = 1);

std::unique_ptr<engine::RepeatForever> forever(std::unique_ptr<engine::ActionInterval> round);

}  // namespace kit
