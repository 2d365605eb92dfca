/*
 * Builds the unlock popup once, hidden, and then opens and closes it by animating its layer.
 * Opening, closing and putting away all stop the running animation first, so they can follow each
 * other at any moment. Button events go to the handler given at set-up; pressUnlockPopupButton
 * holds the shared reaction to them, with a guard node whose running action blocks quick repeats.
 */
#include "kit/unlock_popup.h"

#include <initializer_list>

#include "app/sound_cues.h"
#include "bridge/vantix.h"
#include "engine/actions/composite_actions.h"
#include "engine/actions/instant_actions.h"
#include "engine/actions/move_actions.h"
#include "engine/actions/transform_actions.h"
#include "engine/scene/layer.h"
#include "engine/scene/sprite.h"
#include "kit/choreography.h"
#include "kit/screen.h"
#include "kit/unlock_popup_layout.h"

namespace kit {
namespace {

using namespace unlock_popup_layout;

// Scaling and jumping run side by side for the same time. The jump's offset is zero, so a hop that
// finishes lands where it began.
std::unique_ptr<engine::Spawn> hopTo(float duration, float scale) {
    return engine::Spawn::create(engine::ScaleTo::create(duration, scale),
                                 engine::JumpBy::create(duration, {0, 0}, kHopHeight, 1));
}

// Stopping a hop half way leaves the layer in the air; it always lives at
// (0, 0), so it goes back there before the next animation starts.
void restart(engine::Layer* popup) {
    popup->stopAllActions();
    popup->setPosition(0, 0);
}

}  // namespace

// The layer starts at scale 0 and invisible, ready for openUnlockPopup to grow it. The screen's
// tree holds the nodes; the returned struct only points to them.
UnlockPopup UnlockPopup::addTo(engine::Node* screen, const ButtonHandler& handler) {
    const OrientationFactors f = OrientationFactors::fromWindow();
    UnlockPopup popup;
    popup.layer = engine::Layer::create();
    popup.layer->setPosition(0, 0);
    popup.layer->setScale(0);
    popup.layer->setVisible(false);
    screen->addChild(popup.layer, kZOrder);

    // The shift is taken off after scaling, so it does not grow with the window. The backdrop is
    // placed without it.
    const auto shifted = [&f](engine::Vec2 at) { return engine::Vec2{at.x * f.fx - kShiftX, at.y * f.fy}; };
    popup.backdrop = engine::ui::Button::create(kBackdrop);
    popup.backdrop->setPosition(kBackdropAt.x * f.fx, kBackdropAt.y * f.fy);
    popup.picture = engine::Sprite::create(kPicture);
    popup.picture->setPosition(shifted(kPictureAt));
    popup.watch = engine::ui::Button::create(kWatch);
    popup.watch->setPosition(shifted(kWatchAt));
    popup.watch->setTag(kWatchTag);
    popup.close = engine::ui::Button::create(kClose);
    popup.close->setPosition(shifted(kCloseAt));
    popup.close->setTag(kCloseTag);
    for (engine::Node* piece :
         std::initializer_list<engine::Node*>{popup.backdrop, popup.picture, popup.watch, popup.close}) {
        piece->setScale(f.fx, f.fy);
        popup.layer->addChild(piece);
    }
    const float open = f.mean();
    // The pulse sets one scale for both axes, so it works with the mean of the factors: 1 and 1.2
    // give 1.1. It starts here and runs on while the popup is closed.
    popup.watch->runAction(kit::forever(kit::pulse(kPulseTime, kPulseLow * open, open)));
    popup.watch->addTouchEventListener(handler);
    popup.close->addTouchEventListener(handler);
    return popup;
}

// A popup caught half way through closing grows on from the scale it had reached, since only its
// position is reset.
void openUnlockPopup(engine::Layer* popup) {
    restart(popup);
    popup->runAction(
        kit::after(kOpenDelay, engine::Show::create(), hopTo(kOpenTime, OrientationFactors::fromWindow().mean())));
}

// Hide comes last so that the shrinking is seen. The layer ends at scale 0, where the next opening
// starts.
void closeUnlockPopup(engine::Layer* popup) {
    restart(popup);
    popup->runAction(engine::Sequence::create(hopTo(kCloseTime, 0), engine::Hide::create()));
}

// Puts the layer at once into the state a finished closing leaves.
void putAwayUnlockPopup(engine::Layer* popup) {
    restart(popup);
    popup->setScale(0);
    popup->setVisible(false);
}

// The result names the button that was released, not whether the press was acted on: a press
// dropped by the guard returns its tag too. Other event types give nullopt, and a sender that is
// not a node gives 0.
std::optional<int> pressUnlockPopupButton(engine::Ref* sender, engine::ui::Widget::TouchEventType type,
                                          engine::Node* guard, engine::Layer* popup, VantixRewardListener* listener) {
    if (type != engine::ui::Widget::TouchEventType::ENDED) return std::nullopt;
    const auto* button = dynamic_cast<const engine::Node*>(sender);
    const int tag = button != nullptr ? button->getTag() : 0;
    // Any action running on `guard` blocks the press. Watch and close share it when the caller
    // passes the same node, so tapping both quickly acts on the first only.
    if (guard->getNumberOfRunningActions() > 0) return tag;
    guard->runAction(engine::DelayTime::create(kPressGuard));
    if (tag != UnlockPopup::kWatchTag && tag != UnlockPopup::kCloseTag) return tag;
    app::playEffect(app::sounds::kButtonTapNew);
    closeUnlockPopup(popup);
    if (tag == UnlockPopup::kWatchTag) {
        // The listener is set before the ad is asked for, so it is in place by the time a reward
        // can come.
        Vantix::setVantixRewardListener(listener);
        Vantix::showRewardAds();
    }
    return tag;
}

}  // namespace kit
