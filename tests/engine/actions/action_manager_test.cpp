/*
 * Drives actions on real nodes through the engine fixture and looks at what the per-node
 * bookkeeping reports: how many actions run, which one carries a tag, and when time starts to
 * count for them. Time moves only when a test calls advance or frames, so positions can be worked
 * out from the durations given.
 */
#include "engine/actions/action_manager.h"

#include <gtest/gtest.h>

#include "engine/actions/animate.h"
#include "engine/actions/composite_actions.h"
#include "engine/actions/instant_actions.h"
#include "engine/actions/move_actions.h"
#include "engine/resources/file_utils.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/scene/sprite.h"
#include "tests/support/engine_fixture.h"

using engine::Node;

namespace {

class ActionManagerTest : public testing_support::OneNodeTest {};

TEST_F(ActionManagerTest, RunningCountServesAsABusyFlag) {
    EXPECT_EQ(node_->getNumberOfRunningActions(), 0u);
    node_->runAction(engine::DelayTime::create(1));
    node_->runAction(engine::DelayTime::create(2));
    EXPECT_EQ(node_->getNumberOfRunningActions(), 2u);
    // After 1.1 s the first delay is over and the second has 0.9 s left; the next second takes the
    // total to 2.1 s.
    engine().advance(1.1);
    EXPECT_EQ(node_->getNumberOfRunningActions(), 1u);
    engine().advance(1);
    EXPECT_EQ(node_->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionManagerTest, StopByTagAndStopAll) {
    auto* moving = node_->runAction(engine::MoveBy::create(1, {100, 0}));
    moving->setTag(5);
    node_->runAction(engine::DelayTime::create(3));
    EXPECT_EQ(node_->getActionByTag(5), moving);
    node_->stopActionByTag(5);
    EXPECT_EQ(node_->getActionByTag(5), nullptr);
    // The move was stopped before any time passed, so x has to stay at 0. The 3 s delay still runs
    // here, which gives stopAllActions something to stop.
    engine().advance(1);
    EXPECT_EQ(node_->getPositionX(), 0);
    node_->stopAllActions();
    EXPECT_EQ(node_->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionManagerTest, ActionStartedByAnotherActionGetsNoShareOfTheRunningFrame) {
    // The callback adds the move while a frame is being processed. That frame's time must not
    // reach the new action, so x is still 0 after it.
    node_->runAction(engine::CallFunc::create([this] { node_->runAction(engine::MoveBy::create(1, {60, 0})); }));
    engine().frames(1);
    EXPECT_EQ(node_->getPositionX(), 0);
    EXPECT_EQ(node_->getNumberOfRunningActions(), 1u);
    engine().frames(1);
    // The first frame of its own is 1/60 s at 60 units per second, which moves the node by 1.
    EXPECT_NEAR(node_->getPositionX(), 1, 1e-4);
}

TEST_F(ActionManagerTest, ActionOfADetachedNodeWaitsUntilItRuns) {
    Node* loose = Node::create();
    // The node has no parent yet, so the test holds its own reference until the release at the
    // end.
    loose->retain();
    loose->runAction(engine::MoveBy::create(1, {60, 0}));
    engine().advance(1);
    EXPECT_EQ(loose->getPositionX(), 0);
    engine().runningScene()->addChild(loose);
    // The second spent detached did not count: half a second in the scene gives 30 of the 60
    // units.
    engine().advance(0.5);
    EXPECT_NEAR(loose->getPositionX(), 30, 1e-3);
    loose->release();
}

TEST_F(ActionManagerTest, AnimateSwapsPicturesAndTheirSizes) {
    testing_support::TempDir dir;
    testing_support::writePicture(dir.path() / "a.png", 10, 10);
    testing_support::writePicture(dir.path() / "b.png", 20, 30);
    engine::FileUtils::instance().setSearchRoot(dir.path());
    auto* sprite = engine::Sprite::create("a.png");
    engine().runningScene()->addChild(sprite);
    sprite->runAction(engine::RepeatForever::create(
        engine::Animate::create(engine::Animation::fromPictures({"b.png", "a.png"}, 0.5f))));
    // One frame is enough to show the first picture. It also shifts the later samples just past
    // the 0.5 s and 1 s switches instead of right onto them.
    engine().frames(1);
    EXPECT_EQ(sprite->getFileName(), "b.png");
    EXPECT_EQ(sprite->getContentSize(), (engine::Size{20, 30}));
    engine().advance(0.5);
    EXPECT_EQ(sprite->getFileName(), "a.png");
    engine().advance(0.5);
    EXPECT_EQ(sprite->getFileName(), "b.png");
}

}  // namespace
