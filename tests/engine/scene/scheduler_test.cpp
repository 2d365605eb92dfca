/*
 * Checks when a node's timers fire, by scheduling callbacks and moving game time forward. Most
 * tests use advance, which covers a stretch of time, while two call the Director's step directly
 * to put many intervals into one long frame. Timers belong to a node and a key: they wait while
 * the node is paused or not running, and a key in use keeps its first callback.
 */
#include "engine/scene/scheduler.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/director.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "tests/support/engine_fixture.h"

using engine::Node;

namespace {

class SchedulerTest : public testing_support::OneNodeTest {
protected:
    // Game time of each firing.
    std::vector<double> fired_;
    // Ignores the step it is handed and notes the engine's clock, so firings can be compared with
    // each other.
    void record(float) { fired_.push_back(engine().time()); }
};

TEST_F(SchedulerTest, IntervalTimerFiresAtEachInterval) {
    node_->schedule(
        "tick", [this](float dt) { record(dt); }, 0.6f);
    engine().advance(3.0);
    ASSERT_EQ(fired_.size(), 5u);
    // Measured from the first firing, so an error repeated at each interval would add up and show.
    for (std::size_t i = 0; i < fired_.size(); ++i)
        EXPECT_NEAR(fired_[i] - fired_[0], 0.6 * static_cast<double>(i), 1e-3);
}

TEST_F(SchedulerTest, DelayThenRepeatCountFiresRepeatPlusOneTimes) {
    // The arguments are interval 1, repeat count 2 and delay 0.5, giving firings at 0.5, 1.5 and
    // 2.5 seconds. The delay replaces the first interval and is not added to it.
    node_->schedule(
        "tick", [this](float dt) { record(dt); }, 1.0f, 2, 0.5f);
    const double start = engine().time();
    engine().advance(10);
    ASSERT_EQ(fired_.size(), 3u);
    EXPECT_NEAR(fired_[0] - start, 0.5, 0.02);
    EXPECT_NEAR(fired_[1] - start, 1.5, 0.02);
    EXPECT_NEAR(fired_[2] - start, 2.5, 0.02);
}

TEST_F(SchedulerTest, LongFrameCatchesUpEveryElapsedInterval) {
    int count = 0;
    node_->schedule(
        "tick", [&](float) { ++count; }, 0.05f);
    // A single frame holding 0.5 / 0.05 = 10 intervals, each of which gets its own call.
    engine::Director::instance().step(0.5f);
    EXPECT_EQ(count, 10);
}

TEST_F(SchedulerTest, OnceTimerFiresOnceAfterItsDelay) {
    int count = 0;
    node_->scheduleOnce(
        "once", [&](float) { ++count; }, 1.0f);
    engine().advance(0.9);
    EXPECT_EQ(count, 0);
    engine().advance(0.2);
    EXPECT_EQ(count, 1);
    engine().advance(5);
    EXPECT_EQ(count, 1);
    // After firing, the timer is gone and its key is free again.
    EXPECT_FALSE(node_->isScheduled("once"));
}

TEST_F(SchedulerTest, SchedulingAnExistingKeyOnlyChangesItsInterval) {
    int a = 0, b = 0;
    node_->schedule(
        "tick", [&](float) { ++a; }, 0.6f);
    // The second callback is dropped and the first runs at the new pace, about 1.0 / 0.05 = 20
    // times. The range allows for the last firing landing just past the end.
    node_->schedule(
        "tick", [&](float) { ++b; }, 0.05f);
    engine().advance(1.0);
    EXPECT_EQ(b, 0);
    EXPECT_GE(a, 19);
    EXPECT_LE(a, 20);
}

TEST_F(SchedulerTest, UnschedulingInsideTheCallbackStopsAtOnce) {
    int count = 0;
    node_->schedule(
        "tick",
        [&](float) {
            ++count;
            // The catching-up loop has to notice this after each call, or the remaining intervals
            // of the long frame would still fire.
            node_->unschedule("tick");
        },
        0.05f);
    engine::Director::instance().step(1.0f);  // would catch up 20 times
    engine().advance(1);
    EXPECT_EQ(count, 1);
}

TEST_F(SchedulerTest, CallbackMayReplaceItselfWithAnotherInterval) {
    int fast = 0;
    node_->schedule(
        "tick",
        [&](float) {
            // The callback goes on using its captures after this, so it must stay alive until it
            // returns even though its timer is gone.
            node_->unschedule("tick");
            node_->schedule(
                "tick", [&](float) { ++fast; }, 0.05f);
        },
        1.0f);
    // The swap happens at 1.0, leaving 0.5 seconds, or about 10 intervals of 0.05.
    engine().advance(1.5);
    EXPECT_GE(fast, 9);
    EXPECT_LE(fast, 10);
}

TEST_F(SchedulerTest, TimersFireInSchedulingOrderAndPauseWithTheirNode) {
    std::vector<char> order;
    Node* other = Node::create();
    engine().runningScene()->addChild(other);
    // Scheduled first and so expected first, although it belongs to the other node.
    other->schedule(
        "b", [&](float) { order.push_back('b'); }, 0.1f);
    node_->schedule(
        "a", [&](float) { order.push_back('a'); }, 0.1f);
    engine().advance(0.1);
    EXPECT_EQ(order, (std::vector<char>{'b', 'a'}));
    node_->pause();
    engine().advance(0.5);
    EXPECT_EQ(std::count(order.begin(), order.end(), 'a'), 1);
    node_->resume();
    engine().advance(0.1);
    // One more firing, not six: the half second spent paused is not made up.
    EXPECT_EQ(std::count(order.begin(), order.end(), 'a'), 2);
}

TEST_F(SchedulerTest, NodeThatIsNotRunningHasItsTimersWait) {
    Node* loose = Node::create();
    // Without a parent nothing else holds the node during the frames below, so the test keeps its
    // own reference until the release at the end.
    loose->retain();
    int count = 0;
    loose->schedule(
        "tick", [&](float) { ++count; }, 0.1f);
    engine().advance(1);
    EXPECT_EQ(count, 0);
    engine().runningScene()->addChild(loose);
    engine().advance(0.1);
    // One firing for the 0.1 seconds since joining the scene; the second spent waiting adds none.
    EXPECT_EQ(count, 1);
    loose->release();
}

}  // namespace
