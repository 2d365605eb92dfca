// The game's frame loop in a web browser. The browser calls `frame` once per
// animation frame: the player's input is read, the frames due on the real
// clock are stepped and the frame is drawn. While a script plays (the page's
// ?script= argument, as the browser tests use it) it is the only input: one
// of its lines per browser frame once the game's files are in, and a `screenshot` line draws the frame
// and holds the game still until `resume`, so that the page can be pictured.
#pragma once

#include <functional>
#include <memory>
#include <ostream>
#include <vector>

#include "platform/script/script_command.h"
#include "platform/window/desktop_window.h"
#include "platform/window/frame_pacer.h"
#include "platform/window/frame_renderer.h"
#include "platform/window/session_input.h"
#include "platform/window/window_input.h"

namespace holiday {

class GameSession;
class ScriptPlayer;

class WebLoop {
public:
    // The event log goes to `events` as it fills (?log), one JSON line per
    // event; nowhere when null.
    WebLoop(DesktopWindow& window, GameSession& session, std::ostream* events);
    ~WebLoop();
    WebLoop(const WebLoop&) = delete;
    WebLoop& operator=(const WebLoop&) = delete;

    // Plays `script` before the player's hands take over, from the first
    // frame on which `ready` holds (until then the first frame stays up):
    // a script's timings count on the game's files being in.
    void playScript(std::vector<ScriptCommand> script, std::function<bool()> ready);
    // One browser frame at `now` seconds of real time.
    void frame(double now);
    // Lets a script held at a screenshot go on.
    void resume() { held_ = false; }

    // The page was hidden or shown again: the app goes to the background.
    void setPageVisible(bool visible);
    bool hasEnded() const;
    // Writes (or, with no log, drops) what the event log holds.
    void printEvents();

private:
    void handleEvents(bool gameInput);
    void act(WindowAction action);
    void playFrame(double now);
    void scriptFrame();
    bool takeScreenshot(const std::string& name);
    void draw();
    bool videoPlaying() const;

    DesktopWindow& window_;
    GameSession& session_;
    std::ostream* events_;
    FrameRenderer renderer_;
    SessionInput sink_;
    WindowInput input_;
    FramePacer pacer_;
    double last_ = -1;  // real time of the previous browser frame; below 0 before the first
    bool hidden_ = false;
    std::unique_ptr<ScriptPlayer> player_;
    std::vector<ScriptCommand> script_;
    std::size_t nextLine_ = 0;
    std::function<bool()> scriptReady_;
    bool held_ = false;
};

}  // namespace holiday
