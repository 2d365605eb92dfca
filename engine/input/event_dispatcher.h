// Delivers touches, keys and the mouse wheel to listeners. Scene-graph listeners are visited
// from the topmost drawn node down; fixed-priority listeners with a negative
// priority come before them and positive ones after, lowest first. Listeners
// of nodes that are not running, or paused for their node, are skipped.
#pragma once

#include <memory>
#include <vector>

#include "engine/input/event_listener.h"

namespace engine {

class Node;

class EventDispatcher {
public:
    void addEventListenerWithSceneGraphPriority(std::shared_ptr<EventListener> listener, Node* target);
    // priority must not be 0 (0 is the scene graph's place in the order).
    void addEventListenerWithFixedPriority(std::shared_ptr<EventListener> listener, int priority);
    void removeEventListener(EventListener* listener);
    void removeEventListenersForTarget(const Node* target);
    void removeAllEventListeners();
    void pauseEventListenersForTarget(const Node* target, bool recursive);
    void resumeEventListenersForTarget(const Node* target, bool recursive);
    std::size_t listenerCount() const;

    // Platform input: one touch at a time, in device pixels.
    void dispatchTouch(TouchPhase phase, Vec2 devicePoint);
    void dispatchKey(KeyCode key, bool pressed);
    // The mouse wheel turned by `notches` with the pointer at `devicePoint`
    // (see MouseListener); returns whether a listener used it.
    bool dispatchScroll(Vec2 devicePoint, float notches);
    bool isTouchActive() const { return touchActive_; }
    // The touch under way, if any, is cut off: its listeners hear it
    // cancelled where it last was, and its later moves and end reach nobody.
    // The next touch down is a fresh one.
    void cancelTouch();

private:
    using ListenerPtr = std::shared_ptr<EventListener>;

    std::vector<ListenerPtr> orderedListeners(EventListener::Type type) const;
    static bool isLive(const EventListener& listener);
    void setPaused(const Node* target, bool recursive, bool paused);
    void touchBegan(Vec2 devicePoint);
    void touchFollowUp(TouchPhase phase, Vec2 devicePoint);
    void compact();

    std::vector<ListenerPtr> listeners_;
    std::vector<ListenerPtr> claimed_;  // listeners holding the current touch
    Touch touch_;
    bool touchActive_ = false;
    int dispatching_ = 0;
    unsigned long long registrations_ = 0;
};

}  // namespace engine
