/*
 * Timers are identified by target and key, and targets are only compared as addresses, never
 * dereferenced. Each update adds the frame time to a timer's elapsed time and fires once for every
 * full interval it contains. Callbacks may schedule, unschedule or pause during that walk, so
 * removal only sets a flag and compact() erases the flagged timers afterwards.
 */
#include "engine/scene/scheduler.h"

#include <algorithm>

namespace engine {
namespace {

// Frames of 1/60 s add up to an interval only within rounding; without this
// slack a 0.6 s timer would sometimes wait one frame too many.
constexpr double kTimeSlack = 1e-6;

}  // namespace

void Scheduler::schedule(const void* target, std::string key, Callback callback, float interval, unsigned repeat,
                         float delay, bool paused) {
    if (Timer* existing = find(target, key)) {
        existing->interval = std::max(0.0f, interval);
        return;
    }
    // Three repeats make four firings. The forever value is kept as it is because adding one would
    // wrap it to 0.
    const unsigned firings = repeat == kRepeatForever ? kRepeatForever : repeat + 1;
    auto timer = std::make_unique<Timer>(
        Timer{target, std::move(key), std::move(callback), std::max(0.0f, interval), std::max(0.0f, delay), firings});
    timer->delayDone = timer->delay <= 0;
    timer->addedInFrame = updating_ ? frame_ : 0;
    // Timers are held by pointer, so the one being fired stays in place when a callback makes this
    // list grow.
    timers_.push_back(std::move(timer));
    // Pauses the target as a whole, including timers it already had.
    if (paused) pauseTarget(target);
}

Scheduler::Timer* Scheduler::find(const void* target, std::string_view key) {
    for (auto& t : timers_) {
        // Flagged timers are passed over, so a callback can unschedule a key and schedule it anew
        // in the same frame.
        if (!t->removed && t->target == target && t->key == key) return t.get();
    }
    return nullptr;
}

const Scheduler::Timer* Scheduler::find(const void* target, std::string_view key) const {
    return const_cast<Scheduler*>(this)->find(target, key);
}

void Scheduler::unschedule(const void* target, std::string_view key) {
    if (Timer* t = find(target, key)) t->removed = true;
    // Erasing during an update would shift the indexes and could destroy the timer whose callback
    // is running.
    if (!updating_) compact();
}

void Scheduler::unscheduleAll(const void* target) {
    for (auto& t : timers_) {
        if (t->target == target) t->removed = true;
    }
    std::erase(pausedTargets_, target);
    if (!updating_) compact();
}

void Scheduler::unscheduleEverything() {
    for (auto& t : timers_) t->removed = true;
    pausedTargets_.clear();
    if (!updating_) compact();
}

bool Scheduler::isScheduled(const void* target, std::string_view key) const { return find(target, key) != nullptr; }

void Scheduler::pauseTarget(const void* target) {
    // Pauses do not nest: a target is listed once, and one resume undoes any number of pauses.
    if (!isTargetPaused(target)) pausedTargets_.push_back(target);
}

void Scheduler::resumeTarget(const void* target) { std::erase(pausedTargets_, target); }

bool Scheduler::isTargetPaused(const void* target) const {
    return std::find(pausedTargets_.begin(), pausedTargets_.end(), target) != pausedTargets_.end();
}

std::size_t Scheduler::timerCount() const {
    return static_cast<std::size_t>(
        std::count_if(timers_.begin(), timers_.end(), [](const auto& t) { return !t->removed; }));
}

void Scheduler::update(float dt) {
    ++frame_;
    updating_ = true;
    // Timers scheduled by a callback are appended and wait for the next frame.
    for (std::size_t i = 0; i < timers_.size(); ++i) {
        Timer& timer = *timers_[i];
        if (timer.removed || timer.addedInFrame == frame_ || isTargetPaused(timer.target)) continue;
        fireDue(timer, dt);
    }
    updating_ = false;
    compact();
}

void Scheduler::fireDue(Timer& timer, double dt) {
    timer.elapsed += dt;
    if (!timer.delayDone) {
        if (timer.elapsed + kTimeSlack < timer.delay) return;
        timer.elapsed -= timer.delay;
        timer.delayDone = true;
        fire(timer, timer.delay);
        // The delay firing already counts as this frame's, so a timer without an interval must not
        // go on to fire again below.
        if (timer.interval <= 0) {
            timer.elapsed = 0;
            return;
        }
    }
    // An interval of 0 means once every frame.
    if (timer.interval <= 0) {
        timer.elapsed = 0;
        if (!timer.removed) fire(timer, dt);
        return;
    }
    // With an interval of 0.5 s and 1.2 s elapsed it fires twice, each time with 0.5, and carries
    // 0.2 s over. The removed and paused checks are repeated because the callback may have changed
    // either.
    while (!timer.removed && timer.elapsed + kTimeSlack >= timer.interval && !isTargetPaused(timer.target)) {
        timer.elapsed -= timer.interval;
        fire(timer, timer.interval);
    }
}

void Scheduler::fire(Timer& timer, double argument) {
    timer.callback(static_cast<float>(argument));
    // A callback that unscheduled its own timer leaves nothing to count down.
    if (timer.removed || timer.firingsLeft == kRepeatForever) return;
    if (--timer.firingsLeft == 0) timer.removed = true;
}

void Scheduler::compact() {
    std::erase_if(timers_, [](const auto& t) { return t->removed; });
}

}  // namespace engine
