/*
 * Checks which listeners hear a touch or key, in what order and at which position. The fixture
 * runs a scene and adds nodes whose listeners write name and phase to a shared log; tests send
 * input and compare that log, or the place where the last touch ended. Listeners attached to nodes
 * hear a touch in reverse drawing order, and a claim decides who gets the later phases. The tests
 * at the end leave the dispatcher aside and check the bounding boxes used to decide whether a
 * point hits a node.
 */
#include "engine/input/event_dispatcher.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/input/event_listener.h"
#include "engine/scene/director.h"
#include "engine/scene/layer.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "tests/support/engine_fixture.h"

using engine::Director;
using engine::Node;
using engine::TouchListener;
using engine::Vec2;

namespace {

// The callbacks capture this fixture and write to its log and last position, so the nodes must not
// receive input after it is gone.
class DispatcherTest : public testing_support::EngineTest {
protected:
    // The base set-up has to come first, since running a scene needs the engine it prepares.
    void SetUp() override {
        EngineTest::SetUp();
        scene_ = engine().runScene();
    }

    // A node with a listener that logs "<name>:<phase>" and claims when asked.
    Node* listening(const std::string& name, Node* parent, int z, bool claims, bool swallows) {
        // The claim is the return value of the began callback. A listener that declines hears
        // nothing more of that touch, so its log holds just the began entry. Swallowing takes
        // effect only together with a claim.
        Node* n = Node::create();
        parent->addChild(n, z);
        auto l = TouchListener::create();
        l->setSwallowTouches(swallows);
        l->onTouchBegan = [this, name, claims](engine::Touch&, engine::Event&) {
            log_.push_back(name + ":began");
            return claims;
        };
        l->onTouchMoved = [this, name](engine::Touch&, engine::Event&) { log_.push_back(name + ":moved"); };
        l->onTouchEnded = [this, name](engine::Touch& t, engine::Event&) {
            log_.push_back(name + ":ended");
            // Ended and cancelled share this field, so a test can check the final place of a touch
            // whichever way it finished.
            lastEnd_ = t.getLocation();
        };
        l->onTouchCancelled = [this, name](engine::Touch& t, engine::Event&) {
            log_.push_back(name + ":cancelled");
            lastEnd_ = t.getLocation();
        };
        Director::instance().eventDispatcher().addEventListenerWithSceneGraphPriority(l, n);
        return n;
    }

