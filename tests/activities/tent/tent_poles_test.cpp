// The eight poles: taking, dragging, letting go early, the push in with its
// path, ridge bar, z-orders and sounds, what the fourth of each side starts,
// and the pole hints.
#include <gtest/gtest.h>

#include "app/globals.h"
#include "engine/widgets/particle_system.h"
#include "tests/activities/tent/tent_fixture.h"

namespace tent_testing {
namespace {

class TentPoles : public TentTest {
protected:
    void SetUp() override {
        TentTest::SetUp();
        openTent();
        unfold();
        takeEffects();
    }
    engine::Sprite* pole(Side side, int n) {
        return (side == Side::Left ? screen->leftRow : screen->rightRow).poles[n];
    }
    // Puts the finger down on the pole wherever it is (arriving poles overshoot their home).
    void touchPole(Side side, int n) { engine().touchDown(pole(side, n)->getPosition()); }
};

TEST_F(TentPoles, APoleLetGoBeforeItsTipMeetsTheTargetGoesHomeAndCanBeTakenAgain) {
    engine().touchDown(kPoleGrip);
    EXPECT_EQ(screen->state.leftPoleState[1], PoleState::Held);
    EXPECT_EQ(pole(Side::Left, 1)->getLocalZOrder(), 10);
    engine().touchMove({250, 300});
    expectAt(pole(Side::Left, 1), {250, 300});
    expectAt(screen->leftRow.tips[1], {330, 375});
    engine().advance(0.2);
    EXPECT_FLOAT_EQ(pole(Side::Left, 1)->getRotation(), -135);
    engine().touchUp({250, 300});
    EXPECT_EQ(screen->state.leftPoleState[1], PoleState::AtHome);
    EXPECT_TRUE(screen->leftRow.hint->isVisible());
    EXPECT_EQ(pole(Side::Left, 1)->getLocalZOrder(), 0);
    EXPECT_EQ(takeEffects(), (std::vector<std::string>{"appClicked2.mp3", "throw.mp3"}));
    engine().advance(0.7);
    expectAt(pole(Side::Left, 1), kPoleHome);
    EXPECT_FLOAT_EQ(pole(Side::Left, 1)->getRotation(), 0);

    engine().drag(kPoleGrip, kLeftPush);
    EXPECT_EQ(screen->state.leftPoleState[1], PoleState::PushedIn);
    EXPECT_FALSE(screen->leftRow.hint->isVisible());  // taking it hid the hint again
}

TEST_F(TentPoles, OnlyTheArrivedPoleCanBeTaken) {
    engine().touchDown(kPoleGrip);
    EXPECT_EQ(states(screen->state.leftPoleState), (States<PoleState>{PoleState::Held, kHome, kHome, kHome}));
    EXPECT_EQ(states(screen->state.rightPoleState), (States<PoleState>(4, kHome)));
    engine().touchMove(kLeftPush);
    engine().touchUp(kLeftPush);
    engine().advance(0.5);
    takeEffects();
    engine().touchDown(kPoleGrip);  // pole 2 sets off only 3 s after the push in
    engine().touchUp(kPoleGrip);
    EXPECT_EQ(states(screen->state.leftPoleState), (States<PoleState>{kIn, kHome, kHome, kHome}));
    EXPECT_TRUE(takeEffects().empty());
    engine().advance(3.6);
    engine().touchDown(kPoleGrip);
    EXPECT_EQ(states(screen->state.leftPoleState), (States<PoleState>{kIn, PoleState::Held, kHome, kHome}));
}

TEST_F(TentPoles, APushInRunsThePathGrowsTheRidgeBarAndPlaysTheClothSoundTwice) {
    pushIn(Side::Left, 1);
    pushIn(Side::Left, 2);
    takeTimedEffects();
    const double pushed = pushNow(Side::Left);
    engine::Sprite* third = pole(Side::Left, 3);
    EXPECT_EQ(screen->state.leftPoleState[3], PoleState::PushedIn);
    EXPECT_EQ(third->getLocalZOrder(), 0);
    EXPECT_EQ(screen->raisedCloth->getLocalZOrder(), kRaisedClothPushedZ);
    EXPECT_EQ(screen->leftRow.ridgeBar->getLocalZOrder(), kLeftRidgeLeftPushedZ);
    EXPECT_TRUE(screen->raisedCloth->isVisible());
    expectAt(screen->leftRow.tips[3], kOffScreen);
    engine().advance(1.95);
    EXPECT_FLOAT_EQ(screen->leftRow.ridgeBar->getScaleY(),
                    0.5f);  // grown by pole 2, not yet by pole 3
    engine().advance(1.1);
    EXPECT_FLOAT_EQ(screen->leftRow.ridgeBar->getScaleY(), 0.75f);
    expectAt(third, {520.0f, 281.2f});
    EXPECT_FALSE(third->isVisible());
    engine().advance(1);
    expectAt(pole(Side::Left, 4), kPoleHome);  // sent 3 s after the push in, in 1 s
    const auto cloth = timesOf(takeTimedEffects(), "cloth.mp3", pushed);
    ASSERT_EQ(cloth.size(), 2u);
    EXPECT_NEAR(cloth[0], 1.1, 0.03);
    EXPECT_NEAR(cloth[1], 2.4, 0.03);
}

TEST_F(TentPoles, TheFourthLeftPoleBringsTheCornerBarsTheRightHintAndRightPoleOne) {
    for (int n = 1; n <= 3; ++n) pushIn(Side::Left, n);
    takeTimedEffects();
    const double pushed = pushNow(Side::Left);
    EXPECT_FALSE(screen->leftRow.hint->isVisible());
    engine().advance(3.05);
    EXPECT_TRUE(screen->cornerBars[1]->isVisible());
    EXPECT_TRUE(screen->cornerBars[2]->isVisible());
    EXPECT_FALSE(screen->cornerBars[3]->isVisible());
    EXPECT_FLOAT_EQ(screen->leftRow.ridgeBar->getScaleY(), 1);
    EXPECT_FALSE(screen->rightRow.hint->isVisible());
    engine().advance(2.05);
    EXPECT_TRUE(screen->rightRow.hint->isVisible());
    expectAt(pole(Side::Right, 1), kPoleHome);
    const auto welldone = timesOf(takeTimedEffects(), "well_done_02.mp3", pushed);
    ASSERT_EQ(welldone.size(), 1u);
    EXPECT_NEAR(welldone[0], 3, 0.03);
    // The left hint stays hidden for good.
    engine().advance(6);
    EXPECT_FALSE(screen->leftRow.hint->isVisible());
}

TEST_F(TentPoles, ARightPoleIsHeldAboveTheClothAndTheFourthBringsThePegs) {
    for (int n = 1; n <= 4; ++n) pushIn(Side::Left, n);
    engine().touchDown(kPoleGrip);
    EXPECT_EQ(pole(Side::Right, 1)->getLocalZOrder(), 25);
    engine().touchMove({600, 300});
    expectAt(screen->rightRow.tips[1], {525, 375});
    engine().touchUp({600, 300});
    EXPECT_EQ(pole(Side::Right, 1)->getLocalZOrder(), 25);
    engine().advance(0.7);
    for (int n = 1; n <= 3; ++n) pushIn(Side::Right, n);
    takeTimedEffects();
    engine().touchDown(kPoleGrip);
    EXPECT_EQ(screen->rightRow.ridgeBar->getLocalZOrder(), kRightRidgeZ);
    EXPECT_EQ(screen->raisedCloth->getLocalZOrder(), 0);
    const double pushed = engine().time();
    engine().touchMove(kRightPush);
    engine().touchUp(kRightPush);
    for (const engine::Node* flat : Nodes{pole(Side::Right, 4), screen->cloth, screen->raisedCloth,
                                          screen->leftRow.ridgeBar, screen->rightRow.ridgeBar}) {
        EXPECT_EQ(flat->getLocalZOrder(), 0);
    }
    engine().advance(3.05);
    EXPECT_TRUE(screen->cornerBars[3]->isVisible());
    EXPECT_TRUE(screen->cornerBars[4]->isVisible());
    EXPECT_TRUE(screen->polesDoneBurst->isVisible());
    expectAt(screen->polesDoneBurst, kPolesDoneTo);
    EXPECT_FLOAT_EQ(screen->rightRow.ridgeBar->getScaleY(), 1);
    engine().advance(2.3);
    EXPECT_FALSE(screen->polesDoneBurst->isVisible());
    for (int n = 1; n <= kPegCount; ++n) expectAt(screen->pegs[n], kPegs[n].home);
    const auto effects = takeTimedEffects();
    ASSERT_EQ(timesOf(effects, "success.mp3", pushed).size(), 1u);
    EXPECT_NEAR(timesOf(effects, "success.mp3", pushed)[0], 3, 0.03);
    ASSERT_EQ(timesOf(effects, "amazing_02.mp3", pushed).size(), 1u);
    EXPECT_NEAR(timesOf(effects, "amazing_02.mp3", pushed)[0], 3.5, 0.03);
}

// The hint that comes back 4 s after a push in is called off when the next
// pole is taken first, and after the eighth pole no pole hint shows again.
TEST_F(TentPoles, APoleHintNeverShowsOverAHeldPoleNorAfterTheEighthPole) {
    for (const Side side : {Side::Left, Side::Right}) {
        for (int n = 1; n <= kPoleCount; ++n) {
            engine::Sprite* hint = (side == Side::Left ? screen->leftRow : screen->rightRow).hint;
            touchPole(side, n);
            ASSERT_EQ((side == Side::Left ? screen->state.leftPoleState : screen->state.rightPoleState)[n],
                      PoleState::Held);
            // Held across the moment a pending hint would have come back.
            for (int f = 0; f < 90; ++f) {
                engine().frames(1);
                ASSERT_FALSE(hint->isVisible());
            }
            engine().touchMove(pushPlace(side));
            engine().touchUp(pushPlace(side));
            // Taken as soon as the next one is in reach: 3.7 s after this push in.
            engine().advance(side == Side::Left && n == kPoleCount ? 4.7 : 3.7);
        }
    }
    for (int f = 0; f < 600; ++f) {
        engine().frames(1);
        ASSERT_FALSE(screen->leftRow.hint->isVisible());
        ASSERT_FALSE(screen->rightRow.hint->isVisible());
    }
}

// An arriving pole taken on its way stops there and follows the finger.
TEST_F(TentPoles, APoleTakenWhileItSlidesStaysUnderTheFinger) {
    engine().drag(kPoleGrip, kLeftPush);
    engine().advance(3.3);
    touchPole(Side::Left, 2);
    ASSERT_EQ(screen->state.leftPoleState[2], PoleState::Held);
    engine().touchMove({300, 420});
    engine().advance(0.5);
    expectAt(pole(Side::Left, 2), {300, 420});
}

}  // namespace
}  // namespace tent_testing
