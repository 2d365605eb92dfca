// Part 3: the change back to the camping scene, the door swipe, the
// sleeping bag and the way on; and one whole play from the tap to the bag.
#include <gtest/gtest.h>

#include "app/globals.h"
#include "engine/widgets/particle_system.h"
#include "kit/coin_panal.h"
#include "kit/coin_panal_layout.h"
#include "tests/activities/tent/tent_fixture.h"

namespace tent_testing {
namespace {

// Plays the last part of the tent activity, from the armed door swipe to the sleeping bag and the
// next button. The fixture plays the earlier parts first, so each of its tests begins in the
// camping scene with the door Armed. From there a swipe takes the door through SwipeStarted to
// Open, which brings the bag in, and the bag goes from AtHome through Held to Placed, which brings
// the button. Sounds are recorded with their times and emptied when taken, so a test notes the
// clock just before the deciding move and measures from there. Tests that must act during the
// change of scene use the plain tent fixture instead.
class TentFinale : public TentTest {
protected:
    void SetUp() override {
        TentTest::SetUp();
        playToTheDoor();
        // Drops the sounds of the whole play so far; otherwise they would be counted among those
        // of the test.
        takeTimedEffects();
    }
    bool nextButtonOnScreen() const { return coinpanel_tentmakingview->nextButton->getPositionY() < 768; }
    // Searches the running nodes by particle file instead of keeping a pointer, because the burst
    // removes itself when spent and a kept pointer would dangle.
    std::size_t paperBursts() {
        return engine()
            .findAll([](const engine::Node& n) {
                // The cast gives null for a node of another kind, and the null check in front
                // keeps getFileName from being called on it.
                const auto* p = dynamic_cast<const engine::ParticleSystem*>(&n);
                return p != nullptr && p->getFileName() == kPaperBurst;
            })
            .size();
    }
};

TEST_F(TentFinale, TheCloseUpHasGivenWayToTheCampingSceneWithThePitchedTent) {
    // A sample with one or two nodes from each group of the close-up. They are still reachable
    // through the screen: clearing the close-up makes them transparent and moves them away but
    // does not delete them.
    for (const engine::Node* gone :
         Nodes{screen->cloth, screen->raisedCloth, screen->cornerBars[1], screen->leftRow.ridgeBar, screen->pegs[2],
               screen->standingPegs[3], screen->drivenPegs[4], screen->targets[1], screen->closeUpBackground}) {
        EXPECT_EQ(gone->getOpacity(), 0);
        expectAt(gone, kGoneForGood);
    }
    EXPECT_EQ(screen->campingBackground->getOpacity(), 255);
    EXPECT_EQ(screen->girl->getOpacity(), 255);
    EXPECT_EQ(screen->girl->getLocalZOrder(), kFinaleGirlZ);
    expectAt(screen->girl, kGirlFinaleAt);
    EXPECT_TRUE(shows(screen->tentSteps[1]));
    EXPECT_TRUE(shows(screen->part3Pegs[1]));
    EXPECT_TRUE(shows(screen->part3Pegs[2]));
    EXPECT_EQ(screen->state.doorState, DoorState::Armed);
    EXPECT_GT(screen->doorHint->getNumberOfRunningActions(), 0u);
    EXPECT_FALSE(nextButtonOnScreen());
}

// A swipe counts only as one touch that passes the start marker and then goes on to the end.
// Lifting the finger in between puts the state back to Armed and parks the probe, so two halves
// made by separate touches do not add up.
TEST_F(TentFinale, ASwipeThatLiftsTheFingerHalfWayStartsOver) {
    engine().touchDown(kSwipeFrom);
    engine().touchMove({517, 160});
    EXPECT_EQ(screen->state.doorState, DoorState::SwipeStarted);
    engine().touchMove({517, 300});
    engine().touchUp({517, 300});
    EXPECT_EQ(screen->state.doorState, DoorState::Armed);
    expectAt(screen->swipeProbe, kProbeParked);
    engine().drag({517, 300}, kSwipeTo);  // the second half alone
    EXPECT_EQ(screen->state.doorState, DoorState::Armed);
    // Begins beyond the marker at height 200, so the rest of the way does not touch it.
    engine().drag({517, 200}, kSwipeTo);  // from above the start marker
    engine().tap({517, 150});             // a tap on it
    EXPECT_EQ(screen->state.doorState, DoorState::Armed);
    EXPECT_TRUE(shows(screen->tentSteps[1]));
    engine().drag(kSwipeFrom, kSwipeTo);
    EXPECT_EQ(screen->state.doorState, DoorState::Open);
}

// Measured from the opening move, the second tent picture shows at 0.6 s and the third at 0.8 s,
// the wow sounds at 0.9 s, and by 2.0 s the bag has arrived. swipeDoor waits the same 2 s.
TEST_F(TentFinale, TheSwipeOpensTheDoorAndBringsTheBagIn) {
    engine().touchDown(kSwipeFrom);
    engine().touchMove({517, 160});
    // Read before the move to the end point, since that move opens the door and starts the timed
    // steps.
    const double opened = engine().time();
    engine().touchMove(kSwipeTo);
    engine().touchUp(kSwipeTo);
    EXPECT_EQ(screen->state.doorState, DoorState::Open);
    EXPECT_FALSE(screen->doorHint->isVisible());
    engine().advance(0.6);
    EXPECT_FALSE(screen->tentSteps[1]->isVisible());
    EXPECT_TRUE(screen->tentSteps[2]->isVisible());
    engine().advance(0.2);
    EXPECT_FALSE(screen->tentSteps[2]->isVisible());
    EXPECT_TRUE(screen->tentSteps[3]->isVisible());
    engine().advance(1.2);
    expectAt(screen->sleepingBag, kBagHome);
    EXPECT_TRUE(screen->bagHint->isVisible());
    const auto wow = timesOf(takeTimedEffects(), "wow.mp3", opened);
    ASSERT_EQ(wow.size(), 1u);
    EXPECT_NEAR(wow[0], 0.9, 0.03);
}

// The state is AtHome as soon as the finger lifts, but the bag needs about a second to travel
// back. The test waits 1.05 s because the next drag grips it at its home place.
TEST_F(TentFinale, TheBagLetGoOutsideTheTentGoesHomeAndCanBeTakenAgain) {
    swipeDoor();
    engine().touchDown(kBagGrip);
    EXPECT_EQ(screen->state.bagState, BagState::Held);
    EXPECT_FALSE(screen->bagHint->isVisible());
    engine().touchMove({800, 500});
    engine().touchUp({800, 500});
    EXPECT_EQ(screen->state.bagState, BagState::AtHome);
    engine().advance(1.05);
    expectAt(screen->sleepingBag, kBagHome);
    engine().drag(kBagGrip, kBagDrop);
    EXPECT_EQ(screen->state.bagState, BagState::Placed);
}

TEST_F(TentFinale, TheNextButtonComesOnlyWithTheBagInTheTent) {
    swipeDoor();
    // Taps where the button will stand later; with the button still above the screen, the activity
    // must keep running.
    engine().tap(coin_panal::shiftedRight(coin_panal_layout::kNextAt));
    EXPECT_EQ(runningClass(), "Tent_Making_View");
    EXPECT_FALSE(nextButtonOnScreen());
    takeTimedEffects();
    engine().touchDown(kBagGrip);
    const double placed = engine().time();
    engine().touchMove(kBagDrop);
    engine().touchUp(kBagDrop);
    EXPECT_EQ(screen->state.bagState, BagState::Placed);
    // Checked with no time advanced after the drop: the button stands in its place at once, not
    // after a slide.
    expectAt(coinpanel_tentmakingview->nextButton, coin_panal::shiftedRight(coin_panal_layout::kNextAt));
    EXPECT_EQ(paperBursts(), 1u);
    engine().advance(1.1);
    EXPECT_FALSE(screen->tentSteps[3]->isVisible());
    EXPECT_TRUE(screen->tentSteps[4]->isVisible());
    EXPECT_FALSE(screen->sleepingBag->isVisible());
    EXPECT_FALSE(screen->tentDoneBurst->isVisible());
    // Taken 1.1 s after the drop, just late enough to hold the second success sound, due at 1.0 s.
    const auto effects = takeTimedEffects();
    const auto success = timesOf(effects, "success.mp3", placed);
    ASSERT_EQ(success.size(), 2u);  // both plays of the sound table
    EXPECT_NEAR(success[0], 0.1, 0.03);
    EXPECT_NEAR(success[1], 1.0, 0.03);
    ASSERT_EQ(timesOf(effects, "win_contest_music_mathutaru.mp3", placed).size(), 1u);
    EXPECT_NEAR(timesOf(effects, "win_contest_music_mathutaru.mp3", placed)[0], 0.5, 0.03);
    ASSERT_EQ(timesOf(effects, "cheer_1.mp3", placed).size(), 1u);
    // The cheer belongs to the drop itself and not to a delayed step, hence the far tighter
    // tolerance.
    EXPECT_NEAR(timesOf(effects, "cheer_1.mp3", placed)[0], 0, 0.001);
    engine().advance(4);
    EXPECT_EQ(paperBursts(), 0u);  // spent, it removed itself
    engine().tap(coin_panal::shiftedRight(coin_panal_layout::kNextAt));
    engine().advance(1.5);
    EXPECT_EQ(runningClass(), "Loading_Screen");
}

// Opening the door normally shows the third tent picture and slides the bag to its home. Run again
// here it would undo the finished tent, so state, pictures, the bag's place and the silence are
// all checked after 3 s.
TEST_F(TentFinale, ASecondSwipeAfterTheBagIsInChangesNothing) {
    swipeDoor();
    engine().drag(kBagGrip, kBagDrop);
    engine().advance(2);
    takeEffects();
    engine().drag(kSwipeFrom, kSwipeTo);
    engine().advance(3);
    EXPECT_EQ(screen->state.doorState, DoorState::Open);
    EXPECT_EQ(screen->state.bagState, BagState::Placed);
    expectAt(screen->sleepingBag, kBagGone);
    EXPECT_TRUE(screen->tentSteps[4]->isVisible());
    EXPECT_FALSE(screen->tentSteps[3]->isVisible());
    EXPECT_TRUE(takeEffects().empty());
}

// The swipe is live from the touch up after the fourth stroke. A door opened
// that early stays open when the swipe is armed at 6.8 s, and the door hint
// does not start over it at 5.7 s.
TEST_F(TentTest, ADoorOpenedBeforeTheSwipeIsArmedStaysOpen) {
    openTent();
    unfold();
    pitchPoles();
    placePegs();
    // The first three strokes include their waits, but the fourth is made with strike alone. That
    // leaves the clock at the start of the change, where the early swipe has to happen.
    hammerPegs(kPegCount - 1);
    strike(kPegCount);  // its touch up arms the swipe at once
    ASSERT_EQ(screen->state.doorState, DoorState::Armed);
    engine().drag(kSwipeFrom, kSwipeTo);
    ASSERT_EQ(screen->state.doorState, DoorState::Open);
    engine().advance(2.5);
    engine().drag(kBagGrip, kBagDrop);
    ASSERT_EQ(screen->state.bagState, BagState::Placed);
    // With the 2.5 s before the bag was dragged this makes at least 7.5 s since the fourth stroke,
    // past both moments at which a scheduled step could have reset the door.
    engine().advance(5);  // past the change at 5.7 s and the arming at 6.8 s
    EXPECT_EQ(screen->state.doorState, DoorState::Open);
    EXPECT_FALSE(screen->doorHint->isVisible());
    EXPECT_EQ(screen->doorHint->getNumberOfRunningActions(), 0u);
    takeEffects();
    engine().drag(kSwipeFrom, kSwipeTo);
    engine().advance(3);
    EXPECT_EQ(screen->state.doorState, DoorState::Open);
    expectAt(screen->sleepingBag, kBagGone);
    EXPECT_TRUE(screen->tentSteps[4]->isVisible());
    EXPECT_TRUE(takeEffects().empty());
}

// Every touch up so far has armed the swipe: from the fourth stroke on it is
// live, so the finger that struck can swipe on; the close-up goes at 5.7 s.
TEST_F(TentTest, TheCloseUpGoesAtFivePointSevenSecondsAndTheStrikingFingerCanSwipeOn) {
    openTent();
    unfold();
    pitchPoles();
    placePegs();
    hammerPegs(kPegCount - 1);
    engine().touchDown(kHammerGrip);
    // There is no touch up from here to the end of the test. The same touch that struck the peg
    // later makes the swipe.
    engine().touchMove(kStrikeAt[kPegCount]);
    ASSERT_EQ(screen->state.finaleReady, FinaleState::Ready);
    EXPECT_EQ(screen->state.doorState, DoorState::Armed);
    // Still 0.1 s before the change. The next two waits reach 6.3 s, when the cloth has faded, and
    // 6.9 s, when the camping background is fully there.
    engine().advance(5.6);
    EXPECT_EQ(screen->cloth->getOpacity(), 255);
    EXPECT_EQ(screen->campingBackground->getOpacity(), 0);
    engine().advance(0.7);
    EXPECT_EQ(screen->cloth->getOpacity(), 0);
    engine().advance(0.6);
    EXPECT_EQ(screen->campingBackground->getOpacity(), 255);
    // The held finger jumps from the peg to the start of the swipe, and the next move takes it to
    // the end. No new touch down is needed for the door to open.
    engine().touchMove(kSwipeFrom + engine::Vec2{0, 10});
    engine().touchMove(kSwipeTo);
    EXPECT_EQ(screen->state.doorState, DoorState::Open);
}

// Checks the end state of each part together, so that a later part which resets an earlier one is
// noticed.
TEST_F(TentTest, AWholePlayFromTheTapOnTheTentToTheBagInside) {
    playToTheDoor();
    swipeDoor();
    engine().drag(kBagGrip, kBagDrop);
    engine().advance(1.5);
    EXPECT_EQ(screen->state.clothOpened, ClothState::Opened);
    EXPECT_EQ(states(screen->state.leftPoleState), (States<PoleState>{kIn, kIn, kIn, kIn}));
    EXPECT_EQ(states(screen->state.rightPoleState), (States<PoleState>{kIn, kIn, kIn, kIn}));
    EXPECT_EQ(states(screen->state.pegState), (States<PegState>{kAll, kAll, kAll, kAll}));
    // Each peg takes three steps, so the fourth is taken at 10 and struck at 11: 3 * 3 + 2.
    EXPECT_EQ(screen->state.hammerStep, 11);
    EXPECT_EQ(screen->state.finaleReady, FinaleState::Ready);
    EXPECT_EQ(screen->state.doorState, DoorState::Open);
    EXPECT_EQ(screen->state.bagState, BagState::Placed);
    EXPECT_TRUE(shows(screen->tentSteps[4]));
    expectAt(coinpanel_tentmakingview->nextButton, coin_panal::shiftedRight(coin_panal_layout::kNextAt));
}

}  // namespace
}  // namespace tent_testing
