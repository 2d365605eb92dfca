/*
 * Checks how sequences, spawns and repeats spend frame time on their steps. A test gives the
 * fixture's node one composite action, moves game time on through the engine fixture, then reads
 * the node's state or what a callback recorded. Callbacks capture locals by reference, so time has
 * to be advanced while those locals still exist.
 */
#include "engine/actions/composite_actions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/actions/instant_actions.h"
#include "engine/actions/move_actions.h"
#include "engine/actions/transform_actions.h"
#include "engine/scene/director.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "tests/support/engine_fixture.h"

using engine::CallFunc;
using engine::DelayTime;
using engine::Node;
using engine::Sequence;

namespace {

class CompositeActionTest : public testing_support::OneNodeTest {};

TEST_F(CompositeActionTest, InstantStepsHappenAtTheirMomentInASequence) {
    node_->setVisible(false);
    node_->runAction(Sequence::create(DelayTime::create(0.2f), engine::Show::create(), DelayTime::create(0.4f),
                                      engine::Hide::create(), DelayTime::create(0.4f), engine::Show::create()));
    std::vector<bool> seen;
    // The values are increments. Their running sums fall on either side of the switches at 0.2,
    // 0.6 and 1.0 s, clear of the exact moments.
    for (double t : {0.15, 0.1, 0.3, 0.1, 0.3, 0.1}) {  // 0.15, 0.25, 0.55, 0.65, 0.95, 1.05
        engine().advance(t);
        seen.push_back(node_->isVisible());
    }
    EXPECT_EQ(seen, (std::vector<bool>{false, true, true, false, false, true}));
}

TEST_F(CompositeActionTest, SequenceOfInstantStepsRunsInOneFrame) {
    std::vector<int> calls;
    node_->runAction(Sequence::create(CallFunc::create([&] { calls.push_back(1); }), engine::Hide::create(),
                                      CallFunc::create([&] { calls.push_back(2); })));
    // Instant steps take no time, so one frame must reach the end of the sequence and drop the
    // action.
    engine().frames(1);
    EXPECT_EQ(calls, (std::vector<int>{1, 2}));
    EXPECT_FALSE(node_->isVisible());
    EXPECT_EQ(node_->getNumberOfRunningActions(), 0u);
}

TEST_F(CompositeActionTest, ToActionReadsItsStartWhenItsStepStarts) {
    node_->runAction(Sequence::create(engine::MoveBy::create(1, {100, 0}), engine::MoveTo::create(1, {0, 0})));
    engine().advance(1.5);
    EXPECT_NEAR(node_->getPositionX(), 50, 0.5);  // half way back from 100, not from 0
    engine().advance(0.6);
    EXPECT_EQ(node_->getPositionX(), 0);
}

TEST_F(CompositeActionTest, SpawnRunsTogetherAndLastsAsLongAsTheLongest) {
    int calls = 0;
    node_->runAction(engine::Spawn::create(engine::MoveTo::create(1, {100, 0}), engine::ScaleTo::create(2, 3),
                                           CallFunc::create([&] { ++calls; })));
    engine().frames(1);
    EXPECT_EQ(calls, 1);
    engine().advance(1);
    EXPECT_EQ(node_->getPositionX(), 100);
    // One frame plus 1 s have passed, so the scale is about 1 + 2 * 1.0167 / 2 = 2.017; the
    // tolerance leaves room for that extra frame.
    EXPECT_NEAR(node_->getScale(), 2, 0.02);
    EXPECT_EQ(node_->getNumberOfRunningActions(), 1u);
    engine().advance(1);
    EXPECT_EQ(node_->getScale(), 3);
    EXPECT_EQ(node_->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(calls, 1);
}

TEST_F(CompositeActionTest, RepeatRunsEveryRoundEvenInOneLongFrame) {
    int calls = 0;
    node_->runAction(
        engine::Repeat::create(Sequence::create(DelayTime::create(0.5f), CallFunc::create([&] { ++calls; })), 4));
    // A single step must carry the time left over from one round into the next: four rounds of 0.5
    // s use 2 of the 5 s.
    engine::Director::instance().step(5);
    EXPECT_EQ(calls, 4);
    EXPECT_EQ(node_->getNumberOfRunningActions(), 0u);
}

TEST_F(CompositeActionTest, RepeatForeverDoesNotDriftOverTenThousandFrames) {
    int rounds = 0;
    node_->runAction(engine::RepeatForever::create(Sequence::create(
        engine::MoveTo::create(1, {100, 0}), engine::MoveTo::create(1, {0, 0}), CallFunc::create([&] { ++rounds; }))));
    engine().frames(10000);
    const double t = 10000.0 * testing_support::kFrame;  // 166.67 s of game time
    // A round lasts 2 s, out and back. 166.67 s leaves a phase of 0.67 s, so x is about 66.7 and
    // 83 rounds are complete.
    const double phase = std::fmod(t, 2.0);
    const double expected = phase < 1 ? 100 * phase : 100 * (2 - phase);
    EXPECT_NEAR(node_->getPositionX(), expected, 0.01);
    EXPECT_EQ(rounds, static_cast<int>(t / 2));
}

TEST_F(CompositeActionTest, RepeatForeverOfAnInstantRoundRunsOncePerFrame) {
    int calls = 0;
    node_->runAction(engine::RepeatForever::create(Sequence::create(CallFunc::create([&] { ++calls; }))));
    // A round of zero length uses up no time, so repeating it until the frame's time is spent
    // would never end.
    engine().frames(5);
    EXPECT_EQ(calls, 5);
}

TEST_F(CompositeActionTest, CallbackThatRemovesItsNodeEndsTheSequenceSafely) {
    int after = 0;
    node_->runAction(Sequence::create(DelayTime::create(0.1f), CallFunc::create([this] { node_->removeFromParent(); }),
                                      CallFunc::create([&] { ++after; }), engine::MoveBy::create(1, {5, 5})));
    // The callback removes the node while its own sequence is running. The checks below therefore
    // use the counter and the scene, not node_.
    engine().advance(1);
    EXPECT_EQ(after, 0);
    EXPECT_EQ(engine().runningScene()->getChildrenCount(), 0u);
}

}  // namespace
