// Actions change one target node over time. The time bookkeeping lives here:
// an interval action only says what fraction t (0..1) of its way looks like,
// in update(t).
#pragma once

#include <memory>

namespace engine {

class Node;

class Action {
public:
    static constexpr int kInvalidTag = -1;

    virtual ~Action() = default;
    Action() = default;
    Action(const Action&) = delete;
    Action& operator=(const Action&) = delete;

    // Binds the action to its target and reads start values ("to" actions).
    virtual void startWithTarget(Node* target) { target_ = target; }
    // Called once when the action ends or is stopped.
    virtual void stop() { target_ = nullptr; }
    // Advances by dt seconds.
    virtual void step(float dt) = 0;
    virtual bool isDone() const = 0;
    // Shows the state at fraction t of the way.
    virtual void update(float t) { (void)t; }

    Node* getTarget() const { return target_; }
    int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

protected:
    Node* target_ = nullptr;

private:
    int tag_ = kInvalidTag;
};

// An action with a known duration; the building block of sequences.
class FiniteTimeAction : public Action {
public:
    float getDuration() const { return duration_; }

protected:
    explicit FiniteTimeAction(float duration) : duration_(duration > 0 ? duration : 0) {}
    float duration_;
};

// Runs over its duration. elapsed() keeps counting past the end, so that
// repeats can carry the overshoot into the next round and lose no time.
class ActionInterval : public FiniteTimeAction {
public:
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override;
    double elapsed() const { return elapsed_; }

protected:
    explicit ActionInterval(float duration) : FiniteTimeAction(duration) {}

private:
    double elapsed_ = 0;
};

// Happens at once: done after its first step.
class ActionInstant : public FiniteTimeAction {
public:
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override { return done_; }
    void update(float t) override;

protected:
    ActionInstant() : FiniteTimeAction(0) {}
    // What the action does, once.
    virtual void execute() = 0;

private:
    bool done_ = false;
};

}  // namespace engine
