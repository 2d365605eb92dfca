/*
 * Changes scale, rotation and skew by reading the node's values at the start and writing a blend
 * of start and end on each update. Values are computed from the start, never added up step by
 * step, so a change made to the same property by other code meanwhile is overwritten.
 */
#include "engine/actions/transform_actions.h"

#include "engine/scene/node.h"

namespace engine {
namespace {

// Exactly the end value at the end; eased fractions above 1 still overshoot.
float lerp(float from, float to, float t) { return t == 1 ? to : from + (to - from) * t; }

}  // namespace

void ScaleTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    startX_ = target->getScaleX();
    startY_ = target->getScaleY();
}

void ScaleTo::update(float t) { target_->setScale(lerp(startX_, endX_, t), lerp(startY_, endY_, t)); }

void ScaleBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    startX_ = target->getScaleX();
    startY_ = target->getScaleY();
}

void ScaleBy::update(float t) {
    // From scale 1.5 with factor 2 the end is 3 and t = 0.5 gives 2.25. A start scale of 0 stays
    // 0.
    target_->setScale(lerp(startX_, startX_ * factorX_, t), lerp(startY_, startY_ * factorY_, t));
}

void RotateTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    startX_ = target->getRotationSkewX();
    startY_ = target->getRotationSkewY();
}

// The two axes turn independently, so different end angles pass through skewed states.
void RotateTo::update(float t) {
    target_->setRotationSkewX(lerp(startX_, endX_, t));
    target_->setRotationSkewY(lerp(startY_, endY_, t));
}

void RotateBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    startX_ = target->getRotationSkewX();
    startY_ = target->getRotationSkewY();
}

void RotateBy::update(float t) {
    // No special case for t = 1 is needed, since delta times 1 is exact.
    target_->setRotationSkewX(startX_ + deltaX_ * t);
    target_->setRotationSkewY(startY_ + deltaY_ * t);
}

void SkewTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    startX_ = target->getSkewX();
    startY_ = target->getSkewY();
}

// Uses the node's skew values, which are separate calls from the rotation skew that RotateTo sets.
void SkewTo::update(float t) {
    target_->setSkewX(lerp(startX_, endX_, t));
    target_->setSkewY(lerp(startY_, endY_, t));
}

}  // namespace engine
