// Draining and filling: the taps, their looped sounds and timed tools, the
// next button, and leaving while the water runs.
#include <gtest/gtest.h>

#include "engine/scene/director.h"
#include "engine/widgets/particle_system.h"
#include "kit/coin_panal.h"
#include "kit/coin_panal_layout.h"
#include "tests/activities/pool/pool_fixture.h"

namespace pool_testing {
namespace {

// Drives the drain and fill steps of the pool on an engine whose clock moves only as the tests
// ask, then checks the stage, the node positions and the sounds. Each test first brings the
// activity to a known stage, taps a tap at its place and steps through the timed sequence,
// stopping just before and just after each moment that matters. The checks expect takeEffects to
// return just the sounds since its last call, so its place among the steps counts. The helper here
// takes the next button as shown once its y is below 768, the height of the screen.
bool nextButtonShown() { return coinpanel_swimingpool->nextButton->getPositionY() < 768; }

// The stage must change at the tap itself, while the emptying and the change of tools follow over
// the next seconds.
TEST_F(PoolTest, TheDrainTapPoursForSixSecondsThenSwapsTheTools) {
    readyToDrain();
    engine().tap(kDrainTapPlace);
    EXPECT_EQ(screen->state.poolStage, PoolStage::Drained);
    EXPECT_EQ(takeEffects(), (std::vector<std::string>{"general_click.mp3", "pour_water.mp3"}));
    EXPECT_TRUE(loopStillPlaying());
    EXPECT_FALSE(screen->hintHand2->isVisible());
    EXPECT_EQ(screen->hintHand2->getNumberOfRunningActions(), 0u);
    // Stops 0.05 s short of the six seconds, so the loop must still sound and some dirty water
    // must remain.
    engine().advance(5.95);
    EXPECT_TRUE(loopStillPlaying());
    EXPECT_GT(screen->dirtyWater->getScaleX(), 0);
    engine().advance(0.1);  // 6 s: both drain tools go back, every effect stops
    EXPECT_FALSE(loopStillPlaying());
    EXPECT_EQ(screen->dirtyWater->getScaleX(), 0);
    EXPECT_EQ(takeEffects(), (std::vector<std::string>{"tool_back_to_place.mp3", "tool_back_to_place.mp3"}));
    engine().advance(1.0);  // 7 s: the hose and the fill tap come
    EXPECT_EQ(takeEffects(), (std::vector<std::string>{"tool_fly_in.mp3", "tool_fly_in.mp3"}));
    engine().advance(0.5);
    const std::vector<std::string> praise = takeEffects();
    // Stops the test unless there is exactly one sound, since praise[0] is read next. The clip may
    // differ between runs, so isPraise checks its kind and not a fixed name.
    ASSERT_EQ(praise.size(), 1u);
    EXPECT_TRUE(isPraise(praise[0]));
    expectAt(screen->hose, kHosePlace);
    expectAt(screen->fillTap, kFillTapPlace);
    EXPECT_TRUE(offScreen(screen->drainTap));
    EXPECT_TRUE(offScreen(screen->drainPipe));
    EXPECT_TRUE(screen->hintHand3->isVisible());
}

TEST_F(PoolTest, TheFillTapBeforeTheDrainDoesNothing) {
    readyToDrain();
    // Moves the tap to where the finger lands, so that a tap without effect is down to the stage
    // and not to a miss.
    screen->fillTap->setPosition(kFillTapPlace);  // even on screen
    engine().tap(kFillTapPlace);
    EXPECT_TRUE(takeEffects().empty());
    EXPECT_EQ(screen->state.poolStage, PoolStage::LeavesDone);
}

TEST_F(PoolTest, TheFillTapFillsWhileThePumpSpraysThenBringsTheToyPanel) {
    readyToFill();
    engine().tap(kFillTapPlace);
    EXPECT_EQ(screen->state.poolStage, PoolStage::Filled);
    EXPECT_EQ(takeEffects(), (std::vector<std::string>{"general_click.mp3", "shower.mp3"}));
    EXPECT_FALSE(screen->hintHand3->isVisible());
    EXPECT_TRUE(screen->pumpSpray->isVisible());
    // Ends 0.05 s after the six seconds of filling, when the spray and its loop must both have
    // stopped.
    engine().advance(6.05);
    EXPECT_FALSE(screen->pumpSpray->isVisible());
    EXPECT_FALSE(loopStillPlaying());
    EXPECT_FLOAT_EQ(screen->cleanWater->getScaleX(), 1);
    engine().advance(2.0);  // 8 s: the panel and the first page are in
    expectAt(screen->toyPanel, kPanelPlace);
    // Toys count from 1. Those of the first page must have reached their own places, while the
    // rest wait off screen.
    for (int toy = 1; toy <= kToyCount; ++toy) {
        if (onFirstPage(toy)) {
            expectAt(screen->panelToys[toy], panelToyPlace(toy));
        } else {
            EXPECT_TRUE(offScreen(screen->panelToys[toy]));
        }
    }
    EXPECT_TRUE(offScreen(screen->hose));
    EXPECT_TRUE(offScreen(screen->fillTap));
    // About 9 s after the tap the down button has arrived. The up button stays away because the
    // first page is showing.
    engine().advance(1.0);
    expectAt(screen->downButton, kDownButtonPlace);
    EXPECT_TRUE(offScreen(screen->upButton));
}

// With toys placed or not, the panel's next button comes exactly 9 s after the fill tap.
class NextButtonTiming : public PoolTest, public ::testing::WithParamInterface<int> {};

TEST_P(NextButtonTiming, ComesNineSecondsAfterTheFillTap) {
    const int toysToPlace = GetParam();
    readyToFill();
    engine().tap(kFillTapPlace);
    // The clock is read after the tap has returned, so one frame is taken off to get the moment
    // that the nine seconds count from.
    const double tapped = engine().time() - testing_support::kFrame;
    // Waits until the panel toys can be tapped, which leaves just under a second to place them
    // before the button is due.
    engine().advance(8.05);
    for (int toy = 1; toy <= toysToPlace; ++toy) engine().tap(panelToyPlace(toy));
    ASSERT_EQ(screen->state.toysPlaced, toysToPlace);
    while (!nextButtonShown()) {
        // Bounds the loop: a button that never comes fails the test at 9.1 s instead of hanging
        // it.
        ASSERT_LT(engine().time() - tapped, 9.1);
        engine().frames(1);
    }
    // The loop sees the button only at whole frames, so the time may be off by up to a frame and a
    // half.
    EXPECT_NEAR(engine().time() - tapped, 9.0, testing_support::kFrame * 1.5);
}

// With 0 the placing loop is skipped. With 3, toys 1 to 3 are placed first, and the button must
// come at the same time.
INSTANTIATE_TEST_SUITE_P(Toys, NextButtonTiming, ::testing::Values(0, 3));

// Ways of leaving, or covering, the activity while the dirty water drains.
struct LeavingCase {
    // Becomes the end of the test's name, so it must be unique and hold only letters, digits and
    // underscores.
    const char* name;
    // A plain function pointer, so the lambdas in the table can capture nothing and get the engine
    // as an argument.
    void (*leave)(testing_support::EngineHarness& engine);
    bool activityGone;  // false: covered by a pushed popup, it comes back later
};

const LeavingCase kLeavingCases[] = {
    {"BackKeyThenYes",
     [](testing_support::EngineHarness& engine) {
         engine.pressKey();
         engine.tap({496, 238});
         engine.advance(0.5);
     },
     true},
    {"AnotherSceneReplacesIt",
     [](testing_support::EngineHarness& engine) {
         engine::Director::instance().replaceScene(engine::Scene::create());
         engine.frames(1);
     },
     true},
    {"LevelButtonPushesTheExitPopup",
     [](testing_support::EngineHarness& engine) {
         engine.tap(coin_panal_layout::kLevelAt);
         engine.advance(0.5);
     },
     false},
};

class LeavingMidDrain : public PoolTest, public ::testing::WithParamInterface<LeavingCase> {};

TEST_P(LeavingMidDrain, LeavesNoPouringLoopSounding) {
    readyToDrain();
    engine().tap(kDrainTapPlace);
    engine().advance(2);
    // Makes sure that the loop is sounding two seconds into the pour. Without this, the silence
    // checked below would prove nothing.
    ASSERT_EQ(audio().playingLoops(), std::vector<std::string>{"pour_water.mp3"});
    GetParam().leave(engine());
    EXPECT_NE(runningClass(), "Swimingpool");
    EXPECT_TRUE(audio().playingLoops().empty());
    // No loop may be heard in any of the cases, but only an activity that is gone must also have
    // no live loop left. A covered one may still hold its loop.
    if (GetParam().activityGone) {
        EXPECT_TRUE(audio().liveLoops().empty());
    }
}

INSTANTIATE_TEST_SUITE_P(Ways, LeavingMidDrain, ::testing::ValuesIn(kLeavingCases),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace pool_testing
