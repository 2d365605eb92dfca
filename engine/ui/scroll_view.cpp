/*
 * Moves an inner container up and down for a finger, the mouse wheel, a timed motion or a direct
 * call, and reports what happened. The container's y runs from limits().low, where the content's
 * top shows, up to 0, where its bottom shows. The view's own touches and those told by child
 * widgets share one path: beginTracking, trackMove, endTracking. After release, ScrollMotion
 * computes positions and stepMotion applies them from a timer. Movement events come from
 * moveContainerTo; showTop bypasses it and is silent.
 */
#include "engine/ui/scroll_view.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/input/event_dispatcher.h"
#include "engine/scene/director.h"
#include "engine/ui/scroll_bar.h"

namespace engine::ui {
namespace {

constexpr const char* kMotionTimer = "scroll-motion";
constexpr float kDragResistance = 0.5f;  // share of the finger's move past an elastic end

// Negative, infinite and NaN parts become 0; NaN fails the v > 0 test.
Size usableSize(Size s) {
    const auto part = [](float v) { return v > 0 && std::isfinite(v) ? v : 0.0f; };
    return {part(s.width), part(s.height)};
}

}  // namespace

ScrollView* enclosingScrollView(const Node& node) {
    for (Node* n = node.getParent(); n != nullptr; n = n->getParent()) {
        if (auto* view = dynamic_cast<ScrollView*>(n)) return view;
    }
    return nullptr;
}

ScrollView* ScrollView::create() { return createAutoreleased<ScrollView>(); }

ScrollView::ScrollView() = default;

bool ScrollView::init() {
    container_ = Node::create();
    if (!container_) return false;
    // Qualified because the view's own addChild puts the node into container_, which here would be
    // the container itself.
    Node::addChild(container_.get());
    setScrollBarEnabled(true);
    wheelListener_ = MouseListener::create();
    wheelListener_->onMouseScroll = [this](Vec2 point, float notches) { return wheel(point, notches); };
    Director::instance().eventDispatcher().addEventListenerWithSceneGraphPriority(wheelListener_, this);
    return true;
}

// ---- sizes and place

void ScrollView::setContentSize(Size size) {
    Node::setContentSize(usableSize(size));
    // There is no container before init has run. Setting its old size again lets it grow to the
    // new view size, and also scrolls back to the top.
    if (container_) setInnerContainerSize(container_->getContentSize());
}

void ScrollView::setInnerContainerSize(Size size) {
    const Size view = getContentSize();
    const Size wanted = usableSize(size);
    // Keeping the container at least as large as the view keeps limits().low at or below 0, which
    // the clamps on the limits rely on.
    container_->setContentSize({std::max(wanted.width, view.width), std::max(wanted.height, view.height)});
    showTop();
}

Size ScrollView::getInnerContainerSize() const { return container_->getContentSize(); }

Vec2 ScrollView::getInnerContainerPosition() const { return container_->getPosition(); }

void ScrollView::setInnerContainerPosition(Vec2 position) {
    if (!std::isfinite(position.x) || !std::isfinite(position.y)) return;
    motion_.stop();
    unschedule(kMotionTimer);
    container_->setPositionX(position.x);
    // The position is not clamped, so a caller can place the content past an end. Only a changed y
    // is reported; a change of x alone is not.
    moveContainerTo(position.y);
}

void ScrollView::showTop() {
    motion_.stop();
    container_->setPositionY(limits().low);
}

// A view 300 high with content 1000 high gives low = -700 and high = 0.
ScrollLimits ScrollView::limits() const { return {getContentSize().height - getInnerContainerSize().height, 0}; }

float ScrollView::getScrolledPercentVertical() const {
    const ScrollLimits l = limits();
    // Content no taller than the view would make the division below one by zero.
    if (l.high - l.low <= 0) return 0;
    return 100 * (container_->getPositionY() - l.low) / (l.high - l.low);
}

void ScrollView::setScrollBarEnabled(bool enabled) {
    if (enabled == isScrollBarEnabled()) return;
    if (!enabled) {
        Node::removeChild(scrollBar_.get());
        scrollBar_ = nullptr;
        return;
    }
    scrollBar_ = ScrollBar::create();
    // Added to the view and not the container, so the bar does not scroll with the content; the
    // highest z-order puts it on top.
    Node::addChild(scrollBar_.get(), INT_MAX);
}

// ---- timed scrolls

void ScrollView::scrollToTop(float seconds, bool attenuated) { scrollToPercentVertical(0, seconds, attenuated); }
void ScrollView::scrollToBottom(float seconds, bool attenuated) { scrollToPercentVertical(100, seconds, attenuated); }

void ScrollView::scrollToPercentVertical(float percent, float seconds, bool attenuated) {
    // std::clamp would let NaN through into the container's position.
    if (std::isnan(percent)) return;
    const ScrollLimits l = limits();
    // With low = -700 and high = 0, 25 percent gives -700 + 700 * 0.25 = -525.
    const float target = l.low + (l.high - l.low) * std::clamp(percent, 0.0f, 100.0f) / 100;
    // Even with 0 seconds the content moves at the next timer step, not in this call, and
    // AUTOSCROLL_ENDED follows.
    motion_.glide(container_->getPositionY(), target, seconds, attenuated);
    startMotion();
}

// Unlike a glide of 0 seconds this moves the content at once and sends no AUTOSCROLL_ENDED.
void ScrollView::jumpToPercentVertical(float percent) {
    if (std::isnan(percent)) return;
    const ScrollLimits l = limits();
    setInnerContainerPosition(
        {container_->getPositionX(), l.low + (l.high - l.low) * std::clamp(percent, 0.0f, 100.0f) / 100});
}

// ---- children go into the container

void ScrollView::addChild(Node* child) { container_->addChild(child); }
void ScrollView::addChild(Node* child, int localZOrder) { container_->addChild(child, localZOrder); }
void ScrollView::addChild(Node* child, int localZOrder, int tag) { container_->addChild(child, localZOrder, tag); }
void ScrollView::removeChild(Node* child, bool cleanup) { container_->removeChild(child, cleanup); }
void ScrollView::removeAllChildren(bool cleanup) { container_->removeAllChildren(cleanup); }
Node* ScrollView::getChildByTag(int tag) const { return container_->getChildByTag(tag); }

// ---- touches: the view's own, and those of the widgets inside

bool ScrollView::onTouchBegan(Touch& touch) {
    // A widget inside already holds this touch and tells the view about it.
    if (trackedChild_ || !isEnabled() || direction_ == Direction::NONE || !hitTest(touch.getLocation())) return false;
    beginTracking(touch, nullptr);
    return true;
}

void ScrollView::onTouchMoved(Touch& touch) { trackMove(touch); }
void ScrollView::onTouchEnded(Touch& touch) {
    // The release point counts as a last move: it adds to the speed samples and can still turn the
    // touch into a drag.
    trackMove(touch);
    endTracking(true);
}
void ScrollView::onTouchCancelled(Touch&) { endTracking(false); }

void ScrollView::childTouchBegan(Widget& child, const Touch& touch) {
    // When the view declines here, tracking_ stays false and the child's later calls about this
    // touch do nothing.
    if (!isEnabled() || direction_ == Direction::NONE || !isRunning()) return;
    beginTracking(touch, &child);
}

void ScrollView::childTouchMoved(const Touch& touch) { trackMove(touch); }

void ScrollView::childTouchEnded(const Touch& touch) {
    trackMove(touch);
    endTracking(true);
}

void ScrollView::childTouchCancelled() { endTracking(false); }

void ScrollView::onExit() {
    if (tracking_) {
        if (trackedChild_) trackedChild_->cancelPress();
        endTracking(false);
    }
    Widget::onExit();
}

void ScrollView::beginTracking(const Touch& touch, Widget* child) {
    // A finger on moving content stops it.
    motion_.stop();
    unschedule(kMotionTimer);
    tracking_ = true;
    dragging_ = false;
    trackedChild_ = child;
    touchStart_ = touch.getLocation();
    lastFingerY_ = fingerY(touch);
    samples_.clear();
    samples_.push_back({Director::instance().getTotalTime(), lastFingerY_});
}

// Measured in the view's own space, the one the container's position is in, so finger and content
// move by the same units.
float ScrollView::fingerY(const Touch& touch) const { return convertToNodeSpace(touch.getLocation()).y; }

void ScrollView::trackMove(const Touch& touch) {
    if (!tracking_) return;
    const float y = fingerY(touch);
    const double now = Director::instance().getTotalTime();
    // Moves within one frame share a time. Replacing the sample keeps the times distinct, so
    // releaseSpeed has a real span to divide by.
    if (!samples_.empty() && samples_.back().time == now)
        samples_.back().y = y;
    else
        samples_.push_back({now, y});
    while (samples_.size() > 2 && now - samples_.front().time > kVelocityWindow) samples_.pop_front();

    if (!dragging_) {
        // The distance counts in all directions, so a sideways move also starts a drag.
        // lastFingerY_ is left alone until then, and the first drag step makes up the whole
        // vertical way since the touch began.
        if (touch.getLocation().distance(touchStart_) <= kDragThreshold) return;
        dragging_ = true;
        if (trackedChild_) trackedChild_->cancelPress();
        report(EventType::SCROLLING_BEGAN);
    }
    const float dy = y - lastFingerY_;
    lastFingerY_ = y;
    dragBy(dy);
}

// Mean speed from the oldest kept sample to the newest: from y 100 to 160 in 0.05 seconds is 1200
// points per second. Positive means towards the content's bottom.
float ScrollView::releaseSpeed() const {
    if (samples_.size() < 2) return 0;
    const double now = Director::instance().getTotalTime();
    const Sample& last = samples_.back();
    // A finger that rested before letting go throws nothing.
    if (now - last.time > kVelocityWindow) return 0;
    const Sample& first = samples_.front();
    const double span = last.time - first.time;
    if (span <= 0) return 0;
    const auto speed = static_cast<float>((last.y - first.y) / span);
    return std::clamp(speed, -kMaxFlingSpeed, kMaxFlingSpeed);
}

// A release ends in one of three ways: past an elastic end the content returns, whatever its
// speed; otherwise a fast enough drag becomes a fling; otherwise it rests where it is. Only in the
// last case does SCROLLING_ENDED come from here, as stepMotion sends it after the other two.
void ScrollView::endTracking(bool fling) {
    if (!tracking_) return;
    const bool wasDragging = dragging_;
    // Has to be read before the samples are cleared below.
    const float speed = fling && wasDragging ? releaseSpeed() : 0;
    // Cleared before any report, so a callback already sees the touch as over.
    tracking_ = dragging_ = false;
    trackedChild_ = nullptr;
    samples_.clear();
    const float y = container_->getPositionY();
    if (!limits().contains(y) && bounce_) {
        motion_.returnTo(y, limits().clamp(y));
        report(y < limits().low ? EventType::BOUNCE_TOP : EventType::BOUNCE_BOTTOM);
    } else if (std::abs(speed) >= ScrollMotion::kStopSpeed) {
        motion_.fling(speed);
    } else {
        // A tap that never became a drag reports nothing.
        if (wasDragging) report(EventType::SCROLLING_ENDED);
        return;
    }
    startMotion();
}

// ---- the mouse wheel

bool ScrollView::wheel(Vec2 worldPoint, float notches) {
    if (!isEnabled() || direction_ == Direction::NONE || !hitTest(worldPoint)) return false;
    // A finger on the content keeps it; the wheel over the view is still used up.
    if (tracking_) return true;
    motion_.stop();
    unschedule(kMotionTimer);
    // Away from the user shows what lies above: the container moves down.
    const float step = getContentSize().height * kWheelShare * notches;
    // In a view 400 high one notch is 50 points. The wheel stops at the ends even when they are
    // elastic.
    moveContainerTo(limits().clamp(container_->getPositionY() - step));
    return true;
}

// ---- moving the content

void ScrollView::dragBy(float dy) {
    const ScrollLimits l = limits();
    const float y = container_->getPositionY();
    float next = y + dy;
    if (!bounce_) {
        next = l.clamp(next);
    } else if (next > l.high && dy > 0) {
        // Only the part past the end is halved. From y = -10 with high = 0, a move of 30 aims at
        // 20 and lands at 10; from 10, a further move of 10 lands at 15. Pulling back towards the
        // content is not slowed.
        const float from = std::max(y, l.high);
        next = from + (next - from) * kDragResistance;
    } else if (next < l.low && dy < 0) {
        const float from = std::min(y, l.low);
        next = from + (next - from) * kDragResistance;
    }
    // However hard it is pulled, an elastic end gives at most half the view.
    const float slack = bounce_ ? getContentSize().height / 2 : 0;
    moveContainerTo(std::clamp(next, l.low - slack, l.high + slack));
}

void ScrollView::moveContainerTo(float y) {
    const float before = container_->getPositionY();
    // Without movement there are no events, so pulling against a hard end stays silent.
    if (y == before) return;
    container_->setPositionY(y);
    // Taken before the callbacks run, so the end tests below judge this move by the sizes it was
    // made with.
    const ScrollLimits l = limits();
    report(EventType::SCROLLING);
    // Sent only when the end is reached from inside the range, not again while the content rests
    // there or is pulled farther.
    if (y <= l.low && before > l.low) report(EventType::SCROLL_TO_TOP);
    if (y >= l.high && before < l.high) report(EventType::SCROLL_TO_BOTTOM);
}

void ScrollView::startMotion() {
    schedule(kMotionTimer, [this](float dt) { stepMotion(dt); });
}

void ScrollView::stepMotion(float dt) {
    // Kept from before the step, which may set the motion to Idle. A finished glide reports
    // AUTOSCROLL_ENDED alone, while a fling or return reports SCROLLING_ENDED.
    const ScrollMotion::Kind kind = motion_.kind();
    const ScrollMotion::Step step = motion_.step(container_->getPositionY(), dt, limits(), bounce_);
    moveContainerTo(step.position);
    if (step.returnStarted) report(step.position < limits().low ? EventType::BOUNCE_TOP : EventType::BOUNCE_BOTTOM);
    if (step.glideEnded) report(EventType::AUTOSCROLL_ENDED);
    // Asked after the reports: a callback that started a new scroll has set the motion going
    // again, and its timer must stay.
    if (motion_.isMoving()) return;
    unschedule(kMotionTimer);
    if (kind != ScrollMotion::Kind::Glide) report(EventType::SCROLLING_ENDED);
}

void ScrollView::report(EventType type) {
    if (!eventCallback_) return;
    // The callback may remove the view from the scene or set another listener, so the view is held
    // and the callable copied while it runs.
    RefPtr<ScrollView> keep(this);
    const EventCallback callback = eventCallback_;
    callback(this, type);
}

}  // namespace engine::ui
