// Real time into whole frames of the animation interval. Elapsed time is
// banked and paid out one interval per frame. After a stall (a dragged
// window, a slow frame) at most kMaxCatchUp frames run at once and the rest
// of the debt is forgiven, so the game slows down instead of spiralling.
#pragma once

namespace holiday {

class FramePacer {
public:
    static constexpr int kMaxCatchUp = 4;
    static constexpr double kDefaultInterval = 1.0 / 60;

    // Adds `elapsed` real seconds (negative or not a number counts as 0) and
    // returns how many frames of `interval` seconds are due now. An interval
    // that is not a positive number counts as 1/60 s.
    int advance(double elapsed, double interval);
    // Seconds until the next frame is due.
    double untilNextFrame(double interval) const;
    // Forgets the banked time (after the app comes back from the background).
    void reset() { banked_ = 0; }

private:
    double banked_ = 0;
};

}  // namespace holiday
