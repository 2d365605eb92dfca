// F11 on a bare X server, with no window manager to carry out SDL's
// full-screen request: the window covers the display, the game's frame is
// the display's size, and a second F11 gives the window its size back.
#include <gtest/gtest.h>

#include <SDL2/SDL_syswm.h>

#include "platform/window/desktop_window.h"
#include "platform/window/window_manager.h"
#include "tests/platform/window/xvfb_display.h"

namespace window_tests {
namespace {

// The window's size as the X server has it (not as SDL believes it).
engine::Size serverSize(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(window, &info) != SDL_TRUE) return {};
    XWindowAttributes attributes{};
    XGetWindowAttributes(info.info.x11.display, info.info.x11.window, &attributes);
    return {static_cast<float>(attributes.width), static_cast<float>(attributes.height)};
}

// Lets the server carry out what was asked (a round trip) and SDL take in
// what came back.
void settle(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    for (int round = 0; round < 3; ++round) {
        if (SDL_GetWindowWMInfo(window, &info) == SDL_TRUE) XSync(info.info.x11.display, False);
        SDL_PumpEvents();
        SDL_Event event;
        while (SDL_PollEvent(&event) != 0) {
        }
    }
}

TEST(Fullscreen, WithoutAWindowManagerF11CoversTheDisplayAndASecondGivesTheSizeBack) {
    const XvfbDisplay display;
    if (display.name().empty()) GTEST_SKIP() << display.why();
    holiday::WindowFailure failure;
    const std::unique_ptr<holiday::DesktopWindow> window =
        holiday::DesktopWindow::open({1024, 768}, holiday::RendererChoice::Software, {}, failure);
    ASSERT_NE(window, nullptr) << failure.reason;
    settle(window->window());
    EXPECT_FALSE(holiday::hasWindowManager(window->window()));
    EXPECT_EQ(window->pixelSize(), (engine::Size{1024, 768}));

    for (int twice = 0; twice < 2; ++twice) {
        window->toggleFullscreen();
        settle(window->window());
        EXPECT_TRUE(window->isFullscreen());
        EXPECT_EQ(serverSize(window->window()), (engine::Size{1280, 1024}));
        EXPECT_EQ(window->pixelSize(), (engine::Size{1280, 1024}));
        ASSERT_NE(window->softwareSurface(), nullptr);
        EXPECT_EQ(window->softwareSurface()->w, 1280);

        window->toggleFullscreen();
        settle(window->window());
        EXPECT_FALSE(window->isFullscreen());
        EXPECT_EQ(serverSize(window->window()), (engine::Size{1024, 768}));
        EXPECT_EQ(window->pixelSize(), (engine::Size{1024, 768}));
    }
}

}  // namespace
}  // namespace window_tests
