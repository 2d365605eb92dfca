// The ten shapes as a child meets them: every dot can be reached in order by
// a drag that stays on the 1024 x 768 screen, with the committed pictures,
// and the pen waits where a finger grabbing it starts the tracing.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/base/geometry.h"
#include "tests/activities/dots/dots_fixture.h"

namespace dots_testing {
namespace {

bool onScreen(engine::Vec2 p) { return p.x >= 0 && p.x <= 1024 && p.y >= 0 && p.y <= 768; }

TEST_F(DotsTest, EveryShapesDotsCanBeReachedInOrderByADragOnTheScreen) {
    openDots();
    for (int shape = 1; shape <= kShapeCount; ++shape) {
        SCOPED_TRACE(shape);
        ASSERT_EQ(currentShape(), shape);
        // Grabbing the pen where it waits and moving it a little starts the tracing.
        const engine::Vec2 grab = shapeOf(shape).penStart;
        ASSERT_TRUE(onScreen(grab));
        engine().drag(grab, grab + engine::Vec2{1, 1}, 2);
        ASSERT_EQ(screen->state.traceState, TraceState::Tracing);
        ASSERT_EQ(screen->state.reachedDot, 1);
        for (int d = 1; d < kOutlineClosed; ++d) {
            SCOPED_TRACE(d);
            const int target = wrap(d + 1);
            ASSERT_TRUE(onScreen(fingerOnDot(shape, target)));
            // The target's picture is shown before the pen gets there.
            EXPECT_TRUE(screen->dotSprites[target]->isVisible());
            dragBetween(d, d + 1);
            ASSERT_EQ(screen->state.reachedDot, d + 1);
        }
        engine().advance(timing::kCompletionDelay + timing::kNextShapeShows + 0.1);
    }
    EXPECT_EQ(currentShape(), 1);
}

// Dots of one shape never touch, so a pen on one dot is never on another.
TEST_F(DotsTest, NoTwoDotsOfAShapeTouchEvenAtTheirLargestPulse) {
    openDots();
    const engine::Size picture = screen->dotSprites[1]->getContentSize();
    ASSERT_GT(picture.width, 0);
    const float halfWidth = picture.width * kDotPulseLarge / 2;
    const float halfHeight = picture.height * kDotPulseLarge / 2;
    for (int shape = 1; shape <= kShapeCount; ++shape) {
        for (int a = 1; a <= kDotCount; ++a) {
            for (int b = a + 1; b <= kDotCount; ++b) {
                const engine::Vec2 p = dotPlace(shape, a);
                const engine::Vec2 q = dotPlace(shape, b);
                const bool apart = std::abs(p.x - q.x) > 2 * halfWidth || std::abs(p.y - q.y) > 2 * halfHeight;
                EXPECT_TRUE(apart) << "shape " << shape << " dots " << a << " and " << b;
            }
        }
    }
}

}  // namespace
}  // namespace dots_testing
