// Plays an input script against a game session, line by line. The game is
// launched before the first line that does not set up its start (seed, saved
// keys, frame size, files arrived); a script without such lines starts it
// before its first line, as it always has. The first bad line stops the run:
// `line N: message` on standard error, status 2, and nothing after it runs.
#pragma once

#include <functional>
#include <istream>
#include <ostream>
#include <string>

#include "platform/headless/game_session.h"
#include "platform/script/script_command.h"

namespace holiday {

class ScriptPlayer {
public:
    // Writes NAME.png, or warns why it cannot; unset when the program was
    // given no screenshot folder.
    using ScreenshotTaker = std::function<bool(const std::string& name)>;
    // Gives the window the size a `window` line names; unset (headless),
    // only the game's frame changes.
    using Resizer = std::function<void(engine::Size frame)>;

    ScriptPlayer(GameSession& session, std::ostream& out, std::ostream& err);
    void setScreenshotTaker(ScreenshotTaker taker) { screenshot_ = std::move(taker); }
    void setResizer(Resizer resizer) { resizer_ = std::move(resizer); }

    // Returns the exit status: 0, or 2 after a bad line or a read error
    // (`holiday: cannot read script SOURCE: reason`). The game has been
    // launched when it returns.
    int play(std::istream& script, const std::string& source = "-");
    // Runs one parsed command, launching the game first when it is due.
    // Returns why the command cannot run where it stands (a starting line
    // once the game has started, a frame already passed); empty when it ran.
    std::string run(const ScriptCommand& command);

private:
    void act(const ScriptCommand& command);
    void touchThenFrame(engine::TouchPhase phase, engine::Vec2 point);
    void printDump();
    void printEvents();

    GameSession& session_;
    std::ostream& out_;
    std::ostream& err_;
    ScreenshotTaker screenshot_;
    Resizer resizer_;
};

// Applies a line that sets up the game's start (seed, saved keys, frame size,
// files arrived) to a session not yet launched; false for any other line.
bool applyStartingLine(GameSession& session, const ScriptCommand& command);

// Plays the script `source` names: a file, or "-" for standard input. An
// unreadable file is reported on `err` with status 2.
int playScriptSource(ScriptPlayer& player, const std::string& source, std::ostream& err);

}  // namespace holiday
