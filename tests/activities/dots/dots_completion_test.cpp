// The completion sequence after a closed outline: praise, the coloured shape
// flying into the basket, the burst, the basket's trip, the next shape's
// announcement and its outline; the cycle back to shape 1; a long session.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/sound_cues.h"
#include "engine/widgets/particle_system.h"
#include "kit/sprites.h"
#include "tests/activities/dots/dots_fixture.h"

namespace dots_testing {
namespace {

// Looks at direct children only; a burst nested deeper in the tree would not be found.
std::vector<engine::ParticleSystem*> burstsIn(engine::Node* layer) {
    std::vector<engine::ParticleSystem*> found;
    for (const auto& child : layer->getChildren()) {
        if (auto* p = dynamic_cast<engine::ParticleSystem*>(child.get())) found.push_back(p);
    }
    return found;
}

bool isPraise(const std::string& file) {
    return std::find(app::kPraiseSounds.begin(), app::kPraiseSounds.end(), file) != app::kPraiseSounds.end();
}

// Drives the game to moments of the completion sequence, counted from its start.
class DotsCompletion : public DotsTest {
protected:
    // Time 0 of the sequence is the closing move plus the completion delay. Call this before at(),
    // and again for each further shape a test follows.
    void closeShape() { sequenceStart_ = closeOutline() + timing::kCompletionDelay; }
    // Advances by what is left until moment t, so calls don't add up: at(0.95) followed by
    // at(1.05) moves the game 0.1 s. Time taken by touches in between is absorbed too. Moments
    // must be given in rising order, since the clock can't go back.
    void at(double t) { engine().advance(sequenceStart_ + t - engine().time()); }
    const engine::Sprite* dot(int d) const { return screen->dotSprites[d]; }

private:
    double sequenceStart_ = 0;
};

// Looks just before and just after the sequence starts. Before it, the closed outline is still
// there with 14 segments: 13 from dot to dot and the one back to dot 1. Just after, the lines are
// gone and the board is already laid out for shape 2, but hidden.
TEST_F(DotsCompletion, AtTheStartThePraiseComesTheLayersClearAndTheNextLayoutWaitsHidden) {
    openDots();
    engine().advance(2.5);
    closeShape();
    at(-0.05);
    EXPECT_EQ(screen->state.reachedDot, kOutlineClosed);
    EXPECT_EQ(lineSegments(), 14u);
    takeEffects();
    at(0.05);
    const auto effects = takeEffects();
    ASSERT_EQ(effects.size(), 2u);
    EXPECT_TRUE(isPraise(effects[0])) << effects[0];
    EXPECT_EQ(effects[1], "pop_up_close.mp3");
    EXPECT_EQ(screen->state.traceState, TraceState::NotTracing);
    EXPECT_EQ(screen->state.reachedDot, 0);
    // The counter runs one ahead of the shape on the board, so 3 means that shape 2 is next. From
    // here on currentShape() answers 2, although shape 2 shows only about 7 s later.
    EXPECT_EQ(screen->state.nextShapeCounter, 3);
    EXPECT_EQ(screen->state.penLocked, PenLock::Locked);
    EXPECT_EQ(lineSegments(), 0u);
    EXPECT_EQ(bandSegments(), 0u);
    for (int d = 1; d <= kDotCount; ++d) {
        SCOPED_TRACE(d);
        EXPECT_FALSE(dot(d)->isVisible());
        EXPECT_EQ(dot(d)->getFileName(), "conectview_dots_1.png");
        EXPECT_EQ(dot(d)->getNumberOfRunningActions(), d == 1 ? 1u : 0u);  // dot 1 waits to show
        expectAt(dot(d), dotPlace(2, d));
    }
    EXPECT_FALSE(screen->pen->isVisible());
    expectAt(screen->pen, shapeOf(2).penStart);
    EXPECT_FALSE(screen->popupThumbnails[1]->isVisible());
    // The picture of shape 1 stays up, now with the file of the finished shape instead of its
    // "_line" outline.
    EXPECT_TRUE(screen->linePictures[1]->isVisible());
    EXPECT_EQ(screen->linePictures[1]->getFileName(), "connect_the_dots_shape_1.png");
    at(0.55);
    EXPECT_EQ(screen->thinkingPopup->getScaleX(), 0);
}

// Three sprites take turns as the same shape: the line picture until 1 s, the flying finished
// shape until 2 s, then the one in the basket. Each handover is checked 0.05 s before or after its
// moment, so that neither a gap nor a double goes unnoticed.
TEST_F(DotsCompletion, TheShapeFliesToTheBasketWhereTheBurstComesAtTwoSeconds) {
    openDots();
    closeShape();
    const int first = 1;
    at(0.95);
    EXPECT_TRUE(screen->linePictures[first]->isVisible());
    EXPECT_FALSE(screen->finishedShapes[first]->isVisible());
    at(1.05);
    EXPECT_FALSE(screen->linePictures[first]->isVisible());
    EXPECT_TRUE(screen->finishedShapes[first]->isVisible());
    at(1.95);
    EXPECT_TRUE(burstsIn(screen).empty());
    // Drops the sounds of the flight, so the exact comparison below sees only what comes with the
    // burst.
    takeEffects();
    at(2.05);
    EXPECT_FALSE(screen->finishedShapes[first]->isVisible());
    expectAt(screen->finishedShapes[first], shapeOf(1).basket);
    EXPECT_TRUE(screen->basketShapes[first]->isVisible());
    EXPECT_EQ(takeEffects(), std::vector<std::string>{"coloring_selected.mp3"});
    const auto bursts = burstsIn(screen);
    ASSERT_EQ(bursts.size(), 1u);
    EXPECT_EQ(bursts[0]->getFileName(), "conectdotsnewparticle.plist");
    EXPECT_EQ(bursts[0]->getLocalZOrder(), 10);
    EXPECT_EQ(bursts[0]->getTotalParticles(), 400);
    EXPECT_FLOAT_EQ(bursts[0]->getDuration(), 1.5f);
    expectAt(bursts[0], {250.4f, 136.4f});
    at(6);
    EXPECT_TRUE(burstsIn(screen).empty());  // spent, and gone from the tree
}

// Follows the second half of the sequence: the basket loses its shape at 3.8 s, the popup opens at
// 5.8 s, its thumbnail shows at 6.8 s and the new outline at 7 s. Every takeEffects() empties the
// list, so each sound check covers only the time since the one before.
TEST_F(DotsCompletion, TheBasketLeavesWithItsShapeAndTheNextShapeIsAnnouncedThenShown) {
    openDots();
    closeShape();
    at(3.75);
    EXPECT_TRUE(screen->basketShapes[1]->isVisible());
    takeEffects();
    at(3.85);
    EXPECT_FALSE(screen->basketShapes[1]->isVisible());
    EXPECT_EQ(count(takeEffects(), "tool_back_to_place.mp3"), 2);
    at(5.75);
    EXPECT_EQ(count(takeEffects(), "tool_fly_in.mp3"), 2);
    at(5.85);
    EXPECT_EQ(takeEffects(), std::vector<std::string>{"pop_up_open.mp3"});
    at(6.75);
    EXPECT_FALSE(screen->popupThumbnails[2]->isVisible());
    at(6.85);
    EXPECT_TRUE(screen->popupThumbnails[2]->isVisible());
    EXPECT_EQ(screen->thinkingPopup->getScaleX(), 1);
    at(6.95);
    EXPECT_FALSE(screen->linePictures[2]->isVisible());
    EXPECT_FALSE(dot(1)->isVisible());
    EXPECT_FALSE(screen->pen->isVisible());
    at(7.05);
    EXPECT_TRUE(screen->linePictures[2]->isVisible());
    EXPECT_EQ(screen->linePictures[2]->getFileName(), "connect_the_dots_shape_2_line.png");
    EXPECT_TRUE(dot(1)->isVisible());
    EXPECT_TRUE(screen->pen->isVisible());
    EXPECT_EQ(screen->state.penLocked, PenLock::Free);
    expectAt(screen->basketBack, {266, 123});
}

// The pen takes the finger again only when dot 1 and the pen are back on
// the board, not already when the popup grows.
TEST_F(DotsCompletion, ThePenIsLockedFromClosingUntilDotOneShowsAgain) {
    openDots();
    closeShape();
    // The moments run from before the sequence starts to just before dot 1 returns at 7 s. At each
    // one the finger makes the very gesture that would start tracing shape 2.
    for (const double t : {-0.2, 0.1, 3.0, 5.9, 6.5, 6.95}) {
        SCOPED_TRACE(t);
        at(t);
        EXPECT_EQ(screen->state.penLocked, PenLock::Locked);
        const engine::Vec2 penBefore = screen->pen->getPosition();
        engine().touchDown(fingerOnDot(2, 1));
        engine().touchMove(fingerOnDot(2, 1));
        engine().touchUp(fingerOnDot(2, 1));
        expectAt(screen->pen, penBefore);
        EXPECT_EQ(bandSegments(), 0u);
        // At -0.2 the sequence has not begun and has not yet reset the trace state, so that is
        // checked from the later moments on.
        if (t > 0) {
            EXPECT_EQ(screen->state.traceState, TraceState::NotTracing);
        }
    }
    // The same gesture, once dot 1 is back, must start the tracing. This also shows that the
    // touches above failed because of the lock and not because they missed the dot.
    at(7.05);
    engine().touchDown(fingerOnDot(2, 1));
    engine().touchMove(fingerOnDot(2, 1));
    EXPECT_EQ(screen->state.traceState, TraceState::Tracing);
    EXPECT_EQ(screen->state.reachedDot, 1);
    EXPECT_TRUE(dot(1)->isVisible());
    EXPECT_TRUE(dot(2)->isVisible());
}

TEST_F(DotsCompletion, AfterShapeTenShapeOneReturnsWithItsLayoutAndEveryOutline) {
    openDots();
    // Nine shapes take the counter from 2 to 11, which stands for shape 10: (11 - 2) % 10 + 1 =
    // 10.
    for (int s = 1; s < kShapeCount; ++s) drawShape();
    ASSERT_EQ(screen->state.nextShapeCounter, 11);
    closeShape();
    at(3);
    // After the last shape the counter does not move on at the start of the sequence as it does
    // after the others. It still reads 11 at 3 s, with the finished picture of shape 1 in place,
    // and is 2 once the new round shows.
    EXPECT_EQ(screen->state.nextShapeCounter, 11);
    EXPECT_EQ(screen->linePictures[1]->getFileName(), "connect_the_dots_shape_1.png");
    at(7.05);
    EXPECT_EQ(screen->state.nextShapeCounter, 2);
    // A new round must bring back the outline file of every shape, not just of the one on show, or
    // later shapes would appear already finished.
    for (int s = 1; s <= kShapeCount; ++s) {
        SCOPED_TRACE(s);
        EXPECT_EQ(screen->linePictures[s]->getFileName(), kit::numberedName("connect_the_dots_shape_%d_line.png", s));
        EXPECT_EQ(screen->linePictures[s]->isVisible(), s == 1);
    }
    for (int d = 1; d <= kDotCount; ++d) expectAt(dot(d), dotPlace(1, d));
    expectAt(screen->pen, shapeOf(1).penStart);
    EXPECT_TRUE(screen->popupThumbnails[1]->isVisible());

    // The second round draws shape 1 again, and it flies from the board.
    closeShape();
    // In the first round this sprite ended in the basket. It has to be back on the board before it
    // flies again.
    at(0.05);
    expectAt(screen->finishedShapes[1], shapeOf(1).board);
    at(1.05);
    EXPECT_TRUE(screen->finishedShapes[1]->isVisible());
    const engine::Vec2 flying = screen->finishedShapes[1]->getPosition();
    // At 1.05 s the flight has only just begun, so the shape must still be nearer to the board
    // than to the basket.
    EXPECT_LT(flying.distance(shapeOf(1).board), flying.distance(shapeOf(1).basket));
    at(7.05);
    EXPECT_EQ(screen->state.nextShapeCounter, 3);
    EXPECT_TRUE(screen->linePictures[2]->isVisible());
}

// Guards against nodes that pile up with each shape, such as bursts that are never removed. The
// count to compare with is taken after the first shape, so nodes created once during the first
// sequence don't matter, and both counts follow an extra 3 s for passing effects to end.
TEST_F(DotsTest, FiftyShapesInARowLeaveTheSceneAsLargeAsAfterTheFirst) {
    openDots();
    drawShape();
    engine().advance(3);
    const int afterFirst = countNodes(engine().runningScene());
    for (int s = 2; s <= 50; ++s) drawShape();
    engine().advance(3);
    EXPECT_EQ(countNodes(engine().runningScene()), afterFirst);
    EXPECT_EQ(screen->state.nextShapeCounter, 2);  // fifty is five whole rounds
    EXPECT_EQ(lineSegments(), 0u);
}

}  // namespace
}  // namespace dots_testing
