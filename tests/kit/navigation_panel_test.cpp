/*
 * Taps the buttons of the panel that activities carry and checks where each one leads: next to the
 * loader, level to the exit popup, play to the level picker. A test opens an activity by number,
 * taps, lets time pass and reads the scene stack. Which_View_Redirect, open_check and the panel
 * pointers are globals, so a test that depends on one of the first two sets it beforehand.
 */
#include "kit/coin_panal.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "activities/placeholder/placeholder_activity.h"
#include "app/globals.h"
#include "engine/scene/scene.h"
#include "engine/scene/sprite.h"
#include "kit/coin_panal_layout.h"
#include "tests/support/screens_fixture.h"

namespace {

using Strings = std::vector<std::string>;
using Op = engine::Director::SceneOp;

// The tap points come from the panel's own layout, so the taps follow a button that is moved
// there.
constexpr engine::Vec2 kLevel = coin_panal_layout::kLevelAt;
constexpr engine::Vec2 kPlay = coin_panal_layout::kPlayAt;
constexpr engine::Vec2 kNext = coin_panal_layout::kNextAt;

using testing_support::TouchCountingActivity;

class NavigationPanelTest : public testing_support::ScreensTest {};

TEST_F(NavigationPanelTest, NextInTheLastActivityWrapsToTheFirstThroughTheLoader) {
    Which_View_Redirect = 7;
    openPlaceholder(7);
    // The loader replaces the activity's scene, yet the button's opacity is read afterwards; this
    // reference keeps the button alive until then.
    const engine::RefPtr<engine::Sprite> next = coinpanel_dressup->nextButton;  // outlives its panel
    engine().tap(kNext);
    ASSERT_TRUE(runUntil([&] { return runningClass() == "Loading_Screen"; }, 2));
    EXPECT_NEAR(engine().time(), 1.25, 0.1);  // the squash plays first
    EXPECT_EQ(Which_View_Redirect, 1);
    EXPECT_EQ(next->getOpacity(), 254);
    ASSERT_TRUE(runUntil([&] { return runningClass() == "Connectdotsview"; }, 10));
    // A single entry shows that the loader and the activity each replaced the scene before them
    // and were not pushed on top.
    EXPECT_EQ(stack(), Strings{"Connectdotsview"});
}

TEST_F(NavigationPanelTest, TwoNextTapsWithinTwoSecondsOpenOneLoader) {
    Which_View_Redirect = 2;
    openPlaceholder(2);
    coinpanel_swimingpool->Enter_Next_Btn();
    engine().tap(kNext);
    engine().advance(0.5);
    // This tap comes half a second after the first. Had it counted too, the number below would
    // have gone on from 3 to 4.
    engine().tap(kNext);
    engine().advance(2);
    EXPECT_EQ(openings("Loading_Screen"), 1);
    EXPECT_EQ(Which_View_Redirect, 3);
}

TEST_F(NavigationPanelTest, LevelPushesTheExitPopupOnlyWhileNoneIsOpen) {
    openPlaceholder(5);
    // Stands in for an open popup: the same tap that does nothing now pushes the popup once the
    // flag is back to 0.
    open_check = 1;
    engine().tap(kLevel);
    engine().advance(1);
    EXPECT_EQ(stack(), Strings{"PlaceholderActivity"});

    open_check = 0;
    engine().tap(kLevel);
    engine().advance(1);
    EXPECT_EQ(stack(), (Strings{"PlaceholderActivity", "Exit_PopUp_Ad_View"}));
    EXPECT_EQ(open_check, 1);
}

TEST_F(NavigationPanelTest, PlayPushesTheLevelPicker) {
    openPlaceholder(6);
    // Empties the list of sounds played while opening, so that the button's own sound is the one
    // left to compare.
    takeEffects();
    engine().tap(kPlay);
    engine().advance(1);
    EXPECT_EQ(stack(), (Strings{"PlaceholderActivity", "PlayArea_NewScreen"}));
    EXPECT_EQ(takeEffects(), Strings{"button_press.mp3"});
}

TEST_F(NavigationPanelTest, ThePanelsTouchesAlsoReachTheActivity) {
    auto* activity = openTouchCounting(4);
    engine().tap(kPlay);
    EXPECT_EQ(activity->touches, 1);
    engine().advance(1);
    EXPECT_EQ(stack().back(), "PlayArea_NewScreen");
}

TEST_F(NavigationPanelTest, TheNextButtonIsParkedOutOfReachUntilBroughtIn) {
    openPlaceholder(5);
    // Placeholders bring it in at set-up; park it again as a finishing activity would have it.
    coinpanel_sandCastleview->nextButton->setPosition(coin_panal_layout::kNextWaitingAt +
                                                      engine::Vec2{0, coin_panal_layout::kNextWaitingRaise});
    engine().tap(kNext);
    engine().advance(2);
    EXPECT_EQ(openings("Loading_Screen"), 0);
    coinpanel_sandCastleview->Enter_Next_Btn();
    // No time passes between the call and this check, so the button must be in place at once.
    EXPECT_EQ(coinpanel_sandCastleview->nextButton->getPosition(), kNext);
}

}  // namespace
