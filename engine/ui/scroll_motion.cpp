/*
 * Computes the next position of scrolled content, one frame at a time. fling, returnTo or glide
 * picks the kind of motion, and step is then called until the kind is Idle again. A fling goes on
 * from the position passed in, while Return and Glide ignore it and follow the elapsed time
 * between from_ and to_.
 */
#include "engine/ui/scroll_motion.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {
namespace {

// Fast first, slow at the end: half the time covers 1 - 0.125 = 0.875 of the way.
float easeOutCubic(float t) {
    const float u = 1 - t;
    return 1 - u * u * u;
}

}  // namespace

void ScrollMotion::fling(float velocity) {
    kind_ = std::isfinite(velocity) ? Kind::Fling : Kind::Idle;
    velocity_ = velocity;
}

void ScrollMotion::returnTo(float from, float to) {
    kind_ = Kind::Return;
    from_ = from;
    to_ = to;
    duration_ = kReturnTime;
    elapsed_ = 0;
    eased_ = true;
}

void ScrollMotion::glide(float from, float to, float seconds, bool attenuated) {
    kind_ = Kind::Glide;
    from_ = from;
    to_ = to;
    // A zero, negative or non-finite time becomes 0, which stepTimed takes as arrived on its first
    // step.
    duration_ = std::isfinite(seconds) && seconds > 0 ? seconds : 0;
    elapsed_ = 0;
    eased_ = attenuated;
}

ScrollMotion::Step ScrollMotion::step(float position, float dt, const ScrollLimits& limits, bool elastic) {
    switch (kind_) {
        case Kind::Idle:
            return {position};
        case Kind::Fling:
            return stepFling(position, dt, limits, elastic);
        case Kind::Return:
        case Kind::Glide:
            return stepTimed(dt);
    }
    return {position};
}

// Exponential slowing down, integrated exactly over the frame so that the
// distance does not depend on the frame rate.
ScrollMotion::Step ScrollMotion::stepFling(float position, float dt, const ScrollLimits& limits, bool elastic) {
    const bool outside = !limits.contains(position);
    const float decay = outside ? kOvershootDecay : kFlingDecay;
    const float keep = std::exp(-dt / decay);
    // Starting at 1000 points per second inside the limits, a fling would cover 1000 * 0.35 = 350
    // points if it never stopped.
    float next = position + velocity_ * decay * (1 - keep);
    velocity_ *= keep;
    if (!elastic && !limits.contains(next)) {
        kind_ = Kind::Idle;
        return {limits.clamp(next)};
    }
    if (std::abs(velocity_) >= kStopSpeed) return {next};
    if (limits.contains(next)) {
        kind_ = Kind::Idle;
        return {next};
    }
    // Too slow and still past an end: the motion turns into a Return in this same step, so it
    // stays moving.
    returnTo(next, limits.clamp(next));
    Step result{next};
    result.returnStarted = true;
    return result;
}

ScrollMotion::Step ScrollMotion::stepTimed(float dt) {
    elapsed_ += dt;
    const float t = duration_ <= 0 ? 1.0f : std::min(1.0f, elapsed_ / duration_);
    const float f = eased_ ? easeOutCubic(t) : t;
    // The last step yields to_ itself, so rounding cannot leave the content beside its goal.
    Step result{t >= 1 ? to_ : from_ + (to_ - from_) * f};
    if (t >= 1) {
        result.glideEnded = kind_ == Kind::Glide;
        kind_ = Kind::Idle;
    }
    return result;
}

}  // namespace engine::ui
