/*
 * Keeps the time for actions: intervals turn summed frame times into a fraction for update, and
 * instants run execute once per start. Composites call update directly instead of step, so the
 * once-only guard sits in update.
 */
#include "engine/actions/action.h"

#include <algorithm>

namespace engine {
namespace {

constexpr double kTimeSlack = 1e-6;  // see the scheduler: frames add up only within rounding

}  // namespace

void ActionInterval::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    elapsed_ = 0;
}

void ActionInterval::step(float dt) {
    elapsed_ += dt;
    // The lower clamp matters when RepeatForever hands a new round a tiny negative dt.
    const double fraction = duration_ <= 0 ? 1.0 : std::clamp(elapsed_ / duration_, 0.0, 1.0);
    update(isDone() ? 1.0f : static_cast<float>(fraction));
}

bool ActionInterval::isDone() const { return elapsed_ + kTimeSlack >= duration_; }

void ActionInstant::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    done_ = false;
}

void ActionInstant::step(float) { update(1); }

void ActionInstant::update(float) {
    if (done_) return;
    // Set before execute, so a re-entrant update does nothing.
    done_ = true;
    execute();
}

}  // namespace engine
