// The pool scene as it opens: the sprites, the net flying in, the hint hands.
#include <gtest/gtest.h>

#include "engine/scene/director.h"
#include "engine/widgets/particle_system.h"
#include "kit/coin_panal.h"
#include "tests/activities/pool/pool_fixture.h"

namespace pool_testing {
namespace {

// Looks at the pool scene from its first frame until the net lies ready, before any cleaning is
// done. Most tests open the scene without waiting, so they can check the starting layout and then
// step the clock across the net's flight, which begins at 1 s and ends at 1.5 s. The first hint
// hand depends on that flight ending with the net still untaken, while the other two bob from the
// start, though hidden.
TEST_F(PoolTest, SetUpRunsTheActivityPrologueWithTheNextButtonAway) {
    openPool();
    EXPECT_EQ(screen->getTag(), 400);
    ASSERT_NE(coinpanel_swimingpool, nullptr);
    EXPECT_EQ(coinpanel_swimingpool->getParent(), screen);
    // The screen is 768 high, so a larger y puts the button above the top edge.
    EXPECT_GT(coinpanel_swimingpool->nextButton->getPositionY(), 768);
    EXPECT_EQ(screen->state.poolStage, PoolStage::NetWaiting);
    for (const LeafState s : screen->state.leafState) EXPECT_EQ(s, LeafState::InPool);
}

TEST_F(PoolTest, ThePoolOpensDirtyWithSixLeavesAndEverythingElseAwayOrHidden) {
    openPool();
    EXPECT_EQ(screen->dirtyWater->getAnchorPoint(), kDirtyWaterAnchor);
    EXPECT_EQ(screen->dirtyWater->getScaleX(), 1);
    for (int n = 1; n <= kLeafCount; ++n) {
        expectAt(screen->leaves[n], kLeafPlaces[n]);
        EXPECT_TRUE(screen->leaves[n]->isVisible());
        EXPECT_FALSE(screen->netLeaves[n]->isVisible());
        // As children of the net's front, the caught leaves travel with it without being moved
        // themselves.
        EXPECT_EQ(screen->netLeaves[n]->getParent(), screen->netFront);
        EXPECT_FLOAT_EQ(screen->netLeaves[n]->getScaleX(), kNetLeafScales[n]);
    }
    // A horizontal scale of 0 leaves nothing of the clean water to see, while the dirty water
    // starts at full width.
    EXPECT_EQ(screen->cleanWater->getScaleX(), 0);
    for (const engine::Sprite* tool : {screen->netThumb, screen->drainTap, screen->drainPipe, screen->hose,
                                       screen->fillTap, screen->toyPanel, screen->downButton, screen->upButton}) {
        // Off screen here means x of 1100 or more, which leaves 76 beyond the right edge for the
        // part of a sprite left of its position.
        EXPECT_TRUE(offScreen(tool));
    }
    // The bins are held to their exact parked place, the same one they return to after the
    // cleaning.
    for (const engine::Sprite* bin : {screen->binBack, screen->binFront}) expectAt(bin, kBinParked);
    for (const engine::Sprite* hidden : {screen->netFront, screen->netBack, screen->netHead, screen->hintHand1,
                                         screen->hintHand2, screen->hintHand3}) {
        EXPECT_FALSE(hidden->isVisible());
    }
    for (int toy = 1; toy <= kToyCount; ++toy) {
        EXPECT_TRUE(offScreen(screen->panelToys[toy]));
        EXPECT_EQ(screen->panelToys[toy]->getOpacity(), 255);
        EXPECT_FALSE(screen->poolToys[toy]->isVisible());
    }
    EXPECT_EQ(screen->pumpSpray->getLocalZOrder(), kPumpSprayZ);
    EXPECT_FALSE(screen->pumpSpray->isVisible());
    EXPECT_LT(screen->pumpSpray->getDuration(), 0);
}

TEST_F(PoolTest, TheNetFliesInAfterOneSecondAndTheHandStartsPointingAtThePool) {
    openPool();
    engine().advance(0.95);
    EXPECT_TRUE(offScreen(screen->netThumb));
    EXPECT_TRUE(takeEffects().empty());
    // 0.95 s and then 1.05 s: the two checks stand on either side of the 1 s start.
    engine().advance(0.1);
    EXPECT_EQ(takeEffects(), std::vector<std::string>{"tool_fly_in.mp3"});
    engine().advance(0.5);
    expectAt(screen->netThumb, kNetPlace);
    EXPECT_TRUE(screen->hintHand1->isVisible());
    // 2.55 s after opening, so the hand has been travelling for about 1 s.
    engine().advance(1.0);
    // Half way along its 2 s trip from the net to the pool.
    EXPECT_LT(screen->hintHand1->getPositionX(), kHand1Place.x);
    EXPECT_GT(screen->hintHand1->getPositionX(), kHand1Target.x);
}

TEST_F(PoolTest, HanpointerDoesNothingForAnyOtherArgument) {
    openPool();
    for (int which : {0, 2, 3, -1}) {
        screen->hanpointer(which);
        EXPECT_EQ(screen->hintHand1->getNumberOfRunningActions(), 0u) << which;
    }
    // The one argument that does start the hand, which shows that the zeros above come from the
    // argument and not from a hand that cannot move.
    screen->hanpointer(1);
    EXPECT_EQ(screen->hintHand1->getNumberOfRunningActions(), 1u);
}

TEST_F(PoolTest, ANetTakenWhileFlyingInStartsNoHint) {
    openPool();
    engine().advance(1.4);  // most of the way in
    // The touch below goes to wherever the net is now, so it must have come far enough in for a
    // finger to reach it.
    ASSERT_LT(screen->netThumb->getPositionX(), 960);
    engine().touchDown(screen->netThumb->getPosition());
    ASSERT_EQ(screen->state.poolStage, PoolStage::NetInHand);
    // Runs well past the 1.5 s at which the hand would have appeared, so a hint still pending
    // would show up here.
    engine().advance(5);
    EXPECT_FALSE(screen->hintHand1->isVisible());
    EXPECT_EQ(screen->hintHand1->getNumberOfRunningActions(), 0u);
    expectAt(screen->hintHand1, kHand1Place);
}

TEST_F(PoolTest, TheTapHandsBobWhileHiddenFromTheStart) {
    openPool();
    for (const engine::Sprite* hand : {screen->hintHand2, screen->hintHand3}) {
        EXPECT_FALSE(hand->isVisible());
        EXPECT_EQ(hand->getNumberOfRunningActions(), 1u);
    }
    const engine::Vec2 places[] = {kHand2Place, kHand3Place};
    // The starting values lie outside the hands' range, so the first frame replaces both.
    float highest[] = {0, 0};
    float lowest[] = {1000, 1000};
    for (int frame = 0; frame < 60; ++frame) {  // two jumps of 0.5 s
        engine().frames(1);
        const engine::Sprite* hands[] = {screen->hintHand2, screen->hintHand3};
        for (int h = 0; h < 2; ++h) {
            EXPECT_NEAR(hands[h]->getPositionX(), places[h].x, 0.01f);
            highest[h] = std::max(highest[h], hands[h]->getPositionY());
            lowest[h] = std::min(lowest[h], hands[h]->getPositionY());
        }
    }
    for (int h = 0; h < 2; ++h) {
        EXPECT_NEAR(highest[h], places[h].y + kHandBobHeight, 0.5f);
        // A jump is fastest near the ground, so a reading once a frame can miss the lowest point
        // by more than the highest; hence the wider tolerance.
        EXPECT_NEAR(lowest[h], places[h].y, 1.5f);
    }
}

TEST_F(PoolTest, TheBackKeyIsIgnoredWhileAnExitPopupIsOpen) {
    openWithNetIn();
    open_check = 1;
    engine().pressKey();
    EXPECT_TRUE(takeEffects().empty());
    EXPECT_FALSE(engine::Director::instance().isPaused());
    // The same key now works, so it was the flag alone that held it back.
    open_check = 0;
    engine().pressKey();
    EXPECT_EQ(takeEffects(), std::vector<std::string>{"button_tap_new.mp3"});
    EXPECT_TRUE(engine::Director::instance().isPaused());
}

}  // namespace
}  // namespace pool_testing
