// What the player saw of a run's frames: how many were drawn, over how long,
// the longest gap between two of them, and how long after the program's
// start the first came. Time spent minimised is left out (nothing is drawn
// then by design).
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

namespace holiday {

class FrameStats {
public:
    using Clock = std::chrono::steady_clock;

    // When the program was loaded (its static data made, before main).
    static Clock::time_point programStart();

    // `start`: what the first frame's delay is counted from, if anything.
    explicit FrameStats(std::optional<Clock::time_point> start = std::nullopt) : start_(start) {}

    // A frame was shown at `when`.
    void shown(Clock::time_point when);
    // The next frame starts a new stretch (after the window comes back).
    void pause() { last_.reset(); }

    std::uint64_t frames() const { return frames_; }
    // Frames a second over the stretches drawn; 0 before two frames.
    double frameRate() const;
    // The longest interval between two frames of one stretch, in seconds.
    double worstInterval() const { return worst_; }
    // Seconds from the start to the first frame shown, when both are known.
    std::optional<double> firstFrameDelay() const;
    // One line, e.g. "frames: 1200 at 60.0 a second, worst interval 18.2 ms,
    // the first 41 ms after the start".
    std::string report() const;

private:
    std::uint64_t frames_ = 0;
    std::uint64_t intervals_ = 0;
    double drawnSeconds_ = 0;
    double worst_ = 0;
    std::optional<Clock::time_point> start_;
    std::optional<Clock::time_point> first_;
    std::optional<Clock::time_point> last_;
};

}  // namespace holiday
