// Video locks: a badge on every thumbnail, the unlock popup, and the reward
// that frees a category for good.
#include "activities/dressup/dressup.h"

#include "engine/scene/sprite.h"

using namespace dressup;

void Dressup::addLocks() {
    for (int i = kFirstItem; i <= kLastItem; ++i) {
        for (int c = kFirstCategory; c <= kLastCategory; ++c) locks.addBadge(c, thumbnails[c][i], sx, sy);
    }
    locks.applySavedUnlocks();
    locks.applyLockRule();
    // The girl shadow's delay action is the buttons' 1 s guard.
    locks.addPopup(
        this,
        [this](engine::Ref* sender, engine::ui::Widget::TouchEventType type) { OnButtonClickVideoAd(sender, type); },
        girlShadow, this);
    useVideoLocks(&locks);
}

void Dressup::OnButtonClickVideoAd(engine::Ref* sender, engine::ui::Widget::TouchEventType type) {
    if (const auto tag = locks.pressPopupButton(sender, type)) state.popupButtonTag = *tag;
}

void Dressup::onUserEarnedReward() { locks.rewardEarned(state.currentCategory); }
