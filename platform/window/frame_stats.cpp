/*
 * Keeps running totals of the gaps between shown frames, from which the rate and the report are
 * worked out on demand. shown() measures each gap from last_, so once pause() has emptied it the
 * next frame adds no gap.
 */
#include "platform/window/frame_stats.h"

#include <algorithm>
#include <cstdio>

namespace holiday {
namespace {

const FrameStats::Clock::time_point kProgramStart = FrameStats::Clock::now();

}  // namespace

FrameStats::Clock::time_point FrameStats::programStart() { return kProgramStart; }

void FrameStats::shown(Clock::time_point when) {
    ++frames_;
    if (!first_) first_ = when;
    if (last_) {
        const double interval = std::max(0.0, std::chrono::duration<double>(when - *last_).count());
        drawnSeconds_ += interval;
        worst_ = std::max(worst_, interval);
        ++intervals_;
    }
    last_ = when;
}

// Divides intervals, not frames: three frames at 0, 0.1 and 0.2 seconds make two intervals over
// 0.2 seconds, a rate of 10.
double FrameStats::frameRate() const { return drawnSeconds_ > 0 ? static_cast<double>(intervals_) / drawnSeconds_ : 0; }

std::optional<double> FrameStats::firstFrameDelay() const {
    if (!start_ || !first_) return std::nullopt;
    return std::chrono::duration<double>(*first_ - *start_).count();
}

std::string FrameStats::report() const {
    char line[160];
    const int length = std::snprintf(line, sizeof line, "frames: %llu at %.1f a second, worst interval %.1f ms",
                                     static_cast<unsigned long long>(frames_), frameRate(), worst_ * 1000);
    // snprintf returns the length the full text needs, so the delay is appended only if the first
    // part fitted.
    if (const auto delay = firstFrameDelay(); delay && length > 0 && static_cast<std::size_t>(length) < sizeof line)
        static_cast<void>(std::snprintf(line + length, sizeof line - static_cast<std::size_t>(length),
                                        ", the first %.0f ms after the start", *delay * 1000));
    return line;
}

}  // namespace holiday
