// Actions made of actions: delay, sequence, spawn, repeat, repeat-forever.
#pragma once

#include <memory>
#include <vector>

#include "engine/actions/action.h"

namespace engine {

class DelayTime final : public ActionInterval {
public:
    static std::unique_ptr<DelayTime> create(float duration) {
        return std::unique_ptr<DelayTime>(new DelayTime(duration));
    }

private:
    explicit DelayTime(float duration) : ActionInterval(duration) {}
};

using FiniteActions = std::vector<std::unique_ptr<FiniteTimeAction>>;

// Runs its steps one after the other. A step starts (and reads its start
// values) when the time reaches it; instant steps happen at their moment.
class Sequence final : public ActionInterval {
public:
    static std::unique_ptr<Sequence> create(FiniteActions steps);
    template <typename... A>
    static std::unique_ptr<Sequence> create(std::unique_ptr<A>... steps) {
        FiniteActions list;
        (list.push_back(std::move(steps)), ...);
        return create(std::move(list));
    }
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

private:
    Sequence(float duration, FiniteActions steps, std::vector<double> ends);
    FiniteActions steps_;
    std::vector<double> ends_;  // end time of each step
    std::size_t current_ = 0;
    bool currentStarted_ = false;
};

// Runs its actions together; lasts as long as the longest.
class Spawn final : public ActionInterval {
public:
    static std::unique_ptr<Spawn> create(FiniteActions actions);
    template <typename... A>
    static std::unique_ptr<Spawn> create(std::unique_ptr<A>... actions) {
        FiniteActions list;
        (list.push_back(std::move(actions)), ...);
        return create(std::move(list));
    }
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

private:
    Spawn(float duration, FiniteActions actions) : ActionInterval(duration), actions_(std::move(actions)) {}
    FiniteActions actions_;
    std::vector<bool> finished_;
};

// Runs the inner action `times` times; every round starts afresh.
class Repeat final : public ActionInterval {
public:
    static std::unique_ptr<Repeat> create(std::unique_ptr<FiniteTimeAction> inner, unsigned times);
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

private:
    Repeat(std::unique_ptr<FiniteTimeAction> inner, unsigned times);
    std::unique_ptr<FiniteTimeAction> inner_;
    unsigned times_;
    unsigned roundsDone_ = 0;
    bool innerRunning_ = false;
};

// Runs the inner interval action again and again, carrying each round's
// overshoot into the next so that no time is lost or gained.
class RepeatForever final : public Action {
public:
    static std::unique_ptr<RepeatForever> create(std::unique_ptr<ActionInterval> inner) {
        return std::unique_ptr<RepeatForever>(new RepeatForever(std::move(inner)));
    }
    void startWithTarget(Node* target) override;
    void stop() override;
    void step(float dt) override;
    bool isDone() const override { return false; }

private:
    explicit RepeatForever(std::unique_ptr<ActionInterval> inner) : inner_(std::move(inner)) {}
    std::unique_ptr<ActionInterval> inner_;
};

}  // namespace engine
