/*
 * A parent owns its children through counted references, while parent_ is a plain back pointer
 * that is cleared on removal. Actions, timers and listeners live in the director's services, filed
 * under the node's address, so each node must withdraw from them when it dies. Entering and
 * leaving the stage walks down the tree and resumes or pauses those services node by node. Child
 * order is repaired lazily, when getChildren() is next called, and transforms are computed afresh
 * on each request.
 */
#include "engine/scene/node.h"

#include <algorithm>
#include <cmath>

#include "engine/actions/action.h"
#include "engine/actions/action_manager.h"
#include "engine/input/event_dispatcher.h"
#include "engine/scene/director.h"
#include "engine/scene/scheduler.h"

namespace engine {
namespace {

// One counter serves all nodes, so siblings with equal z never tie and a child that is removed and
// added again goes behind its equals.
std::uint64_t nextOrderOfArrival() {
    static std::uint64_t counter = 0;
    return ++counter;
}

}  // namespace

Node* Node::create() { return createAutoreleased<Node>(); }

Node::Node() = default;

// The scheduler compares targets by address alone. A timer left behind would still fire for the
// dead node, or be taken for that of a new node at the same address.
Node::~Node() {
    Director& director = Director::instance();
    director.actionManager().removeAllActionsFromTarget(this);
    director.scheduler().unscheduleAll(this);
    director.eventDispatcher().removeEventListenersForTarget(this);
    // A child with another owner outlives this node and must not keep a dangling parent.
    for (auto& child : children_) child->parent_ = nullptr;
}

// ---- tree

void Node::addChild(Node* child) {
    insertChild(child, child ? child->localZOrder_ : 0, child ? child->tag_ : kInvalidTag);
}
void Node::addChild(Node* child, int localZOrder) {
    insertChild(child, localZOrder, child ? child->tag_ : kInvalidTag);
}
void Node::addChild(Node* child, int localZOrder, int tag) { insertChild(child, localZOrder, tag); }

// A child that already has a parent is ignored, so moving a node means removing it first. Under a
// running parent the child enters at once, otherwise it waits for the parent's onEnter().
void Node::insertChild(Node* child, int localZOrder, int tag) {
    if (child == nullptr || child->parent_ != nullptr || child == this) return;
    children_.emplace_back(child);
    child->parent_ = this;
    child->localZOrder_ = localZOrder;
    child->tag_ = tag;
    child->orderOfArrival_ = nextOrderOfArrival();
    childrenNeedSort_ = true;
    drawChanged();
    if (running_) child->onEnter();
}

void Node::setLocalZOrder(int z) {
    if (z == localZOrder_) return;
    localZOrder_ = z;
    drawChanged();
    if (parent_) parent_->childrenNeedSort_ = true;
}

// The child exits while parent_ is still set, so its onExit() can reach the parent. Without
// cleanup its actions and timers stay registered but paused, and they continue once it enters
// again.
void Node::detachChild(Node* child, bool cleanup) {
    drawChanged();
    if (child->running_) child->onExit();
    if (cleanup) child->cleanup();
    child->parent_ = nullptr;
}

void Node::removeChild(Node* child, bool cleanup) {
    auto it = std::find(children_.begin(), children_.end(), child);
    if (it == children_.end()) return;
    RefPtr<Node> keep = *it;  // survives until this function returns
    children_.erase(it);
    detachChild(child, cleanup);
}

void Node::removeChildByTag(int tag, bool cleanup) {
    if (Node* child = getChildByTag(tag)) removeChild(child, cleanup);
}

void Node::removeAllChildren(bool cleanup) {
    std::vector<RefPtr<Node>> removed;
    // The list is emptied before any onExit() runs, so a callback that adds or removes children
    // does not disturb this loop.
    removed.swap(children_);
    for (auto& child : removed) detachChild(child.get(), cleanup);
}

void Node::removeFromParent(bool cleanup) {
    if (parent_) parent_->removeChild(this, cleanup);
}

// With duplicate tags the first child in sorted order wins. Untagged children all carry
// kInvalidTag, so searching for that value finds the first of them.
Node* Node::getChildByTag(int tag) const {
    for (const auto& child : getChildren()) {
        if (child->tag_ == tag) return child.get();
    }
    return nullptr;
}

// The reference is to the live list, which adding or removing a child changes. Loops that call out
// to children therefore copy it first.
const std::vector<RefPtr<Node>>& Node::getChildren() const {
    sortChildrenIfNeeded();
    return children_;
}

void Node::sortChildrenIfNeeded() const {
    if (!childrenNeedSort_) return;
    std::stable_sort(children_.begin(), children_.end(), [](const RefPtr<Node>& a, const RefPtr<Node>& b) {
        if (a->localZOrder_ != b->localZOrder_) return a->localZOrder_ < b->localZOrder_;
        return a->orderOfArrival_ < b->orderOfArrival_;
    });
    childrenNeedSort_ = false;
}

// ---- geometry

Vec2 Node::getAnchorPointInPoints() const {
    return {anchorPoint_.x * contentSize_.width, anchorPoint_.y * contentSize_.height};
}

// position * rotation * skew * scale * (-anchor): every part acts about the
// anchor point, which lands on the position (or, when the anchor is ignored
// for positioning, the bottom-left corner does).
AffineTransform Node::getNodeToParentTransform() const {
    const Vec2 anchor = getAnchorPointInPoints();
    Vec2 origin = position_;
    // With an anchor of (100, 50) points and a position of (0, 0), the origin becomes (100, 50).
    // The final shift by minus the anchor then puts the corner of an unturned, unscaled node back
    // at (0, 0).
    if (ignoreAnchorForPosition_) origin += anchor;

    // Node angles grow clockwise, while sine and cosine turn counterclockwise with y up, hence the
    // minus. At 90 degrees the x axis becomes (0, -1) and the y axis (1, 0).
    const float rx = -degreesToRadians(rotationX_);
    const float ry = -degreesToRadians(rotationY_);
    const AffineTransform rotation{std::cos(ry), std::sin(ry), -std::sin(rx), std::cos(rx), 0, 0};
    const AffineTransform skew{1, std::tan(degreesToRadians(skewY_)), std::tan(degreesToRadians(skewX_)), 1, 0, 0};
    const AffineTransform scale{scaleX_, 0, 0, scaleY_, 0, 0};

    const AffineTransform linear = rotation.after(skew).after(scale);  // scale first
    return AffineTransform::translation(origin.x, origin.y)
        .after(linear)
        .after(AffineTransform::translation(-anchor.x, -anchor.y));
}

AffineTransform Node::getNodeToWorldTransform() const {
    AffineTransform t = getNodeToParentTransform();
    // Each ancestor's transform is applied after what has been gathered so far, from the nearest
    // parent up to the root.
    for (const Node* p = parent_; p != nullptr; p = p->parent_) t = p->getNodeToParentTransform().after(t);
    return t;
}

AffineTransform Node::getWorldToNodeTransform() const { return getNodeToWorldTransform().inverse(); }

Vec2 Node::convertToNodeSpace(Vec2 worldPoint) const { return getWorldToNodeTransform().apply(worldPoint); }
Vec2 Node::convertToWorldSpace(Vec2 nodePoint) const { return getNodeToWorldTransform().apply(nodePoint); }

Rect Node::getBoundingBox() const {
    return getNodeToParentTransform().apply(Rect{0, 0, contentSize_.width, contentSize_.height});
}

Rect Node::getWorldBoundingBox() const {
    return getNodeToWorldTransform().apply(Rect{0, 0, contentSize_.width, contentSize_.height});
}

// ---- running state

void Node::onEnter() {
    // Set before the children are visited, so a child added by a nested onEnter() is entered by
    // insertChild() although the copy below lacks it.
    running_ = true;
    resume();
    // Children may be added or removed by their own onEnter; walk a copy.
    const std::vector<RefPtr<Node>> children = getChildren();
    for (const auto& child : children) {
        // Skips children that an earlier sibling's onEnter() removed or that have already entered.
        if (child->parent_ == this && !child->running_) child->onEnter();
    }
}

void Node::onExit() {
    pause();
    running_ = false;
    const std::vector<RefPtr<Node>> children = getChildren();
    for (const auto& child : children) {
        if (child->parent_ == this && child->running_) child->onExit();
    }
}

// Reaches the whole subtree whether or not it is running, and leaves the tree and the running
// state as they are.
void Node::cleanup() {
    stopAllActions();
    unscheduleAllCallbacks();
    const std::vector<RefPtr<Node>> children = getChildren();
    for (const auto& child : children) child->cleanup();
}

// Affects this node alone. A subtree falls silent on exit because onExit() calls this for every
// running node in it.
void Node::pause() {
    Director& director = Director::instance();
    director.actionManager().pauseTarget(this);
    director.scheduler().pauseTarget(this);
    director.eventDispatcher().pauseEventListenersForTarget(this, false);
}

void Node::resume() {
    Director& director = Director::instance();
    director.actionManager().resumeTarget(this);
    director.scheduler().resumeTarget(this);
    director.eventDispatcher().resumeEventListenersForTarget(this, false);
}

// ---- actions

Action* Node::runAction(std::unique_ptr<Action> action) {
    return Director::instance().actionManager().addAction(std::move(action), this, !running_);
}
void Node::stopAllActions() { Director::instance().actionManager().removeAllActionsFromTarget(this); }
void Node::stopAction(Action* action) { Director::instance().actionManager().removeAction(action); }
void Node::stopActionByTag(int tag) { Director::instance().actionManager().removeActionByTag(tag, this); }
Action* Node::getActionByTag(int tag) const { return Director::instance().actionManager().getActionByTag(tag, this); }
std::size_t Node::getNumberOfRunningActions() const {
    return Director::instance().actionManager().getNumberOfRunningActionsInTarget(this);
}

// ---- timers

void Node::schedule(std::string key, TimerCallback callback, float interval, unsigned repeat, float delay) {
    // A node that is not running is marked paused along with the new timer, which then starts
    // counting when onEnter() resumes it.
    Director::instance().scheduler().schedule(this, std::move(key), std::move(callback), interval, repeat, delay,
                                              !running_);
}

void Node::scheduleOnce(std::string key, TimerCallback callback, float delay) {
    // No repeats means a single firing. If the key is already scheduled, only that timer's
    // interval changes, to 0, and the new callback and delay are dropped.
    schedule(std::move(key), std::move(callback), 0, 0, delay);
}

void Node::unschedule(std::string_view key) { Director::instance().scheduler().unschedule(this, key); }
void Node::unscheduleAllCallbacks() { Director::instance().scheduler().unscheduleAll(this); }
bool Node::isScheduled(std::string_view key) const { return Director::instance().scheduler().isScheduled(this, key); }

void Node::draw(Canvas&, const AffineTransform&) const {}

}  // namespace engine
