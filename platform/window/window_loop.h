// Runs the game in the desktop window. In free play real time drives the
// game: every animation interval one frame is stepped, then drawn and shown
// once; between frames the loop sleeps until the next is due (a display
// that holds presents to its refresh sets the pace through them instead). While a script plays, the script is the only
// input: its frames are held to real time, each drawn as it is stepped, and the window still answers closing, full
// screen and screenshots.
#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <ostream>

#include "platform/window/desktop_window.h"
#include "platform/window/frame_pacer.h"
#include "platform/window/frame_renderer.h"
#include "platform/window/frame_stats.h"
#include "platform/window/session_input.h"
#include "platform/window/window_input.h"

namespace holiday {

class GameSession;
class ScriptPlayer;

class WindowLoop {
public:
    // Screenshots (F12, the script's `screenshot` lines) go to `screenshotDir`.
    WindowLoop(DesktopWindow& window, GameSession& session, std::filesystem::path screenshotDir);
    ~WindowLoop();
    WindowLoop(const WindowLoop&) = delete;
    WindowLoop& operator=(const WindowLoop&) = delete;

    // Until the window is closed or the game ends; the event log is written
    // to `events` as it fills, one JSON line per event, and at the end the
    // dump of the scene stack (nothing when null).
    void play(std::ostream* events);
    // Lets `player` drive the game in this window.
    void attachTo(ScriptPlayer& player);

    // Draws the current frame and writes it as a PNG.
    bool screenshot(const std::filesystem::path& file);
    bool isClosed() const { return closed_; }
    // Writes the frame rate and the worst frame interval so far, one line on standard error.
    void reportFrames() const;

private:
    using Clock = std::chrono::steady_clock;

    void handleEvents(bool gameInput);
    void act(WindowAction action);
    void draw();
    // Shows what the last draw drew: all of it, or just its changed parts.
    void present();
    void printEvents(std::ostream* events);
    void scriptFrame();
    bool videoPlaying() const;
    std::optional<double> videoProgress() const;
    void close();

    DesktopWindow& window_;
    GameSession& session_;
    FrameRenderer renderer_;
    SessionInput sink_;
    WindowInput input_;
    FramePacer pacer_;
    FrameStats stats_;
    std::filesystem::path screenshotDir_;
    bool closed_ = false;
    std::optional<Clock::time_point> scriptDeadline_;  // when the script's current frame is due
};

}  // namespace holiday
