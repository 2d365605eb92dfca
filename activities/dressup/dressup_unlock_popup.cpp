// The dress-up screen's unlock popup (the shared one) and its two buttons.
#include "activities/dressup/dressup.h"

#include "app/globals.h"
#include "app/unlock_popup.h"
#include "bridge/vantix.h"
#include "engine/actions/composite_actions.h"
#include "engine/scene/sprite.h"

namespace {

constexpr float kPressGuard = 1.0f;

}  // namespace

void Dressup::addUnlockPopup() {
    const auto popup = app::UnlockPopup::addTo(this, [this](engine::Ref* sender, engine::ui::Widget::TouchEventType type) {
        OnButtonClickVideoAd(sender, type);
    });
    unlockPopup = popup.layer;
    popupBackdrop = popup.backdrop;
    popupPicture = popup.picture;
    watchButton = popup.watch;
    closeButton = popup.close;
}

void Dressup::openUnlockPopup() { app::openUnlockPopup(unlockPopup); }
void Dressup::closeUnlockPopup() { app::closeUnlockPopup(unlockPopup); }
void Dressup::putAwayUnlockPopup() { app::putAwayUnlockPopup(unlockPopup); }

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
    if (popupButtonTag == app::UnlockPopup::kWatchTag) {
        app::playEffect(app::sounds::kButtonTapNew);
        closeUnlockPopup();
        Vantix::setVantixRewardListener(this);
        Vantix::showRewardAds();
    } else if (popupButtonTag == app::UnlockPopup::kCloseTag) {
        app::playEffect(app::sounds::kButtonTapNew);
        closeUnlockPopup();
    }
}
