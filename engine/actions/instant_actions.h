// Actions that happen at once: show, hide, call.
#pragma once

#include <functional>
#include <memory>

#include "engine/actions/action.h"

namespace engine {

// Needs a target, since execute() uses it without a check.
class Show final : public ActionInstant {
public:
    static std::unique_ptr<Show> create() { return std::unique_ptr<Show>(new Show); }

private:
    Show() = default;
    void execute() override;
};

class Hide final : public ActionInstant {
public:
    static std::unique_ptr<Hide> create() { return std::unique_ptr<Hide>(new Hide); }

private:
    Hide() = default;
    void execute() override;
};

// Calls a function that is given neither the target nor the action. When the manager steps it, the
// function may even remove this action, because erasing waits until the update ends.
class CallFunc final : public ActionInstant {
public:
    static std::unique_ptr<CallFunc> create(std::function<void()> fn) {
        return std::unique_ptr<CallFunc>(new CallFunc(std::move(fn)));
    }

private:
    explicit CallFunc(std::function<void()> fn) : fn_(std::move(fn)) {}
    void execute() override;
    // Lives as long as the action, so anything captured by pointer or reference must last that
    // long too.
    std::function<void()> fn_;
};

}  // namespace engine
