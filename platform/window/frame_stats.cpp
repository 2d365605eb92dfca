#include "platform/window/frame_stats.h"

#include <algorithm>
#include <cstdio>

namespace holiday {

void FrameStats::shown(Clock::time_point when) {
    ++frames_;
    if (last_) {
        const double interval = std::max(0.0, std::chrono::duration<double>(when - *last_).count());
        drawnSeconds_ += interval;
        worst_ = std::max(worst_, interval);
        ++intervals_;
    }
    last_ = when;
}

double FrameStats::frameRate() const { return drawnSeconds_ > 0 ? static_cast<double>(intervals_) / drawnSeconds_ : 0; }

std::string FrameStats::report() const {
    char line[128];
    static_cast<void>(std::snprintf(line, sizeof line, "frames: %llu at %.1f a second, worst interval %.1f ms",
                                    static_cast<unsigned long long>(frames_), frameRate(), worst_ * 1000));
    return line;
}

}  // namespace holiday
