/*
 * Opens an SDL window with a GPU or a software renderer and shows finished frames in it. open()
 * starts video, then makes the window, then the renderer that makeRenderer() settles on; the
 * destructor takes them down in reverse. software_ records which kind was made and steers
 * softwareSurface() and showParts(). Full screen goes through SDL or, with no window manager,
 * through toggleCoveringDisplay(), which keeps the way back in windowedPlace_.
 */
#include "platform/window/desktop_window.h"

#include <algorithm>
#include <string_view>

#include "engine/base/log.h"
#include "platform/window/gl_probe.h"
#include "platform/window/renderer_choice.h"
#include "platform/window/renderer_question.h"
#include "platform/window/window_manager.h"

namespace holiday {

namespace {

// SDL falls back to these when no display answers; a window there is never seen.
bool showsNothing(std::string_view driver) { return driver == "offscreen" || driver == "dummy" || driver == "evdev"; }

}  // namespace

std::unique_ptr<DesktopWindow> DesktopWindow::open(engine::Size size, RendererChoice choice,
                                                   const std::filesystem::path& dataDir, WindowFailure& failure,
                                                   Density density) {
    std::unique_ptr<DesktopWindow> desktop(new DesktopWindow());
    // The probe starts before SDL's video, while no thread runs, and asks
    // while the window is made.
    if (choice == RendererChoice::Auto) desktop->question_ = std::make_unique<RendererQuestion>(dataDir);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        failure = {SDL_GetError(), true};
        return nullptr;
    }
    if (const char* driver = SDL_GetCurrentVideoDriver(); driver != nullptr && showsNothing(driver)) {
        failure = {std::string("SDL's video driver is '") + driver + "', which shows nothing", true};
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    desktop->window_.reset(
        SDL_CreateWindow(kTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, static_cast<int>(size.width),
                         static_cast<int>(size.height),
                         SDL_WINDOW_RESIZABLE | (density == Density::DisplayPixels ? SDL_WINDOW_ALLOW_HIGHDPI : 0)));
    if (!desktop->window_) {
        failure = {SDL_GetError(), false};
        return nullptr;
    }
    SDL_SetWindowMinimumSize(desktop->window_.get(), kMinimumSide, kMinimumSide);
    // Two layers: the outer optional is empty when no question was asked or no answer has come
    // yet. With Auto that leads to firstStartDecision(); otherwise value_or() strips the outer
    // layer and decideRenderer() gets what is left.
    const auto known =
        desktop->question_ ? desktop->question_->answer() : std::optional<std::optional<std::string>>(std::nullopt);
    const RendererDecision decision = choice == RendererChoice::Auto && !known
                                          ? firstStartDecision()
                                          : decideRenderer(choice, known.value_or(std::nullopt));
    if (!desktop->makeRenderer(decision.software)) {
        failure = {SDL_GetError(), false};
        return nullptr;
    }
    // After a success the two differ in one case: a GPU renderer was decided on and makeRenderer()
    // fell back to software, so the decision's reason no longer fits.
    engine::logInfo("renderer: " +
                    (desktop->software_ == decision.software ? decision.reason : "software (no GPU renderer)"));
    return desktop;
}

// Returns whether there is a renderer at all. A failed GPU attempt goes on to the software one, so
// software_ must be read afterwards to know which was made.
bool DesktopWindow::makeRenderer(bool software) {
    if (!software) {
        renderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC));
        if (renderer_) return true;
        engine::logWarning(std::string("no accelerated renderer (") + SDL_GetError() + "); drawing in software");
    }
    // Without this SDL would still show the software frames through OpenGL.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    renderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_SOFTWARE));
    software_ = renderer_ != nullptr;
    return software_;
}

SDL_Surface* DesktopWindow::softwareSurface() const {
    return software_ ? SDL_GetWindowSurface(window_.get()) : nullptr;
}

// The renderer belongs to the window and both need SDL's video, so they go in this order; left to
// the members' own destructors, they would go after video had quit.
DesktopWindow::~DesktopWindow() {
    renderer_.reset();
    window_.reset();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

engine::Size DesktopWindow::pixelSize() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_.get(), &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

engine::Vec2 DesktopWindow::pixelsPerUnit() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_.get(), &w, &h);
    const engine::Size pixels = pixelSize();
    // A window without a size would divide by zero, so it counts as one pixel per unit. Otherwise
    // 1600 output pixels across 800 units give 2.
    if (w <= 0 || h <= 0) return {1, 1};
    return {pixels.width / static_cast<float>(w), pixels.height / static_cast<float>(h)};
}

void DesktopWindow::showParts(std::span<const SDL_Rect> parts) {
    // The GPU path ignores `parts` and presents the whole frame.
    if (!software_) {
        SDL_RenderPresent(renderer_.get());
        return;
    }
    // What SDL still has queued goes into the window's pixels first.
    SDL_RenderFlush(renderer_.get());
    if (parts.empty()) return;
    // If SDL refuses the partial update, the whole frame is presented instead, so the new picture
    // is not held back.
    if (SDL_UpdateWindowSurfaceRects(window_.get(), parts.data(), static_cast<int>(parts.size())) != 0) {
        SDL_RenderPresent(renderer_.get());
    }
}

void DesktopWindow::resize(engine::Size size) {
    SDL_SetWindowSize(window_.get(), static_cast<int>(size.width), static_cast<int>(size.height));
}

bool DesktopWindow::isFullscreen() const {
    // Either way of filling the display counts: windowedPlace_ is set while the borderless window
    // covers it, and the flags tell of SDL's own full screen.
    return windowedPlace_ || (SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

void DesktopWindow::toggleFullscreen() {
    // windowedPlace_ is tested first so that a window made to cover the display is also brought
    // back that way, whatever hasWindowManager() says by then.
    if (windowedPlace_ || !hasWindowManager(window_.get())) {
        toggleCoveringDisplay();
        return;
    }
    const bool full = (SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    if (SDL_SetWindowFullscreen(window_.get(), full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) {
        engine::logWarning(std::string("cannot change to full screen: ") + SDL_GetError());
    }
}

// With no window manager the X server places and sizes the window exactly
// as asked, which a window manager would not allow.
void DesktopWindow::toggleCoveringDisplay() {
    SDL_Window* window = window_.get();
    if (windowedPlace_) {
        SDL_SetWindowBordered(window, SDL_TRUE);
        SDL_SetWindowSize(window, windowedPlace_->w, windowedPlace_->h);
        SDL_SetWindowPosition(window, windowedPlace_->x, windowedPlace_->y);
        windowedPlace_.reset();
        return;
    }
    SDL_Rect display{};
    // SDL gives a negative index when it cannot tell the window's display; max() turns that into
    // display 0.
    if (SDL_GetDisplayBounds(std::max(0, SDL_GetWindowDisplayIndex(window)), &display) != 0) {
        engine::logWarning(std::string("cannot change to full screen: ") + SDL_GetError());
        return;
    }
    SDL_Rect place{};
    SDL_GetWindowPosition(window, &place.x, &place.y);
    SDL_GetWindowSize(window, &place.w, &place.h);
    // Saved before the border, position and size change, and after the display's bounds are known,
    // so a failure above leaves the window counted as windowed.
    windowedPlace_ = place;
    SDL_SetWindowBordered(window, SDL_FALSE);
    SDL_SetWindowPosition(window, display.x, display.y);
    SDL_SetWindowSize(window, display.w, display.h);
    SDL_RaiseWindow(window);
}

}  // namespace holiday
