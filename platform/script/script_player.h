// Plays an input script against a game session, line by line. The first bad
// line stops the run: `line N: message` on standard error, status 2, and
// nothing after it runs.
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

    ScriptPlayer(GameSession& session, std::ostream& out, std::ostream& err);
    void setScreenshotTaker(ScreenshotTaker taker) { screenshot_ = std::move(taker); }

    // Returns the exit status: 0, or 2 after a bad line or a read error
    // (`holiday: cannot read script SOURCE: reason`).
    int play(std::istream& script, const std::string& source = "-");
    // Runs one parsed command.
    void run(const ScriptCommand& command);

private:
    void touchThenFrame(engine::TouchPhase phase, engine::Vec2 point);
    void printDump();
    void printEvents();

    GameSession& session_;
    std::ostream& out_;
    std::ostream& err_;
    ScreenshotTaker screenshot_;
};

// Plays the script `source` names: a file, or "-" for standard input. An
// unreadable file is reported on `err` with status 2.
int playScriptSource(ScriptPlayer& player, const std::string& source, std::ostream& err);

}  // namespace holiday
