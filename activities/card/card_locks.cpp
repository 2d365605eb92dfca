// Video locks of the card making screen: the badges of the five ten-item
// rows, the unlock popup and the rewarded-video callback.
#include "activities/card/card.h"

#include "engine/scene/sprite.h"

using namespace card_layout;

void Cardmakingview::addVideoBadges() {
    for (int item = 1; item <= kRowItems; ++item) {
        for (int row = 0; row < kRowCount; ++row) locks.addBadge(kRowCategory[row], rows[row].thumbnails[item], sx, sy);
    }
}

engine::Sprite* Cardmakingview::badge(int row, int item) const { return locks.badge(kRowCategory[row], item); }

// The background's delay action is the buttons' 1 s lock-out.
void Cardmakingview::buildUnlockPopup() {
    locks.addPopup(
        this,
        [this](engine::Ref* sender, engine::ui::Widget::TouchEventType type) { OnButtonClickVideoAd(sender, type); },
        background, this);
    useVideoLocks(&locks);
}

void Cardmakingview::applySavedLocks() {
    locks.applySavedUnlocks();
    locks.applyLockRule();
}

void Cardmakingview::OnButtonClickVideoAd(engine::Ref* sender, engine::ui::Widget::TouchEventType type) {
    if (const auto tag = locks.pressPopupButton(sender, type)) state.popupButtonTag = *tag;
}

void Cardmakingview::onRewardAdLoaded() {}
void Cardmakingview::onRewardAdFailedToLoad() {}

// Unlocks the row of the thumbnail touched last, for good.
void Cardmakingview::onUserEarnedReward() { locks.rewardEarned(state.currentCategory); }
