#include "platform/window/window_input.h"

#include "engine/scene/director.h"
#include "engine/scene/view.h"

namespace holiday {

namespace {

engine::Vec2 toPixels(engine::Vec2 windowPoint, engine::Vec2 pixelsPerUnit) {
    return {windowPoint.x * pixelsPerUnit.x, windowPoint.y * pixelsPerUnit.y};
}

// While the button is held the window still hears the mouse beyond its edges.
bool insideFrame(engine::Vec2 pixel) {
    const engine::View* view = engine::Director::instance().getOpenGLView();
    if (view == nullptr) return true;
    const engine::Size frame = view->getFrameSize();
    return pixel.x >= 0 && pixel.y >= 0 && pixel.x <= frame.width && pixel.y <= frame.height;
}

}  // namespace

bool WindowInput::leftButtonDown() { return (SDL_GetGlobalMouseState(nullptr, nullptr) & SDL_BUTTON_LMASK) != 0; }

void WindowInput::touch(engine::TouchPhase phase, engine::Vec2 windowPoint, engine::Vec2 pixelsPerUnit) {
    lastPixel_ = toPixels(windowPoint, pixelsPerUnit);
    sink_.touch(phase, engine::Director::instance().convertToGL(lastPixel_));
}

// Beyond the window the finger has left the screen: the game keeps the last
// point it saw, and a release out there cuts the touch off at that point. A
// move without the button means it went up where the window could not hear.
void WindowInput::motion(const SDL_MouseMotionEvent& event, engine::Vec2 pixelsPerUnit) {
    const engine::Vec2 at{static_cast<float>(event.x), static_cast<float>(event.y)};
    if (!touching_) {
        if (missedRelease_ && (event.state & SDL_BUTTON_LMASK) != 0 && buttonDown_()) press(at, pixelsPerUnit);
        return;
    }
    if ((event.state & SDL_BUTTON_LMASK) == 0) {
        cancelTouch();
        return;
    }
    if (insideFrame(toPixels(at, pixelsPerUnit))) touch(engine::TouchPhase::Moved, at, pixelsPerUnit);
}

void WindowInput::release(const SDL_MouseButtonEvent& event, engine::Vec2 pixelsPerUnit) {
    if (event.button != SDL_BUTTON_LEFT) return;
    const engine::Vec2 at{static_cast<float>(event.x), static_cast<float>(event.y)};
    // The release of a press SDL dropped, with no move between: a tap.
    if (!touching_ && missedRelease_ && insideFrame(toPixels(at, pixelsPerUnit))) press(at, pixelsPerUnit);
    if (!touching_) return;
    if (!insideFrame(toPixels(at, pixelsPerUnit))) {
        cancelTouch();
        return;
    }
    touching_ = false;
    touch(engine::TouchPhase::Ended, at, pixelsPerUnit);
}

// A touch screen sends no wheel events, so only a mouse (or a touchpad's
// two-finger scroll, in fractions of a notch) ever scrolls this way.
void WindowInput::wheel(const SDL_MouseWheelEvent& event, engine::Vec2 pixelsPerUnit) {
    const float notches = event.direction == SDL_MOUSEWHEEL_FLIPPED ? -event.preciseY : event.preciseY;
    const engine::Vec2 at{static_cast<float>(event.mouseX), static_cast<float>(event.mouseY)};
    sink_.scroll(engine::Director::instance().convertToGL(toPixels(at, pixelsPerUnit)), notches);
}

void WindowInput::press(engine::Vec2 at, engine::Vec2 pixelsPerUnit) {
    missedRelease_ = false;
    touching_ = true;
    touch(engine::TouchPhase::Began, at, pixelsPerUnit);
}

// Back in the window after it lost the pointer: a button SDL still thinks
// held but the display has up was released where SDL could not hear it.
void WindowInput::noticeMissedRelease() {
    if (heldAsSdlSaw_ && !touching_ && !buttonDown_()) missedRelease_ = true;
}

void WindowInput::cancelTouch() {
    if (!touching_) return;
    // Cleared before the sink is called, so a further cancel arriving from there finds no touch
    // and sends nothing.
    touching_ = false;
    sink_.touch(engine::TouchPhase::Cancelled, engine::Director::instance().convertToGL(lastPixel_));
}

WindowAction WindowInput::handle(const SDL_Event& event, engine::Vec2 pixelsPerUnit, bool gameInput) {
    if (!gameInput) cancelTouch();
    switch (event.type) {
        case SDL_QUIT:
            return WindowAction::Quit;
        case SDL_WINDOWEVENT:
            return windowEvent(event.window);
        case SDL_KEYDOWN:
            if (event.key.repeat != 0) return WindowAction::None;
            if (event.key.keysym.sym == SDLK_F11) return WindowAction::ToggleFullscreen;
            if (event.key.keysym.sym == SDLK_F12) return WindowAction::Screenshot;
            key(event.key, gameInput);
            return WindowAction::None;
        case SDL_KEYUP:
            key(event.key, gameInput);
            return WindowAction::None;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button != SDL_BUTTON_LEFT) return WindowAction::None;
            heldAsSdlSaw_ = true;
            missedRelease_ = false;
            if (gameInput && !touching_)
                press({static_cast<float>(event.button.x), static_cast<float>(event.button.y)}, pixelsPerUnit);
            return WindowAction::None;
        case SDL_MOUSEMOTION:
            heldAsSdlSaw_ = (event.motion.state & SDL_BUTTON_LMASK) != 0;
            if (gameInput) motion(event.motion, pixelsPerUnit);
            return WindowAction::None;
        case SDL_MOUSEWHEEL:
            if (gameInput && event.wheel.preciseY != 0) wheel(event.wheel, pixelsPerUnit);
            return WindowAction::None;
        case SDL_MOUSEBUTTONUP:
            if (gameInput) release(event.button, pixelsPerUnit);
            if (event.button.button == SDL_BUTTON_LEFT) heldAsSdlSaw_ = missedRelease_ = false;
            return WindowAction::None;
        default:
            return WindowAction::None;
    }
}

