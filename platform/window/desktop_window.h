// The SDL window and its renderer: resizable, full screen on request, drawn
// by the GPU or by SDL's software renderer as renderer_choice.h decides
// (and in software when the GPU renderer cannot be made). In software the
// frames go straight to the window's own framebuffer, not through OpenGL.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "engine/base/geometry.h"
#include "platform/options.h"
#include "platform/window/sdl_handles.h"

namespace holiday {

// Why no window was opened.
struct WindowFailure {
    std::string reason;
    // SDL's video could not start, or its driver shows nothing (offscreen,
    // dummy): there is no display to show a window on.
    bool noDisplay = false;
};

class RendererQuestion;

class DesktopWindow {
public:
    static constexpr const char* kTitle = "Holiday activities";
    // The smallest window the player can drag it to (as --window allows).
    static constexpr int kMinimumSide = 64;

    // How many pixels the window draws: one per unit of window coordinates,
    // or as many as the display has there (a dense phone or tablet screen,
    // where the web page's canvas then follows the device pixel ratio).
    enum class Density { WindowUnits, DisplayPixels };

    // Initialises SDL video and opens the window; null, saying why in
    // `failure`, when there is no display or the window cannot be made. A
    // video driver that shows nothing is refused rather than played on
    // invisibly. Says once on standard error which renderer it draws with.
    // `dataDir` keeps the renderer probe's answer (renderer_question.h).
    static std::unique_ptr<DesktopWindow> open(engine::Size size, RendererChoice choice,
                                               const std::filesystem::path& dataDir, WindowFailure& failure,
                                               Density density = Density::WindowUnits);
    ~DesktopWindow();
    DesktopWindow(const DesktopWindow&) = delete;
    DesktopWindow& operator=(const DesktopWindow&) = delete;

    SDL_Window* window() const { return window_.get(); }
    SDL_Renderer* renderer() const { return renderer_.get(); }
    // What the software renderer draws into (it may change when the window
    // is resized); null when the GPU draws.
    SDL_Surface* softwareSurface() const;
    // The renderer's output in pixels: the game's device frame.
    engine::Size pixelSize() const;
    // Window coordinates (mouse events) to output pixels.
    engine::Vec2 pixelsPerUnit() const;
    // SDL's desktop full screen, and back; with no window manager to carry
    // that out, a borderless window over the whole display, and back to the
    // place and size it had.
    void toggleFullscreen();
    bool isFullscreen() const;
    // Asks for a window of `size` (a script's `window` line); the game's
    // frame follows once the window has it.
    void resize(engine::Size size);
    // Shows these parts of what the software renderer drew (nothing when
    // there are none), leaving the rest of the window as it is.
    void showParts(std::span<const SDL_Rect> parts);

private:
    DesktopWindow() = default;
    bool makeRenderer(bool software);
    void toggleCoveringDisplay();

    std::unique_ptr<RendererQuestion> question_;  // may check on in the background
    WindowPtr window_;
    RendererPtr renderer_;
    bool software_ = false;
    std::optional<SDL_Rect> windowedPlace_;  // while covering the display without a window manager
};

}  // namespace holiday
