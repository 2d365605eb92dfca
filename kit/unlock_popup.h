// The unlock popup of the video locks, shared by the activities that offer
// them: a dark backdrop that takes every touch while the popup is open, the
// popup picture, a pulsing watch button (tag 1) and a close button (tag 2).
// It waits shrunk to nothing and hidden; hidden as well, because a zero-scale
// button still holds the screen's centre point and would take a tap there.
#pragma once

#include <functional>
#include <optional>

#include "engine/ui/button.h"

namespace engine {
class Layer;
class Node;
class Sprite;
}  // namespace engine

class VantixRewardListener;

namespace kit {

struct UnlockPopup {
    static constexpr int kZOrder = 1000;
    static constexpr int kWatchTag = 1;
    static constexpr int kCloseTag = 2;

    using ButtonHandler = std::function<void(engine::Ref*, engine::ui::Widget::TouchEventType)>;

    // Builds the popup and adds it to the screen at its z-order; both buttons
    // report to `handler`.
    static UnlockPopup addTo(engine::Node* screen, const ButtonHandler& handler);

    engine::Layer* layer = nullptr;
    engine::ui::Button* backdrop = nullptr;
    engine::Sprite* picture = nullptr;
    engine::ui::Button* watch = nullptr;
    engine::ui::Button* close = nullptr;
};

// After 0.2 s it grows to the open scale in 0.3 s with a hop; closing shrinks
// it in 0.2 s with a hop and hides it. The last command wins.
void openUnlockPopup(engine::Layer* popup);
void closeUnlockPopup(engine::Layer* popup);
// At once, without the animation (the game is about to pause).
void putAwayUnlockPopup(engine::Layer* popup);

// The release handler of the watch and close buttons. It answers only the
// ended event, with the sender's tag (0 when it has none); it acts only when
// `guard` runs no action, and then gives it a 1 s delay, so presses less than
// a second apart count once. Both buttons click and close the popup; watch
// then registers `listener` for the reward and asks the host for a video.
std::optional<int> pressUnlockPopupButton(engine::Ref* sender, engine::ui::Widget::TouchEventType type,
                                          engine::Node* guard, engine::Layer* popup, VantixRewardListener* listener);

}  // namespace kit
