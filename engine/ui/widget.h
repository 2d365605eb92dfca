// Base of the touchable UI nodes (buttons, scroll views). A widget listens to
// touches on its own node, in draw order like every scene-graph listener, and
// reports its touch phases to one callback. It claims a touch only when the
// point passes hitTest: inside its world bounding box (edges included), with
// it and all its ancestors visible, and inside every clipping ancestor.
#pragma once

#include <functional>
#include <memory>

#include "engine/base/geometry.h"
#include "engine/input/touch.h"
#include "engine/scene/node.h"

namespace engine {
class TouchListener;
}

namespace engine::ui {

class Widget : public Node {
public:
    enum class TouchEventType { BEGAN, MOVED, ENDED, CANCELED };
    using TouchCallback = std::function<void(Ref* sender, TouchEventType type)>;

    // Replaces the callback (an empty one removes it).
    void addTouchEventListener(TouchCallback callback) { touchCallback_ = std::move(callback); }

    // A disabled widget claims no touch; disabling it ends a press at once,
    // without a callback.
    void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }
    // Default true: a claimed touch reaches no listener below.
    void setSwallowTouches(bool swallow);
    bool isSwallowTouches() const;

    bool hitTest(Vec2 worldPoint) const;
    // Whether a press is in progress and the finger is inside.
    bool isHighlighted() const { return highlighted_; }

    // An enclosing scroll view calls this when it takes over the touch (a
    // drag): a press in progress ends with CANCELED.
    virtual void cancelPress();

protected:
    Widget();

    virtual bool onTouchBegan(Touch& touch) = 0;
    virtual void onTouchMoved(Touch& touch) = 0;
    virtual void onTouchEnded(Touch& touch) = 0;
    virtual void onTouchCancelled(Touch& touch) = 0;

    // Calls the touch callback with this widget kept alive meanwhile (the
    // callback may remove the widget or its parent from the tree).
    void reportTouch(TouchEventType type);
    void setHighlighted(bool highlighted) {
        if (highlighted != highlighted_) drawChanged();
        highlighted_ = highlighted;
    }
    bool isPressed() const { return pressed_; }
    void setPressed(bool pressed) { pressed_ = pressed; }

private:
    std::shared_ptr<TouchListener> listener_;
    TouchCallback touchCallback_;
    bool enabled_ = true;
    bool pressed_ = false;      // the current press still reports its phases
    bool highlighted_ = false;  // pressed and the finger inside
};

// The node and all its ancestors are visible.
bool isShownInTree(const Node& node);
// The world point lies inside the content box of every clipping ancestor.
bool isInsideClippingAncestors(const Node& node, Vec2 worldPoint);

}  // namespace engine::ui
