// The unlock popup: a dark backdrop with a watch and a close button, waiting at
// scale 0 until a badged item is chosen.
#include "activities/dressup/dressup.h"

#include "app/globals.h"
#include "bridge/vantix.h"
#include "engine/actions/composite_actions.h"
#include "engine/actions/instant_actions.h"
#include "engine/actions/move_actions.h"
#include "engine/actions/transform_actions.h"
#include "engine/scene/layer.h"
#include "engine/scene/sprite.h"

namespace {

constexpr int kPopupZ = 1000;
constexpr int kWatchTag = 1;
constexpr int kCloseTag = 2;
// Unscaled window points, as the popup art was laid out.
constexpr float kPopupShiftX = 100;
constexpr float kPulse = 0.5f;
constexpr float kPulseDip = 0.9f;
constexpr float kOpenDelay = 0.2f;
constexpr float kOpenTime = 0.3f;
constexpr float kCloseTime = 0.2f;
constexpr float kJumpHeight = 100;
constexpr float kPressGuard = 1.0f;

std::unique_ptr<engine::Spawn> popTo(float duration, float scale) {
    return engine::Spawn::create(engine::ScaleTo::create(duration, scale),
                                 engine::JumpBy::create(duration, {0, 0}, kJumpHeight, 1));
}

}  // namespace

void Dressup::addUnlockPopup() {
    const app::OrientationFactors f = app::OrientationFactors::fromWindow();
    unlockPopup = engine::Layer::create();
    unlockPopup->setPosition(0, 0);
    unlockPopup->setScale(0);
    // Hidden as well while closed: a zero-scale box still holds the screen's
    // centre point, and the buttons must not take a tap there.
    unlockPopup->setVisible(false);
    addChild(unlockPopup, kPopupZ);

    const auto handler = [this](engine::Ref* sender, engine::ui::Widget::TouchEventType type) {
        OnButtonClickVideoAd(sender, type);
    };
    popupBackdrop = engine::ui::Button::create("BA_BG_BlackLock.png");
    popupBackdrop->setPosition(512 * f.fx, 384 * f.fy);
    popupBackdrop->setScale(f.fx, f.fy);
    unlockPopup->addChild(popupBackdrop);

    popupPicture = engine::Sprite::create("BA_unlock_popup.png");
    popupPicture->setPosition(512 * f.fx - kPopupShiftX, 384 * f.fy);
    popupPicture->setScale(f.fx, f.fy);
    unlockPopup->addChild(popupPicture);

    const float open = f.mean();
    watchButton = engine::ui::Button::create("BA_watch_btn.png");
    watchButton->setPosition(514 * f.fx - kPopupShiftX, 210 * f.fy);
    watchButton->setScale(f.fx, f.fy);
    watchButton->setTag(kWatchTag);
    watchButton->runAction(engine::RepeatForever::create(engine::Sequence::create(
        engine::ScaleTo::create(kPulse, kPulseDip * open), engine::ScaleTo::create(kPulse, open))));
    watchButton->addTouchEventListener(handler);
    unlockPopup->addChild(watchButton);

    closeButton = engine::ui::Button::create("BA_close_button.png");
    closeButton->setPosition(760 * f.fx - kPopupShiftX, 560 * f.fy);
    closeButton->setScale(f.fx, f.fy);
    closeButton->setTag(kCloseTag);
    closeButton->addTouchEventListener(handler);
    unlockPopup->addChild(closeButton);
}

void Dressup::openUnlockPopup() {
    unlockPopup->runAction(
        engine::Sequence::create(engine::DelayTime::create(kOpenDelay), engine::Show::create(),
                                 popTo(kOpenTime, app::OrientationFactors::fromWindow().mean())));
}

void Dressup::closeUnlockPopup() {
    unlockPopup->runAction(engine::Sequence::create(popTo(kCloseTime, 0), engine::Hide::create()));
}

void Dressup::putAwayUnlockPopup() {
    unlockPopup->stopAllActions();
    unlockPopup->setScale(0);
    unlockPopup->setPosition(0, 0);
    unlockPopup->setVisible(false);
}

void Dressup::onKeyReleased(engine::KeyCode key) {
    if (open_check == 0) putAwayUnlockPopup();
    ActivityScreen::onKeyReleased(key);
}

void Dressup::OnButtonClickVideoAd(engine::Ref* sender, engine::ui::Widget::TouchEventType type) {
    if (type != engine::ui::Widget::TouchEventType::ENDED) return;
    const auto* button = dynamic_cast<const engine::Node*>(sender);
    popupButtonTag = button != nullptr ? button->getTag() : 0;
    // A second press within a second is ignored.
    if (girlShadow->getNumberOfRunningActions() > 0) return;
    girlShadow->runAction(engine::DelayTime::create(kPressGuard));
    if (popupButtonTag == kWatchTag) {
        app::playEffect(app::sounds::kButtonTapNew);
        closeUnlockPopup();
        Vantix::setVantixRewardListener(this);
        Vantix::showRewardAds();
    } else if (popupButtonTag == kCloseTag) {
        app::playEffect(app::sounds::kButtonTapNew);
        closeUnlockPopup();
    }
}
