// Listeners receive input from the event dispatcher. A touch listener claims a
// touch by returning true from onTouchBegan and then receives its moves and
// its end; a swallowing listener that claims hides the touch from the rest.
// A mouse listener hears the mouse wheel; the first that uses a turn of it
// keeps it from the rest.
#pragma once

#include <functional>
#include <memory>

#include "engine/input/key_code.h"
#include "engine/input/touch.h"

namespace engine {

class Node;

class EventListener {
public:
    enum class Type { Touch, Keyboard, Mouse };
    virtual ~EventListener() = default;
    EventListener(const EventListener&) = delete;
    EventListener& operator=(const EventListener&) = delete;

    Type type() const { return type_; }
    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }

protected:
    explicit EventListener(Type type) : type_(type) {}

private:
    friend class EventDispatcher;
    Type type_;
    bool enabled_ = true;
    bool paused_ = false;
    bool registered_ = false;
    Node* target_ = nullptr;  // scene-graph listeners; null for fixed priority
    int fixedPriority_ = 0;
    unsigned long long registration_ = 0;
};

class TouchListener final : public EventListener {
public:
    static std::shared_ptr<TouchListener> create() { return std::shared_ptr<TouchListener>(new TouchListener); }

    std::function<bool(Touch&, Event&)> onTouchBegan;
    std::function<void(Touch&, Event&)> onTouchMoved;
    std::function<void(Touch&, Event&)> onTouchEnded;
    std::function<void(Touch&, Event&)> onTouchCancelled;

    bool isSwallowTouches() const { return swallow_; }
    void setSwallowTouches(bool swallow) { swallow_ = swallow; }

private:
    TouchListener() : EventListener(Type::Touch) {}
    bool swallow_ = false;
};

class KeyboardListener final : public EventListener {
public:
    static std::shared_ptr<KeyboardListener> create() {
        return std::shared_ptr<KeyboardListener>(new KeyboardListener);
    }

    std::function<void(KeyCode)> onKeyPressed;
    std::function<void(KeyCode)> onKeyReleased;

private:
    KeyboardListener() : EventListener(Type::Keyboard) {}
};

class MouseListener final : public EventListener {
public:
    static std::shared_ptr<MouseListener> create() { return std::shared_ptr<MouseListener>(new MouseListener); }

    // The wheel turned by `notches` (positive: away from the user, to see
    // what lies above) with the pointer at `designPoint`; returns whether
    // it was used.
    std::function<bool(Vec2 designPoint, float notches)> onMouseScroll;

private:
    MouseListener() : EventListener(Type::Mouse) {}
};

}  // namespace engine
