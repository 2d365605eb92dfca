// The motion of a scroll view's content along its axis when no finger holds
// it: a fling that slows down, an elastic return past an end, or a glide to
// a place over a set time. Plain data stepped by the view's frame timer.
#pragma once

namespace engine::ui {

// Where the content may rest: low and high ends of its position.
struct ScrollLimits {
    float low = 0;
    float high = 0;
    bool contains(float y) const { return y >= low && y <= high; }
    float clamp(float y) const { return y < low ? low : (y > high ? high : y); }
};

class ScrollMotion {
public:
    enum class Kind { Idle, Fling, Return, Glide };

    // Time constant of a fling's slowing down, and of its braking past an end.
    static constexpr float kFlingDecay = 0.35f;
    static constexpr float kOvershootDecay = 0.06f;
    static constexpr float kStopSpeed = 10;  // points per second
    static constexpr float kReturnTime = 0.4f;

    struct Step {
        float position = 0;
        bool glideEnded = false;
        bool returnStarted = false;
    };

    Kind kind() const { return kind_; }
    bool isMoving() const { return kind_ != Kind::Idle; }
    void stop() { kind_ = Kind::Idle; }
    void fling(float velocity);
    // An eased return from `from` to the nearest end.
    void returnTo(float from, float to);
    // From `from` to `to` in `seconds`, linear or slowing down at the end.
    void glide(float from, float to, float seconds, bool attenuated);

    // Advances by dt from `position`. With elastic ends a fling may run past
    // an end and then returns; without, it stops at the end.
    Step step(float position, float dt, const ScrollLimits& limits, bool elastic);

private:
    Step stepFling(float position, float dt, const ScrollLimits& limits, bool elastic);
    Step stepTimed(float dt);

    Kind kind_ = Kind::Idle;
    float velocity_ = 0;
    float from_ = 0, to_ = 0;
    float duration_ = 0, elapsed_ = 0;
    bool eased_ = false;
};

}  // namespace engine::ui
