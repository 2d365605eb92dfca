/*
 * Builds a window-sized node and connects key releases to it through a listener created on demand,
 * whose presence doubles as the enabled flag.
 */
#include "engine/scene/layer.h"

#include "engine/input/event_dispatcher.h"
#include "engine/input/event_listener.h"
#include "engine/scene/director.h"

namespace engine {

Layer* Layer::create() { return createAutoreleased<Layer>(); }

Layer::Layer() {
    setIgnoreAnchorPointForPosition(true);
    // The centre anchor still serves as the pivot for rotation and scale.
    setAnchorPoint({0.5f, 0.5f});
    setContentSize(Director::instance().getWinSize());
}

void Layer::setKeypadEnabled(bool enabled) {
    EventDispatcher& dispatcher = Director::instance().eventDispatcher();
    if (!enabled) {
        if (keyboardListener_) dispatcher.removeEventListener(keyboardListener_.get());
        keyboardListener_.reset();
        return;
    }
    // Enabling twice must not register a second listener, or one release would be delivered twice.
    if (keyboardListener_) return;
    keyboardListener_ = KeyboardListener::create();
    keyboardListener_->onKeyReleased = [this](KeyCode key) { onKeyReleased(key); };
    dispatcher.addEventListenerWithSceneGraphPriority(keyboardListener_, this);
}

}  // namespace engine
