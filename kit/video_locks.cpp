/*
 * Tracks video locks through the badge sprites laid over thumbnails: no separate locked flag
 * exists, so hiding a badge is what unlocks its item. Badges must be added first, because saved
 * unlocks and the lock rule only touch groups already in badges_. Nothing here shows a badge
 * again, so the two can run in either order. The popup half stores the guard and listener for the
 * later button presses.
 */
#include "kit/video_locks.h"

#include <algorithm>

#include "bridge/reward_state.h"
#include "bridge/vantix.h"
#include "engine/scene/layer.h"
#include "engine/scene/sprite.h"
#include "engine/storage/user_default.h"
#include "kit/popup_order.h"

namespace kit {
namespace {

constexpr const char* kBadgePicture = "video_button.png";

}  // namespace

engine::Sprite* VideoLocks::addBadge(int group, engine::Sprite* thumbnail, float sx, float sy) {
    auto* badge = engine::Sprite::create(kBadgePicture);
    const engine::Size size = thumbnail->getContentSize();
    // The badge becomes a child of the thumbnail, so its position is in the thumbnail's own space:
    // a 200 by 100 thumbnail puts it at (100, 50).
    badge->setPosition(size.width / 2, size.height / 2);
    badge->setScale(sx, sy);
    thumbnail->addChild(badge);
    badges_[group].push_back(badge);
    return badge;
}

engine::Sprite* VideoLocks::badge(int group, int item) const {
    const auto it = badges_.find(group);
    // Looked up with find, so asking about an unknown group adds no empty entry. Item 3 reads
    // index 2; 0 or a number past the end gives null, which isLocked reports as not locked.
    if (it == badges_.end() || item < 1 || item > static_cast<int>(it->second.size())) return nullptr;
    return it->second[static_cast<std::size_t>(item - 1)];
}

bool VideoLocks::isLocked(int group, int item) const {
    const engine::Sprite* found = badge(group, item);
    return found != nullptr && found->isVisible();
}

void VideoLocks::applySavedUnlocks() {
    const auto& store = engine::UserDefault::instance();
    for (const auto& [group, badges] : badges_) {
        if (store.getIntegerForKey(unlockKey_(group), 0) == 1) unlockGroup(group);
    }
}

void VideoLocks::applyLockRule() {
    for (const auto& [group, badges] : badges_) {
        if (!LockManage) unlockGroup(group);
        // With 6 badges and 2 free items, indices 0 and 1 are hidden; a group with a single badge
        // stops at 1, so the index stays in range.
        const auto free = std::min<std::size_t>(badges.size(), static_cast<std::size_t>(freeItems_));
        for (std::size_t item = 0; item < free; ++item) badges[item]->setVisible(false);
    }
}

void VideoLocks::unlockGroup(int group) {
    const auto it = badges_.find(group);
    if (it == badges_.end()) return;
    for (engine::Sprite* badge : it->second) badge->setVisible(false);
}

void VideoLocks::addPopup(engine::Node* screen, const UnlockPopup::ButtonHandler& handler, engine::Node* guard,
                          VantixRewardListener* listener) {
    // Kept as plain pointers and handed out again at every press, so both objects must live as
    // long as the popup can be pressed.
    guard_ = guard;
    listener_ = listener;
    popup_ = UnlockPopup::addTo(screen, handler);
    drawAbove(popup_.layer, kUnlockPopupGlobalZ);
}

void VideoLocks::openPopup() const { openUnlockPopup(popup_.layer); }
void VideoLocks::putAwayPopup() const {
    // The layer is null until addPopup has run, so a call before that does nothing.
    if (popup_.layer != nullptr) putAwayUnlockPopup(popup_.layer);
}

std::optional<int> VideoLocks::pressPopupButton(engine::Ref* sender, engine::ui::Widget::TouchEventType type) const {
    return pressUnlockPopupButton(sender, type, guard_, popup_.layer, listener_);
}

void VideoLocks::rewardEarned(int group) {
    // Writes the same value 1 that applySavedUnlocks looks for, so the group opens again on a
    // later visit. The save happens even when the group has no badges here, where unlockGroup
    // simply returns.
    engine::UserDefault::instance().setIntegerForKey(unlockKey_(group), 1);
    unlockGroup(group);
    Vantix::removeVantixRewardListener();
}

}  // namespace kit
