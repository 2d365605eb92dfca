// The game in a web browser. The page (index.html) calls main once the code
// and the first package of assets are in and the player has tapped the cover, so that the
// browser lets the sound start; main sets the game up and hands the frame
// loop to the browser. Arguments are the program's own (platform/options.h):
// the page passes --assets /res --data-dir /data and, from its arguments,
// --script, --seed, --record (the recording goes to the page, whatever the
// file name) and --log - (the console).
#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "platform/headless/game_session.h"
#include "platform/log/scene_dump.h"
#include "platform/monkey/monkey.h"
#include "platform/options.h"
#include "platform/record/session_recorder.h"
#include "platform/script/script_player.h"
#include "platform/web/page_packages.h"
#include "platform/web/page_recording.h"
#include "platform/web/saved_progress.h"
#include "platform/web/script_file.h"
#include "platform/web/web_loop.h"
#include "platform/window/desktop_window.h"
#include "platform/window/window_session.h"

// Tells the page that the game has ended (its cover offers to play again).
EM_JS(void, holiday_page_ended, (), {
    if (Module["holidayEnded"]) Module["holidayEnded"]();
});
// Notes when the first frame was drawn, in the page's own time (tools/bench-web
// reads it), and lets the page fetch the rest of the game.
EM_JS(void, holiday_first_frame_drawn, (), {
    Module["holidayFirstFrameAt"] = performance.now();
    if (Module["holidayFirstFrame"]) Module["holidayFirstFrame"]();
});

// Whether the page has every package of the game's files (asset_packages.js).
EM_JS(int, holiday_all_packages_arrived, (), { return HolidayPackages.allArrived(); });

namespace holiday {
namespace {

// Everything the game needs, alive from main until the page goes away.
struct WebGame {
    std::unique_ptr<DesktopWindow> window;
    EventLog log;
    std::unique_ptr<SavedProgress> progress;
    std::unique_ptr<PageRecording> recording;
    std::unique_ptr<SessionRecorder> recorder;
    std::unique_ptr<GameSession> session;
    std::unique_ptr<PagePackages> packages;
    std::unique_ptr<WebLoop> loop;
    bool logging = false;  // ?log: the event log on the console
};

std::unique_ptr<WebGame>& theGame() {
    static std::unique_ptr<WebGame> game;
    return game;
}

void printDump() { std::cout << dumpSceneStack().dump(-1, ' ', false, Json::error_handler_t::replace) << std::endl; }

void browserFrame() {
    WebGame& game = *theGame();
    static bool drawnBefore = false;
    game.packages->copyIn();
    game.loop->frame(emscripten_get_now() / 1000.0);
    if (!drawnBefore) holiday_first_frame_drawn();
    drawnBefore = true;
    game.progress->syncIfSaved();
    if (game.recording) PageRecording::commit();
    if (game.loop->hasEnded()) {
        emscripten_cancel_main_loop();
        // The scene the session ended on, as the window's log ends.
        if (game.logging) printDump();
        holiday_page_ended();
    }
}

EM_BOOL visibilityChanged(int, const EmscriptenVisibilityChangeEvent* event, void*) {
    if (!theGame()) return EM_FALSE;
    theGame()->loop->setPageVisible(event->hidden == 0);
    if (theGame()->recording) PageRecording::commit();
    return EM_FALSE;
}

// The script's lines, those that set up the game's start applied to the
// session before its launch; the page's size and packages are the
// browser's, so a script's `window` and `assets` lines have no say.
std::vector<ScriptCommand> startingFrom(std::vector<ScriptCommand> script, GameSession& session) {
    std::erase_if(script, [](const ScriptCommand& c) {
        return std::holds_alternative<FrameSize>(c) || std::holds_alternative<AssetsState>(c);
    });
    std::size_t first = 0;
    while (first < script.size() && applyStartingLine(session, script[first])) ++first;
    script.erase(script.begin(), script.begin() + static_cast<std::ptrdiff_t>(first));
    return script;
}

int startGame(Options options) {
    auto game = std::make_unique<WebGame>();
    game->logging = options.log.has_value();
    std::optional<std::vector<ScriptCommand>> script;
    if (options.script && !(script = readScriptFile(*options.script, std::cerr))) return 2;
    WindowFailure failure;
    // The page's canvas is WebGL, which the browser draws however it can, at
    // the screen's own pixels (the input maps from the page's CSS pixels).
    game->window =
        DesktopWindow::open(options.window, RendererChoice::Gpu, {}, failure, DesktopWindow::Density::DisplayPixels);
    if (!game->window) {
        std::cerr << "holiday: the page has no canvas to draw in (" << failure.reason << ")\n";
        return 1;
    }
    game->progress = std::make_unique<SavedProgress>(game->log);
    if (options.record) {
        // A recording replays only with the seed it was made with.
        if (!options.seed) options.seed = freshSeed();
        game->recording = std::make_unique<PageRecording>();
        game->recorder = std::make_unique<SessionRecorder>(*game->recording, recordingHeading("in a web page"));
    }
    game->session = std::make_unique<GameSession>(windowSessionConfig(options, game->window->pixelSize()), game->log);
    game->session->setObserver(game->recorder.get());
    // The first package is in; the page brings the others while the game plays.
    game->packages = std::make_unique<PagePackages>(*game->session);
    if (script) script = startingFrom(std::move(*script), *game->session);
    game->session->launch();
    game->loop = std::make_unique<WebLoop>(*game->window, *game->session, game->logging ? &std::cout : nullptr);
    if (script) game->loop->playScript(std::move(*script), [] { return holiday_all_packages_arrived() != 0; });
    theGame() = std::move(game);
    emscripten_set_visibilitychange_callback(nullptr, EM_FALSE, visibilityChanged);
    // Drawn at the browser's own pace (0: every animation frame); main returns.
    emscripten_set_main_loop(browserFrame, 0, EM_FALSE);
    return 0;
}

}  // namespace
}  // namespace holiday

// The browser tests call this once they have pictured a screenshot.
extern "C" EMSCRIPTEN_KEEPALIVE void holiday_resume() {
    if (holiday::theGame()) holiday::theGame()->loop->resume();
}

// The scene stack as one JSON line on the console, as a script's `dump`
// prints it: what the browser tests read while the player's hands play.
extern "C" EMSCRIPTEN_KEEPALIVE void holiday_dump() {
    if (holiday::theGame())
        std::cout << holiday::dumpSceneStack().dump(-1, ' ', false, holiday::Json::error_handler_t::replace)
                  << std::endl;
}

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    const holiday::ParsedOptions parsed = holiday::parseOptions(args, "/holiday");
    if (!parsed.error.empty()) {
        std::cerr << "holiday: " << parsed.error << '\n';
        return 2;
    }
    return holiday::startGame(parsed.options);
}
