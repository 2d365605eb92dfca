// The program's window mode, and off-screen screenshots for headless runs.
#include "platform/window/window_runner.h"

#include <iostream>
#include <memory>

#include "engine/base/log.h"
#include "platform/headless/game_session.h"
#include "platform/script/script_player.h"
#include "platform/window/desktop_window.h"
#include "platform/window/offscreen_renderer.h"
#include "platform/window/png_file.h"
#include "platform/window/window_loop.h"
#include "platform/window/window_session.h"

namespace holiday {
namespace {

int playInWindow(DesktopWindow& window, const Options& options) {
    EventLog log;
    GameSession session(windowSessionConfig(options, window.pixelSize()), log);
    session.launch();
    WindowLoop loop(window, session, options.screenshotDir.value_or("."));
    // A script plays in real time, then the program ends with its status.
    if (options.script) {
        ScriptPlayer player(session, std::cout, std::cerr);
        loop.attachTo(player);
        const int status = playScriptSource(player, *options.script, std::cerr);
        loop.reportFrames();
        return status;
    }
    loop.play(std::cout);
    loop.reportFrames();
    return 0;
}

}  // namespace

int runWindow(const Options& options) {
    // The monkey relaunches the app whenever it ends, which a window cannot
    // follow (closing it ends the app).
    if (options.monkeyEvents) {
        std::cerr << "holiday: --monkey plays headless only; add --headless\n";
        return 2;
    }
    int status = 1;
    {
        std::string whyNot;
        const std::unique_ptr<DesktopWindow> window = DesktopWindow::open(options.window, options.renderer, whyNot);
        if (window) {
            status = playInWindow(*window, options);
        } else {
            std::cerr << "holiday: cannot open a window (" << whyNot << "); without a display use --headless\n";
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
