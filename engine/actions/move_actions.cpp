/*
 * Places the target from the fraction t. The "by" forms compare the node's position with the one
 * they last set and shift their path by the difference; the "to" forms work from a fixed start and
 * overwrite other movement.
 */
#include "engine/actions/move_actions.h"

#include <cmath>

#include "engine/scene/node.h"

namespace engine {

// Two jumps of height 40 at t = 0.25 give f = 0.5, the top of the first jump: 40 * 4 * 0.5 * 0.5 =
// 40.
float jumpArc(float t, float height, int jumps) {
    if (t == 1) return 0;
    const float f = std::fmod(t * static_cast<float>(jumps), 1.0f);
    return height * 4 * f * (1 - f);
}

void MoveBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Both start equal, so the first update sees no outside movement.
    start_ = previous_ = target->getPosition();
}

void MoveBy::update(float t) {
    // Whatever moved the node since our last step moves our path with it.
    start_ += target_->getPosition() - previous_;
    // Moving by 100, the node is left at 20 at t = 0.2. If something pushes it to 25, start_
    // becomes 5 and t = 0.3 gives 35.
    previous_ = start_ + delta_ * t;
    target_->setPosition(previous_);
}

void MoveTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getPosition();
}

void MoveTo::update(float t) { target_->setPosition(t == 1 ? end_ : start_ + (end_ - start_) * t); }

void JumpBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = previous_ = target->getPosition();
}

void JumpBy::update(float t) {
    start_ += target_->getPosition() - previous_;
    previous_ = start_ + delta_ * t + Vec2{0, jumpArc(t, height_, jumps_)};
    target_->setPosition(previous_);
}

void JumpTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getPosition();
}

void JumpTo::update(float t) {
    if (t == 1) {
        target_->setPosition(end_);
        return;
    }
    target_->setPosition(start_ + (end_ - start_) * t + Vec2{0, jumpArc(t, height_, jumps_)});
}

}  // namespace engine
