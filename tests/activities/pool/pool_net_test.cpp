// Taking the net, catching the leaves and emptying them into the bin.
#include <gtest/gtest.h>

#include "tests/activities/pool/pool_fixture.h"

namespace pool_testing {
namespace {

// Plays the net stage with touches alone and checks the screen's state, the node places and the
// recorded effects. Most tests wait for the net, take it with the finger still down and then steer
// it by moves. A leaf goes from InPool to InNet to InBin, and the stage stays NetInHand until one
// more move over the bin after the last leaf has dropped. Reading the effects also empties the
// record, so each check covers only the sounds since the last one.
TEST_F(PoolTest, TakingTheNetBringsInTheBinsAndShowsTheNet) {
    openWithNetIn();
    engine().touchDown(kNetPlace);
    EXPECT_EQ(screen->state.poolStage, PoolStage::NetInHand);
    EXPECT_EQ(takeEffects(), (std::vector<std::string>{"tool_fly_in.mp3", "tool_fly_in.mp3"}));
    EXPECT_FALSE(screen->netThumb->isVisible());
    EXPECT_TRUE(screen->netFront->isVisible());
    EXPECT_TRUE(screen->netBack->isVisible());
    EXPECT_FALSE(screen->hintHand1->isVisible());
    EXPECT_EQ(screen->hintHand1->getNumberOfRunningActions(), 0u);
    engine().advance(0.5);
    for (const engine::Sprite* bin : {screen->binBack, screen->binFront}) expectAt(bin, kBinPlace);
}

TEST_F(PoolTest, TheNetFollowsTheFingerWithItsHeadAboveIt) {
    openWithNetIn();
    takeNet();
    moveFinger({300, 200});
    expectAt(screen->netFront, {300, 200});
    expectAt(screen->netBack, {300, 200});
    // The head is carried 50 to the right of the finger and 180 above it: 300 + 50 and 200 + 180.
    expectAt(screen->netHead, {350, 380});
    engine().touchUp({300, 200});
    engine().touchDown({600, 100});
    expectAt(screen->netFront, {300, 200});  // lifting the finger leaves the net where it was
    moveFinger({610, 110});
    // The net goes to the finger itself and does not add the finger's travel to its old place,
    // which would give {310, 210}.
    expectAt(screen->netFront, {610, 110});
}

TEST_F(PoolTest, EachLeafGoesIntoTheNetOnceAndOnlyLeafTwoIsPraised) {
    openWithNetIn();
    takeNet();
    // Drops the sounds of the bins flying in, so that the first leaf starts with an empty record.
    takeEffects();
    for (int n = 1; n <= kLeafCount; ++n) {
        catchLeaf(n);
        EXPECT_EQ(screen->state.leafState[n], LeafState::InNet) << n;
        EXPECT_FALSE(screen->leaves[n]->isVisible()) << n;
        EXPECT_TRUE(screen->netLeaves[n]->isVisible()) << n;
        const std::vector<std::string> played = takeEffects();
        if (n == kPraisedLeaf) {
            ASSERT_EQ(played.size(), 1u);
            EXPECT_TRUE(isPraise(played[0]));
        } else {
            EXPECT_TRUE(played.empty()) << n;
        }
    }
    catchLeaf(kPraisedLeaf);  // caught already: no second praise
    EXPECT_TRUE(takeEffects().empty());
}

// Every leaf and the bin can be reached with the finger inside the screen.
TEST_F(PoolTest, EveryLeafAndTheBinAreReachedWithTheFingerOnScreen) {
    openWithNetIn();
    takeNet();
    // The head is held above the finger, so a low leaf pushes the finger towards the bottom edge:
    // over leaves 2 and 4 it is at y 10.
    for (const engine::Vec2 finger : kFingerOverLeaf) {
        EXPECT_GE(finger.y, 0);
        EXPECT_LE(finger.x, 1024);
    }
    catchAllLeaves();
    for (const LeafState s : screen->state.leafState) EXPECT_EQ(s, LeafState::InNet);
    // A child's finger need not touch the bottom edge to reach the bin.
    moveFinger({150, 55});
    for (const LeafState s : screen->state.leafState) EXPECT_EQ(s, LeafState::InBin);
}

TEST_F(PoolTest, TheNetOverTheBinEmptiesItsLeavesAndTheStageWaitsForOneMoreMove) {
    openWithNetIn();
    takeNet();
    catchAllLeaves();
    takeEffects();
    moveFinger(kFingerOverBin);
    EXPECT_EQ(takeEffects(), std::vector<std::string>{"item_dust.mp3"});
    // The net is checked against its own place over the bin, not against the finger.
    expectAt(screen->netFront, kNetOverBin);
    expectAt(screen->netBack, kNetOverBin);
    EXPECT_EQ(screen->binFront->getGlobalZOrder(), kBinFrontGlobalZ);
    EXPECT_EQ(screen->netFront->getGlobalZOrder(), kNetFrontGlobalZ);
    for (const LeafState s : screen->state.leafState) EXPECT_EQ(s, LeafState::InBin);
    // All six leaves are in the bin, yet the move that dropped them does not end the stage as
    // well.
    EXPECT_EQ(screen->state.poolStage, PoolStage::NetInHand);
    engine().touchUp(kFingerOverBin);
    // The leaf states change with the move itself, while the leaf sprites in the net get a little
    // over a second to disappear.
    engine().advance(1.05);
    for (const engine::Sprite* leaf : screen->netLeaves) EXPECT_FALSE(leaf->isVisible());
    EXPECT_EQ(screen->state.poolStage, PoolStage::NetInHand);  // lifting the finger delays the stage
    engine().touchDown(kFingerOverBin);
    // A move to the very point of the touch is enough to end the stage, and with no new catch it
    // is silent.
    moveFinger(kFingerOverBin);
    EXPECT_EQ(screen->state.poolStage, PoolStage::LeavesDone);
    EXPECT_TRUE(takeEffects().empty());
}

TEST_F(PoolTest, TheBinSoundPlaysOncePerNewCatch) {
    openWithNetIn();
    takeNet();
    takeEffects();
    moveFinger(kFingerOverBin);  // the empty net
    moveFinger(kFingerOverBin + engine::Vec2{10, 0});
    // Two moves over the bin, one sound: an empty net sets it off too, but only the first time.
    EXPECT_EQ(takeEffects(), std::vector<std::string>{"item_dust.mp3"});
    catchLeaf(1);
    moveFinger(kFingerOverBin);
    moveFinger(kFingerOverBin + engine::Vec2{10, 0});
    EXPECT_EQ(takeEffects(), std::vector<std::string>{"item_dust.mp3"});
    EXPECT_EQ(screen->state.binSoundPlayed, BinSound::Played);
    catchLeaf(3);
    // A catch arms the sound again, so it is the next visit to the bin that plays it, not the next
    // move.
    EXPECT_EQ(screen->state.binSoundPlayed, BinSound::NotPlayed);
    moveFinger(kFingerOverBin);
    EXPECT_EQ(takeEffects(), std::vector<std::string>{"item_dust.mp3"});
    EXPECT_EQ(screen->state.leafState[1], LeafState::InBin);
    EXPECT_EQ(screen->state.leafState[3], LeafState::InBin);
    // Only leaves that were in the net are emptied; leaf 2 was never caught and stays in the pool.
    EXPECT_EQ(screen->state.leafState[2], LeafState::InPool);
}

TEST_F(PoolTest, TheExtraMoveSendsNetAndBinsAwayAndBringsTheDrainTools) {
    openWithNetIn();
    cleanAllLeaves();
    takeEffects();
    // Times count from the last move over the bin, and each check comes 0.05 s after a whole
    // second so that the step due then has happened.
    engine().advance(1.05);
    EXPECT_FALSE(screen->netFront->isVisible());
    EXPECT_FALSE(screen->netBack->isVisible());
    engine().advance(1.0);  // 2.05 s: the bins leave
    EXPECT_EQ(takeEffects(), (std::vector<std::string>{"tool_back_to_place.mp3", "tool_back_to_place.mp3"}));
    engine().advance(1.0);  // 3.05 s: the drain tools come
    EXPECT_EQ(takeEffects(), (std::vector<std::string>{"tool_fly_in.mp3", "tool_fly_in.mp3"}));
    for (const engine::Sprite* bin : {screen->binBack, screen->binFront}) expectAt(bin, kBinParked);
    EXPECT_FALSE(screen->hintHand2->isVisible());
    // 3.55 s in all, just past the 3.5 s at which the drain tools land; the hand, still hidden at
    // 3.05 s, shows by then.
    engine().advance(0.5);
    expectAt(screen->drainPipe, kDrainPipePlace);
    expectAt(screen->drainTap, kDrainTapPlace);
    EXPECT_TRUE(screen->hintHand2->isVisible());
}

TEST_F(PoolTest, TheDrainTapDoesNothingBeforeTheLeavesAreDone) {
    openWithNetIn();
    takeNet();
    catchAllLeaves();
    // A single move over the bin: every leaf is in, but the stage has not moved on to LeavesDone.
    moveFinger(kFingerOverBin);
    engine().touchUp(kFingerOverBin);
    takeEffects();
    // Even with the tap brought on screen, the stage is not the drain's.
    screen->drainTap->setPosition(kDrainTapPlace);
    engine().tap(kDrainTapPlace);
    EXPECT_TRUE(takeEffects().empty());
    EXPECT_EQ(screen->state.poolStage, PoolStage::NetInHand);
    EXPECT_EQ(screen->dirtyWater->getNumberOfRunningActions(), 0u);
}

}  // namespace
}  // namespace pool_testing
