#include "platform/web/web_loop.h"

#include <iostream>

#include "engine/scene/director.h"
#include "platform/headless/game_session.h"
#include "platform/script/script_player.h"

namespace holiday {

WebLoop::WebLoop(DesktopWindow& window, GameSession& session, std::ostream* events)
    : window_(window),
      session_(session),
      events_(events),
      renderer_(window.renderer()),
      sink_(session),
      input_(sink_) {}

WebLoop::~WebLoop() = default;

void WebLoop::playScript(std::vector<ScriptCommand> script, std::function<bool()> ready) {
    script_ = std::move(script);
    scriptReady_ = std::move(ready);
    nextLine_ = 0;
    player_ = std::make_unique<ScriptPlayer>(session_, std::cout, std::cerr);
    player_->setScreenshotTaker([this](const std::string& name) { return takeScreenshot(name); });
}

bool WebLoop::hasEnded() const { return session_.hasEnded(); }

bool WebLoop::videoPlaying() const { return session_.host().isVideoPlaying(); }

void WebLoop::setPageVisible(bool visible) {
    if (hidden_ == !visible) return;
    hidden_ = !visible;
    if (hidden_) {
        input_.cancelTouch();
        sink_.enterBackground();
        // No frame may come while hidden: what going away did is told now.
        printEvents();
    } else {
        sink_.enterForeground();
        last_ = -1;  // the time away is not made up
    }
}

void WebLoop::handleEvents(bool gameInput) {
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) act(input_.handle(event, window_.pixelsPerUnit(), gameInput));
}

// A page is neither closed nor made full screen by the game; the browser does both.
void WebLoop::act(WindowAction action) {
    if (action == WindowAction::Resized) session_.resize(window_.pixelSize());
}

void WebLoop::printEvents() {
    // Taken even when nobody reads them, so the log never fills.
    for (const Json& event : session_.log().take())
        if (events_ != nullptr) *events_ << event.dump(-1, ' ', false, Json::error_handler_t::replace) << '\n';
    if (events_ != nullptr) events_->flush();
}

void WebLoop::draw() {
    renderer_.renderRunningScene(videoPlaying() ? std::optional(session_.host().videoProgress()) : std::nullopt);
    SDL_RenderPresent(window_.renderer());
}

bool WebLoop::takeScreenshot(const std::string& name) {
    draw();
    held_ = true;
    std::cout << "holiday: screenshot " << name << std::endl;
    return true;
}

void WebLoop::frame(double now) {
    if (session_.hasEnded() || hidden_) return;
    if (held_ || nextLine_ < script_.size()) {
        scriptFrame();
        last_ = -1;  // free play starts on the clock of its own first frame
        return;
    }
    playFrame(now);
}

void WebLoop::scriptFrame() {
    // The script's own input only; the hands wait for it to end.
    handleEvents(false);
    if (held_) return;
    if (scriptReady_ && !scriptReady_()) {
        draw();
        return;
    }
    scriptReady_ = nullptr;
    if (const std::string error = player_->run(script_[nextLine_++]); !error.empty()) {
        std::cerr << "holiday: the script stops: " << error << std::endl;
        nextLine_ = script_.size();
    }
    if (nextLine_ == script_.size()) {
        std::cout << "holiday: script finished" << std::endl;
        // Nothing piles up after the script: its `events` lines printed the log.
        session_.log().take();
    }
    if (!held_ && !session_.hasEnded()) draw();
}

void WebLoop::playFrame(double now) {
    // A rewarded video covers the game: the player's hands reach it again when it ends.
    handleEvents(!videoPlaying());
    const double elapsed = last_ < 0 ? 0 : now - last_;
    last_ = now;
    const int due = pacer_.advance(elapsed, session_.frameInterval());
    for (int i = 0; i < due && !session_.hasEnded(); ++i) session_.stepFrame();
    // The page prints no event log unless asked (the console is the player's, not ours).
    printEvents();
    if (!session_.hasEnded()) draw();
}

}  // namespace holiday