    engine::Scene* scene_ = nullptr;
    std::vector<std::string> log_;
    Vec2 lastEnd_;
};

TEST_F(DispatcherTest, TopmostNodeHearsFirstAndASwallowingClaimHidesTheTouch) {
    listening("bottom", scene_, 0, true, false);
    listening("top", scene_, 5, true, true);
    // This node would be next in line, but the claim above it swallows the touch, so it is missing
    // from the log.
    listening("middle", scene_, 1, false, true);
    engine().tap({10, 10});
    EXPECT_EQ(log_, (std::vector<std::string>{"top:began", "top:ended"}));
}

TEST_F(DispatcherTest, ClaimsThatDoNotSwallowLetTheTouchThrough) {
    listening("bottom", scene_, 0, true, true);
    listening("top", scene_, 5, true, false);
    listening("middle", scene_, 1, false, true);  // declines, so it swallows nothing
    // One move step gives one moved entry per claiming listener. The middle node declined, so
    // after its began entry it disappears.
    engine().drag({0, 0}, {10, 10}, 1);
    EXPECT_EQ(log_, (std::vector<std::string>{"top:began", "middle:began", "bottom:began", "top:moved", "bottom:moved",
                                              "top:ended", "bottom:ended"}));
}

TEST_F(DispatcherTest, LaterAddedSiblingAndNegativeZChildrenOrderAsTheyDraw) {
    Node* parent = listening("parent", scene_, 0, false, false);
    listening("behind", parent, -1, false, false);
    listening("front", parent, 0, false, false);
    listening("sibling", scene_, 0, false, false);
    // Drawing goes behind, parent, front, sibling, and touches run the other way. Nobody claims,
    // so everyone is asked and no ended entries follow.
    engine().tap({1, 1});
    EXPECT_EQ(log_, (std::vector<std::string>{"sibling:began", "front:began", "parent:began", "behind:began"}));
}

TEST_F(DispatcherTest, GlobalZMovesANodeAboveTheWholeScene) {
    Node* low = listening("low", scene_, 0, false, false);
    listening("high", scene_, 10, false, false);
    // A global z of 1 beats a local z of 10, because global order is compared first.
    low->setGlobalZOrder(1);
    engine().tap({1, 1});
    EXPECT_EQ(log_, (std::vector<std::string>{"low:began", "high:began"}));
}

TEST_F(DispatcherTest, FixedPrioritiesGoAroundTheSceneGraphLowestFirst) {
    // Registers a listener that belongs to no node and always declines, so the touch passes on to
    // the next. It is returned because removal needs the listener itself.
    auto fixed = [this](const std::string& name, int priority) {
        auto l = TouchListener::create();
        l->onTouchBegan = [this, name](engine::Touch&, engine::Event&) {
            log_.push_back(name);
            return false;
        };
        Director::instance().eventDispatcher().addEventListenerWithFixedPriority(l, priority);
        return l;
    };
    // Added out of order on purpose: the priorities -10 and -5 run before the scene's listeners
    // and 5 after them, whatever the order of adding.
    auto late = fixed("after", 5);
    auto early = fixed("before", -5);
    auto earliest = fixed("first", -10);
    listening("graph", scene_, 0, false, false);
    engine().tap({1, 1});
    EXPECT_EQ(log_, (std::vector<std::string>{"first", "before", "graph:began", "after"}));
    Director::instance().eventDispatcher().removeEventListener(early.get());
    log_.clear();
    engine().tap({1, 1});
    EXPECT_EQ(log_, (std::vector<std::string>{"first", "graph:began", "after"}));
}

TEST_F(DispatcherTest, PausedAndCoveredListenersAreSkipped) {
    Node* paused = listening("paused", scene_, 0, true, false);
    listening("live", scene_, 0, true, false);
    // The paused node would otherwise log its own entries, as its sibling claims without
    // swallowing.
    Director::instance().eventDispatcher().pauseEventListenersForTarget(paused, false);
    engine().tap({1, 1});
    EXPECT_EQ(log_, (std::vector<std::string>{"live:began", "live:ended"}));
    log_.clear();
    Director::instance().eventDispatcher().resumeEventListenersForTarget(paused, false);
    Director::instance().pushScene(engine::Scene::create());
    // The frame lets the director complete the scene change before the tap; the same holds after
    // the pop below.
    engine().frames(1);
    engine().tap({1, 1});
    EXPECT_TRUE(log_.empty());
    Director::instance().popScene();
    engine().frames(1);
    engine().tap({1, 1});
    // Both nodes are heard again after the resume and the pop: began and ended from two nodes make
    // four entries.
    EXPECT_EQ(log_.size(), 4u);
}

TEST_F(DispatcherTest, HandlerMayRemoveItsOwnNode) {
    Node* n = listening("self", scene_, 0, true, true);
    auto l = TouchListener::create();
    // Removes another listener's node in the middle of a dispatch, so the dispatcher must cope
    // with its listeners changing while it goes through them.
    l->onTouchBegan = [n](engine::Touch&, engine::Event&) {
        n->removeFromParent();
        return true;
    };
    Node* remover = Node::create();
    // The higher z makes the remover hear the touch before "self" does.
    scene_->addChild(remover, 9);
    Director::instance().eventDispatcher().addEventListenerWithSceneGraphPriority(l, remover);
    engine().tap({1, 1});  // the remover claims without swallowing; "self" is gone by then
    EXPECT_TRUE(log_.empty());
    EXPECT_EQ(scene_->getChildrenCount(), 1u);
}

TEST_F(DispatcherTest, TouchesArriveInDesignPointsOnAStretchedFrame) {
    // The frame is stretched differently per axis: x by 1024 / 1280 = 0.8 and y by 768 / 720 =
    // 1.067.
    auto view = std::make_unique<engine::View>(engine::Size{1280, 720});
    view->setDesignResolutionSize(1024, 768, engine::ResolutionPolicy::ExactFit);
    Director::instance().setOpenGLView(std::move(view));
    listening("n", scene_, 0, true, true);
    auto& dispatcher = Director::instance().eventDispatcher();
    dispatcher.dispatchTouch(engine::TouchPhase::Began, {640, 0});
    // The right edge becomes 1280 * 0.8 = 1024. Half the frame height is half the design height,
    // 384, whether measured from the top or the bottom.
    dispatcher.dispatchTouch(engine::TouchPhase::Ended, {1280, 360});
    EXPECT_FLOAT_EQ(lastEnd_.x, 1024);
    EXPECT_FLOAT_EQ(lastEnd_.y, 384);
}

TEST_F(DispatcherTest, TouchesAtPositionsThatAreNoNumbersAreIgnored) {
    listening("n", scene_, 0, true, true);
    auto& dispatcher = Director::instance().eventDispatcher();
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Covers infinity of either sign and NaN, in one coordinate or both; a single bad coordinate
    // is enough to reject the position.
    for (const Vec2 garbage : {Vec2{inf, 300}, Vec2{300, -inf}, Vec2{nan, 1}, Vec2{nan, nan}}) {
        SCOPED_TRACE(::testing::Message() << garbage.x << ", " << garbage.y);
        log_.clear();
        dispatcher.dispatchTouch(engine::TouchPhase::Began, garbage);
        EXPECT_TRUE(log_.empty()) << "a begin there is dropped";
        // A proper touch starts here, which also shows that the dropped begin left no touch open.
        // The bad move after it must not reach the listener.
        dispatcher.dispatchTouch(engine::TouchPhase::Began, {10, 700});
        dispatcher.dispatchTouch(engine::TouchPhase::Moved, garbage);
        dispatcher.dispatchTouch(engine::TouchPhase::Ended, garbage);
        // The end still ends the touch, at its last good place.
        EXPECT_EQ(log_, (std::vector<std::string>{"n:began", "n:ended"}));
        // The raw position is converted to the coordinates listeners receive; the bad end position
        // must not replace it.
        EXPECT_EQ(lastEnd_, Director::instance().convertToGL({10, 700}));
    }
}

// A touch cut off from outside (a popup, the background) is cancelled once
// for every listener holding it, where it last was; the rest of that finger's
// touch reaches nobody, and the next touch down is a fresh one.
TEST_F(DispatcherTest, ACutOffTouchIsCancelledOnceWhereItLastWas) {
    // Both nodes claim without swallowing, so two listeners hold the touch when it is cut off.
    listening("bottom", scene_, 0, true, false);
    listening("top", scene_, 5, true, false);
    auto& dispatcher = Director::instance().eventDispatcher();
    engine().touchDown({100, 100});
    engine().touchMove({150, 120});
    log_.clear();
    dispatcher.cancelTouch();
    EXPECT_EQ(log_, (std::vector<std::string>{"top:cancelled", "bottom:cancelled"}));
    EXPECT_EQ(lastEnd_, (Vec2{150, 120}));
    EXPECT_FALSE(dispatcher.isTouchActive());
    // The touch is already over, so neither this second cancel nor the finger's remaining move and
    // release may add to the two entries.
    dispatcher.cancelTouch();
    engine().touchMove({200, 200});
    engine().touchUp({200, 200});
    EXPECT_EQ(log_.size(), 2u);
    engine().tap({300, 300});
    // A new tap is claimed by both nodes again: two began and two ended entries on top of the two
    // cancelled ones.
    EXPECT_EQ(log_.size(), 6u);
    EXPECT_EQ(log_[2], "top:began");
    EXPECT_EQ(lastEnd_, (Vec2{300, 300}));
}

TEST_F(DispatcherTest, KeyReleaseReachesEveryEnabledKeypad) {
    // Collects the keys it is told about, so a test can see whether a layer was reached.
    struct KeyLayer : engine::Layer {
        std::vector<engine::KeyCode> keys;
        void onKeyReleased(engine::KeyCode key) override { keys.push_back(key); }
    };
    auto* a = engine::createAutoreleased<KeyLayer>();
    auto* b = engine::createAutoreleased<KeyLayer>();
    scene_->addChild(a);
    scene_->addChild(b);
    // Just the first layer turns its keypad on. The second is in the same scene but must hear
    // nothing until it does the same.
    a->setKeypadEnabled(true);
    engine().pressKey(engine::KeyCode::Escape);
    EXPECT_EQ(a->keys, (std::vector<engine::KeyCode>{engine::KeyCode::Escape}));
    EXPECT_TRUE(b->keys.empty());
    a->setKeypadEnabled(false);
    engine().pressKey();
    // Still the one key from before: switching the keypad off stops delivery again.
    EXPECT_EQ(a->keys.size(), 1u);
}

// Game code hit-tests with bounding boxes: hidden and transparent nodes still
// have theirs, rotated ones their turned box, zero-scale ones a single point.
struct HitCase {
    const char* name;
    // A plain function pointer is enough, because the lambdas in the table capture nothing.
    void (*prepare)(Node&);
    Vec2 point;
    bool hit;
};

class HitTest : public testing_support::EngineTest, public ::testing::WithParamInterface<HitCase> {};

TEST_P(HitTest, BoundingBoxDecides) {
    const HitCase& c = GetParam();
    Node* n = Node::create();
    n->setContentSize({100, 20});
    // With the anchor in the middle, the untouched box reaches from 450 to 550 in x and from 390
    // to 410 in y.
    n->setAnchorPoint({0.5f, 0.5f});
    n->setPosition(500, 400);
    // Applied last, to a node that already has its size and position. It is called without a null
    // check, so a case with nothing to change passes an empty lambda.
    c.prepare(*n);
    EXPECT_EQ(n->getBoundingBox().containsPoint(c.point), c.hit) << c.name;
}

// A quarter turn swaps the sides of the box to 490..510 by 350..450, so (505, 445) is now inside
// and (540, 400) no longer is. The last point is the corner (550, 410), which shows that the edges
// belong to the box.
INSTANTIATE_TEST_SUITE_P(
    Nodes, HitTest,
    ::testing::Values(HitCase{"hidden", [](Node& n) { n.setVisible(false); }, {540, 405}, true},
                      HitCase{"transparent", [](Node& n) { n.setOpacity(0); }, {451, 391}, true},
                      HitCase{"rotated, inside the turned box", [](Node& n) { n.setRotation(90); }, {505, 445}, true},
                      HitCase{"rotated, where it used to be", [](Node& n) { n.setRotation(90); }, {540, 400}, false},
                      HitCase{"zero scale, at its position", [](Node& n) { n.setScale(0); }, {500, 400}, true},
                      HitCase{"zero scale, next to it", [](Node& n) { n.setScale(0); }, {501, 400}, false},
                      HitCase{"on the edge", [](Node&) {}, {550, 410}, true}));

}  // namespace
