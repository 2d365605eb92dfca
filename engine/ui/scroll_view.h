// A vertically scrolling view: a clipping node of the view's size holding an
// inner container (at least as large as the view) that the finger drags, with
// a fling that slows down on release, optional elastic ends, an optional
// scroll bar, timed scrolls and an event callback on every movement.
//
// Children given to addChild go into the inner container; getChildren() of
// the view itself shows the scene graph as it is (the container, and the
// scroll bar when it is on).
//
// Buttons inside cooperate: a button holding a touch tells its nearest scroll
// view of the touch's phases; once the finger has moved farther than
// kDragThreshold the view cancels the button's press and scrolls instead. A
// touch that starts inside the view but on no button is the view's own.
#pragma once

#include <deque>
#include <functional>
#include <memory>

#include "engine/base/geometry.h"
#include "engine/input/event_listener.h"
#include "engine/ui/scroll_motion.h"
#include "engine/ui/widget.h"

namespace engine::ui {

class ScrollView : public Widget {
public:
    enum class Direction { NONE, VERTICAL };
    enum class EventType {
        SCROLL_TO_TOP,     // the content's top reached the view's top
        SCROLL_TO_BOTTOM,  // the content's bottom reached the view's bottom
        SCROLLING,         // the content moved
        BOUNCE_TOP,        // an elastic return to the top started
        BOUNCE_BOTTOM,     // an elastic return to the bottom started
        SCROLLING_BEGAN,   // a drag started
        SCROLLING_ENDED,   // the content came to rest after a drag
        AUTOSCROLL_ENDED,  // a timed scroll arrived
    };
    using EventCallback = std::function<void(Ref* sender, EventType type)>;

    // Design points the finger must travel before a press becomes a drag.
    static constexpr float kDragThreshold = 8;
    static constexpr float kMaxFlingSpeed = 6000;
    // Samples of the finger this recent make the release speed.
    static constexpr double kVelocityWindow = 0.1;
    // Share of the view's height one notch of the mouse wheel scrolls.
    static constexpr float kWheelShare = 0.125f;

    static ScrollView* create();
    ScrollView();
    bool init() override;
    const char* typeName() const override { return "ScrollView"; }
    bool clipsChildren() const override { return true; }

    void setDirection(Direction direction) { direction_ = direction; }
    Direction getDirection() const { return direction_; }

    // The view size; the inner container grows to at least this size. A size
    // that is negative or not a number counts as 0.
    void setContentSize(Size size) override;
    // Never narrower or shorter than the view. Resizing shows the top.
    void setInnerContainerSize(Size size);
    Size getInnerContainerSize() const;
    Node* getInnerContainer() const { return container_.get(); }
    Vec2 getInnerContainerPosition() const;
    // Places the container as given (any motion stops) and reports SCROLLING.
    void setInnerContainerPosition(Vec2 position);

    void setBounceEnabled(bool enabled) { bounce_ = enabled; }
    bool isBounceEnabled() const { return bounce_; }
    // Default on: a thin bar along the right edge shows the scrolled place.
    void setScrollBarEnabled(bool enabled);
    bool isScrollBarEnabled() const { return scrollBar_ != nullptr; }

    // 0 with the container's top at the view's top, 100 with its bottom at
    // the view's bottom; past 0 or 100 while an elastic end is pulled; 0 when
    // there is nothing to scroll.
    float getScrolledPercentVertical() const;
    void scrollToTop(float seconds, bool attenuated);
    void scrollToBottom(float seconds, bool attenuated);
    void scrollToPercentVertical(float percent, float seconds, bool attenuated);
    void jumpToPercentVertical(float percent);
    bool isScrolling() const { return motion_.isMoving() || dragging_; }

    void addEventListener(EventCallback callback) { eventCallback_ = std::move(callback); }

    // Into the inner container.
    void addChild(Node* child);
    void addChild(Node* child, int localZOrder);
    void addChild(Node* child, int localZOrder, int tag);
    void removeChild(Node* child, bool cleanup = true);
    void removeAllChildren(bool cleanup = true);
    Node* getChildByTag(int tag) const;

    // A child widget's touch, told to its nearest scroll view.
    void childTouchBegan(Widget& child, const Touch& touch);
    void childTouchMoved(const Touch& touch);
    void childTouchEnded(const Touch& touch);
    void childTouchCancelled();

    void onExit() override;

protected:
    bool onTouchBegan(Touch& touch) override;
    void onTouchMoved(Touch& touch) override;
    void onTouchEnded(Touch& touch) override;
    void onTouchCancelled(Touch& touch) override;

private:
    struct Sample {
        double time;
        float y;
    };

    ScrollLimits limits() const;
    void beginTracking(const Touch& touch, Widget* child);
    void trackMove(const Touch& touch);
    void endTracking(bool fling);
    float fingerY(const Touch& touch) const;
    float releaseSpeed() const;
    void dragBy(float dy);
    void moveContainerTo(float y);
    void startMotion();
    void stepMotion(float dt);
    void report(EventType type);
    void showTop();
    bool wheel(Vec2 worldPoint, float notches);

    RefPtr<Node> container_;
    RefPtr<Node> scrollBar_;
    std::shared_ptr<MouseListener> wheelListener_;
    Direction direction_ = Direction::VERTICAL;
    bool bounce_ = false;
    EventCallback eventCallback_;
    ScrollMotion motion_;

    bool tracking_ = false;
    bool dragging_ = false;
    RefPtr<Widget> trackedChild_;
    Vec2 touchStart_;
    float lastFingerY_ = 0;
    std::deque<Sample> samples_;
};

// The scroll view a node lies in (its nearest ScrollView ancestor), or null.
ScrollView* enclosingScrollView(const Node& node);

}  // namespace engine::ui
