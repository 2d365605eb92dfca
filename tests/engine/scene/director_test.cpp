/*
 * Drives the Director through scene changes, pausing, stopping and view mapping, one frame at a
 * time. Calls that change the scene only queue the change, so the tests make the call, run a frame
 * and then look at the running scene or the stack. Pausing holds back actions and timers, while
 * stopping the animation halts game time itself.
 */
#include "engine/scene/director.h"

#include <gtest/gtest.h>

#include "engine/actions/composite_actions.h"
#include "engine/actions/move_actions.h"
#include "engine/base/main_thread_queue.h"
#include "engine/scene/scene.h"
#include "tests/support/engine_fixture.h"

using engine::Director;
using engine::Node;
using engine::Scene;

namespace {

// In these tests engine() calls a member of the fixture while engine:: names the namespace. Both
// work side by side because a name before :: is looked up only among namespaces and types.
class DirectorTest : public testing_support::EngineTest {
protected:
    Director& director() { return Director::instance(); }
};

// A scene that counts its own destruction.
class TrackedScene : public Scene {
public:
    // The counter is held by reference, so it must outlive the scene.
    explicit TrackedScene(int& deaths) : deaths_(deaths) {}
    ~TrackedScene() override { ++deaths_; }
    static TrackedScene* create(int& deaths) { return engine::createAutoreleased<TrackedScene>(deaths); }

private:
    int& deaths_;
};

TEST_F(DirectorTest, SceneChangesTakeEffectAtTheNextFrame) {
    Scene* first = engine().runScene();
    Scene* second = Scene::create();
    director().replaceScene(second);
    // Nothing has changed yet: the old scene goes on running until a frame applies the request.
    EXPECT_EQ(director().getRunningScene(), first);
    EXPECT_TRUE(first->isRunning());
    engine().frames(1);
    EXPECT_EQ(director().getRunningScene(), second);
    EXPECT_TRUE(second->isRunning());
}

TEST_F(DirectorTest, ReplacedSceneIsDestroyedAndCoveredSceneResumes) {
    int deaths = 0;
    Scene* base = engine().runScene();
    Node* mover = Node::create();
    base->addChild(mover);
    mover->runAction(engine::MoveBy::create(1, {60, 0}));
    engine().advance(0.5);
    // Measured instead of assuming 30, since what matters is that it stays put while covered.
    const float halfWay = mover->getPositionX();

    director().pushScene(TrackedScene::create(deaths));
    engine().frames(1);
    EXPECT_FALSE(base->isRunning());
    engine().advance(2);
    EXPECT_FLOAT_EQ(mover->getPositionX(), halfWay);  // covered from the push frame on

    director().replaceScene(TrackedScene::create(deaths));
    engine().frames(1);
    // Only the top scene was replaced; the base scene is still beneath it.
    EXPECT_EQ(deaths, 1);
    director().popScene();
    engine().frames(1);
    EXPECT_EQ(deaths, 2);
    EXPECT_EQ(director().getRunningScene(), base);
    // The half second left of the move plays now. The 2 seconds spent covered did not count
    // towards it.
    engine().advance(1);
    EXPECT_NEAR(mover->getPositionX(), 60, 1e-3);
}

TEST_F(DirectorTest, PopToRootThenReplaceLeavesOnlyTheNewScene) {
    engine().runScene();
    director().pushScene(Scene::create());
    director().pushScene(Scene::create());
    engine().frames(1);
    ASSERT_EQ(director().getSceneStack().size(), 3u);
    Scene* fresh = Scene::create();
    // Both requests wait for the same frame and must be applied in the order made. The other way
    // round, popping to the root would discard the fresh scene and leave the old root.
    director().popToRootScene();
    director().replaceScene(fresh);
    engine().frames(1);
    ASSERT_EQ(director().getSceneStack().size(), 1u);
    EXPECT_EQ(director().getRunningScene(), fresh);
}

TEST_F(DirectorTest, PoppingTheLastSceneEndsTheProgram) {
    std::vector<Director::SceneOp> ops;
    // Set before the first scene is run, so that Run is recorded as well.
    director().setSceneObserver([&](Director::SceneOp op, const Scene*) { ops.push_back(op); });
    engine().runScene();
    director().popScene();
    engine().frames(1);
    EXPECT_TRUE(director().isEnded());
    EXPECT_EQ(director().getRunningScene(), nullptr);
    EXPECT_EQ(ops,
              (std::vector<Director::SceneOp>{Director::SceneOp::Run, Director::SceneOp::Pop, Director::SceneOp::End}));
}

TEST_F(DirectorTest, PauseStopsActionsAndTimersButNotTasks) {
    Scene* scene = engine().runScene();
    Node* n = Node::create();
    scene->addChild(n);
    n->runAction(engine::MoveBy::create(1, {100, 0}));
    int ticks = 0, tasks = 0;
    n->schedule("tick", [&](float) { ++ticks; });
    // Comes before the first frame, so the action has taken no step and the position can be
    // compared with exactly 0.
    director().pause();
    engine::MainThreadQueue::instance().post([&] { ++tasks; });
    engine().advance(1);
    EXPECT_EQ(n->getPositionX(), 0);
    EXPECT_EQ(ticks, 0);
    // Work posted to the main thread still runs while the game is paused.
    EXPECT_EQ(tasks, 1);
    director().resume();
    engine().advance(1);
    EXPECT_NEAR(n->getPositionX(), 100, 1e-3);
    EXPECT_GT(ticks, 0);
}

TEST_F(DirectorTest, StoppedAnimationFreezesTime) {
    engine().runScene();
    const double t = engine().time();
    director().stopAnimation();
    engine().advance(1);
    EXPECT_EQ(engine().time(), t);
    director().startAnimation();
    engine().advance(1);
    // Only the second after the restart is added. Had the stopped one been made up, the time would
    // be t + 2.
    EXPECT_NEAR(engine().time(), t + 1, 1e-4);
}

TEST_F(DirectorTest, ExactFitMapsDevicePixelsToDesignPoints) {
    auto view = std::make_unique<engine::View>(engine::Size{1280, 720});
    // Done while this test still holds the view, because the next statement moves it away.
    view->setDesignResolutionSize(1024, 768, engine::ResolutionPolicy::ExactFit);
    director().setOpenGLView(std::move(view));
    EXPECT_EQ(director().getWinSize(), (engine::Size{1024, 768}));
    // Each axis has its own scale: 1280 / 1024 = 1.25 and 720 / 768 = 0.9375. Device y runs down
    // and design y runs up, so pixel row 0 is at height 768.
    const engine::Vec2 p = director().convertToGL({1280, 0});  // top-right pixel corner
    EXPECT_FLOAT_EQ(p.x, 1024);
    EXPECT_FLOAT_EQ(p.y, 768);
    // The way back for the centre: 512 * 1.25 = 640 and (768 - 384) * 0.9375 = 360.
    const engine::Vec2 device = director().convertToUI({512, 384});
    EXPECT_FLOAT_EQ(device.x, 640);
    EXPECT_FLOAT_EQ(device.y, 360);
}

}  // namespace
