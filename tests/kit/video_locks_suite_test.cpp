// The video locks every activity that has them shares, run once per such
// activity: which items start locked, the unlock popup and its buttons, the
// rewarded video from a host thread, and a reward that comes too late.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <thread>
#include <vector>

#include "activities/card/card_layout.h"
#include "activities/dressup/dressup_layout.h"
#include "app/globals.h"
#include "bridge/reward_callbacks.h"
#include "bridge/vantix_reward_listener.h"
#include "engine/scene/director.h"
#include "engine/scene/draw_order.h"
#include "engine/scene/layer.h"
#include "engine/scene/scene.h"
#include "engine/scene/sprite.h"
#include "engine/storage/user_default.h"
#include "kit/activity_screen.h"
#include "kit/activity_table.h"
#include "kit/video_locks.h"
#include "tests/support/game_fixture.h"

namespace {

using Effects = std::vector<std::string>;

// Where the open popup's buttons are.
constexpr engine::Vec2 kWatch{414, 210};
constexpr engine::Vec2 kClose{660, 560};
constexpr engine::Vec2 kExitPopupNo{600.59f, 238};
constexpr int kLockedItem = 3;

struct LockedActivity {
    const char* name;
    int activity;    // its row in the activity table
    int group;       // a group with locks, by the number its key carries
    int otherGroup;  // another one
    // From the freshly opened activity: shows `group`'s items and returns
    // where item 3 of it can be tapped.
    engine::Vec2 (*showGroup)(testing_support::EngineHarness& engine, int group);
};

engine::Vec2 showCardRow(testing_support::EngineHarness& engine, int category) {
    using namespace card_layout;
    engine.tap(kTableCardAt);
    engine.advance(0.6);
    engine.tap(kClosedCardDropped);
    engine.advance(2.6);
    engine.tap({kIconShownX, kIcons[category].y});
    engine.advance(1.05);
    return kRows[rowOf(category)].slots[kLockedItem];
}

engine::Vec2 showDressupCategory(testing_support::EngineHarness& engine, int category) {
    using namespace dressup;
    engine.advance(2.4);
    engine.tap({kIconX, kLooks[category].iconY});
    engine.advance(1.1);
    if (category == kCloth) return kClothSlots[kLockedItem];
    return {kOpeningRow.x[category], kOpeningRow.y[kLockedItem - 1]};
}

const LockedActivity kLockedActivities[] = {
    {"Card", 3, card_layout::kText, card_layout::kFrame, &showCardRow},
    {"Dressup", 7, dressup::kBag, dressup::kHat, &showDressupCategory},
};

void PrintTo(const LockedActivity& activity, std::ostream* out) { *out << activity.name; }

void hostGrantsTheReward() {
    std::thread host([] { Java_com_sdk_vantix_VantixRewardedAdmob_VantixOnUserEarnedReward(nullptr, nullptr); });
    host.join();
}

class VideoLocksSuite : public testing_support::GameTest, public ::testing::WithParamInterface<LockedActivity> {
protected:
    void SetUp() override {
        GameTest::SetUp();
        LockManage = true;
    }
    const kit::ActivityRow& row() const { return *kit::findActivity(GetParam().activity); }
    kit::ActivityScreen* openActivity() {
        activity = open<kit::ActivityScreen>(row().createScene());
        return activity;
    }
    const kit::VideoLocks& locks() const { return *activity->videoLocks(); }
    int savedKey(int group) const {
        return engine::UserDefault::instance().getIntegerForKey(row().unlockKey(group), 0);
    }
    void saveKey(int group, int value) {
        engine::UserDefault::instance().setIntegerForKey(row().unlockKey(group), value);
    }
    std::vector<int> lockedItems(int group) const {
        std::vector<int> items;
        for (int item = 1; locks().badge(group, item) != nullptr; ++item) {
            if (locks().isLocked(group, item)) items.push_back(item);
        }
        return items;
    }
    // Opens the activity, shows the group and taps its locked item 3.
    void tapLocked() {
        openActivity();
        lockedAt = GetParam().showGroup(engine(), GetParam().group);
        takeEffects();
        takeHostCalls();
        engine().tap(lockedAt);
    }
    void waitForPopup() { engine().advance(0.55); }
    bool popupOpen() const {
        const engine::Layer* popup = locks().popup().layer;
        return popup->isVisible() && popup->getScaleX() == 1.0f;
    }
    bool popupClosed() const {
        const engine::Layer* popup = locks().popup().layer;
        return !popup->isVisible() && popup->getScaleX() == 0.0f;
    }

