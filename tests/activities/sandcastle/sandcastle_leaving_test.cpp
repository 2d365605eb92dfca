// SandCastleLeaving the beach at any moment leaves no blow ringing, and nothing is
// built under the exit popup.
#include <gtest/gtest.h>

#include "engine/audio/recording_audio_backend.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "tests/activities/sandcastle/sandcastle_fixture.h"

namespace sandcastle_testing {
namespace {

// Checks that leaving the beach cuts short what the finger had begun. Each test starts with the
// planks laid and the hammer in hand, after the sounds of getting there are taken off the record.
// One test replaces the whole scene in mid-blow; the other two open the exit popup and then go on
// with a touch that is already down.
class SandCastleLeaving : public SandCastleTest {
protected:
    void SetUp() override {
        SandCastleTest::SetUp();
        buildToFrame();
        takeHammer();
        audio().takeEvents();
    }
};

TEST_F(SandCastleLeaving, ReplacingTheSceneDuringABlowStopsTheLoop) {
    engine().touchDown(kEmptySand);
    engine().touchMove(fingerOnMark(Side::Left, 1));
    ASSERT_EQ(drivenNails(), 1);
    // Without a live loop here, the empty list after the scene change would prove nothing.
    ASSERT_EQ(audio().liveLoops().size(), 1u);
    engine::Director::instance().replaceScene(engine::Scene::create());
    engine().frames(2);
    EXPECT_TRUE(audio().liveLoops().empty());
}

TEST_F(SandCastleLeaving, NoStrikeHappensUnderTheExitPopup) {
    engine().touchDown(kEmptySand);
    engine().touchMove({500, 500});
    engine().pressKey();
    ASSERT_EQ(open_check, 1);
    // The first test shows that this move drives a nail when no popup is open.
    engine().touchMove(fingerOnMark(Side::Left, 1));
    engine().touchUp(fingerOnMark(Side::Left, 1));
    EXPECT_EQ(drivenNails(), 0);
    expectAt(screen->hammer, {500, 500});
}

TEST_F(SandCastleLeaving, ADecorationIsNotDroppedUnderTheExitPopup) {
    screen->state.selectedDecoration = 0;
    engine().touchDown(kEmptySand);
    engine().pressKey();
    engine().touchUp(kEmptySand);
    EXPECT_EQ(screen->state.selectedDecoration, 0);
}

}  // namespace
}  // namespace sandcastle_testing
