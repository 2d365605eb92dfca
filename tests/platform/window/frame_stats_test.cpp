/*
 * Feeds FrameStats made-up time points instead of waiting on a clock, so the rate, worst interval
 * and report text come out as fixed numbers. Each frame shown closes an interval with the one
 * before it, unless pause() came between. A start time given at construction counts towards the
 * first-frame delay, not the rate.
 */
#include <gtest/gtest.h>

#include "platform/window/frame_stats.h"

namespace holiday {
namespace {

using std::chrono::milliseconds;

TEST(FrameStats, CountsFramesAndFindsTheWorstInterval) {
    FrameStats stats;
    EXPECT_EQ(stats.frameRate(), 0);
    const FrameStats::Clock::time_point start{};
    const int gaps[] = {20, 20, 50, 10};  // 100 ms for four intervals
    FrameStats::Clock::time_point when = start;
    stats.shown(when);
    for (int gap : gaps) stats.shown(when += milliseconds(gap));
    // Five frames bound four intervals: 4 / 0.100 s is 40 a second.
    EXPECT_EQ(stats.frames(), 5u);
    EXPECT_NEAR(stats.frameRate(), 40.0, 1e-6);
    EXPECT_NEAR(stats.worstInterval(), 0.050, 1e-9);
    EXPECT_EQ(stats.report(), "frames: 5 at 40.0 a second, worst interval 50.0 ms");
}

TEST(FrameStats, TellsHowLongAfterTheStartTheFirstFrameCame) {
    const FrameStats::Clock::time_point start{};
    FrameStats stats(start);
    EXPECT_FALSE(stats.firstFrameDelay());
    stats.shown(start + milliseconds(42));
    stats.shown(start + milliseconds(59));
    ASSERT_TRUE(stats.firstFrameDelay());
    EXPECT_NEAR(*stats.firstFrameDelay(), 0.042, 1e-9);
    // One interval of 59 - 42 = 17 ms, and 1 / 0.017 is 58.8.
    EXPECT_EQ(stats.report(), "frames: 2 at 58.8 a second, worst interval 17.0 ms, the first 42 ms after the start");
}

TEST(FrameStats, TimeAwayBetweenStretchesIsNotAnInterval) {
    FrameStats stats;
    const FrameStats::Clock::time_point start{};
    stats.shown(start);
    stats.shown(start + milliseconds(10));
    stats.pause();  // minimised for ten seconds
    stats.shown(start + milliseconds(10'010));
    stats.shown(start + milliseconds(10'030));
    EXPECT_EQ(stats.frames(), 4u);
    EXPECT_NEAR(stats.worstInterval(), 0.020, 1e-9);
    // Two intervals count, 10 and 20 ms; the ten seconds across the pause are left out.
    EXPECT_NEAR(stats.frameRate(), 2 / 0.030, 1e-6);
}

}  // namespace
}  // namespace holiday
