// One touch: where it is in device pixels (y down) and in design points.
#pragma once

#include "engine/base/geometry.h"

namespace engine {

enum class TouchPhase { Began, Moved, Ended, Cancelled };

class Touch {
public:
    Touch() = default;
    Touch(int id, Vec2 viewPoint, Vec2 designPoint)
        : id_(id), view_(viewPoint), location_(designPoint), previous_(designPoint), start_(designPoint) {}

    int getId() const { return id_; }
    // Device pixels, origin top-left.
    Vec2 getLocationInView() const { return view_; }
    // Design points, origin bottom-left.
    Vec2 getLocation() const { return location_; }
    Vec2 getPreviousLocation() const { return previous_; }
    Vec2 getStartLocation() const { return start_; }
    Vec2 getDelta() const { return location_ - previous_; }

    void moveTo(Vec2 viewPoint, Vec2 designPoint) {
        previous_ = location_;
        view_ = viewPoint;
        location_ = designPoint;
    }

private:
    int id_ = 0;
    Vec2 view_;
    Vec2 location_;
    Vec2 previous_;
    Vec2 start_;
};

// Passed with every event; a handler may stop it reaching later listeners.
class Event {
public:
    void stopPropagation() { stopped_ = true; }
    bool isStopped() const { return stopped_; }

private:
    bool stopped_ = false;
};

}  // namespace engine
