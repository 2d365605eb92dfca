// Video locks: the saved keys and LockManage at set-up, the unlock popup and
// its buttons, and the rewarded video end to end through the bridge.
#include <string>
#include <thread>
#include <vector>

#include "app/globals.h"
#include "bridge/reward_callbacks.h"
#include "bridge/vantix_reward_listener.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "engine/scene/sprite.h"
#include "engine/storage/user_default.h"
#include "tests/activities/card/card_test.h"

using namespace card_layout;
using Items = std::vector<int>;
using Effects = std::vector<std::string>;

namespace card_testing {
namespace {

const Items kLockedItems = {3, 4, 5, 6, 7, 8, 9, 10};
// Where the open popup's buttons are (the popup at its full scale of 1).
constexpr engine::Vec2 kWatchAt = {414, 210};
constexpr engine::Vec2 kCloseAt = {660, 560};

void saveKey(const std::string& key, int value) {
    engine::UserDefault::instance().setIntegerForKey(key, value);
}
int savedKey(const std::string& key) {
    return engine::UserDefault::instance().getIntegerForKey(key, 0);
}

// The host grants the reward from a thread of its own.
void hostGrantsTheReward() {
    std::thread host([] { Java_com_sdk_vantix_VantixRewardedAdmob_VantixOnUserEarnedReward(nullptr, nullptr); });
    host.join();
}

class CardLocksTest : public CardTest {
  protected:
    void SetUp() override {
        CardTest::SetUp();
        LockManage = true;
    }
    // Opens the screen and the card, shows the row and taps a locked item.
    void tapLocked(int category, int item) {
        openScreen();
        openTheCard();
        switchTo(category);
        engine().tap(thumbnailAt(category, item));
    }
    bool popupIsOpen() const { return card->locks.popup().layer->isVisible() && card->locks.popup().layer->getScaleX() == 1.0f; }
    bool popupIsClosed() const { return !card->locks.popup().layer->isVisible() && card->locks.popup().layer->getScaleX() == 0.0f; }
};

TEST_F(CardLocksTest, WithoutLockManageNothingIsLocked) {
    LockManage = false;
    saveKey("Invitation_key_1", 0);
    openScreen();
    for (const int category : kRowCategory) EXPECT_TRUE(lockedItems(category).empty()) << category;
}

TEST_F(CardLocksTest, ItemsThreeToTenOfEveryRowStartLocked) {
    openScreen();
    for (const int category : kRowCategory) EXPECT_EQ(lockedItems(category), kLockedItems) << category;
}

TEST_F(CardLocksTest, ASavedKeyFreesItsRowOnALaterVisit) {
    saveKey("Invitation_key_2", 1);
    saveKey("Invitation_key_4", 2);  // only 1 unlocks
    reopenStore();
    openScreen();
    EXPECT_TRUE(lockedItems(kFrame).empty());
    for (const int category : {kPaper, kClipArt, kText, kFlowers}) {
        EXPECT_EQ(lockedItems(category), kLockedItems) << category;
    }
}

TEST_F(CardLocksTest, CategoryThreeHasNoKey) {
    saveKey("Invitation_key_3", 1);
    openScreen();
    for (const int category : kRowCategory) EXPECT_EQ(lockedItems(category), kLockedItems) << category;
}

TEST_F(CardLocksTest, ALockedThumbnailOpensThePopupAndLeavesTheCardAlone) {
    tapLocked(kFlowers, 3);
    EXPECT_EQ(card->currentCategory, kFlowers);
    EXPECT_TRUE(takeEffects().empty());
    EXPECT_TRUE(bursts().empty());
    EXPECT_EQ(card->cardFlowers->getFileName(), "card_making_view_card_flowers_4.png");
    engine().advance(0.15);
    EXPECT_TRUE(popupIsClosed());
    engine().advance(0.4);
    EXPECT_TRUE(popupIsOpen());
    // The backdrop takes the touches meant for the card below.
    engine().tap(thumbnailAt(kFlowers, 1));
    EXPECT_EQ(card->cardFlowers->getFileName(), "card_making_view_card_flowers_4.png");
    EXPECT_TRUE(takeEffects().empty());
}

TEST_F(CardLocksTest, WatchingTheVideoUnlocksTheWholeRowForGood) {
    tapLocked(kText, 3);
    engine().advance(0.6);
    engine().tap(kWatchAt);
    EXPECT_EQ(card->popupButtonTag, 1);
    EXPECT_EQ(takeEffects(), (Effects{"button_tap_new.mp3"}));
    EXPECT_EQ(host().callCount("RewardVideoAD"), 1);
    EXPECT_EQ(vantixRewardListener, static_cast<VantixRewardListener*>(card));
    engine().advance(0.25);
    EXPECT_TRUE(popupIsClosed());

    hostGrantsTheReward();
    EXPECT_EQ(savedKey("Invitation_key_5"), 0);  // the work waits for the main thread
    engine().frames(1);
    EXPECT_EQ(savedKey("Invitation_key_5"), 1);
    EXPECT_TRUE(lockedItems(kText).empty());
    EXPECT_EQ(lockedItems(kFrame), kLockedItems);
    EXPECT_EQ(vantixRewardListener, nullptr);

    engine().tap(thumbnailAt(kText, 3));
    EXPECT_EQ(card->cardText->getFileName(), "card_making_view_card_text_3.png");
    reopenStore();
    EXPECT_EQ(savedKey("Invitation_key_5"), 1);
}

TEST_F(CardLocksTest, BackKeyOverTheOpenPopupLeavesTheExitPopupUsable) {
    tapLocked(kText, 3);
    engine().advance(0.6);
    ASSERT_TRUE(popupIsOpen());
    engine().pressKey();
    EXPECT_TRUE(popupIsClosed());
    EXPECT_EQ(open_check, 1);
    engine().tap({600.59f, 238});  // the exit popup's no
    EXPECT_EQ(open_check, 0);
    EXPECT_FALSE(engine::Director::instance().isPaused());
    EXPECT_EQ(runningClass(), "Cardmakingview");
}

TEST_F(CardLocksTest, ClosingThePopupOpensNoVideo) {
    tapLocked(kPaper, 4);
    engine().advance(0.6);
    engine().tap(kCloseAt);
    EXPECT_EQ(card->popupButtonTag, 2);
    EXPECT_EQ(takeEffects(), (Effects{"button_tap_new.mp3"}));
    engine().advance(0.25);
    EXPECT_TRUE(popupIsClosed());
    EXPECT_EQ(host().callCount("RewardVideoAD"), 0);
    EXPECT_EQ(vantixRewardListener, nullptr);
}

TEST_F(CardLocksTest, PopupButtonsActOnceASecond) {
    tapLocked(kPaper, 4);
    engine().advance(0.6);
    engine().tap(kCloseAt);
    engine().advance(0.25);
    engine().tap(thumbnailAt(kPaper, 4));  // open it again at once
    engine().advance(0.55);
    ASSERT_TRUE(popupIsOpen());
    takeEffects();
    engine().tap(kCloseAt);  // still within the second: ignored, the popup stays
    EXPECT_TRUE(takeEffects().empty());
    engine().advance(0.25);
    EXPECT_TRUE(popupIsOpen());
    engine().tap(kCloseAt);
    EXPECT_EQ(takeEffects(), (Effects{"button_tap_new.mp3"}));
    engine().advance(0.25);
    EXPECT_TRUE(popupIsClosed());
}

// Closed, the popup is shrunk to a point at the screen centre; it must not
// take a tap there.
TEST_F(CardLocksTest, TheClosedPopupTakesNoTap) {
    openScreen();
    engine().tap({512, 384});
    EXPECT_EQ(card->popupButtonTag, 0);
    EXPECT_EQ(card->tableCard->getOpacity(), 245);  // the table card got the tap
}

TEST_F(CardLocksTest, ARewardAfterLeavingTheScreenReachesNothing) {
    tapLocked(kText, 4);
    engine().advance(0.6);
    engine().tap(kWatchAt);
    ASSERT_EQ(vantixRewardListener, static_cast<VantixRewardListener*>(card));
    engine::Director::instance().replaceScene(engine::Scene::create());
    engine().frames(2);
    card = nullptr;
    EXPECT_EQ(vantixRewardListener, nullptr);
    hostGrantsTheReward();
    engine().frames(1);
    EXPECT_EQ(savedKey("Invitation_key_5"), 0);
}

}  // namespace
}  // namespace card_testing
