// Locked items, the unlock popup and the rewarded video that frees a category.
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

constexpr engine::Vec2 kWatch{414, 210};
constexpr engine::Vec2 kClose{660, 560};

// The host reports the reward from a thread of its own.
void earnRewardOnHostThread() {
    std::thread host(
        [] { Java_com_sdk_vantix_VantixRewardedAdmob_VantixOnUserEarnedReward(nullptr, nullptr); });
    host.join();
}

int savedKey(int category) {
    return engine::UserDefault::instance().getIntegerForKey(
        "dressup_key_" + std::to_string(category), 0);
}

class DressupUnlock : public DressupTest {
  protected:
    void SetUp() override {
        DressupTest::SetUp();
        LockManage = true;
    }
    // Opens the category and taps its locked item 3 (slot 3 of the first page).
    void tapLockedItem(int category) {
        openCategory(category);
        takeEffects();
        engine().tap(thirdSlot(category));
    }
    static engine::Vec2 thirdSlot(int category) {
        if (category == kCloth) return point(kClothSlots[3]);
        return {category == kHat ? 925.0f : 928.0f, 355};
    }
    void waitForPopup() { engine().advance(0.55); }
    bool popupOpen() const {
        return screen->unlockPopup->isVisible() && screen->unlockPopup->getScaleX() == 1.0f;
    }
    bool popupClosed() const { return screen->unlockPopup->getScaleX() == 0.0f; }
};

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
    EXPECT_FALSE(screen->unlockPopup->isVisible());
    EXPECT_TRUE(screen->badges[kShoes][3]->isVisible());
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

TEST_F(DressupUnlock, ARewardFromTheHostThreadFreesTheCategoryOnTheMainThread) {
    openWithIconsIn();
    tapLockedItem(kBag);
    waitForPopup();
    engine().tap(kWatch);
    const std::thread::id mainThread = std::this_thread::get_id();
    std::vector<std::thread::id> writers;
    engine::UserDefault::instance().setWriteObserver(
        [&writers](std::string_view, const engine::UserDefault::Value&) {
            writers.push_back(std::this_thread::get_id());
        });

    earnRewardOnHostThread();
    EXPECT_EQ(savedKey(kBag), 0);  // nothing yet: the work waits for the next frame
    EXPECT_TRUE(screen->badges[kBag][3]->isVisible());
    engine().frames(1);

    EXPECT_EQ(savedKey(kBag), 1);
    ASSERT_EQ(writers.size(), 1u);
    EXPECT_EQ(writers[0], mainThread);
    for (int i = kFirstItem; i <= kLastItem; ++i)
        EXPECT_FALSE(screen->badges[kBag][i]->isVisible());
    EXPECT_TRUE(screen->badges[kHat][3]->isVisible());
    EXPECT_EQ(vantixRewardListener, nullptr);
    engine::UserDefault::instance().setWriteObserver(nullptr);

    // The freed bag goes on at once, once the popup has shrunk away.
    engine().advance(0.25);
    takeEffects();
    engine().tap(thirdSlot(kBag));
    EXPECT_EQ(screen->selectedItem[kBag], 3);
    EXPECT_EQ(screen->itemBusy, 1);
}

TEST_F(DressupUnlock, TheUnlockHoldsAfterARelaunch) {
    openWithIconsIn();
    tapLockedItem(kGoggles);
    waitForPopup();
    engine().tap(kWatch);
    earnRewardOnHostThread();
    engine().frames(1);
    ASSERT_EQ(savedKey(kGoggles), 1);

    reopenStore();
    engine::Scene* relaunched = Dressup::createScene();
    engine::Director::instance().replaceScene(relaunched);
    engine().frames(1);
    screen = screenOf<Dressup>(relaunched);
    ASSERT_NE(screen, nullptr);
    for (int i = kFirstItem; i <= kLastItem; ++i)
        EXPECT_FALSE(screen->badges[kGoggles][i]->isVisible());
    EXPECT_TRUE(screen->badges[kCloth][3]->isVisible());
}

TEST_F(DressupUnlock, TheRewardFreesTheCategoryTouchedLast) {
    openWithIconsIn();
    tapLockedItem(kBag);
    waitForPopup();
    engine().tap(kWatch);
    engine().advance(0.3);
    openCategory(kHat);
    engine().tap({925, 445});  // free hat 2
    earnRewardOnHostThread();
    engine().frames(1);
    EXPECT_EQ(savedKey(kHat), 1);
    EXPECT_EQ(savedKey(kBag), 0);
    EXPECT_FALSE(screen->badges[kHat][7]->isVisible());
    EXPECT_TRUE(screen->badges[kBag][7]->isVisible());
}

// The scene is left after the watch press and before the reward.
enum class Leave { ToAnotherActivity, ToAScreenThatKeepsTheListener };

class DressupRewardAfterLeaving : public DressupUnlock,
                                  public ::testing::WithParamInterface<Leave> {};

TEST_P(DressupRewardAfterLeaving, UnlocksNothing) {
    openWithIconsIn();
    tapLockedItem(kCloth);
    waitForPopup();
    engine().tap(kWatch);
    ASSERT_EQ(vantixRewardListener, static_cast<VantixRewardListener*>(screen));

    // A new activity clears the listener in its set-up; a bare scene does not,
    // and the old screen unregisters itself as it goes.
    engine::Scene* next =
        GetParam() == Leave::ToAnotherActivity ? Dressup::createScene() : engine::Scene::create();
    engine::Director::instance().replaceScene(next);
    engine().frames(1);
    screen = nullptr;
    EXPECT_EQ(vantixRewardListener, nullptr);

    earnRewardOnHostThread();
    engine().frames(1);
    for (int c = kFirstCategory; c <= kLastCategory; ++c) EXPECT_EQ(savedKey(c), 0);
    if (auto* fresh = screenOf<Dressup>(engine().runningScene())) {
        EXPECT_TRUE(fresh->badges[kCloth][3]->isVisible());
    }
}

INSTANTIATE_TEST_SUITE_P(Ways, DressupRewardAfterLeaving,
                         ::testing::Values(Leave::ToAnotherActivity,
                                           Leave::ToAScreenThatKeepsTheListener));

// Under the paused game the unlock popup could not shrink away, and its
// backdrop would keep every touch from the exit popup's buttons.
TEST_F(DressupUnlock, TheBackKeyPutsAnOpenUnlockPopupAwayForTheExitPopup) {
    openWithIconsIn();
    tapLockedItem(kHat);
    waitForPopup();
    engine().pressKey();
    EXPECT_TRUE(popupClosed());
    EXPECT_FALSE(screen->unlockPopup->isVisible());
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
