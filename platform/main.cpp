// The `holiday` program: the game in a window, or headless on a virtual
// clock, played by hand, by an input script or by the monkey.
#include <iostream>
#include <string>
#include <vector>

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
    if (options.monkeyEvents) return holiday::runMonkey(session, *options.monkeyEvents, options.seed, std::cerr);
    if (!options.script) {
        std::cerr << "holiday: --headless needs --script FILE|- or --monkey N\n" << holiday::usage();
        return 2;
    }
    holiday::ScriptPlayer player(session, std::cout, std::cerr);
    holiday::attachOffscreenScreenshots(player, options);
    return holiday::playScriptSource(player, *options.script, std::cerr);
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
    if (parsed.options.headless) return runHeadless(parsed.options);
    return holiday::runWindow(parsed.options);
}
