// Wrappers that run an interval action along an easing curve.
#pragma once

#include <functional>
#include <memory>

#include "engine/actions/action.h"

namespace engine {

// Owns the inner action and stands in for it: only the wrapper is handed to the manager. The inner
// action gets start, update and stop calls but no step, so its own elapsed time means nothing
// here.
class EaseAction final : public ActionInterval {
public:
    using Curve = std::function<float(float)>;
    static std::unique_ptr<EaseAction> create(std::unique_ptr<ActionInterval> inner, Curve curve);
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

private:
    EaseAction(std::unique_ptr<ActionInterval> inner, Curve curve);
    std::unique_ptr<ActionInterval> inner_;
    // Maps time to progress. Back and elastic curves leave 0..1 on the way, so the inner action
    // must cope with such fractions.
    Curve curve_;
};

std::unique_ptr<EaseAction> EaseBackIn(std::unique_ptr<ActionInterval> inner);
std::unique_ptr<EaseAction> EaseBackOut(std::unique_ptr<ActionInterval> inner);
std::unique_ptr<EaseAction> EaseBackInOut(std::unique_ptr<ActionInterval> inner);
std::unique_ptr<EaseAction> EaseElasticInOut(std::unique_ptr<ActionInterval> inner, float period = 0.3f);
std::unique_ptr<EaseAction> EaseBounceOut(std::unique_ptr<ActionInterval> inner);

}  // namespace engine
