// Drawing a shape: the pen follows the finger, tracing starts at dot 1, only
// the next dot counts, red segments and the rubber band, the next dot's
// highlight, and closing the outline back at dot 1.
#include <gtest/gtest.h>

#include "tests/activities/dots/dots_fixture.h"

namespace dots_testing {
namespace {

constexpr engine::Color4F kRed{1, 0, 0, 1};

// Serves both the lasting segments and the rubber band, so the two must share radius and colour.
// Direction counts too: a segment drawn from the later dot to the earlier one fails.
void expectSegment(const engine::DrawSegment& segment, engine::Vec2 from, engine::Vec2 to) {
    EXPECT_NEAR(segment.from.x, from.x, 0.01f);
    EXPECT_NEAR(segment.from.y, from.y, 0.01f);
    EXPECT_NEAR(segment.to.x, to.x, 0.01f);
    EXPECT_NEAR(segment.to.y, to.y, 0.01f);
    EXPECT_EQ(segment.radius, 3);
    EXPECT_EQ(segment.color, kRed);
}

// Dot 1 makes a sound but has nothing to be joined to, so fourteen dots give fourteen sounds and
// only thirteen segments. Returning to dot 1 adds the last sound and the fourteenth segment.
TEST_F(DotsTest, TracingShapeOneSoundsEveryDotAndLeavesARedSegmentBetweenEachPair) {
    openDots();
    // Drops the sounds of the opening scene, so the count below covers the tracing alone.
    takeEffects();
    traceTo(kDotCount);
    EXPECT_EQ(screen->state.reachedDot, 14);
    EXPECT_EQ(screen->state.traceState, TraceState::Tracing);
    EXPECT_EQ(count(takeEffects(), "Button_Drop_Sound.wav"), 14);
    ASSERT_EQ(lineSegments(), 13u);
    for (int d = 1; d < kDotCount; ++d) {
        SCOPED_TRACE(d);
        // Segments are kept in drawing order, so index d - 1 joins dots d and d + 1: index 0 joins
        // 1 and 2, index 12 joins 13 and 14.
        expectSegment(screen->lineLayer->segments()[static_cast<std::size_t>(d - 1)], dotPlace(1, d),
                      dotPlace(1, d + 1));
    }
    // Reaching the last dot must not lock the pen, because the child still has to draw back to dot
    // 1.
    EXPECT_EQ(screen->state.penLocked, PenLock::Free);

    dragBetween(kDotCount, kOutlineClosed);
    EXPECT_EQ(count(takeEffects(), "Button_Drop_Sound.wav"), 1);
    EXPECT_EQ(screen->state.reachedDot, kOutlineClosed);
    EXPECT_EQ(screen->state.penLocked, PenLock::Locked);
    ASSERT_EQ(lineSegments(), 14u);
    expectSegment(screen->lineLayer->segments().back(), dotPlace(1, 14), dotPlace(1, 1));
    EXPECT_EQ(bandSegments(), 0u);
}

// Before tracing starts the pen already follows the finger, with its tip at finger plus (-5, 41),
// so (300, 300) gives (295, 341). The move that puts the tip on dot 1 starts the tracing and
// carries on with the work of a normal tracing move, which is why the band exists at once.
TEST_F(DotsTest, TheFirstMoveWithTheTipOnDotOneStartsAndTheSameMoveTestsDotTwo) {
    openDots();
    takeEffects();
    engine().touchDown({300, 300});
    engine().touchMove({300, 300});
    EXPECT_EQ(screen->state.traceState, TraceState::NotTracing);
    expectAt(screen->pen, {300, 300});
    expectAt(screen->penTip, {295, 341});
    engine().touchMove(fingerOnDot(1, 1));
    EXPECT_EQ(screen->state.traceState, TraceState::Tracing);
    EXPECT_EQ(screen->state.reachedDot, 1);
    // Exactly one sound: the same move also tests dot 2, but the tip is not on it, so nothing more
    // is reached.
    EXPECT_EQ(takeEffects(), std::vector<std::string>{"Button_Drop_Sound.wav"});
    ASSERT_EQ(bandSegments(), 1u);  // drawn in the starting move already
    expectSegment(screen->rubberBand->segments()[0], dotPlace(1, 1), screen->penTip->getPosition());
    EXPECT_EQ(lineSegments(), 0u);
}

struct WrongDot {
    const char* name;
    int reached;  // traced up to here first
    int touched;  // then the tip goes onto this dot
};

// Adds the parameter to the ordinary fixture, so each case opens a scene of its own.
class DotsOutOfOrder : public DotsTest, public ::testing::WithParamInterface<WrongDot> {};

// A wrong dot must leave no trace: no progress, no sound and no lock. The segment count stays at
// reached - 1, which is 12 for the case traced to 13 and 0 for those traced to 1.
TEST_P(DotsOutOfOrder, OnlyTheNextDotCounts) {
    const WrongDot& c = GetParam();
    openDots();
    traceTo(c.reached);
    takeEffects();
    const engine::Vec2 finger = fingerOnDot(1, c.touched);
    engine().touchDown(finger);
    engine().touchMove(finger);
    engine().touchUp(finger);
    EXPECT_EQ(screen->state.reachedDot, c.reached);
    EXPECT_EQ(lineSegments(), static_cast<std::size_t>(c.reached - 1));
    EXPECT_TRUE(takeEffects().empty());
    EXPECT_EQ(screen->state.penLocked, PenLock::Free);
}

// The cases cover skipping ahead, going back to a dot already reached, and touching dot 1 after
// dot 13, since dot 1 closes the outline only when all fourteen are done.
INSTANTIATE_TEST_SUITE_P(Dots, DotsOutOfOrder,
                         ::testing::Values(WrongDot{"FiveBeforeTwo", 1, 5}, WrongDot{"ThreeAfterOne", 1, 3},
                                           WrongDot{"FourteenEarly", 1, 14}, WrongDot{"BackToOneBeforeFourteen", 13, 1},
                                           WrongDot{"BackToAReachedDot", 6, 4}),
                         [](const ::testing::TestParamInfo<WrongDot>& p) { return std::string(p.param.name); });

// The band is replaced on each move, not added to, so its count stays at 1. The chosen fingers
// keep the tip off dot 4; otherwise the band would start from a new dot, and the final check on
// reachedDot guards that.
TEST_F(DotsTest, TheRubberBandRunsFromTheLastDotToThePenTipOnEveryMove) {
    openDots();
    traceTo(3);
    engine().touchDown({700, 200});
    for (const engine::Vec2 finger : {engine::Vec2{700, 200}, engine::Vec2{650, 260}, engine::Vec2{820, 240}}) {
        engine().touchMove(finger);
        ASSERT_EQ(bandSegments(), 1u);
        expectSegment(screen->rubberBand->segments()[0], dotPlace(1, 3), finger + kPenTipOffset);
    }
    engine().touchUp({820, 240});
    EXPECT_EQ(screen->state.reachedDot, 3);
}

// The new touch lands far from where the pen stopped, and the band still starts at dot 6. Going on
// to dot 7 leaves six segments, so the jump itself draws no lasting line.
TEST_F(DotsTest, LiftingTheFingerKeepsTheProgressAndTheNextMoveGoesOnFromThere) {
    openDots();
    traceTo(6);
    engine().touchDown({400, 200});
    EXPECT_EQ(screen->state.reachedDot, 6);
    engine().touchMove({400, 200});
    expectAt(screen->pen, {400, 200});
    ASSERT_EQ(bandSegments(), 1u);
    expectSegment(screen->rubberBand->segments()[0], dotPlace(1, 6), {395, 241});
    engine().touchMove(fingerOnDot(1, 7));
    engine().touchUp(fingerOnDot(1, 7));
    EXPECT_EQ(screen->state.reachedDot, 7);
    EXPECT_EQ(lineSegments(), 6u);
}

TEST_F(DotsTest, TheNextDotShowsWithItsPictureAndPulsesWhileReachedDotsStandStill) {
    openDots();
    // One touch is held through the whole loop and lifted at the end, so the pulses run while the
    // finger is down.
    engine().touchDown(fingerOnDot(1, 1));
    engine().touchMove(fingerOnDot(1, 1));
    for (int reached = 1; reached < kDotCount; ++reached) {
        SCOPED_TRACE(reached);
        const engine::Sprite* next = screen->dotSprites[reached + 1];
        EXPECT_TRUE(next->isVisible());
        // The picture follows the dot's number: with 1 reached the target is dot 2 and takes the
        // second picture, with 2 reached it is dot 3 and takes the first.
        EXPECT_EQ(next->getFileName(), (reached + 1) % 2 == 0 ? "conectview_dots_2.png" : "conectview_dots_1.png");
        EXPECT_EQ(next->getNumberOfRunningActions(), 1u);
        for (int d = reached + 2; d <= kDotCount; ++d) EXPECT_FALSE(screen->dotSprites[d]->isVisible());
        // The pulse peaks at 1.1 after half a second and is back at 0.9 after a full one. The dot
        // is reached at that low point, so a stopped dot is expected near 0.9.
        engine().advance(0.5);
        EXPECT_NEAR(next->getScaleX(), 1.1f, 0.02f);
        engine().advance(0.5);
        EXPECT_NEAR(next->getScaleX(), 0.9f, 0.02f);
        engine().touchMove(fingerOnDot(1, reached + 1));
        ASSERT_EQ(screen->state.reachedDot, reached + 1);
        EXPECT_EQ(next->getNumberOfRunningActions(), 0u);
        EXPECT_NEAR(next->getScaleX(), 0.9f, 0.03f);  // it keeps the scale it had when reached
    }
    const engine::Sprite* first = screen->dotSprites[1];
    EXPECT_EQ(first->getFileName(), "conectview_dots_1.png");
    EXPECT_EQ(first->getNumberOfRunningActions(), 0u);
    // At dot 14 no dot pulses any more, not even dot 1, the last target.
    for (const engine::Sprite* d : screen->dotSprites) EXPECT_EQ(d->getNumberOfRunningActions(), 0u);
    engine().touchUp(fingerOnDot(1, kDotCount));
}

// Closing the outline ends the pen's pulse as well as its following. A later drag must neither
// move it nor bring back the rubber band, and the fourteen segments stay.
TEST_F(DotsTest, ThePenStandsStillFromTheClosingMoveOn) {
    openDots();
    traceTo(kOutlineClosed);
    const engine::Vec2 closedAt = screen->pen->getPosition();
    EXPECT_EQ(screen->pen->getNumberOfRunningActions(), 0u);  // its pulse stopped
    engine().drag({300, 300}, {500, 200}, 5);
    expectAt(screen->pen, closedAt);
    EXPECT_EQ(bandSegments(), 0u);
    EXPECT_EQ(lineSegments(), 14u);
}

}  // namespace
}  // namespace dots_testing
