// A window-sized node that places its bottom-left corner at its position.
// Screens derive from it; it can receive the keyboard (the back key).
#pragma once

#include <memory>

#include "engine/input/key_code.h"
#include "engine/scene/node.h"

namespace engine {

class KeyboardListener;

class Layer : public Node {
public:
    static Layer* create();
    Layer();
    const char* typeName() const override { return "Layer"; }

    // Turns delivery of key releases to onKeyReleased on or off.
    void setKeypadEnabled(bool enabled);
    bool isKeypadEnabled() const { return keyboardListener_ != nullptr; }
    virtual void onKeyReleased(KeyCode key) { (void)key; }

private:
    std::shared_ptr<KeyboardListener> keyboardListener_;
};

}  // namespace engine
