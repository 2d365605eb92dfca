/*
 * Maps the fraction of an interval to one of the animation's frames and sets it on the target
 * sprite. startWithTarget records the sprite's current frame, and stop puts it back if the
 * animation asks for that. On a target that is no sprite nothing is shown, yet the time still
 * passes.
 */
#include "engine/actions/animate.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/sprite.h"

namespace engine {

void Animate::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    shown_ = -1;
    if (auto* sprite = dynamic_cast<Sprite*>(target)) original_ = sprite->getSpriteFrame();
}

void Animate::stop() {
    // Must come before ActionInterval::stop, which clears target_.
    if (animation_.restoreOriginalFrame) {
        if (auto* sprite = dynamic_cast<Sprite*>(target_)) sprite->setSpriteFrame(original_);
    }
    ActionInterval::stop();
}

void Animate::update(float t) {
    auto* sprite = dynamic_cast<Sprite*>(target_);
    const int count = static_cast<int>(animation_.frames.size());
    if (sprite == nullptr || count == 0) return;
    // Frame i shows from i / count of the way on; the last stays at the end.
    const int index = std::clamp(static_cast<int>(std::floor(t * static_cast<float>(count))), 0, count - 1);
    if (index == shown_) return;
    shown_ = index;
    sprite->setSpriteFrame(animation_.frames[static_cast<std::size_t>(index)]);
}

}  // namespace engine
