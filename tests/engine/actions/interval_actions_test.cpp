/*
 * Checks interval actions on a live node and the curves behind them as plain functions. The action
 * cases share one parameterized test: a node gets fixed start values, runs the action built by the
 * case for 2 s, and is read half way, at the end and a second later. The jump and easing tests
 * need no engine and compare curve values at chosen points with known results.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/actions/ease_actions.h"
#include "engine/actions/easing.h"
#include "engine/actions/fade_actions.h"
#include "engine/actions/move_actions.h"
#include "engine/actions/transform_actions.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "tests/support/engine_fixture.h"

using engine::Node;
using engine::Vec2;

namespace {

// Opacity is held as a float like the rest, so that one selector type can pick out any of the
// values.
struct Reading {
    float x, y, scaleX, scaleY, rotation, skewX, opacity;
};

Reading read(const Node& n) {
    return {n.getPositionX(),
            n.getPositionY(),
            n.getScaleX(),
            n.getScaleY(),
            n.getRotation(),
            n.getSkewX(),
            static_cast<float>(n.getOpacity())};
}

// One action and the single value it is judged by. The action comes from a factory, so it is built
// inside the running test after the node is ready, not when the case table is filled. An empty
// prepare leaves the node at the common start values.
struct IntervalCase {
    std::string name;
    std::function<void(Node&)> prepare;
    std::function<std::unique_ptr<engine::Action>()> make;
    std::function<float(const Reading&)> value;
    float half;  // after 1 of 2 seconds
    float end;   // after 2 seconds and later
};

class IntervalActionTest : public testing_support::EngineTest, public ::testing::WithParamInterface<IntervalCase> {};

TEST_P(IntervalActionTest, InterpolatesAndEndsExactly) {
    const IntervalCase& c = GetParam();
    engine::Scene* scene = engine().runScene();
    Node* n = Node::create();
    // The expected numbers in the case table are worked out from these start values: position
    // (100, 200), scale 2, rotation 30, opacity 200. Changing one here means recalculating the
    // cases that use it.
    n->setPosition(100, 200);
    n->setScale(2);
    n->setRotation(30);
    n->setOpacity(200);
    // Runs after the common values are set, so a case can override them, and before the action
    // starts and reads them.
    if (c.prepare) c.prepare(*n);
    scene->addChild(n);
    n->runAction(c.make());
    engine().advance(1);
    EXPECT_NEAR(c.value(read(*n)), c.half, 1e-3) << c.name << " half way";
    engine().advance(1);
    // The half way value may carry rounding error, but the end must be hit exactly, so this
    // comparison has no tolerance.
    EXPECT_EQ(c.value(read(*n)), c.end) << c.name << " at the end";
    EXPECT_EQ(n->getNumberOfRunningActions(), 0u);
    // The action is gone by now; another second must leave the value where it ended.
    engine().advance(1);
    EXPECT_EQ(c.value(read(*n)), c.end) << c.name << " after the end";
}

// Half values are the middle between start and end: ScaleBy goes from 2 to 2 * 1.5 = 3 and passes
// 2.5. RotateTo goes from 350 down to 10 through 180, not the short way over 360, and RotateBy
// ends at 390 without wrapping. FadeIn starts from the present opacity: (200 + 255) / 2 = 227.5,
// which is expected as 228.
INSTANTIATE_TEST_SUITE_P(
    Actions, IntervalActionTest,
    ::testing::Values(IntervalCase{"MoveTo", nullptr,
                                   [] {
                                       // Half way is (100 + 300.3) / 2 = 200.15. 300.3f is not a
                                       // round binary number, so an end computed from start plus
                                       // difference might miss it by a rounding error.
                                       return engine::MoveTo::create(2, {300.3f, 0});
                                   },
                                   [](const Reading& r) { return r.x; }, 200.15f, 300.3f},
                      IntervalCase{"MoveBy", nullptr,
                                   [] {
                                       return engine::MoveBy::create(2, {0, -100});
                                   },
                                   [](const Reading& r) { return r.y; }, 150, 100},
                      IntervalCase{"ScaleTo uniform", nullptr, [] { return engine::ScaleTo::create(2, 0.5f); },
                                   [](const Reading& r) { return r.scaleY; }, 1.25f, 0.5f},
                      IntervalCase{"ScaleTo per axis", nullptr, [] { return engine::ScaleTo::create(2, 0, 0.9f); },
                                   [](const Reading& r) { return r.scaleX; }, 1, 0},
                      IntervalCase{"ScaleBy", nullptr, [] { return engine::ScaleBy::create(2, 1.5f); },
                                   [](const Reading& r) { return r.scaleX; }, 2.5f, 3},
                      IntervalCase{"RotateTo turns by the plain difference", [](Node& n) { n.setRotation(350); },
                                   [] { return engine::RotateTo::create(2, 10); },
                                   [](const Reading& r) { return r.rotation; }, 180, 10},
                      IntervalCase{"RotateBy", nullptr, [] { return engine::RotateBy::create(2, 360); },
                                   [](const Reading& r) { return r.rotation; }, 210, 390},
                      IntervalCase{"SkewTo", nullptr, [] { return engine::SkewTo::create(2, 3, 3); },
                                   [](const Reading& r) { return r.skewX; }, 1.5f, 3},
                      IntervalCase{"FadeOut", nullptr, [] { return engine::FadeOut::create(2); },
                                   [](const Reading& r) { return r.opacity; }, 100, 0},
                      IntervalCase{"FadeIn", nullptr, [] { return engine::FadeIn::create(2); },
                                   [](const Reading& r) { return r.opacity; }, 228, 255},
                      IntervalCase{"JumpTo lands on its target", nullptr,
                                   [] {
                                       // With two jumps the half way point is on the ground
                                       // between them, while x has covered half of the 40 points.
                                       return engine::JumpTo::create(2, {140, 200}, 30, 2);
                                   },
                                   [](const Reading& r) { return r.x; }, 120, 140},
                      IntervalCase{"JumpBy peaks mid-jump", nullptr,
                                   [] {
                                       // One jump without displacement: y rises from 200 to 215 at
                                       // the middle and comes back to 200.
                                       return engine::JumpBy::create(2, {0, 0}, 15, 1);
                                   },
                                   [](const Reading& r) { return r.y; }, 215, 200},
                      IntervalCase{"Eased MoveTo overshoots and still ends exactly", nullptr,
                                   [] {
                                       // backOut(0.5) is about 1.0877, so x is near 208.8 half
                                       // way, already past the target of 200, and must still
                                       // finish on 200.
                                       return engine::EaseBackOut(engine::MoveTo::create(2, {200, 200}));
                                   },
                                   [](const Reading& r) { return r.x; }, 100 + 100 * engine::easing::backOut(0.5f),
                                   200}),
    [](const ::testing::TestParamInfo<IntervalCase>& param) {
        // GoogleTest accepts only letters, digits and underscores in a test name, so the readable
        // case names are converted. They must still differ from each other afterwards.
        std::string name = param.param.name;
        for (char& ch : name) {
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        }
        return name;
    });

TEST(JumpCurve, FollowsTheParabolaOfEachJump) {
    // Two jumps of height 50: peaks at a quarter and three quarters, ground at the half.
    EXPECT_FLOAT_EQ(engine::jumpArc(0.25f, 50, 2), 50);
    EXPECT_FLOAT_EQ(engine::jumpArc(0.5f, 50, 2), 0);
    EXPECT_FLOAT_EQ(engine::jumpArc(0.75f, 50, 2), 50);
    // An eighth of the whole is a quarter of the first jump: 4 * 50 * 0.25 * 0.75 = 37.5.
    EXPECT_FLOAT_EQ(engine::jumpArc(0.125f, 50, 2), 37.5f);
    EXPECT_FLOAT_EQ(engine::jumpArc(1, 50, 2), 0);
}

struct EaseCase {
    const char* name;
    float (*curve)(float);
    float at;
    float expected;
};

class EasingTest : public ::testing::TestWithParam<EaseCase> {};

TEST_P(EasingTest, MatchesTheStandardCurve) {
    const EaseCase& c = GetParam();
    EXPECT_NEAR(c.curve(c.at), c.expected, 1e-4) << c.name;
    // The start gets a wider tolerance than the end. The usual exponential formula 2^(10(t - 1))
    // gives about 0.00098 at 0, which passes here; the mirrored 1 - 2^(-10t) misses 1 by as much
    // and would fail the next check unless the end is handled exactly.
    EXPECT_NEAR(c.curve(0), 0, 1e-3) << c.name;
    EXPECT_NEAR(c.curve(1), 1, 1e-6) << c.name;
}

// The points are chosen where a curve shows its character: backIn dips below 0 and backOut mirrors
// it above 1. bounceOut appears twice because 0.5 and 0.9 lie on different arcs of its piecewise
// formula.
INSTANTIATE_TEST_SUITE_P(Curves, EasingTest,
                         ::testing::Values(EaseCase{"backIn", engine::easing::backIn, 0.5f, -0.0876975f},
                                           EaseCase{"backOut", engine::easing::backOut, 0.5f, 1.0876975f},
                                           EaseCase{"backInOut", engine::easing::backInOut, 0.25f, -0.0996825f},
                                           EaseCase{"bounceOut", engine::easing::bounceOut, 0.5f, 0.765625f},
                                           EaseCase{"bounceOutLate", engine::easing::bounceOut, 0.9f, 0.988125f},
                                           EaseCase{"sineIn", engine::easing::sineIn, 0.5f, 0.2928932f},
                                           EaseCase{"sineOut", engine::easing::sineOut, 0.5f, 0.7071068f},
                                           EaseCase{"sineInOut", engine::easing::sineInOut, 0.25f, 0.1464466f},
                                           EaseCase{"exponentialIn", engine::easing::exponentialIn, 0.5f, 0.03125f},
                                           EaseCase{"exponentialOut", engine::easing::exponentialOut, 0.5f, 0.96875f}));

TEST(Easing, ElasticInOutSwingsAroundTheMiddle) {
    EXPECT_NEAR(engine::easing::elasticInOut(0.5f, 0.3f), 0.5f, 1e-5);
    // Both ends are compared exactly, since the oscillating formula alone could leave a small
    // remainder there.
    EXPECT_EQ(engine::easing::elasticInOut(0, 0.3f), 0);
    EXPECT_EQ(engine::easing::elasticInOut(1, 0.3f), 1);
    // Past the middle it overshoots the end before settling.
    float highest = 0;
    // Samples 0.50 to 0.99 in steps of 0.01; the end itself is left out because it is exactly 1
    // and shows no overshoot.
    for (int i = 50; i < 100; ++i) highest = std::max(highest, engine::easing::elasticInOut(i / 100.0f, 0.3f));
    EXPECT_GT(highest, 1.0f);
}

}  // namespace
