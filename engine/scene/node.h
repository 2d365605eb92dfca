// Scene-graph node: a tree of ref-counted nodes, each with its own transform,
// opacity, visibility, actions, timers and input listeners.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/base/ref.h"

namespace engine {

class Action;
class Canvas;

class Node : public Ref {
public:
    static constexpr int kInvalidTag = -1;

    static Node* create();
    Node();
    virtual bool init() { return true; }
    ~Node() override;

    // What the node is, for scene dumps: "Node", "Sprite", "Layer", ...
    virtual const char* typeName() const { return "Node"; }
    // The game's class name for a screen layer; empty for plain engine nodes.
    virtual std::string_view className() const { return {}; }

    // ---- tree
    void addChild(Node* child);
    void addChild(Node* child, int localZOrder);
    void addChild(Node* child, int localZOrder, int tag);
    // Removes and, with cleanup, stops the child's actions and timers.
    void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    void removeAllChildren(bool cleanup = true);
    void removeFromParent(bool cleanup = true);
    Node* getParent() const { return parent_; }
    Node* getChildByTag(int tag) const;
    // Children sorted by local z, then by order of adding.
    const std::vector<RefPtr<Node>>& getChildren() const;
    std::size_t getChildrenCount() const { return children_.size(); }

    int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    int getLocalZOrder() const { return localZOrder_; }
    void setLocalZOrder(int z);
    float getGlobalZOrder() const { return globalZOrder_; }
    void setGlobalZOrder(float z) { change(globalZOrder_, z); }
    std::uint64_t orderOfArrival() const { return orderOfArrival_; }

    // ---- geometry (all in the parent's space unless said otherwise)
    Vec2 getPosition() const { return position_; }
    void setPosition(Vec2 p) { change(position_, p); }
    void setPosition(float x, float y) { change(position_, {x, y}); }
    float getPositionX() const { return position_.x; }
    float getPositionY() const { return position_.y; }
    void setPositionX(float x) { change(position_.x, x); }
    void setPositionY(float y) { change(position_.y, y); }

    Vec2 getAnchorPoint() const { return anchorPoint_; }
    void setAnchorPoint(Vec2 anchor) { change(anchorPoint_, anchor); }
    Vec2 getAnchorPointInPoints() const;
    // Layers and scenes place their bottom-left corner at the position.
    bool isIgnoreAnchorPointForPosition() const { return ignoreAnchorForPosition_; }
    void setIgnoreAnchorPointForPosition(bool ignore) { change(ignoreAnchorForPosition_, ignore); }

    Size getContentSize() const { return contentSize_; }
    virtual void setContentSize(Size size) { change(contentSize_, size); }

    float getScale() const { return scaleX_; }  // the x scale when they differ
    float getScaleX() const { return scaleX_; }
    float getScaleY() const { return scaleY_; }
    void setScale(float s) { setScale(s, s); }
    void setScale(float sx, float sy) {
        change(scaleX_, sx);
        change(scaleY_, sy);
    }
    void setScaleX(float s) { change(scaleX_, s); }
    void setScaleY(float s) { change(scaleY_, s); }

    // Degrees, positive turns clockwise on screen. Different x and y angles
    // give a rotation skew: the x angle turns the node's y axis, the y angle
    // its x axis.
    float getRotation() const { return rotationX_; }
    void setRotation(float degrees) {
        change(rotationX_, degrees);
        change(rotationY_, degrees);
    }
    float getRotationSkewX() const { return rotationX_; }
    float getRotationSkewY() const { return rotationY_; }
    void setRotationSkewX(float degrees) { change(rotationX_, degrees); }
    void setRotationSkewY(float degrees) { change(rotationY_, degrees); }

    float getSkewX() const { return skewX_; }
    float getSkewY() const { return skewY_; }
    void setSkewX(float degrees) { change(skewX_, degrees); }
    void setSkewY(float degrees) { change(skewY_, degrees); }