WindowAction WindowInput::windowEvent(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            return WindowAction::Resized;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            cancelTouch();
            return WindowAction::None;
        case SDL_WINDOWEVENT_MINIMIZED:
            cancelTouch();
            if (!minimised_) sink_.enterBackground();
            minimised_ = true;
            return WindowAction::None;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            noticeMissedRelease();
            return WindowAction::None;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
            noticeMissedRelease();
            if (minimised_) sink_.enterForeground();
            minimised_ = false;
            return WindowAction::Exposed;
        case SDL_WINDOWEVENT_EXPOSED:
            return WindowAction::Exposed;
        case SDL_WINDOWEVENT_CLOSE:
            return WindowAction::Quit;
        default:
            return WindowAction::None;
    }
}

// The back key acts on release, as on the phone; the press is passed on too.
// A release reaches the game only after its press did, so a key pressed while
// a video played does not act when it is let go.
void WindowInput::key(const SDL_KeyboardEvent& event, bool gameInput) {
    if (event.repeat != 0) return;
    engine::KeyCode code = engine::KeyCode::Unknown;
    if (event.keysym.sym == SDLK_ESCAPE)
        code = engine::KeyCode::Escape;
    else if (event.keysym.sym == SDLK_BACKSPACE || event.keysym.sym == SDLK_AC_BACK)
        code = engine::KeyCode::Back;
    if (code == engine::KeyCode::Unknown) return;
    const bool pressed = event.type == SDL_KEYDOWN;
    if (pressed ? !gameInput : heldKey_ != code) return;
    heldKey_ = pressed ? std::optional<engine::KeyCode>(code) : std::nullopt;
    sink_.key(code, pressed);
}

}  // namespace holiday
