// The kit's shared vocabulary: the animation helpers land their steps at
// the given times, and the timers keyed by the member they call keep one
// pending call per member (or one per event where that is asked for).
#include "kit/choreography.h"

#include <gtest/gtest.h>

#include "engine/actions/instant_actions.h"
#include "engine/actions/move_actions.h"
#include "engine/scene/scene.h"
#include "engine/scene/sprite.h"
#include "kit/activity_screen.h"
#include "tests/support/engine_fixture.h"

namespace {

using testing_support::EngineTest;

// Gives each test a plain node at the origin of a running scene, so that advancing the engine
// steps the node's actions.
class ChoreographyTest : public EngineTest {
protected:
    void SetUp() override {
        // The base set-up comes first because the lines after it already use the engine.
        EngineTest::SetUp();
        scene_ = engine().runScene();
        node_ = engine::Node::create();
        scene_->addChild(node_);
    }
    engine::Scene* scene_ = nullptr;
    engine::Node* node_ = nullptr;
};

// With a delay of 0.5 and a shown time of 1, the node appears at 0.5 and hides at 1.5. The checks
// fall at 0.45, 0.55, 1.45 and 1.55, just either side of both changes.
TEST_F(ChoreographyTest, ShowForShowsAfterTheDelayAndHidesAgainAfterTheShownTime) {
    node_->setVisible(false);
    node_->runAction(kit::showFor(0.5f, 1));
    engine().advance(0.45);
    EXPECT_FALSE(node_->isVisible());
    engine().advance(0.1);
    EXPECT_TRUE(node_->isVisible());
    engine().advance(0.9);
    EXPECT_TRUE(node_->isVisible());
    engine().advance(0.1);
    EXPECT_FALSE(node_->isVisible());
    EXPECT_EQ(node_->getNumberOfRunningActions(), 0u);
}

// The move runs from second 1 to second 3, so the node is still at 0 after one second, halfway at
// 100 after two, and exactly on the goal at 3.05.
TEST_F(ChoreographyTest, MoveAfterTakesTheDelayThenTheSecondsToTheGoal) {
    node_->runAction(kit::moveAfter(1, 2, {200, 100}));
    engine().advance(1.0);
    EXPECT_NEAR(node_->getPositionX(), 0, 1e-3);
    engine().advance(1.0);
    EXPECT_NEAR(node_->getPositionX(), 100, 1);
    engine().advance(1.05);
    EXPECT_FLOAT_EQ(node_->getPositionX(), 200);
    EXPECT_FLOAT_EQ(node_->getPositionY(), 100);
}

// The move starts when the node is shown at 0.5 and takes one second, so it has ended by the last
// check at 1.55.
TEST_F(ChoreographyTest, AfterRunsItsStepsInOrderAsOneFlatSequence) {
    node_->setVisible(false);
    node_->runAction(kit::after(0.5f, engine::Show::create(), engine::MoveTo::create(1, {50, 0})));
    engine().advance(0.55);
    EXPECT_TRUE(node_->isVisible());
    engine().advance(1.0);
    EXPECT_FLOAT_EQ(node_->getPositionX(), 50);
}

// One beat is 0.5 seconds down to 0.8 and 0.5 seconds back to 1. Three beats in a row would show
// any drift, and the final count shows that repeating adds no further actions.
TEST_F(ChoreographyTest, APulseForeverBeatsBetweenItsTwoScales) {
    node_->runAction(kit::forever(kit::pulse(0.5f, 0.8f)));
    for (int beat = 0; beat < 3; ++beat) {
        engine().advance(0.5);
        EXPECT_NEAR(node_->getScaleX(), 0.8f, 0.01f) << beat;
        engine().advance(0.5);
        EXPECT_NEAR(node_->getScaleX(), 1.0f, 0.01f) << beat;
    }
    EXPECT_EQ(node_->getNumberOfRunningActions(), 1u);
}

// A screen with two members on timers, counting their calls.
class CountingScreen : public kit::ActivityScreen {
public:
    // One member takes a float and the other takes nothing; callAfter accepts both forms.
    void first(float) { ++firstCalls; }
    void second() { ++secondCalls; }
    // The member is a template argument, and it is what tells one pending call from another.
    void armFirst(float delay) { callAfter<&CountingScreen::first>(delay); }
    void armSecond(float delay) { callAfter<&CountingScreen::second>(delay); }
    // Here repeat counts the calls after the first one, and interval is the time between them.
    void armFirstForEvent(float delay, unsigned repeat = 0, float interval = 0) {
        callForEachEvent<&CountingScreen::first>(delay, repeat, interval);
    }
    void stopFirst() { stopCalling<&CountingScreen::first>(); }
    int firstCalls = 0;
    int secondCalls = 0;
};

class MemberTimersTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Scene* scene = engine().runScene();
        screen_ = engine::createAutoreleased<CountingScreen>();
        scene->addChild(screen_);
    }
    CountingScreen* screen_ = nullptr;
};

TEST_F(MemberTimersTest, ASecondCallWhileOneIsPendingKeepsTheFirst) {
    screen_->armFirst(1);
    engine().advance(0.5);
    screen_->armFirst(1);
    engine().advance(0.55);
    EXPECT_EQ(screen_->firstCalls, 1);
    engine().advance(1);
    EXPECT_EQ(screen_->firstCalls, 1);
}

TEST_F(MemberTimersTest, TwoMembersHaveTimersOfTheirOwn) {
    screen_->armFirst(1);
    screen_->armSecond(1);
    engine().advance(1.05);
    EXPECT_EQ(screen_->firstCalls, 1);
    EXPECT_EQ(screen_->secondCalls, 1);
}

// Unlike callAfter, the second arming at 0.5 adds a call of its own: one comes at 1 and the other
// at 1.5.
TEST_F(MemberTimersTest, EveryEventArmsATimerOfItsOwn) {
    screen_->armFirstForEvent(1);
    engine().advance(0.5);
    screen_->armFirstForEvent(1);
    engine().advance(0.55);
    EXPECT_EQ(screen_->firstCalls, 1);
    engine().advance(0.5);
    EXPECT_EQ(screen_->firstCalls, 2);
}

// A delay of 0.5 with one repeat after 1 second gives calls at 0.5 and 1.5; the last two seconds
// show that no third one follows.
TEST_F(MemberTimersTest, AnEventTimerRepeatsAtItsInterval) {
    screen_->armFirstForEvent(0.5f, 1, 1);
    engine().advance(0.55);
    EXPECT_EQ(screen_->firstCalls, 1);
    engine().advance(1);
    EXPECT_EQ(screen_->firstCalls, 2);
    engine().advance(2);
    EXPECT_EQ(screen_->firstCalls, 2);
}

TEST_F(MemberTimersTest, StopCallingDropsThePendingCall) {
    screen_->armFirst(1);
    screen_->stopFirst();
    engine().advance(2);
    EXPECT_EQ(screen_->firstCalls, 0);
}

}  // namespace