    // 0..255, the node's own (children keep theirs).
    std::uint8_t getOpacity() const { return opacity_; }
    virtual void setOpacity(std::uint8_t opacity) { change(opacity_, opacity); }
    Color3B getColor() const { return color_; }
    void setColor(Color3B color) { change(color_, color); }

    // Hides the node and its subtree from drawing only; hit tests still see it.
    bool isVisible() const { return visible_; }
    virtual void setVisible(bool visible) { change(visible_, visible); }

    AffineTransform getNodeToParentTransform() const;
    AffineTransform getNodeToWorldTransform() const;
    AffineTransform getWorldToNodeTransform() const;
    Vec2 convertToNodeSpace(Vec2 worldPoint) const;
    Vec2 convertToWorldSpace(Vec2 nodePoint) const;
    // The content rectangle transformed into the parent's space.
    Rect getBoundingBox() const;
    // The content rectangle transformed into world space.
    Rect getWorldBoundingBox() const;

    // ---- running state
    bool isRunning() const { return running_; }
    virtual void onEnter();
    virtual void onExit();
    // Stops actions and timers of this node and its subtree.
    virtual void cleanup();
    // Pauses / resumes this node's actions, timers and input listeners.
    void pause();
    void resume();

    // ---- actions
    Action* runAction(std::unique_ptr<Action> action);
    void stopAllActions();
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    Action* getActionByTag(int tag) const;
    std::size_t getNumberOfRunningActions() const;

    // ---- timers (keyed by name; scheduling an existing key updates its interval)
    using TimerCallback = std::function<void(float)>;
    static constexpr unsigned kRepeatForever = 0xffffffffu;
    // Fires after `delay` (or the interval when delay is 0), then every
    // interval; `repeat` is the number of firings after the first.
    void schedule(std::string key, TimerCallback callback, float interval = 0, unsigned repeat = kRepeatForever,
                  float delay = 0);
    void scheduleOnce(std::string key, TimerCallback callback, float delay);
    void unschedule(std::string_view key);
    void unscheduleAllCallbacks();
    bool isScheduled(std::string_view key) const;

    // ---- drawing
    // Draws this node only (children are visited by the renderer). `world`
    // is the node-to-world transform.
    virtual void draw(Canvas& canvas, const AffineTransform& world) const;
    // Clips the subtree to the node's content rectangle when drawing and hit
    // testing (scroll views).
    virtual bool clipsChildren() const { return false; }
    // Counts every change, in any node, that can alter what a tree draws: a
    // renderer that finds it where it was need not record the frame again.
    static std::uint64_t drawRevision() { return drawRevision_; }

protected:
    // For state of a subclass's own that changes what its draw() shows.
    static void drawChanged() { ++drawRevision_; }

private:
    template <typename T>
    static void change(T& field, const T& value) {
        if (field == value) return;
        field = value;
        drawChanged();
    }
    static inline std::uint64_t drawRevision_ = 0;

    void insertChild(Node* child, int localZOrder, int tag);
    void sortChildrenIfNeeded() const;
    void detachChild(Node* child, bool cleanup);

    Node* parent_ = nullptr;
    mutable std::vector<RefPtr<Node>> children_;
    mutable bool childrenNeedSort_ = false;

    int tag_ = kInvalidTag;
    int localZOrder_ = 0;
    float globalZOrder_ = 0;
    std::uint64_t orderOfArrival_ = 0;

    Vec2 position_;
    Vec2 anchorPoint_;
    bool ignoreAnchorForPosition_ = false;
    Size contentSize_;
    float scaleX_ = 1, scaleY_ = 1;
    float rotationX_ = 0, rotationY_ = 0;
    float skewX_ = 0, skewY_ = 0;
    std::uint8_t opacity_ = 255;
    Color3B color_ = colors::white;
    bool visible_ = true;
    bool running_ = false;
};

}  // namespace engine
