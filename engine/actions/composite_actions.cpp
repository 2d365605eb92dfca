/*
 * Drives child actions from the progress of their parent. Sequence, Spawn and Repeat turn their
 * fraction t into seconds and call update() on the children directly, so the children's own clocks
 * play no part. RepeatForever has no length and passes dt to its inner action's step() instead. A
 * child's callback may stop the parent, which clears target_, so the loops test it before they
 * touch the next child.
 */
#include "engine/actions/composite_actions.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// In seconds. A child whose end is no further off than this counts as finished, so rounding in t *
// duration_ does not hold it back for another frame.
constexpr double kTimeSlack = 1e-6;

float totalDuration(const FiniteActions& actions) {
    double total = 0;
    for (const auto& a : actions) total += a ? a->getDuration() : 0;
    return static_cast<float>(total);
}

float longestDuration(const FiniteActions& actions) {
    float longest = 0;
    for (const auto& a : actions) longest = std::max(longest, a ? a->getDuration() : 0.0f);
    return longest;
}

// Lets the loops below use every child without a null check.
FiniteActions withoutNulls(FiniteActions actions) {
    std::erase(actions, nullptr);
    return actions;
}

}  // namespace

// ---- Sequence

std::unique_ptr<Sequence> Sequence::create(FiniteActions steps) {
    steps = withoutNulls(std::move(steps));
    std::vector<double> ends;
    double end = 0;
    // Running sum: steps of 0.5, 0 and 1 second give ends of 0.5, 0.5 and 1.5.
    for (const auto& s : steps) ends.push_back(end += s->getDuration());
    // Taken before the move below, because the order in which call arguments are evaluated is not
    // fixed.
    const float duration = totalDuration(steps);
    return std::unique_ptr<Sequence>(new Sequence(duration, std::move(steps), std::move(ends)));
}

Sequence::Sequence(float duration, FiniteActions steps, std::vector<double> ends)
    : ActionInterval(duration), steps_(std::move(steps)), ends_(std::move(ends)) {}

void Sequence::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    current_ = 0;
    currentStarted_ = false;
}

void Sequence::stop() {
    // Earlier steps were stopped when they finished and later ones have not started, so only the
    // current one can need it.
    if (current_ < steps_.size() && currentStarted_) steps_[current_]->stop();
    currentStarted_ = false;
    ActionInterval::stop();
}

// With ends 0.5, 0.5 and 1.5, a jump to t = 0.5 is 0.75 seconds: the first step is brought to its
// end, the instant second one runs, and the third starts and shows (0.75 - 0.5) / 1 = 0.25. No
// step is skipped, however long the frame.
void Sequence::update(float t) {
    const double time = t >= 1 ? ends_.empty() ? 0 : ends_.back() : static_cast<double>(t) * duration_;
    while (current_ < steps_.size() && target_ != nullptr) {
        FiniteTimeAction& step = *steps_[current_];
        if (!currentStarted_) {
            step.startWithTarget(target_);
            currentStarted_ = true;
        }
        const double start = current_ == 0 ? 0 : ends_[current_ - 1];
        const bool finished = t >= 1 || time + kTimeSlack >= ends_[current_];
        if (!finished) {
            step.update(static_cast<float>((time - start) / step.getDuration()));
            return;
        }
        step.update(1);
        // A step's callback may have stopped this sequence (or freed its target).
        if (target_ == nullptr) return;
        step.stop();
        ++current_;
        currentStarted_ = false;
    }
}

// ---- Spawn

std::unique_ptr<Spawn> Spawn::create(FiniteActions actions) {
    actions = withoutNulls(std::move(actions));
    const float duration = longestDuration(actions);
    return std::unique_ptr<Spawn>(new Spawn(duration, std::move(actions)));
}

void Spawn::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    finished_.assign(actions_.size(), false);
    for (auto& a : actions_) a->startWithTarget(target);
}

