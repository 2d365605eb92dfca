// One run of the game inside the program: everything a fresh process would
// have (director, globals, settings store, audio, host), the application's
// launch, and the ways a player and a host reach it.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

#include "engine/audio/audio_backend.h"
#include "engine/input/key_code.h"
#include "engine/input/touch.h"
#include "game/game_app.h"
#include "platform/host/simulated_host.h"
#include "platform/log/event_log.h"

namespace holiday {

struct SessionConfig {
    engine::Size frame{1024, 768};
    std::filesystem::path dataDir;
    std::filesystem::path assetsDir;
    std::optional<std::uint64_t> seed;
    SimulatedHost::Mode hostMode = SimulatedHost::Mode::Headless;
    // The backend that plays sound; null records only (headless).
    std::function<std::unique_ptr<engine::AudioBackend>()> makeAudio;
};

class GameSession {
public:
    GameSession(SessionConfig config, EventLog& log);
    ~GameSession();
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    // A fresh process and the application's launch. Called again after the
    // app has ended, it starts it anew with the same data folder.
    void launch();
    bool hasEnded() const;

    // One frame of the animation interval; the host's timed behaviour first.
    void stepFrame();
    // Called after every stepFrame, also in the background when no step is
    // made: the window keeps real time and draws there while a script plays.
    void setFrameHook(std::function<void()> hook) { frameHook_ = std::move(hook); }
    void runFrames(std::uint64_t count);
    void runFor(double seconds);
    double frameInterval() const;

    // Input in design points.
    void touch(engine::TouchPhase phase, engine::Vec2 point);
    // The mouse wheel over `point`, turned by `notches` (away from the user: positive).
    void scroll(engine::Vec2 point, float notches);
    void pressKey(engine::KeyCode key);
    void enterBackground();
    void enterForeground();

    SimulatedHost& host() { return *host_; }
    EventLog& log() { return log_; }

private:
    SessionConfig config_;
    EventLog& log_;
    SimulatedHost* host_ = nullptr;  // owned by the host-call front
    std::unique_ptr<GameApp> app_;
    std::function<void()> frameHook_;
};

}  // namespace holiday
