// The dress-up screen's unlock popup (the shared one) and its two buttons.
#include "activities/dressup/dressup.h"

#include "app/globals.h"
#include "app/unlock_popup.h"
#include "engine/scene/sprite.h"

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

// The girl shadow's delay action is the buttons' 1 s guard.
void Dressup::OnButtonClickVideoAd(engine::Ref* sender, engine::ui::Widget::TouchEventType type) {
    if (const auto tag = app::pressUnlockPopupButton(sender, type, girlShadow, unlockPopup, this)) popupButtonTag = *tag;
}
