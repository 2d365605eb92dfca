/*
 * Builds the small timed sequences that screens run on their nodes. The delayed ones go through
 * `after`, which puts a DelayTime in front of the given steps. What comes back is a new action
 * that the caller owns, and nothing happens until it is run on a node.
 */
#include "kit/choreography.h"

#include "engine/actions/fade_actions.h"
#include "engine/actions/instant_actions.h"
#include "engine/actions/move_actions.h"
#include "engine/actions/transform_actions.h"

namespace kit {

std::unique_ptr<engine::Sequence> showAfter(float delay) { return after(delay, engine::Show::create()); }

std::unique_ptr<engine::Sequence> hideAfter(float delay) { return after(delay, engine::Hide::create()); }

std::unique_ptr<engine::Sequence> fadeInAfter(float delay, float seconds) {
    return after(delay, engine::FadeIn::create(seconds));
}

std::unique_ptr<engine::Sequence> fadeOutAfter(float delay, float seconds) {
    return after(delay, engine::FadeOut::create(seconds));
}

std::unique_ptr<engine::Sequence> moveAfter(float delay, float seconds, engine::Vec2 to) {
    return after(delay, engine::MoveTo::create(seconds, to));
}

// The two delays add up: showFor(2, 3) shows the node at 2 seconds and hides it at 5.
std::unique_ptr<engine::Sequence> showFor(float delay, float shown) {
    return after(delay, engine::Show::create(), engine::DelayTime::create(shown), engine::Hide::create());
}

// A full beat lasts twice `half`. It ends at scale `back`, whatever scale the node had before.
std::unique_ptr<engine::Sequence> pulse(float half, float to, float back) {
    return engine::Sequence::create(engine::ScaleTo::create(half, to), engine::ScaleTo::create(half, back));
}

std::unique_ptr<engine::RepeatForever> forever(std::unique_ptr<engine::ActionInterval> round) {
    return engine::RepeatForever::create(std::move(round));
}

}  // namespace kit
