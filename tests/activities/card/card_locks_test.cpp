// What the card adds to the video locks every locked activity shares
// (tests/kit/video_locks_suite_test.cpp): every row's items 3 to 10, the
// photo row without a key, and what a locked or freed thumbnail does to the card.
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

void saveKey(const std::string& key, int value) { engine::UserDefault::instance().setIntegerForKey(key, value); }
int savedKey(const std::string& key) { return engine::UserDefault::instance().getIntegerForKey(key, 0); }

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
    bool popupIsOpen() const {
        return card->locks.popup().layer->isVisible() && card->locks.popup().layer->getScaleX() == 1.0f;
    }
    bool popupIsClosed() const {
        return !card->locks.popup().layer->isVisible() && card->locks.popup().layer->getScaleX() == 0.0f;
    }
};

TEST_F(CardLocksTest, ItemsThreeToTenOfEveryRowStartLocked) {
    openScreen();
    for (const int category : kRowCategory) EXPECT_EQ(lockedItems(category), kLockedItems) << category;
}

TEST_F(CardLocksTest, CategoryThreeHasNoKey) {
    saveKey("Invitation_key_3", 1);
    openScreen();
    for (const int category : kRowCategory) EXPECT_EQ(lockedItems(category), kLockedItems) << category;
}

TEST_F(CardLocksTest, ALockedThumbnailOpensThePopupAndLeavesTheCardAlone) {
    tapLocked(kFlowers, 3);
    EXPECT_EQ(card->state.currentCategory, kFlowers);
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

// The reward frees the text row: the text goes on the card at once.
TEST_F(CardLocksTest, WatchingFreesTheTextRowAndItsItemGoesOnTheCard) {
    tapLocked(kText, 3);
    engine().advance(0.6);
    engine().tap(kWatchAt);
    EXPECT_EQ(card->state.popupButtonTag, 1);
    hostGrantsTheReward();
    engine().frames(1);
    EXPECT_EQ(savedKey("Invitation_key_5"), 1);
    engine().advance(0.25);
    engine().tap(thumbnailAt(kText, 3));
    EXPECT_EQ(card->cardText->getFileName(), "card_making_view_card_text_3.png");
}

TEST_F(CardLocksTest, CloseRecordsItsTag) {
    tapLocked(kPaper, 4);
    engine().advance(0.6);
    engine().tap(kCloseAt);
    EXPECT_EQ(card->state.popupButtonTag, 2);
}

// Closed, the popup is shrunk to a point at the screen centre; it must not
// take a tap there.
TEST_F(CardLocksTest, TheClosedPopupTakesNoTap) {
    openScreen();
    engine().tap({512, 384});
    EXPECT_EQ(card->state.popupButtonTag, 0);
    EXPECT_EQ(card->tableCard->getOpacity(), 245);  // the table card got the tap
}

}  // namespace
}  // namespace card_testing
