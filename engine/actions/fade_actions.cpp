/*
 * Blends a node's opacity from the value it has at the start to a fixed end value.
 */
#include "engine/actions/fade_actions.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/node.h"

namespace engine {

void FadeTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getOpacity();
}

void FadeTo::update(float t) {
    // The difference may be negative: 200 to 0 at t = 0.25 gives 150.
    const float value = static_cast<float>(start_) + (static_cast<float>(end_) - static_cast<float>(start_)) * t;
    // Eased fractions may overshoot 0..1.
    target_->setOpacity(static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0f, 255.0f))));
}

}  // namespace engine
