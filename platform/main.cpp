// The `holiday` program: the game in a window, or headless on a virtual
// clock, played by hand, by an input script or by the monkey.
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "engine/storage/durable_file.h"
#include "engine/storage/private_folder.h"
#include "engine/storage/user_default.h"
#include "platform/headless/game_session.h"
#include "platform/monkey/monkey.h"
#include "platform/options.h"
#include "platform/script/script_player.h"
#include "platform/window/window_runner.h"

namespace {

int runHeadless(holiday::Options options) {
    // A monkey run is always seeded, so that its printed seed replays it exactly.
    if (options.monkeyEvents && !options.seed) options.seed = holiday::freshSeed();
    holiday::EventLog log;
    holiday::SessionConfig config;
    config.frame = options.window;
    config.dataDir = options.dataDir;
    config.assetsDir = options.assetsDir;
    config.seed = options.seed;
    holiday::GameSession session(config, log);
    session.launch();
    if (options.monkeyEvents)
        return holiday::runMonkey(session, {*options.monkeyEvents, options.seed, options.guided}, std::cerr);
    if (!options.script) {
        std::cerr << "holiday: --headless needs --script FILE|- or --monkey N\n" << holiday::usage();
        return 2;
    }
    holiday::ScriptPlayer player(session, std::cout, std::cerr);
    holiday::attachOffscreenScreenshots(player, options);
    return holiday::playScriptSource(player, *options.script, std::cerr);
}

// Exit status when another program is using the data folder.
constexpr int kDataFolderBusy = 3;

constexpr const char* kOwnFolderHint = "pass --data-dir DIR with a folder of your own";

// The data folder must be this user's alone and no other program's while this
// one runs: two writers on one settings file lose each other's saves. Nothing
// in it is touched before both hold. A folder that can be read but not
// written is played from, saving nothing, as when it turns read-only later.
std::optional<engine::FolderLock> claimDataFolder(const std::filesystem::path& folder, int& status) {
    if (const std::string problem = engine::preparePrivateFolder(folder); !problem.empty()) {
        std::cerr << "holiday: data folder refused: " << problem << "; " << kOwnFolderHint << '\n';
        status = 2;
        return std::nullopt;
    }
    engine::FolderLock::Outcome outcome = engine::FolderLock::acquire(folder);
    if (!outcome.lock) {
        std::cerr << "holiday: " << outcome.error << "; "
                  << (outcome.busy ? "close it or pass another --data-dir" : kOwnFolderHint) << '\n';
        status = outcome.busy ? kDataFolderBusy : 2;
    } else if (!outcome.readOnly.empty()) {
        std::cerr << "holiday: data folder " << folder.string() << " cannot be written (" << outcome.readOnly
                  << "): the game plays, but nothing it saves will be kept; to keep progress, pass --data-dir DIR "
                     "with a folder you can write\n";
    } else {
        // Left by our programs killed while saving; no other can be saving now.
        engine::removeStaleTemporaries(folder / engine::UserDefault::kFileName, outcome.lock->takenAt());
    }
    return std::move(outcome.lock);
}

}  // namespace

int main(int argc, char** argv) {
    std::ios::sync_with_stdio(false);
    const std::vector<std::string> args(argv + 1, argv + argc);
    const holiday::ParsedOptions parsed = holiday::parseOptions(args, argc > 0 ? argv[0] : "holiday");
    if (parsed.help) {
        std::cout << holiday::usage();
        return 0;
    }
    if (!parsed.error.empty()) {
        std::cerr << "holiday: " << parsed.error << '\n' << holiday::usage();
        return 2;
    }
    int status = 0;
    const std::optional<engine::FolderLock> lock = claimDataFolder(parsed.options.dataDir, status);
    if (!lock) return status;
    if (parsed.options.headless) return runHeadless(parsed.options);
    return holiday::runWindow(parsed.options);
}
