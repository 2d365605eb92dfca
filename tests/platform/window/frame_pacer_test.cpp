/*
 * Feeds elapsed times to a pacer and checks how many frames each call pays out. A pacer banks time
 * between calls, so the steps inside a test depend on their order. Most elapsed times are
 * multiples of kFrame, which lets the bank be counted in frames.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/window/frame_pacer.h"

namespace holiday {
namespace {

constexpr double kFrame = 1.0 / 60;

TEST(FramePacer, PaysOutOneFramePerIntervalAndKeepsTheRemainder) {
    FramePacer pacer;
    EXPECT_EQ(pacer.advance(kFrame * 0.6, kFrame), 0);
    EXPECT_NEAR(pacer.untilNextFrame(kFrame), kFrame * 0.4, 1e-9);
    EXPECT_EQ(pacer.advance(kFrame * 0.6, kFrame), 1);  // 1.2 frames banked
    // 0.2 frames were left after the last payment; 0.2 + 0.8 reaches the interval and must already
    // pay.
    EXPECT_EQ(pacer.advance(kFrame * 0.8, kFrame), 1);  // 1.0 again
    EXPECT_EQ(pacer.advance(kFrame * 2.5, kFrame), 2);
    // Over a long run no time is lost.
    FramePacer steady;
    int frames = 0;
    // 1000 steps of 7 ms make 7 s, or 420 frames; the remainder still banked explains the
    // tolerance of 1.
    for (int i = 0; i < 1000; ++i) frames += steady.advance(0.007, kFrame);
    EXPECT_NEAR(frames, 7.0 / kFrame, 1);
}

TEST(FramePacer, AfterAStallAtMostAFewFramesCatchUpAndTheRestIsForgiven) {
    FramePacer pacer;
    EXPECT_EQ(pacer.advance(2.0, kFrame), FramePacer::kMaxCatchUp);
    // Two seconds are 120 frames. If the unpaid ones had stayed banked, this half frame would pay
    // out more.
    EXPECT_EQ(pacer.advance(kFrame * 0.5, kFrame), 0);
    pacer.advance(kFrame * 0.9, kFrame);
    pacer.reset();
    EXPECT_EQ(pacer.advance(kFrame * 0.5, kFrame), 0);
}

TEST(FramePacer, BadTimesAndIntervalsAreHarmless) {
    FramePacer pacer;
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_EQ(pacer.advance(-1, kFrame), 0);
    EXPECT_EQ(pacer.advance(nan, kFrame), 0);
    EXPECT_EQ(pacer.advance(std::numeric_limits<double>::infinity(), kFrame), 0);
    // A broken interval counts as 1/60 s.
    EXPECT_EQ(pacer.advance(kFrame * 1.5, 0), 1);
    // Half a frame is left from the 1.5 above, so the refused times before it added nothing to the
    // bank.
    EXPECT_EQ(pacer.advance(kFrame * 0.5, nan), 1);
    EXPECT_NEAR(pacer.untilNextFrame(-3), kFrame, 1e-9);
}

}  // namespace
}  // namespace holiday
