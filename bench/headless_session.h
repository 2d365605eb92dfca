// A launched headless game session with a script player, as the session
// benchmarks drive it: the repository's assets, seed 1, a given data folder.
#pragma once

#include <filesystem>
#include <sstream>
#include <string>

#include "platform/headless/game_session.h"
#include "platform/log/event_log.h"
#include "platform/script/script_player.h"

namespace bench_support {

inline holiday::SessionConfig benchConfig(const std::filesystem::path& dataDir) {
    holiday::SessionConfig config;
    config.dataDir = dataDir;
    config.assetsDir = HOLIDAY_ASSET_DIR;
    config.seed = 1;
    return config;
}

struct HeadlessSession {
    explicit HeadlessSession(const std::filesystem::path& dataDir) : session(benchConfig(dataDir), log) {
        session.launch();
    }
    void play(const std::string& script) {
        std::istringstream in(script);
        player.play(in);
    }

    holiday::EventLog log;
    holiday::GameSession session;
    std::ostringstream out;
    std::ostringstream err;
    holiday::ScriptPlayer player{session, out, err};
};

}  // namespace bench_support
