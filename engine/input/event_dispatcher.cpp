/*
 * Routes touches, keys and wheel turns to listeners. A new touch, a key or a wheel turn works
 * through a freshly ordered snapshot, while a touch's moves and end go only to the listeners that
 * claimed its beginning. Removal first marks a listener unregistered, and compact() drops it from
 * the lists once no dispatch is running, so a handler may remove listeners while it runs. Liveness
 * is checked again before each handler, because an earlier one may have removed, paused or
 * disabled the next.
 */
#include "engine/input/event_dispatcher.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "engine/scene/director.h"
#include "engine/scene/draw_order.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"

namespace engine {
namespace {

// Keeps a listener's node alive while its handler runs: a handler may remove
// its own node from the tree.
class TargetGuard {
public:
    // A null node is fine: fixed-priority listeners have no target, and RefPtr then retains
    // nothing.
    explicit TargetGuard(Node* node) : node_(node) {}

private:
    RefPtr<Node> node_;
};

// Walks up the parents from node; root counts as part of its own subtree.
bool isInSubtree(const Node* node, const Node* root) {
    for (const Node* n = node; n != nullptr; n = n->getParent()) {
        if (n == root) return true;
    }
    return false;
}

}  // namespace

void EventDispatcher::addEventListenerWithSceneGraphPriority(std::shared_ptr<EventListener> listener, Node* target) {
    // A listener holds one registration at a time, so adding it again before it is removed does
    // nothing. The target is kept as a plain pointer and is not retained.
    if (!listener || target == nullptr || listener->registered_) return;
    listener->target_ = target;
    listener->fixedPriority_ = 0;
    listener->registered_ = true;
    listener->paused_ = false;
    listener->registration_ = ++registrations_;
    listeners_.push_back(std::move(listener));
}

void EventDispatcher::addEventListenerWithFixedPriority(std::shared_ptr<EventListener> listener, int priority) {
    if (!listener || priority == 0 || listener->registered_) return;
    listener->target_ = nullptr;
    listener->fixedPriority_ = priority;
    listener->registered_ = true;
    listener->paused_ = false;
    listener->registration_ = ++registrations_;
    listeners_.push_back(std::move(listener));
}

void EventDispatcher::removeEventListener(EventListener* listener) {
    if (listener == nullptr) return;
    // The mark takes effect at once, even in the middle of a dispatch, since isLive() reads it.
    // compact() comes last because it may drop the last reference to the listener.
    listener->registered_ = false;
    listener->target_ = nullptr;
    compact();
}

void EventDispatcher::removeEventListenersForTarget(const Node* target) {
    for (auto& l : listeners_) {
        if (l->target_ == target) {
            l->registered_ = false;
            l->target_ = nullptr;
        }
    }
    compact();
}

void EventDispatcher::removeAllEventListeners() {
    for (auto& l : listeners_) {
        l->registered_ = false;
        l->target_ = nullptr;
    }
    // Forgetting the touch as well means its later moves and end are ignored until a new one
    // begins.
    claimed_.clear();
    touchActive_ = false;
    compact();
}

void EventDispatcher::setPaused(const Node* target, bool recursive, bool paused) {
    for (auto& l : listeners_) {
        if (l->target_ == nullptr) continue;
        // The pause is stored on the listeners, not on the node: one added to a paused node
        // afterwards starts unpaused.
        if (l->target_ == target || (recursive && isInSubtree(l->target_, target))) l->paused_ = paused;
    }
}

void EventDispatcher::pauseEventListenersForTarget(const Node* target, bool recursive) {
    setPaused(target, recursive, true);
}
void EventDispatcher::resumeEventListenersForTarget(const Node* target, bool recursive) {
    setPaused(target, recursive, false);
}

std::size_t EventDispatcher::listenerCount() const {
    return static_cast<std::size_t>(
        std::count_if(listeners_.begin(), listeners_.end(), [](const ListenerPtr& l) { return l->registered_; }));
}

bool EventDispatcher::isLive(const EventListener& listener) {
    if (!listener.registered_ || !listener.enabled_ || listener.paused_) return false;
    return listener.target_ == nullptr || listener.target_->isRunning();
}

// Returns shared pointers, so the listeners outlive their removal during the dispatch, and those
// added by a handler wait for the next event.
std::vector<EventDispatcher::ListenerPtr> EventDispatcher::orderedListeners(EventListener::Type type) const {
    std::vector<ListenerPtr> before, graph, after;
    for (const auto& l : listeners_) {
        if (l->type() != type || !l->registered_) continue;
        if (l->target_ != nullptr)
            graph.push_back(l);
        else
            (l->fixedPriority_ < 0 ? before : after).push_back(l);
    }
    auto byPriority = [](const ListenerPtr& a, const ListenerPtr& b) {
        if (a->fixedPriority_ != b->fixedPriority_) return a->fixedPriority_ < b->fixedPriority_;
        // Equal priorities run in the order they were registered.
        return a->registration_ < b->registration_;
    };
    std::stable_sort(before.begin(), before.end(), byPriority);
    std::stable_sort(after.begin(), after.end(), byPriority);

    // Topmost drawn node first; listeners of nodes outside the running scene drop out.
    std::unordered_map<const Node*, std::size_t> rank;
    if (Scene* scene = Director::instance().getRunningScene()) {
        const auto order = nodesInDrawOrder(scene);
        // Ranks count down along the draw order: of three nodes, the first drawn gets 3 and the
        // last, topmost one gets 1, so an ascending sort visits the topmost first. With no running
        // scene the map stays empty and every scene-graph listener drops out.
        for (std::size_t i = 0; i < order.size(); ++i) rank[order[i]] = order.size() - i;
    }
    // Must come before the sort, whose rank.at() throws for a node that is not in the map.
    std::erase_if(graph, [&](const ListenerPtr& l) { return !rank.contains(l->target_); });
    std::stable_sort(graph.begin(), graph.end(), [&](const ListenerPtr& a, const ListenerPtr& b) {
        return rank.at(a->target_) < rank.at(b->target_);
    });

    before.insert(before.end(), graph.begin(), graph.end());
    before.insert(before.end(), after.begin(), after.end());
    return before;
}

namespace {

bool isFinitePoint(Vec2 p) { return std::isfinite(p.x) && std::isfinite(p.y); }

}  // namespace

void EventDispatcher::dispatchTouch(TouchPhase phase, Vec2 devicePoint) {
    // A touch screen can deliver garbage: a position that is not a number
    // would poison every node it reaches. A begin or move there is dropped;
    // an end still ends the touch, where it last was.
    if (!isFinitePoint(devicePoint) || !isFinitePoint(Director::instance().convertToGL(devicePoint))) {
        if (phase == TouchPhase::Began || phase == TouchPhase::Moved || !touchActive_) return;
        devicePoint = touch_.getLocationInView();
    }
    // Counts nesting, as a handler may dispatch again; only the outermost dispatch gets past the
    // check in compact().
    ++dispatching_;
    if (phase == TouchPhase::Began) {
        // Only one touch is tracked, so a second beginning first cancels the touch under way; its
        // holders hear that before anyone hears the new one.
        if (touchActive_) touchFollowUp(TouchPhase::Cancelled, touch_.getLocationInView());
        touchBegan(devicePoint);
    } else if (touchActive_) {
        touchFollowUp(phase, devicePoint);
    }
    --dispatching_;
    compact();
}

void EventDispatcher::cancelTouch() {
    if (!touchActive_) return;
    ++dispatching_;
    touchFollowUp(TouchPhase::Cancelled, touch_.getLocationInView());
    --dispatching_;
    compact();
}

void EventDispatcher::touchBegan(Vec2 devicePoint) {
    touch_ = Touch(0, devicePoint, Director::instance().convertToGL(devicePoint));
    touchActive_ = true;
    claimed_.clear();
    Event event;
    for (const ListenerPtr& l : orderedListeners(EventListener::Type::Touch)) {
        if (!isLive(*l)) continue;
        auto& touchListener = static_cast<TouchListener&>(*l);
        if (!touchListener.onTouchBegan) continue;
        TargetGuard guard(l->target_);
        const bool claimed = touchListener.onTouchBegan(touch_, event);
        // The handler may have removed its own listener, which then must not hold the touch. Its
        // claim still counts for swallowing below.
        if (claimed && l->registered_) claimed_.push_back(l);
        if ((claimed && touchListener.isSwallowTouches()) || event.isStopped()) break;
    }
}

void EventDispatcher::touchFollowUp(TouchPhase phase, Vec2 devicePoint) {
    touch_.moveTo(devicePoint, Director::instance().convertToGL(devicePoint));
    // Works on a copy, because a handler can change claimed_, for instance through
    // removeAllEventListeners().
    const std::vector<ListenerPtr> holders = claimed_;
    Event event;
    for (const ListenerPtr& l : holders) {
        // A holder that is paused or disabled at this moment misses the event, and gets no later
        // replay even if it was the end of the touch.
        if (!isLive(*l)) continue;
        auto& touchListener = static_cast<TouchListener&>(*l);
        TargetGuard guard(l->target_);
        switch (phase) {
            case TouchPhase::Moved:
                if (touchListener.onTouchMoved) touchListener.onTouchMoved(touch_, event);
                break;
            case TouchPhase::Ended:
                if (touchListener.onTouchEnded) touchListener.onTouchEnded(touch_, event);
                break;
            case TouchPhase::Cancelled:
                if (touchListener.onTouchCancelled) touchListener.onTouchCancelled(touch_, event);
                break;
            case TouchPhase::Began:
                break;
        }
        // Stopping an event spares the remaining holders this one event only; they keep their
        // claim and hear the next move.
        if (event.isStopped()) break;
    }
    // The claims go only after the handlers have run, and go even when propagation was stopped, so
    // no holder carries over into the next touch.
    if (phase == TouchPhase::Ended || phase == TouchPhase::Cancelled) {
        claimed_.clear();
        touchActive_ = false;
    }
}

void EventDispatcher::dispatchKey(KeyCode key, bool pressed) {
    ++dispatching_;
    // Keys have no claim or swallowing: every live keyboard listener hears each one.
    for (const ListenerPtr& l : orderedListeners(EventListener::Type::Keyboard)) {
        if (!isLive(*l)) continue;
        auto& keyboard = static_cast<KeyboardListener&>(*l);
        TargetGuard guard(l->target_);
        const auto& handler = pressed ? keyboard.onKeyPressed : keyboard.onKeyReleased;
        if (handler) handler(key);
    }
    --dispatching_;
    compact();
}

bool EventDispatcher::dispatchScroll(Vec2 devicePoint, float notches) {
    const Vec2 point = Director::instance().convertToGL(devicePoint);
    // Zero notches is no turn at all, and a NaN or infinite value is dropped before any handler
    // can see it.
    if (!isFinitePoint(point) || !std::isfinite(notches) || notches == 0) return false;
    ++dispatching_;
    bool used = false;
    for (const ListenerPtr& l : orderedListeners(EventListener::Type::Mouse)) {
        if (!isLive(*l)) continue;
        auto& mouse = static_cast<MouseListener&>(*l);
        if (!mouse.onMouseScroll) continue;
        TargetGuard guard(l->target_);
        // The assignment is intended: used keeps the last handler's answer, and the first true
        // ends the search.
        if ((used = mouse.onMouseScroll(point, notches))) break;
    }
    --dispatching_;
    compact();
    return used;
}

void EventDispatcher::compact() {
    // Waiting is invisible to handlers, since unregistered listeners are already skipped by
    // orderedListeners(), isLive() and listenerCount().
    if (dispatching_ > 0) return;
    std::erase_if(listeners_, [](const ListenerPtr& l) { return !l->registered_; });
    std::erase_if(claimed_, [](const ListenerPtr& l) { return !l->registered_; });
}

}  // namespace engine
