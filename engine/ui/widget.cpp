/*
 * Gives a scene node touch handling and keeps its enabled, pressed and highlighted flags. The
 * constructor registers a listener that forwards touches to the virtual handlers, where a subclass
 * can use hitTest to decide whether to take one. Press changes go out through reportTouch, and
 * cancelPress lets another object, such as a scroll view, end the press.
 */
#include "engine/ui/widget.h"

#include "engine/input/event_dispatcher.h"
#include "engine/input/event_listener.h"
#include "engine/scene/director.h"

namespace engine::ui {

bool isShownInTree(const Node& node) {
    for (const Node* n = &node; n != nullptr; n = n->getParent()) {
        if (!n->isVisible()) return false;
    }
    return true;
}

bool isInsideClippingAncestors(const Node& node, Vec2 worldPoint) {
    // Starts at the parent, since a node's own clipping concerns only its children. A button
    // scrolled out of its view cannot be hit.
    for (const Node* n = node.getParent(); n != nullptr; n = n->getParent()) {
        if (n->clipsChildren() && !n->getWorldBoundingBox().containsPoint(worldPoint)) return false;
    }
    return true;
}

// The listener lives as long as the node: the dispatcher drops it when the
// node goes, and skips it while the node is not running.
Widget::Widget() : listener_(TouchListener::create()) {
    listener_->setSwallowTouches(true);
    listener_->onTouchBegan = [this](Touch& touch, Event&) { return onTouchBegan(touch); };
    listener_->onTouchMoved = [this](Touch& touch, Event&) { onTouchMoved(touch); };
    listener_->onTouchEnded = [this](Touch& touch, Event&) { onTouchEnded(touch); };
    listener_->onTouchCancelled = [this](Touch& touch, Event&) { onTouchCancelled(touch); };
    Director::instance().eventDispatcher().addEventListenerWithSceneGraphPriority(listener_, this);
}

void Widget::setEnabled(bool enabled) {
    // Compares with the old flags, so it must come before they change.
    if (enabled != enabled_ || highlighted_) drawChanged();
    enabled_ = enabled;
    // Disabling drops a press without reporting CANCELED.
    if (!enabled) pressed_ = highlighted_ = false;
}

void Widget::setSwallowTouches(bool swallow) { listener_->setSwallowTouches(swallow); }
bool Widget::isSwallowTouches() const { return listener_->isSwallowTouches(); }

bool Widget::hitTest(Vec2 worldPoint) const {
    return isShownInTree(*this) && getWorldBoundingBox().containsPoint(worldPoint) &&
           isInsideClippingAncestors(*this, worldPoint);
}

void Widget::cancelPress() {
    // A second call finds no press, so one press yields at most one CANCELED from here.
    if (!pressed_) return;
    pressed_ = highlighted_ = false;
    reportTouch(TouchEventType::CANCELED);
}

void Widget::reportTouch(TouchEventType type) {
    if (!touchCallback_) return;
    RefPtr<Widget> keep(this);
    const TouchCallback callback = touchCallback_;  // the callback may replace itself
    callback(this, type);
}

}  // namespace engine::ui
