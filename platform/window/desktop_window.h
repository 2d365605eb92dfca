// The SDL window and its renderer: resizable, accelerated when the machine
// can (falling back to SDL's software renderer), full screen on request.
#pragma once

#include <memory>
#include <string>

#include "engine/base/geometry.h"
#include "platform/window/sdl_handles.h"

namespace holiday {

class DesktopWindow {
public:
    static constexpr const char* kTitle = "Holiday activities";
    // The smallest window the player can drag it to (as --window allows).
    static constexpr int kMinimumSide = 64;

    // Initialises SDL video and opens the window; null, with the reason in
    // `whyNot`, when there is no display.
    static std::unique_ptr<DesktopWindow> open(engine::Size size, std::string& whyNot);
    ~DesktopWindow();
    DesktopWindow(const DesktopWindow&) = delete;
    DesktopWindow& operator=(const DesktopWindow&) = delete;

    SDL_Window* window() const { return window_.get(); }
    SDL_Renderer* renderer() const { return renderer_.get(); }
    // The renderer's output in pixels: the game's device frame.
    engine::Size pixelSize() const;
    // Window coordinates (mouse events) to output pixels.
    engine::Vec2 pixelsPerUnit() const;
    void toggleFullscreen();

private:
    DesktopWindow() = default;

    WindowPtr window_;
    RendererPtr renderer_;
};

}  // namespace holiday