void Spawn::stop() {
    for (std::size_t i = 0; i < actions_.size(); ++i) {
        // finished_ is empty until the first start, so stopping a spawn that never ran leaves the
        // children alone.
        if (i < finished_.size() && !finished_[i]) actions_[i]->stop();
    }
    // Marks all as finished, so a second stop() does not reach the children again.
    finished_.assign(actions_.size(), true);
    ActionInterval::stop();
}

// With children of 1 and 2 seconds, t = 0.75 is 1.5 seconds: the first gets its final update(1)
// and is stopped, the second gets 0.75. A child of no length finishes on the first update.
void Spawn::update(float t) {
    const double time = static_cast<double>(t) * duration_;
    for (std::size_t i = 0; i < actions_.size() && target_ != nullptr; ++i) {
        if (finished_[i]) continue;
        FiniteTimeAction& a = *actions_[i];
        const double d = a.getDuration();
        const bool done = t >= 1 || d <= 0 || time + kTimeSlack >= d;
        a.update(done ? 1.0f : static_cast<float>(time / d));
        if (target_ == nullptr) return;
        if (done) {
            a.stop();
            finished_[i] = true;
        }
    }
}

// ---- Repeat

std::unique_ptr<Repeat> Repeat::create(std::unique_ptr<FiniteTimeAction> inner, unsigned times) {
    if (!inner) return nullptr;
    return std::unique_ptr<Repeat>(new Repeat(std::move(inner), times));
}

// The base class is initialised before the members, so the duration is read while inner still
// holds the action. An inner action of 0.5 seconds run 3 times lasts 1.5.
Repeat::Repeat(std::unique_ptr<FiniteTimeAction> inner, unsigned times)
    : ActionInterval(inner->getDuration() * static_cast<float>(times)), inner_(std::move(inner)), times_(times) {}

void Repeat::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    roundsDone_ = 0;
    innerRunning_ = false;
}

void Repeat::stop() {
    if (innerRunning_) inner_->stop();
    innerRunning_ = false;
    ActionInterval::stop();
}

void Repeat::update(float t) {
    const double d = inner_->getDuration();
    const double time = static_cast<double>(t) * duration_;
    // Whole rounds that should be over by now. With rounds of 0.5 seconds, 1.25 seconds gives 2,
    // and the third round then shows (1.25 - 1) / 0.5 = 0.5.
    const unsigned reached =
        t >= 1 || d <= 0 ? times_
                         : std::min<unsigned>(times_, static_cast<unsigned>(std::floor((time + kTimeSlack) / d)));
    // Rounds passed over by a long frame are still started, brought to their end and stopped one
    // by one, so instant steps inside them happen the right number of times.
    while (roundsDone_ < reached && target_ != nullptr) {
        if (!innerRunning_) inner_->startWithTarget(target_);
        innerRunning_ = true;
        inner_->update(1);
        if (target_ == nullptr) return;
        inner_->stop();
        innerRunning_ = false;
        ++roundsDone_;
    }
    if (roundsDone_ >= times_ || target_ == nullptr) return;
    if (!innerRunning_) inner_->startWithTarget(target_);
    innerRunning_ = true;
    inner_->update(static_cast<float>((time - roundsDone_ * d) / d));
}

// ---- RepeatForever

void RepeatForever::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    inner_->startWithTarget(target);
}

void RepeatForever::stop() {
    inner_->stop();
    Action::stop();
}

void RepeatForever::step(float dt) {
    inner_->step(dt);
    while (target_ != nullptr && inner_->isDone()) {
        // Read before the restart begins a new round. If a 1 second round stands at 2.5, 1.5 is
        // handed on; that finishes the next round too and leaves 0.5 for the one after.
        const double overshoot = inner_->elapsed() - inner_->getDuration();
        inner_->startWithTarget(target_);
        // A round of no length runs once a frame, never in a tight loop.
        if (inner_->getDuration() <= 0) return;
        // A round that ended just short of its length (within rounding) hands on
        // a tiny negative overshoot, so the rounds neither drift nor skip.
        inner_->step(static_cast<float>(overshoot));
    }
}

}  // namespace engine
