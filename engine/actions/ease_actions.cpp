/*
 * Bends the progress of an inner interval action: each fraction goes through a curve before the
 * inner action sees it. Start and stop are passed on unchanged, and the functions at the end only
 * pair an inner action with a curve.
 */
#include "engine/actions/ease_actions.h"

#include "engine/actions/easing.h"

namespace engine {

// Gives null when the inner action or the curve is missing; a missing inner action is destroyed
// with nothing started.
std::unique_ptr<EaseAction> EaseAction::create(std::unique_ptr<ActionInterval> inner, Curve curve) {
    if (!inner || !curve) return nullptr;
    return std::unique_ptr<EaseAction>(new EaseAction(std::move(inner), std::move(curve)));
}

EaseAction::EaseAction(std::unique_ptr<ActionInterval> inner, Curve curve)
    : ActionInterval(inner->getDuration()), inner_(std::move(inner)), curve_(std::move(curve)) {}

void EaseAction::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    inner_->startWithTarget(target);
}

void EaseAction::stop() {
    inner_->stop();
    ActionInterval::stop();
}

// The end bypasses the curve, so the inner action lands exactly on 1 even if the curve would round
// to slightly less.
void EaseAction::update(float t) { inner_->update(t >= 1 ? 1 : curve_(t)); }

std::unique_ptr<EaseAction> EaseBackIn(std::unique_ptr<ActionInterval> inner) {
    return EaseAction::create(std::move(inner), easing::backIn);
}
std::unique_ptr<EaseAction> EaseBackOut(std::unique_ptr<ActionInterval> inner) {
    return EaseAction::create(std::move(inner), easing::backOut);
}
std::unique_ptr<EaseAction> EaseBackInOut(std::unique_ptr<ActionInterval> inner) {
    return EaseAction::create(std::move(inner), easing::backInOut);
}
std::unique_ptr<EaseAction> EaseElasticInOut(std::unique_ptr<ActionInterval> inner, float period) {
    // The period is captured by value because the curve is called long after this function
    // returns.
    return EaseAction::create(std::move(inner), [period](float t) { return easing::elasticInOut(t, period); });
}
std::unique_ptr<EaseAction> EaseBounceOut(std::unique_ptr<ActionInterval> inner) {
    return EaseAction::create(std::move(inner), easing::bounceOut);
}

}  // namespace engine
