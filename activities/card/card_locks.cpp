// Video locks of the card making screen: the saved unlock keys, the unlock
// popup with its watch and close buttons, and the rewarded-video callback.
#include "activities/card/cardmakingview.h"
#include "app/globals.h"
#include "app/saved_keys.h"
#include "app/unlock_popup.h"
#include "bridge/vantix.h"
#include "engine/scene/sprite.h"
#include "engine/storage/user_default.h"

using namespace card_layout;

void Cardmakingview::buildUnlockPopup() {
    const auto popup = app::UnlockPopup::addTo(this, [this](engine::Ref* sender, engine::ui::Widget::TouchEventType type) {
        OnButtonClickVideoAd(sender, type);
    });
    unlockPopup = popup.layer;
    popupBackdrop = popup.backdrop;
    popupPicture = popup.picture;
    watchButton = popup.watch;
    closeButton = popup.close;
}

void Cardmakingview::applySavedLocks() {
    auto& store = engine::UserDefault::instance();
    for (int row = 0; row < kRowCount; ++row) {
        if (store.getIntegerForKey(app::invitationKey(kRowCategory[row]), 0) == 1) hideRowBadges(row);
    }
    if (!LockManage) {
        for (int row = 0; row < kRowCount; ++row) hideRowBadges(row);
    }
    hideFreeBadges();
}

bool Cardmakingview::isLocked(int row, int item) const {
    return rows[row].badges[item - 1]->isVisible();
}

void Cardmakingview::hideRowBadges(int row) {
    for (engine::Sprite* badge : rows[row].badges) badge->setVisible(false);
}

void Cardmakingview::openUnlockPopup() { app::openUnlockPopup(unlockPopup); }
void Cardmakingview::closeUnlockPopup() { app::closeUnlockPopup(unlockPopup); }
void Cardmakingview::putAwayUnlockPopup() { app::putAwayUnlockPopup(unlockPopup); }

// The exit popup opens under the unlock popup's layer; with the director
// paused an open unlock popup could never shrink away and its backdrop would
// take every touch meant for the exit popup.
void Cardmakingview::onKeyReleased(engine::KeyCode key) {
    if (open_check == 0) putAwayUnlockPopup();
    ActivityScreen::onKeyReleased(key);
}

// The background's delay action is the buttons' 1 s lock-out.
void Cardmakingview::OnButtonClickVideoAd(engine::Ref* sender, engine::ui::Widget::TouchEventType type) {
    if (const auto tag = app::pressUnlockPopupButton(sender, type, background, unlockPopup, this)) popupButtonTag = *tag;
}

void Cardmakingview::onRewardAdLoaded() {}
void Cardmakingview::onRewardAdFailedToLoad() {}

// Unlocks the row of the thumbnail touched last, for good.
void Cardmakingview::onUserEarnedReward() {
    engine::UserDefault::instance().setIntegerForKey(app::invitationKey(currentCategory), 1);
    const int row = rowOf(currentCategory);
    if (row >= 0) hideRowBadges(row);
    Vantix::removeVantixRewardListener();
}
