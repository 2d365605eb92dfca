// One run of the game inside the program: everything a fresh process would
// have (director, globals, settings store, audio, host), the application's
// launch, and the ways a player and a host reach it. Everything that reaches
// the game from outside goes through here, so that an observer (the
// recorder) hears all of it, in order, with the frame it came in.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

#include "engine/audio/audio_backend.h"
#include "engine/input/key_code.h"
#include "engine/input/touch.h"
#include "engine/storage/user_default_format.h"
#include "game/game_app.h"
#include "platform/headless/session_observer.h"
#include "platform/host/scripted_availability.h"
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

    // Before the launch: the seed, and saved keys to start with instead of
    // the data folder's (the game then plays on a fresh folder of its own,
    // removed with the session, and the data folder is left alone).
    void setSeed(std::uint64_t seed) { config_.seed = seed; }
    void startWithSavedKey(const std::string& key, const std::string& value);
    void startWithNoSavedKeys();

    // A fresh process and the application's launch. Called again after the
    // app has ended, it starts it anew with the same data folder.
    void launch();
    bool launched() const { return app_ != nullptr; }
    bool hasEnded() const;

    // One frame of the animation interval; the host's timed behaviour first.
    void stepFrame();
    // Frames stepped since the launch.
    std::uint64_t frames() const { return frames_; }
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
    // A key pressed or let go; pressKey does both.
    void key(engine::KeyCode key, bool pressed);
    void pressKey(engine::KeyCode key);
    void enterBackground();
    void enterForeground();
    // The device frame (the window's pixels) from now on; before the launch,
    // the one it starts with. A frame without pixels (a minimised window's)
    // changes nothing.
    void resize(engine::Size frame);
    // The window was closed: the game ends.
    void quit();
    // What of the game's files has arrived (the web page's packages); until
    // told, everything has.
    void setAssets(const AssetsState& state);
    void setAssetsHurry(std::function<void(std::string_view group)> hurry);

    SimulatedHost& host() { return *host_; }
    EventLog& log() { return log_; }
    // Hears everything that reaches the game from the launch on; null: nobody.
    void setObserver(SessionObserver* observer) { observer_ = observer; }

private:
    void heard(const ScriptCommand& line);
    void tellStart();
    std::filesystem::path folderWithStartingKeys();
    ScriptedAvailability& availability();

    SessionConfig config_;
    EventLog& log_;
    SimulatedHost* host_ = nullptr;  // owned by the host-call front
    std::unique_ptr<GameApp> app_;
    std::function<void()> frameHook_;
    std::uint64_t frames_ = 0;
    SessionObserver* observer_ = nullptr;
    ScriptedAvailability* availability_ = nullptr;  // owned by the engine once installed
    std::optional<engine::UserDefaultEntries> startingKeys_;
    std::filesystem::path startingFolder_;  // made for the starting keys; removed with the session
};

}  // namespace holiday
