// Actions that happen at once: show, hide, place, call.
#pragma once

#include <functional>
#include <memory>

#include "engine/actions/action.h"
#include "engine/base/geometry.h"

namespace engine {

// Instant actions that each override execute with one effect. Their constructors are private, so
// create is the way to make them, and it hands ownership to the caller.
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

// Sets the position outright, with no regard to where the node was.
class Place final : public ActionInstant {
public:
    static std::unique_ptr<Place> create(Vec2 position) { return std::unique_ptr<Place>(new Place(position)); }

private:
    explicit Place(Vec2 position) : position_(position) {}
    void execute() override;
    Vec2 position_;
};

// Runs a callback that is kept as long as the action lives, so anything it captures by reference
// must live until its last run. An empty callback does nothing.
class CallFunc final : public ActionInstant {
public:
    static std::unique_ptr<CallFunc> create(std::function<void()> fn) {
        return std::unique_ptr<CallFunc>(new CallFunc(std::move(fn)));
    }

private:
    explicit CallFunc(std::function<void()> fn) : fn_(std::move(fn)) {}
    void execute() override;
    std::function<void()> fn_;
};

}  // namespace engine
