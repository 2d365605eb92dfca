// Locked items and the unlock popup.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/globals.h"
#include "bridge/vantix_reward_listener.h"
#include "engine/scene/director.h"
#include "tests/activities/dressup/dressup_fixture.h"

namespace dressup_testing {
namespace {

struct LockedTapCase {
    int category;
    std::vector<std::string> sounds;
};

class DressupLockedTap : public DressupUnlock,
                         public ::testing::WithParamInterface<LockedTapCase> {};

TEST_P(DressupLockedTap, ALockedItemOpensThePopupAndPutsNothingOn) {
    const auto& [c, sounds] = GetParam();
    openWithIconsIn();
    const std::string before = screen->wornItems[c]->getFileName();
    tapLockedItem(c);
    EXPECT_EQ(takeEffects(), sounds);
    EXPECT_EQ(screen->currentCategory, c);
    EXPECT_TRUE(popupClosed());  // it waits 0.2 s, then grows for 0.3 s
    waitForPopup();
    EXPECT_TRUE(popupOpen());
    EXPECT_EQ(screen->itemBusy, 0);
    EXPECT_EQ(screen->selectedItem[c], 1);
    EXPECT_EQ(screen->wornItems[c]->getFileName(), before);
    EXPECT_TRUE(takeEffects().empty());
}

INSTANTIATE_TEST_SUITE_P(Categories, DressupLockedTap,
                         ::testing::Values(LockedTapCase{kGoggles, {}},  // goggles stay silent
                                           LockedTapCase{kHat, {"general_click.mp3"}},
                                           LockedTapCase{kCloth, {"general_click.mp3"}},
                                           LockedTapCase{kBag, {"general_click.mp3"}},
                                           LockedTapCase{kShoes, {"general_click.mp3"}}));

TEST_F(DressupUnlock, TheOpenPopupKeepsTouchesFromTheScene) {
    openWithIconsIn();
    tapLockedItem(kHat);
    waitForPopup();
    takeEffects();
    engine().tap({925, 445});  // free item 2, under the backdrop
    engine().tap(iconPlace(kBag));
    EXPECT_TRUE(takeEffects().empty());
    EXPECT_EQ(screen->selectedItem[kHat], 1);
    EXPECT_EQ(screen->panelState[kBag], 1);
}

TEST_F(DressupUnlock, CloseShutsThePopupAndLeavesTheCategoryLocked) {
    openWithIconsIn();
    tapLockedItem(kShoes);
    waitForPopup();
    takeEffects();
    takeHostCalls();
    engine().tap(kClose);
    EXPECT_EQ(takeEffects(), std::vector<std::string>{"button_tap_new.mp3"});
    EXPECT_EQ(screen->popupButtonTag, 2);
    engine().advance(0.25);
    EXPECT_TRUE(popupClosed());
    EXPECT_FALSE(screen->locks.popup().layer->isVisible());
    EXPECT_TRUE(screen->locks.badge(kShoes, 3)->isVisible());
    EXPECT_EQ(vantixRewardListener, nullptr);
    EXPECT_TRUE(takeHostCalls().empty());
}

TEST_F(DressupUnlock, WatchRegistersForTheRewardAndAsksForTheVideo) {
    openWithIconsIn();
    tapLockedItem(kBag);
    waitForPopup();
    takeEffects();
    takeHostCalls();
    engine().tap(kWatch);
    EXPECT_EQ(takeEffects(), std::vector<std::string>{"button_tap_new.mp3"});
    EXPECT_EQ(takeHostCalls(), std::vector<std::string>{"RewardVideoAD"});
    EXPECT_EQ(vantixRewardListener, static_cast<VantixRewardListener*>(screen));
    EXPECT_EQ(screen->popupButtonTag, 1);
    engine().advance(0.25);
    EXPECT_TRUE(popupClosed());
}

TEST_F(DressupUnlock, APopupPressWithinOneSecondOfTheLastIsIgnored) {
    openWithIconsIn();
    tapLockedItem(kHat);
    waitForPopup();
    engine().tap(kWatch);
    engine().advance(0.05);
    engine().tap(thirdSlot(kHat));  // beside the shrinking backdrop: the popup comes back
    waitForPopup();
    ASSERT_TRUE(popupOpen());
    takeEffects();
    engine().tap(kWatch);  // 0.7 s after the first press
    EXPECT_TRUE(takeEffects().empty());
    EXPECT_EQ(host().callCount("RewardVideoAD"), 1);
    engine().advance(0.1);
    EXPECT_TRUE(popupOpen());
    engine().advance(0.3);
    engine().tap(kWatch);
    EXPECT_EQ(host().callCount("RewardVideoAD"), 2);
}

TEST_F(DressupUnlock, TheClosedPopupTakesNoTapAtTheScreenCentre) {
    openWithIconsIn();
    engine().tap({512, 384});
    EXPECT_TRUE(takeEffects().empty());
    EXPECT_EQ(screen->popupButtonTag, 0);
    EXPECT_EQ(screen->girlShadow->getNumberOfRunningActions(), 0u);
}

// Under the paused game the unlock popup could not shrink away, and its
// backdrop would keep every touch from the exit popup's buttons.
TEST_F(DressupUnlock, TheBackKeyPutsAnOpenUnlockPopupAwayForTheExitPopup) {
    openWithIconsIn();
    tapLockedItem(kHat);
    waitForPopup();
    engine().pressKey();
    EXPECT_TRUE(popupClosed());
    EXPECT_FALSE(screen->locks.popup().layer->isVisible());
    EXPECT_EQ(open_check, 1);
    engine().tap({600.59f, 238});  // the exit popup's no button
    EXPECT_EQ(open_check, 0);
    EXPECT_FALSE(engine::Director::instance().isPaused());
    takeEffects();
    engine().tap(thirdSlot(kHat));
    waitForPopup();
    EXPECT_TRUE(popupOpen());
}

TEST_F(DressupTest, TheBackKeyOpensTheExitPopupOverThePausedGame) {
    openWithIconsIn();
    engine().pressKey();
    EXPECT_EQ(takeEffects(), std::vector<std::string>{"button_tap_new.mp3"});
    EXPECT_TRUE(engine::Director::instance().isPaused());
    const engine::Node* popup = engine().find(
        [](const engine::Node& n) { return n.className() == "Exit_PopUp_Ad_View"; }, screen);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getLocalZOrder(), 100);
}

TEST_F(DressupTest, TheBackKeyDoesNothingWhileAnExitPopupIsOpen) {
    openWithIconsIn();
    open_check = 1;
    engine().pressKey();
    EXPECT_TRUE(takeEffects().empty());
    EXPECT_FALSE(engine::Director::instance().isPaused());
}

}  // namespace
}  // namespace dressup_testing
