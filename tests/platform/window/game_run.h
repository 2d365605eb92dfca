// The real game launched headless, its script's screenshots drawn off screen
// into a folder: what `holiday --headless --screenshot-dir DIR` does, in process.
#pragma once

#include <filesystem>
#include <optional>
#include <sstream>
#include <string>

#include "platform/headless/game_session.h"
#include "platform/script/script_player.h"
#include "tests/support/temp_dir.h"

namespace window_tests {

class GameRun {
public:
    // No screenshot folder: the script's screenshot lines cannot be taken.
    GameRun(engine::Size frame, std::optional<std::filesystem::path> screenshots);
    // The script's exit status; its output and errors are in out() and err().
    int play(const std::string& script);
    std::string out() const { return out_.str(); }
    std::string err() const { return err_.str(); }
    holiday::EventLog& log() { return log_; }

private:
    testing_support::TempDir data_;
    holiday::EventLog log_;
    holiday::GameSession session_;
    std::ostringstream out_, err_;
    holiday::ScriptPlayer player_;
};

struct Screenshot {
    int width = 0;
    int height = 0;
    double darkShare = -1;  // pixels with no channel above 40; -1 when unreadable
};

Screenshot readScreenshot(const std::filesystem::path& file);

}  // namespace window_tests
