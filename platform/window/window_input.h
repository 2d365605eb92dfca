// The player's hands on the window, turned into the game's input: the left
// mouse button (or a finger, which SDL reports as the mouse) is the single
// touch, Escape and Backspace are the back key, the mouse wheel scrolls what
// lies under the pointer, and minimising and restoring the window send the
// app to the background and back. A touch the window loses (released
// outside it, focus lost, minimised) is cancelled where the game last saw
// it. What only the window
// itself handles (closing, full screen, screenshots, resizing, showing its
// pixels again) is handed back.
#pragma once

#include <SDL2/SDL_events.h>

#include <functional>
#include <optional>

#include "engine/base/geometry.h"
#include "engine/input/key_code.h"
#include "engine/input/touch.h"

namespace holiday {

// Exposed: what the window showed was lost (it was covered, or minimised)
// and must be shown whole again.
enum class WindowAction { None, Quit, ToggleFullscreen, Screenshot, Resized, Exposed };

// Where the input goes: the game session (see window_loop.cpp), or a test.
class InputSink {
public:
    virtual ~InputSink() = default;
    virtual void touch(engine::TouchPhase phase, engine::Vec2 designPoint) = 0;
    virtual void key(engine::KeyCode key, bool pressed) = 0;
    // The wheel turned by `notches` (positive: away from the user).
    virtual void scroll(engine::Vec2 designPoint, float notches) = 0;
    virtual void enterBackground() = 0;
    virtual void enterForeground() = 0;
};

class WindowInput {
public:
    // Whether the left button is really down now, asked of the display
    // itself rather than of SDL's own record of its events.
    using ButtonQuery = std::function<bool()>;
    static bool leftButtonDown();

    explicit WindowInput(InputSink& sink, ButtonQuery buttonDown = leftButtonDown)
        : sink_(sink), buttonDown_(std::move(buttonDown)) {}

    // `pixelsPerUnit` converts the event's window coordinates to the
    // renderer's pixels (the device frame); the director's view takes them
    // on to design points. With `gameInput` off (a script
    // or a video is playing) touches and keys do not reach the game, and a
    // touch in progress is cancelled.
    WindowAction handle(const SDL_Event& event, engine::Vec2 pixelsPerUnit, bool gameInput);

    bool isTouching() const { return touching_; }
    bool isMinimised() const { return minimised_; }
    // Cancels a touch in progress where the game last saw it (the finger
    // left the game's reach: focus lost, minimised, released outside the
    // window, a video began).
    void cancelTouch();

private:
    WindowAction windowEvent(const SDL_WindowEvent& event);
    void key(const SDL_KeyboardEvent& event, bool gameInput);
    void touch(engine::TouchPhase phase, engine::Vec2 windowPoint, engine::Vec2 pixelsPerUnit);
    void motion(const SDL_MouseMotionEvent& event, engine::Vec2 pixelsPerUnit);
    void release(const SDL_MouseButtonEvent& event, engine::Vec2 pixelsPerUnit);
    void wheel(const SDL_MouseWheelEvent& event, engine::Vec2 pixelsPerUnit);
    void press(engine::Vec2 at, engine::Vec2 pixelsPerUnit);
    void noticeMissedRelease();

    InputSink& sink_;
    ButtonQuery buttonDown_;
    bool touching_ = false;
    // The left button as SDL's events last told it.
    bool heldAsSdlSaw_ = false;
    // SDL missed a release (it came while the window was minimised or had
    // lost the pointer), so it drops the next press as no change: the press
    // is found from the motion or the release that follows it.
    bool missedRelease_ = false;
    bool minimised_ = false;
    engine::Vec2 lastPixel_;
    std::optional<engine::KeyCode> heldKey_;  // pressed and passed to the game, not yet released
};

}  // namespace holiday
