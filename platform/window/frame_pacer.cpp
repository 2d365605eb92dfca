/*
 * Counts how many whole frames of elapsed time are due, carrying the remainder in banked_ from
 * call to call.
 */
#include "platform/window/frame_pacer.h"

#include <algorithm>
#include <cmath>

namespace holiday {
namespace {

double usable(double interval) {
    return std::isfinite(interval) && interval > 0 ? interval : FramePacer::kDefaultInterval;
}

}  // namespace

int FramePacer::advance(double elapsed, double interval) {
    const double step = usable(interval);
    if (std::isfinite(elapsed) && elapsed > 0) banked_ += elapsed;
    const double due = std::floor(banked_ / step);
    if (due > kMaxCatchUp) {
        banked_ = 0;
        return kMaxCatchUp;
    }
    // With 0.040 s banked and a step of 0.016 s, 2 frames are due and 0.008 s stays banked.
    banked_ -= due * step;
    return static_cast<int>(due);
}

double FramePacer::untilNextFrame(double interval) const { return std::max(0.0, usable(interval) - banked_); }

}  // namespace holiday
