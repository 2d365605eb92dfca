// Video badges: which items are locked, and the reward that frees a category.
#include "activities/dressup/dressup.h"

#include "app/globals.h"
#include "app/saved_keys.h"
#include "bridge/vantix.h"
#include "engine/scene/sprite.h"
#include "engine/storage/user_default.h"

using namespace dressup;

void Dressup::addBadges() {
    for (int i = kFirstItem; i <= kLastItem; ++i) {
        for (int c = kFirstCategory; c <= kLastCategory; ++c) {
            engine::Sprite* thumbnail = thumbnails[c][i];
            engine::Sprite* badge = engine::Sprite::create(kVideoBadge);
            const engine::Size size = thumbnail->getContentSize();
            badge->setPosition(size.width / 2, size.height / 2);
            badge->setScale(sx, sy);
            thumbnail->addChild(badge);
            badges[c][i] = badge;
        }
    }
}

void Dressup::applySavedUnlocks() {
    const auto& store = engine::UserDefault::instance();
    for (int c = kFirstCategory; c <= kLastCategory; ++c) {
        if (store.getIntegerForKey(app::dressupKey(c), 0) == 1) hideBadges(c);
    }
}

// No video has been reported loaded in this run: nothing can be unlocked, so
// nothing is locked. The first two items of every category are always free.
void Dressup::applyLockRule() {
    if (!LockManage) {
        for (int c = kFirstCategory; c <= kLastCategory; ++c) hideBadges(c);
    }
    for (int c = kFirstCategory; c <= kLastCategory; ++c) {
        for (int i = kFirstItem; i <= kLastFreeItem; ++i) badges[c][i]->setVisible(false);
    }
}

void Dressup::hideBadges(int category) {
    for (int i = kFirstItem; i <= kLastItem; ++i) badges[category][i]->setVisible(false);
}

void Dressup::onUserEarnedReward() {
    engine::UserDefault::instance().setIntegerForKey(app::dressupKey(currentCategory), 1);
    if (isCategory(currentCategory)) hideBadges(currentCategory);
    Vantix::removeVantixRewardListener();
}
