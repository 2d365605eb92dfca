// The hint hand: one hint per step, none for a tool already in hand.
#include <gtest/gtest.h>

#include "tests/activities/sandcastle/sandcastle_fixture.h"

namespace sandcastle_testing {
namespace {

class SandCastleHints : public SandCastleTest {
protected:
    bool handHinting() const {
        return screen->hintHand->isVisible() && screen->hintHand->getNumberOfRunningActions() > 0;
    }
    bool handAtRest() const {
        return !screen->hintHand->isVisible() && screen->hintHand->getNumberOfRunningActions() == 0;
    }
};

TEST_F(SandCastleHints, ThePlanksHintPulsesByThePile) {
    openCastle();
    engine().advance(3.35);
    EXPECT_TRUE(handHinting());
    expectAt(screen->hintHand, kHandStart);
    engine().advance(0.5);
    EXPECT_NEAR(screen->hintHand->getScaleX(), 1.1f, 0.02f);
}

TEST_F(SandCastleHints, TheHammerHintComesTwoSecondsAfterTheFrameAndGoesWithTheHammer) {
    buildToFrame();
    expectAt(screen->hintHand, kHandAway);
    engine().advance(1.45);
    EXPECT_TRUE(handHinting());
    engine().advance(1.0);  // on its way from the hammer to the first marks
    EXPECT_LT(screen->hintHand->getPositionX(), 810);
    EXPECT_GT(screen->hintHand->getPositionX(), 218);
    engine().tap(kHammerOffered);
    EXPECT_TRUE(handAtRest());
}

TEST_F(SandCastleHints, AHammerTakenBeforeItsHintKeepsTheHandAway) {
    buildToFrame();
    engine().advance(1.0);  // the hammer has arrived; the hint is due at 2 s
    engine().tap(kHammerOffered);
    engine().advance(3);
    EXPECT_TRUE(handAtRest());
}

TEST_F(SandCastleHints, TheShovelHintIsTurnedAndNotShownOnceTheShovelIsTaken) {
    buildToNailed();
    engine().advance(3);
    EXPECT_TRUE(handHinting());
    EXPECT_EQ(screen->hintHand->getRotation(), 90);
    engine().tap(kShovelOffered);
    EXPECT_TRUE(handAtRest());
}

TEST_F(SandCastleHints, ATrayTakenBeforeItsHintKeepsTheHandAway) {
    buildToSand();
    engine().advance(2.6);
    engine().tap(kTrayOffered);  // the hint is due at 3 s
    engine().advance(1);
    EXPECT_TRUE(handAtRest());
    EXPECT_EQ(screen->state.trayState, View::TrayState::Following);
}

TEST_F(SandCastleHints, TheTrayHintShowsWhenTheTrayWaits) {
    buildToNailed();
    engine().advance(3);  // the shovel's hint has come
    shovelSand();
    engine().advance(2.9);
    EXPECT_TRUE(handAtRest());
    engine().advance(0.15);
    EXPECT_TRUE(handHinting());
    EXPECT_NEAR(screen->hintHand->getPositionX(), 412, 25);
    EXPECT_EQ(screen->hintHand->getRotation(), 90);  // the shovel's turn stays
}

}  // namespace
}  // namespace sandcastle_testing
