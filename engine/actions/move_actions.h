// Movement: straight moves and jumps. The "by" forms add their offset to
// whatever else moves the node at the same time; the "to" forms end exactly
// on their target.
#pragma once

#include <memory>

#include "engine/actions/action.h"
#include "engine/base/geometry.h"

namespace engine {

class MoveBy final : public ActionInterval {
public:
    static std::unique_ptr<MoveBy> create(float duration, Vec2 delta) {
        return std::unique_ptr<MoveBy>(new MoveBy(duration, delta));
    }
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    MoveBy(float duration, Vec2 delta) : ActionInterval(duration), delta_(delta) {}
    Vec2 delta_;
    Vec2 start_;
    Vec2 previous_;
};

class MoveTo final : public ActionInterval {
public:
    static std::unique_ptr<MoveTo> create(float duration, Vec2 position) {
        return std::unique_ptr<MoveTo>(new MoveTo(duration, position));
    }
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    MoveTo(float duration, Vec2 end) : ActionInterval(duration), end_(end) {}
    Vec2 end_;
    Vec2 start_;
};

// Jumps follow y += height * 4 f (1 - f), f the fraction within the current
// jump, on top of the straight way to the end point.
class JumpBy final : public ActionInterval {
public:
    static std::unique_ptr<JumpBy> create(float duration, Vec2 delta, float height, int jumps) {
        return std::unique_ptr<JumpBy>(new JumpBy(duration, delta, height, jumps));
    }
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    JumpBy(float duration, Vec2 delta, float height, int jumps)
        : ActionInterval(duration), delta_(delta), height_(height), jumps_(jumps > 0 ? jumps : 1) {}
    Vec2 delta_;
    float height_;
    int jumps_;
    Vec2 start_;
    Vec2 previous_;
};

class JumpTo final : public ActionInterval {
public:
    static std::unique_ptr<JumpTo> create(float duration, Vec2 position, float height, int jumps) {
        return std::unique_ptr<JumpTo>(new JumpTo(duration, position, height, jumps));
    }
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    JumpTo(float duration, Vec2 end, float height, int jumps)
        : ActionInterval(duration), end_(end), height_(height), jumps_(jumps > 0 ? jumps : 1) {}
    Vec2 end_;
    float height_;
    int jumps_;
    Vec2 start_;
};

// Height of a jump arc at fraction t of `jumps` jumps.
float jumpArc(float t, float height, int jumps);

}  // namespace engine
