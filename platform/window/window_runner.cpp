// The program's window mode, and off-screen screenshots for headless runs.
#include "platform/window/window_runner.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <iostream>
#include <memory>

#include "engine/base/log.h"
#include "platform/headless/game_session.h"
#include "platform/script/script_player.h"
#include "platform/window/desktop_window.h"
#include "platform/window/offscreen_renderer.h"
#include "platform/window/pictures_folder.h"
#include "platform/window/png_file.h"
#include "platform/window/window_loop.h"
#include "platform/window/window_session.h"

namespace holiday {
namespace {

// F12 and the script's screenshot lines: --screenshot-dir, else the
// desktop's pictures folder (the current one only when there is no home).
std::filesystem::path screenshotDir(const Options& options) {
    if (options.screenshotDir) return *options.screenshotDir;
    const std::filesystem::path pictures = defaultScreenshotFolder();
    return pictures.empty() ? "." : pictures;
}

int playInWindow(DesktopWindow& window, const Options& options, std::ostream* jsonLines, SessionObserver* recorder) {
    EventLog log;
    GameSession session(windowSessionConfig(options, window.pixelSize()), log);
    session.setObserver(recorder);
    // A script launches the game itself, once the lines that set up its start are read.
    if (!options.script) session.launch();
    WindowLoop loop(window, session, screenshotDir(options));
    // A script plays in real time, then the program ends with its status.
    if (options.script) {
        ScriptPlayer player(session, jsonLines != nullptr ? *jsonLines : std::cout, std::cerr);
        loop.attachTo(player);
        const int status = playScriptSource(player, *options.script, std::cerr);
        loop.reportFrames();
        return status;
    }
    loop.play(jsonLines);
    loop.reportFrames();
    return kExitFine;
}

}  // namespace

int runWindow(const Options& options, std::ostream* log, SessionObserver* recorder) {
#if defined(__GLIBC__)
    // Pictures are decoded through buffers of megabytes. By default glibc
    // hands the top of its heap back after each and the next faults its
    // pages in again, which took a third of the start; a pad of 16 MiB keeps
    // them (the peak stays: the pages were in use a moment before).
    mallopt(M_TOP_PAD, 16 << 20);
#endif
    // The monkey relaunches the app whenever it ends, which a window cannot
    // follow (closing it ends the app).
    if (options.monkeyEvents) {
        std::cerr << "holiday: --monkey plays headless only; add --headless\n";
        return kExitRefused;
    }
    int status = kExitFailed;
    {
        WindowFailure failure;
        const std::unique_ptr<DesktopWindow> window =
            DesktopWindow::open(options.window, options.renderer, options.dataDir, failure);
        if (window) {
            status = playInWindow(*window, options, log, recorder);
        } else if (failure.noDisplay) {
            std::cerr << "holiday: no display to show the window on (" << failure.reason
                      << "); run it on a desktop, or play headless with --headless\n";
            status = kExitRefused;
        } else {
            std::cerr << "holiday: cannot open a window (" << failure.reason << ")\n";
        }
    }
    SDL_Quit();
    return status;
}

void attachOffscreenScreenshots(ScriptPlayer& player, const Options& options) {
    if (!options.screenshotDir) return;
    std::shared_ptr<OffscreenRenderer> offscreen =
        OffscreenRenderer::create(static_cast<int>(options.window.width), static_cast<int>(options.window.height));
    if (!offscreen) {
        player.setScreenshotTaker([](const std::string&) {
            engine::warnOnce("screenshot", "screenshots cannot be taken: the off-screen renderer did not start");
            return false;
        });
        return;
    }
    player.setScreenshotTaker([offscreen, dir = *options.screenshotDir](const std::string& name) {
        std::error_code ec;
        std::filesystem::create_directories(dir, ec);
        offscreen->frames().renderRunningScene();
        return writePng(dir / (name + ".png"), offscreen->frames().capture());
    });
}

}  // namespace holiday
