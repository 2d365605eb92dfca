#include "platform/window/window_loop.h"

#include <ctime>
#include <thread>

#include "engine/base/log.h"
#include "engine/scene/director.h"
#include "platform/headless/game_session.h"
#include "platform/log/scene_dump.h"
#include "platform/script/script_player.h"
#include "platform/window/png_file.h"
#include "platform/window/screenshot_names.h"

namespace holiday {
namespace {

// A script's frames that fall this far behind real time are not made up.
constexpr std::chrono::milliseconds kScriptSlack{250};
// How often a minimised window looks for events.
constexpr int kBackgroundPollMs = 100;

}  // namespace

WindowLoop::WindowLoop(DesktopWindow& window, GameSession& session, std::filesystem::path screenshotDir)
    : window_(window),
      session_(session),
      renderer_(window.renderer(), [&window] { return window.softwareSurface(); }),
      sink_(session),
      input_(sink_),
      stats_(FrameStats::programStart()),
      screenshotDir_(std::move(screenshotDir)) {
    // A software window keeps its pixels: only what changes is drawn and shown.
    renderer_.drawChangesOnly(window.softwareSurface() != nullptr);
}

WindowLoop::~WindowLoop() { session_.setFrameHook({}); }

bool WindowLoop::videoPlaying() const { return session_.host().isVideoPlaying(); }

std::optional<double> WindowLoop::videoProgress() const {
    if (!videoPlaying()) return std::nullopt;
    return session_.host().videoProgress();
}

void WindowLoop::close() {
    if (closed_) return;
    closed_ = true;
    // Closing the window ends the app, so a script still running stops stepping.
    session_.quit();
}

void WindowLoop::handleEvents(bool gameInput) {
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) act(input_.handle(event, window_.pixelsPerUnit(), gameInput));
}

void WindowLoop::act(WindowAction action) {
    switch (action) {
        case WindowAction::None:
            break;
        case WindowAction::Quit:
            close();
            break;
        case WindowAction::ToggleFullscreen:
            window_.toggleFullscreen();
            break;
        case WindowAction::Resized:
            session_.resize(window_.pixelSize());
            break;
        case WindowAction::Exposed:
            renderer_.redrawAll();
            break;
        case WindowAction::Screenshot: {
            const std::filesystem::path file = freshScreenshotPath(screenshotDir_, std::time(nullptr));
            if (screenshot(file)) engine::logInfo("screenshot " + file.string());
            break;
        }
    }
}

void WindowLoop::draw() {
    if (input_.isMinimised()) return;
    renderer_.renderRunningScene(videoProgress());
    present();
    stats_.shown(Clock::now());
}

void WindowLoop::present() {
    if (renderer_.drewWholeOutput())
        SDL_RenderPresent(window_.renderer());
    else
        window_.showParts(renderer_.drawnParts());
}

void WindowLoop::reportFrames() const { engine::logInfo(stats_.report()); }

void WindowLoop::printEvents(std::ostream* events) {
    // Taken even when nobody reads them, so the log never fills.
    bool printed = false;
    for (const Json& event : session_.log().take()) {
        if (events == nullptr) continue;
        *events << event.dump(-1, ' ', false, Json::error_handler_t::replace) << '\n';
        printed = true;
    }
    if (printed) events->flush();
}

bool WindowLoop::screenshot(const std::filesystem::path& file) {
    std::error_code ec;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    renderer_.renderRunningScene(videoProgress());
    const engine::Image image = renderer_.capture();
    present();
    return writePng(file, image);
}

void WindowLoop::play(std::ostream* events) {
    Clock::time_point last = Clock::now();
    while (!closed_ && !session_.hasEnded()) {
        // A rewarded video covers the game: the player's hands reach it again when it ends.
        handleEvents(!videoPlaying());
        if (input_.isMinimised()) {
            SDL_WaitEventTimeout(nullptr, kBackgroundPollMs);
            renderer_.redrawAll();
            pacer_.reset();
            stats_.pause();
            last = Clock::now();
            continue;
        }
        const Clock::time_point now = Clock::now();
        const int due = pacer_.advance(std::chrono::duration<double>(now - last).count(), session_.frameInterval());
        last = now;
        for (int i = 0; i < due && !session_.hasEnded(); ++i) session_.stepFrame();
        printEvents(events);
        if (session_.hasEnded()) break;
        // Only a new game frame is worth drawing: the last one is still on show.
        if (due > 0) draw();
        const auto untilDue = std::chrono::duration<double>(pacer_.untilNextFrame(session_.frameInterval()));
        std::this_thread::sleep_until(last + std::chrono::duration_cast<Clock::duration>(untilDue));
    }
    // The scene the session ended on, as a script's `dump` prints it.
    if (events != nullptr) {
        *events << dumpSceneStack().dump(-1, ' ', false, Json::error_handler_t::replace) << '\n';
        events->flush();
    }
}

void WindowLoop::attachTo(ScriptPlayer& player) {
    session_.setFrameHook([this] { scriptFrame(); });
    player.setScreenshotTaker([this](const std::string& name) { return screenshot(screenshotDir_ / (name + ".png")); });
    player.setResizer([this](engine::Size frame) { window_.resize(frame); });
}

// After each of the script's frames: draw it and wait until the next is due.
void WindowLoop::scriptFrame() {
    if (closed_) return;
    handleEvents(false);
    if (closed_) return;
    const auto interval = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(
        session_.frameInterval() > 0 ? session_.frameInterval() : FramePacer::kDefaultInterval));
    const Clock::time_point now = Clock::now();
    if (!scriptDeadline_ || now - *scriptDeadline_ > kScriptSlack) scriptDeadline_ = now;
    *scriptDeadline_ += interval;
    // Behind time the drawing is skipped until the script has caught up.
    if (now <= *scriptDeadline_) draw();
    std::this_thread::sleep_until(*scriptDeadline_);
}

}  // namespace holiday
