// Video locks of the card making screen: the saved unlock keys, the unlock
// popup with its watch and close buttons, and the rewarded-video callback.
#include "activities/card/cardmakingview.h"
#include "app/globals.h"
#include "app/saved_keys.h"
#include "bridge/vantix.h"
#include "engine/actions/composite_actions.h"
#include "engine/actions/instant_actions.h"
#include "engine/actions/move_actions.h"
#include "engine/actions/transform_actions.h"
#include "engine/scene/sprite.h"
#include "engine/storage/user_default.h"

using namespace card_layout;

namespace {

constexpr int kPopupZ = 1000;
constexpr int kWatchTag = 1;
constexpr int kCloseTag = 2;
// The popup pieces sit this many screen points left of their scaled places.
constexpr float kPopupShift = 100;
constexpr float kOpenDelay = 0.2f;
constexpr float kOpenTime = 0.3f;
constexpr float kCloseTime = 0.2f;
constexpr float kPopupJump = 100;
constexpr float kPulseTime = 0.5f;
constexpr float kPulseLow = 0.9f;
constexpr float kLockOut = 1.0f;

}  // namespace

// The popup is a window-sized layer, so it scales about the screen centre.
// It is kept hidden while closed as well as shrunk to nothing: at scale 0 its
// buttons still have a box of one point at the screen centre and would take a
// tap there.
void Cardmakingview::buildUnlockPopup() {
    const auto factors = app::OrientationFactors::fromWindow();
    const float fx = factors.fx;
    const float fy = factors.fy;
    const float open = factors.mean();
    unlockPopup = engine::Layer::create();
    unlockPopup->setPosition(0, 0);
    unlockPopup->setScale(0);
    unlockPopup->setVisible(false);
    addChild(unlockPopup, kPopupZ);

    // As a button the backdrop takes every touch that lands on it, so the
    // card below gets none while the popup is open.
    popupBackdrop = engine::ui::Button::create("BA_BG_BlackLock.png");
    popupBackdrop->setPosition(512 * fx, 384 * fy);
    popupPicture = engine::Sprite::create("BA_unlock_popup.png");
    popupPicture->setPosition(512 * fx - kPopupShift, 384 * fy);
    watchButton = engine::ui::Button::create("BA_watch_btn.png");
    watchButton->setPosition(514 * fx - kPopupShift, 210 * fy);
    watchButton->setTag(kWatchTag);
    closeButton = engine::ui::Button::create("BA_close_button.png");
    closeButton->setPosition(760 * fx - kPopupShift, 560 * fy);
    closeButton->setTag(kCloseTag);
    for (engine::Node* piece :
         std::initializer_list<engine::Node*>{popupBackdrop, popupPicture, watchButton, closeButton}) {
        piece->setScale(fx, fy);
        unlockPopup->addChild(piece);
    }
    watchButton->runAction(engine::RepeatForever::create(engine::Sequence::create(
        engine::ScaleTo::create(kPulseTime, kPulseLow * open), engine::ScaleTo::create(kPulseTime, open))));
    for (engine::ui::Button* button : {watchButton, closeButton}) {
        button->addTouchEventListener([this](engine::Ref* sender, engine::ui::Widget::TouchEventType type) {
            OnButtonClickVideoAd(sender, type);
        });
    }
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

// The last command wins: an open and a close never fight over the scale.
void Cardmakingview::openUnlockPopup() {
    const float open = app::OrientationFactors::fromWindow().mean();
    unlockPopup->stopAllActions();
    unlockPopup->runAction(
        engine::Sequence::create(engine::DelayTime::create(kOpenDelay), engine::Show::create(),
                                 engine::Spawn::create(engine::ScaleTo::create(kOpenTime, open),
                                                       engine::JumpBy::create(kOpenTime, {0, 0}, kPopupJump, 1))));
}

void Cardmakingview::closeUnlockPopup() {
    unlockPopup->stopAllActions();
    unlockPopup->runAction(
        engine::Sequence::create(engine::Spawn::create(engine::ScaleTo::create(kCloseTime, 0),
                                                       engine::JumpBy::create(kCloseTime, {0, 0}, kPopupJump, 1)),
                                 engine::Hide::create()));
}

// At once, with no animation: used when the game is about to pause.
void Cardmakingview::putAwayUnlockPopup() {
    unlockPopup->stopAllActions();
    unlockPopup->setScale(0);
    unlockPopup->setPosition(0, 0);
    unlockPopup->setVisible(false);
}

// The exit popup opens under the unlock popup's layer; with the director
// paused an open unlock popup could never shrink away and its backdrop would
// take every touch meant for the exit popup.
void Cardmakingview::onKeyReleased(engine::KeyCode key) {
    if (open_check == 0) putAwayUnlockPopup();
    ActivityScreen::onKeyReleased(key);
}

// Acts on a release only, and only once a second: the background's delay
// action is the lock-out.
void Cardmakingview::OnButtonClickVideoAd(engine::Ref* sender, engine::ui::Widget::TouchEventType type) {
    if (type != engine::ui::Widget::TouchEventType::ENDED) return;
    const auto* button = dynamic_cast<const engine::Node*>(sender);
    popupButtonTag = button != nullptr ? button->getTag() : 0;
    if (background->getNumberOfRunningActions() > 0) return;
    background->runAction(engine::DelayTime::create(kLockOut));
    if (popupButtonTag != kWatchTag && popupButtonTag != kCloseTag) return;
    app::playEffect(app::sounds::kButtonTapNew);
    closeUnlockPopup();
    if (popupButtonTag == kWatchTag) {
        Vantix::setVantixRewardListener(this);
        Vantix::showRewardAds();
    }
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
