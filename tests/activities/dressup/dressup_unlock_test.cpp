// What dress-up adds to the video locks every locked activity shares
// (tests/kit/video_locks_suite_test.cpp): the sounds of a locked tap per
// category, the scene under the popup, the button tags, and the reward
// freeing the category touched last.
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "app/globals.h"
#include "bridge/reward_callbacks.h"
#include "bridge/vantix_reward_listener.h"
#include "engine/scene/director.h"
#include "engine/storage/user_default.h"
#include "tests/activities/dressup/dressup_fixture.h"

namespace dressup_testing {
namespace {

// An empty list of sounds means that the tap must be silent, not that the sound goes unchecked.
struct LockedTapCase {
    int category;
    std::vector<std::string> sounds;
};

class DressupLockedTap : public DressupUnlock, public ::testing::WithParamInterface<LockedTapCase> {};

// Taps a locked item and checks both sides: the popup opens, while the worn picture, the selected
// item and the busy state stay as they were.
TEST_P(DressupLockedTap, ALockedItemOpensThePopupAndPutsNothingOn) {
    const auto& [c, sounds] = GetParam();
    openWithIconsIn();
    // Copied before the tap, since the sprite itself would report a new file name if the item were
    // put on.
    const std::string before = screen->wornItems[c]->getFileName();
    tapLockedItem(c);
    EXPECT_EQ(takeEffects(), sounds);
    // The category is recorded even though nothing goes on; this is what decides later which
    // category a reward frees.
    EXPECT_EQ(screen->state.currentCategory, c);
    EXPECT_TRUE(popupClosed());  // it waits 0.2 s, then grows for 0.3 s
    waitForPopup();
    EXPECT_TRUE(popupOpen());
    EXPECT_EQ(screen->state.itemBusy, ItemState::Free);
    EXPECT_EQ(screen->state.selectedItem[c], 1);
    EXPECT_EQ(screen->wornItems[c]->getFileName(), before);
    // takeEffects empties the list when it is read, so this covers only what played after the tap:
    // the popup grows without a sound.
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
    // With no popup open this tap would select hat 2, so selectedItem staying at 1 shows that the
    // touch was held back.
    engine().tap({925, 445});  // free item 2, under the backdrop
    engine().tap(iconPlace(kBag));
    EXPECT_TRUE(takeEffects().empty());
    EXPECT_EQ(screen->state.selectedItem[kHat], 1);
    EXPECT_EQ(screen->state.panelState[kBag], Wardrobe::Closed);
}

TEST_F(DressupUnlock, ThePopupButtonsRecordTheirTags) {
    openWithIconsIn();
    tapLockedItem(kShoes);
    waitForPopup();
    engine().tap(kClose);
    EXPECT_EQ(screen->state.popupButtonTag, 2);
    // Lets the closing run out before the same locked item is tapped again; the shoes wardrobe is
    // still open, so its third slot is in place.
    engine().advance(1.1);
    engine().tap(thirdSlot(kShoes));
    waitForPopup();
    engine().tap(kWatch);
    EXPECT_EQ(screen->state.popupButtonTag, 1);
}

// The host reports the reward from a thread of its own.
void earnRewardOnHostThread() {
    std::thread host([] { Java_com_sdk_vantix_VantixRewardedAdmob_VantixOnUserEarnedReward(nullptr, nullptr); });
    // Joining makes sure the host's call has returned before the test goes on. The unlock itself
    // is still waiting then, so callers must run a frame before they look at keys or badges.
    host.join();
}

int savedKey(int category) {
    // The default of 0 makes a missing key look the same as a locked one.
    return engine::UserDefault::instance().getIntegerForKey("dressup_key_" + std::to_string(category), 0);
}

TEST_F(DressupUnlock, AFreedItemGoesOnAtOnce) {
    openWithIconsIn();
    tapLockedItem(kBag);
    waitForPopup();
    engine().tap(kWatch);
    earnRewardOnHostThread();
    engine().frames(1);
    // Gives the popup time to shrink away; until then it would take the tap meant for the bag.
    engine().advance(0.25);
    takeEffects();
    engine().tap(thirdSlot(kBag));
    EXPECT_EQ(screen->state.selectedItem[kBag], 3);
    // GoingOn shows that the item was accepted and is on its way, where a locked tap would have
    // left the state Free.
    EXPECT_EQ(screen->state.itemBusy, ItemState::GoingOn);
}

TEST_F(DressupUnlock, TheRewardFreesTheCategoryTouchedLast) {
    openWithIconsIn();
    tapLockedItem(kBag);
    waitForPopup();
    engine().tap(kWatch);
    engine().advance(0.3);
    openCategory(kHat);
    // Moves the current category from bag to hat between the watch press and the reward. Opening
    // the popup for a bag does not pin the reward to bags.
    engine().tap({925, 445});  // free hat 2
    earnRewardOnHostThread();
    engine().frames(1);
    EXPECT_EQ(savedKey(kHat), 1);
    EXPECT_EQ(savedKey(kBag), 0);
    EXPECT_FALSE(screen->locks.badge(kHat, 7)->isVisible());
    EXPECT_TRUE(screen->locks.badge(kBag, 7)->isVisible());
}

TEST_F(DressupUnlock, TheClosedPopupTakesNoTapAtTheScreenCentre) {
    openWithIconsIn();
    // This is the middle of the 1024 by 768 screen. A popup at scale zero must not catch touches
    // there.
    engine().tap({512, 384});
    EXPECT_TRUE(takeEffects().empty());
    EXPECT_EQ(screen->state.popupButtonTag, 0);
    EXPECT_EQ(screen->girlShadow->getNumberOfRunningActions(), 0u);
}

TEST_F(DressupTest, TheBackKeyOpensTheExitPopupOverThePausedGame) {
    openWithIconsIn();
    engine().pressKey();
    EXPECT_EQ(takeEffects(), std::vector<std::string>{"button_tap_new.mp3"});
    EXPECT_TRUE(engine::Director::instance().isPaused());
    const engine::Node* popup =
        engine().find([](const engine::Node& n) { return n.className() == "Exit_PopUp_Ad_View"; }, screen);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getLocalZOrder(), 100);
}

TEST_F(DressupTest, TheBackKeyDoesNothingWhileAnExitPopupIsOpen) {
    openWithIconsIn();
    // Stands in for an exit popup that is already open, by setting the global flag without
    // building the popup.
    open_check = 1;
    engine().pressKey();
    EXPECT_TRUE(takeEffects().empty());
    EXPECT_FALSE(engine::Director::instance().isPaused());
}

}  // namespace
}  // namespace dressup_testing
