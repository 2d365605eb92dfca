// The rewarded video that frees a category: the host reports from a thread
// of its own, the unlock happens on the main thread, and a screen that is
// gone hears nothing.
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "bridge/reward_callbacks.h"
#include "bridge/vantix_reward_listener.h"
#include "engine/scene/director.h"
#include "engine/storage/user_default.h"
#include "tests/activities/dressup/dressup_fixture.h"

namespace dressup_testing {
namespace {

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
    EXPECT_TRUE(screen->locks.badge(kBag, 3)->isVisible());
    engine().frames(1);

    EXPECT_EQ(savedKey(kBag), 1);
    ASSERT_EQ(writers.size(), 1u);
    EXPECT_EQ(writers[0], mainThread);
    for (int i = kFirstItem; i <= kLastItem; ++i)
        EXPECT_FALSE(screen->locks.badge(kBag, i)->isVisible());
    EXPECT_TRUE(screen->locks.badge(kHat, 3)->isVisible());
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
        EXPECT_FALSE(screen->locks.badge(kGoggles, i)->isVisible());
    EXPECT_TRUE(screen->locks.badge(kCloth, 3)->isVisible());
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
    EXPECT_FALSE(screen->locks.badge(kHat, 7)->isVisible());
    EXPECT_TRUE(screen->locks.badge(kBag, 7)->isVisible());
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
        EXPECT_TRUE(fresh->locks.badge(kCloth, 3)->isVisible());
    }
}

INSTANTIATE_TEST_SUITE_P(Ways, DressupRewardAfterLeaving,
                         ::testing::Values(Leave::ToAnotherActivity,
                                           Leave::ToAScreenThatKeepsTheListener));

}  // namespace
}  // namespace dressup_testing