    kit::ActivityScreen* activity = nullptr;
    engine::Vec2 lockedAt;
};

const std::vector<int> kLockedItemNumbers = {3, 4, 5, 6, 7, 8, 9, 10};

TEST_P(VideoLocksSuite, ItemsThreeToTenStartLockedOnceAVideoIsLoaded) {
    openActivity();
    EXPECT_EQ(lockedItems(GetParam().group), kLockedItemNumbers);
    EXPECT_EQ(lockedItems(GetParam().otherGroup), kLockedItemNumbers);
}

TEST_P(VideoLocksSuite, WithoutALoadedVideoNothingIsLocked) {
    LockManage = false;
    openActivity();
    EXPECT_TRUE(lockedItems(GetParam().group).empty());
    EXPECT_TRUE(lockedItems(GetParam().otherGroup).empty());
}

TEST_P(VideoLocksSuite, ASavedKeyOfOneFreesItsGroupOnALaterVisit) {
    saveKey(GetParam().group, 1);
    saveKey(GetParam().otherGroup, 2);  // only 1 unlocks
    reopenStore();
    openActivity();
    EXPECT_TRUE(lockedItems(GetParam().group).empty());
    EXPECT_EQ(lockedItems(GetParam().otherGroup), kLockedItemNumbers);
}

TEST_P(VideoLocksSuite, ALockedItemOpensThePopupWhoseBackdropTakesTheTouches) {
    tapLocked();
    EXPECT_TRUE(popupClosed());  // it waits 0.2 s, then grows for 0.3 s
    waitForPopup();
    ASSERT_TRUE(popupOpen());
    takeEffects();
    engine().tap(lockedAt);
    EXPECT_TRUE(takeEffects().empty());
    EXPECT_TRUE(popupOpen());
}

TEST_P(VideoLocksSuite, TheOpenPopupDrawsAboveNodesWithAGlobalZ) {
    tapLocked();
    waitForPopup();
    auto* raised = engine::Sprite::create("holiday_level.png");
    raised->setGlobalZOrder(5);
    activity->addChild(raised, 50);
    const auto order = engine::nodesInDrawOrder(engine().runningScene());
    const auto at = [&order](const engine::Node* node) {
        return std::find(order.begin(), order.end(), node) - order.begin();
    };
    EXPECT_LT(at(raised), at(locks().popup().backdrop));
    EXPECT_LT(at(raised), at(locks().popup().watch));
}

TEST_P(VideoLocksSuite, WatchingFreesTheGroupForGoodWithTheRewardFromAHostThread) {
    tapLocked();
    waitForPopup();
    takeEffects();
    engine().tap(kWatch);
    EXPECT_EQ(takeEffects(), Effects{"button_tap_new.mp3"});
    EXPECT_EQ(host().callCount("RewardVideoAD"), 1);
    EXPECT_EQ(vantixRewardListener, dynamic_cast<VantixRewardListener*>(activity));
    engine().advance(0.25);
    EXPECT_TRUE(popupClosed());

    const std::thread::id mainThread = std::this_thread::get_id();
    std::vector<std::thread::id> writers;
    engine::UserDefault::instance().setWriteObserver([&writers](std::string_view, const engine::UserDefault::Value&) {
        writers.push_back(std::this_thread::get_id());
    });
    hostGrantsTheReward();
    EXPECT_EQ(savedKey(GetParam().group), 0);  // the work waits for the main thread
    engine().frames(1);
    engine::UserDefault::instance().setWriteObserver(nullptr);
    EXPECT_EQ(savedKey(GetParam().group), 1);
    ASSERT_EQ(writers.size(), 1u);
    EXPECT_EQ(writers[0], mainThread);
    EXPECT_TRUE(lockedItems(GetParam().group).empty());
    EXPECT_EQ(lockedItems(GetParam().otherGroup), kLockedItemNumbers);
    EXPECT_EQ(vantixRewardListener, nullptr);

    reopenStore();
    EXPECT_EQ(savedKey(GetParam().group), 1);
    openActivity();
    EXPECT_TRUE(lockedItems(GetParam().group).empty());
}

TEST_P(VideoLocksSuite, CloseShutsThePopupAndAsksForNoVideo) {
    tapLocked();
    waitForPopup();
    takeEffects();
    engine().tap(kClose);
    EXPECT_EQ(takeEffects(), Effects{"button_tap_new.mp3"});
    engine().advance(0.25);
    EXPECT_TRUE(popupClosed());
    EXPECT_EQ(host().callCount("RewardVideoAD"), 0);
    EXPECT_EQ(vantixRewardListener, nullptr);
    EXPECT_EQ(lockedItems(GetParam().group), kLockedItemNumbers);
}

TEST_P(VideoLocksSuite, PopupPressesLessThanASecondApartCountOnce) {
    tapLocked();
    waitForPopup();
    engine().tap(kClose);
    engine().advance(0.25);
    engine().tap(lockedAt);  // open it again at once
    waitForPopup();
    ASSERT_TRUE(popupOpen());
    takeEffects();
    engine().tap(kClose);  // still within the second: ignored
    EXPECT_TRUE(takeEffects().empty());
    engine().advance(0.25);
    EXPECT_TRUE(popupOpen());
    engine().tap(kClose);
    EXPECT_EQ(takeEffects(), Effects{"button_tap_new.mp3"});
    engine().advance(0.25);
    EXPECT_TRUE(popupClosed());
}

// Closed, the popup is shrunk to a point at the screen centre; it must not
// take a tap there.
TEST_P(VideoLocksSuite, TheClosedPopupTakesNoTapAtTheScreenCentre) {
    openActivity();
    engine().advance(3);
    takeEffects();
    engine().tap({512, 384});
    const Effects effects = takeEffects();
    EXPECT_EQ(std::count(effects.begin(), effects.end(), "button_tap_new.mp3"), 0);
    EXPECT_TRUE(popupClosed());
}

// Under the paused game the unlock popup could not shrink away, and its
// backdrop would keep every touch from the exit popup's buttons.
TEST_P(VideoLocksSuite, TheBackKeyPutsAnOpenPopupAwayForTheExitPopup) {
    tapLocked();
    waitForPopup();
    ASSERT_TRUE(popupOpen());
    engine().pressKey();
    EXPECT_TRUE(popupClosed());
    EXPECT_EQ(open_check, 1);
    engine().tap(kExitPopupNo);
    EXPECT_EQ(open_check, 0);
    EXPECT_FALSE(engine::Director::instance().isPaused());
    engine().tap(lockedAt);
    waitForPopup();
    EXPECT_TRUE(popupOpen());
}

// The scene is left after the watch press and before the reward: a new
// activity clears the listener in its set-up; a bare scene does not, and the
// old screen unregisters itself as it goes.
enum class Leave { ToTheSameActivity, ToABareScene };

TEST_P(VideoLocksSuite, ARewardAfterLeavingReachesNothing) {
    for (const Leave way : {Leave::ToTheSameActivity, Leave::ToABareScene}) {
        tapLocked();
        waitForPopup();
        engine().tap(kWatch);
        ASSERT_EQ(vantixRewardListener, dynamic_cast<VantixRewardListener*>(activity));
        engine::Scene* next = way == Leave::ToTheSameActivity ? row().createScene() : engine::Scene::create();
        engine::Director::instance().replaceScene(next);
        engine().frames(1);
        activity = nullptr;
        EXPECT_EQ(vantixRewardListener, nullptr);
        hostGrantsTheReward();
        engine().frames(1);
        EXPECT_EQ(savedKey(GetParam().group), 0);
        if ((activity = screenOf<kit::ActivityScreen>(engine().runningScene())) != nullptr) {
            EXPECT_EQ(lockedItems(GetParam().group), kLockedItemNumbers);
        }
    }
}

std::string activityName(const ::testing::TestParamInfo<LockedActivity>& param) { return param.param.name; }

INSTANTIATE_TEST_SUITE_P(EveryActivityWithLocks, VideoLocksSuite, ::testing::ValuesIn(kLockedActivities), activityName);

}  // namespace
