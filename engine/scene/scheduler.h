// Per-target timers. Each frame every live timer of an unpaused target fires
// once for every interval that has elapsed (so a long frame catches up), in
// the order the timers were scheduled.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Scheduler {
public:
    using Callback = std::function<void(float)>;
    static constexpr unsigned kRepeatForever = 0xffffffffu;

    // A key the target already has only gets the new interval.
    void schedule(const void* target, std::string key, Callback callback, float interval, unsigned repeat, float delay,
                  bool paused);
    void unschedule(const void* target, std::string_view key);
    void unscheduleAll(const void* target);
    void unscheduleEverything();
    bool isScheduled(const void* target, std::string_view key) const;
    void pauseTarget(const void* target);
    void resumeTarget(const void* target);
    bool isTargetPaused(const void* target) const;
    std::size_t timerCount() const;

    void update(float dt);

private:
    struct Timer {
        const void* target;
        std::string key;
        Callback callback;
        double interval;
        double delay;
        unsigned firingsLeft;  // kRepeatForever: no end
        double elapsed = 0;
        bool delayDone = false;
        bool removed = false;
        std::uint64_t addedInFrame = 0;
    };

    Timer* find(const void* target, std::string_view key);
    const Timer* find(const void* target, std::string_view key) const;
    void fireDue(Timer& timer, double dt);
    static void fire(Timer& timer, double argument);
    void compact();

    std::vector<std::unique_ptr<Timer>> timers_;
    std::vector<const void*> pausedTargets_;
    std::uint64_t frame_ = 0;
    bool updating_ = false;
};

}  // namespace engine
