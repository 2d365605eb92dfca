/*
 * Runs the game on process-wide singletons, which a launch first puts back to a fresh state and
 * the destructor clears again. Starting keys, seed and frame size are gathered before the launch;
 * from then on frames are stepped one at a time, and touches, keys, resizes and host events pass
 * through the session on their way to the game. Each such input is reported to the observer before
 * it takes effect, so a recording keeps cause ahead of consequence. The host and the availability
 * object are owned elsewhere and reached through plain pointers kept here.
 */
#include "platform/headless/game_session.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>
#include <system_error>

#include "app/globals.h"
#include "app/random_source.h"
#include "engine/audio/audio_engine.h"
#include "engine/audio/recording_audio_backend.h"
#include "engine/base/log.h"
#include "engine/input/event_dispatcher.h"
#include "engine/resources/file_utils.h"
#include "engine/resources/sprite_frame.h"
#include "engine/resources/texture_cache.h"
#include "engine/scene/director.h"
#include "engine/storage/user_default.h"
#include "platform/log/logging_audio_backend.h"

namespace holiday {
namespace {

TouchStep stepOf(engine::TouchPhase phase) {
    switch (phase) {
        case engine::TouchPhase::Began:
            return TouchStep::Down;
        case engine::TouchPhase::Moved:
            return TouchStep::Move;
        case engine::TouchPhase::Ended:
            return TouchStep::Up;
        case engine::TouchPhase::Cancelled:
            // Leaves the switch for the return below, which also covers a value outside the
            // enumeration.
            break;
    }
    return TouchStep::Cancel;
}

// The saved keys a script starts with, in a folder of their own (private, as
// mkdtemp makes it).
std::filesystem::path writeStartingKeys(const engine::UserDefaultEntries& entries) {
    std::error_code ec;
    std::string pattern = (std::filesystem::temp_directory_path(ec) / "holiday-keys-XXXXXX").string();
    // mkdtemp replaces the X's in place, so from here on the pattern holds the real folder's name.
    if (::mkdtemp(pattern.data()) == nullptr) {
        engine::logWarning("no folder for the script's saved keys; the game starts with none");
        return {};
    }
    std::ofstream file(std::filesystem::path(pattern) / engine::UserDefault::kFileName, std::ios::binary);
    file << engine::serializeUserDefaultXml(entries);
    return pattern;
}

#ifdef HOLIDAY_CRASH_SWITCH
// Test builds only: HOLIDAY_CRASH_IN_FRAME=N crashes the game for real while
// it steps frame N, as a fault in the game would (the crash test's).
void crashIfAsked(std::uint64_t frame) {
    // Read once for the whole process. Text that is no number parses as 0, which matches no frame
    // because the caller counts from 1.
    static const char* asked = std::getenv("HOLIDAY_CRASH_IN_FRAME");
    if (asked == nullptr || std::strtoull(asked, nullptr, 10) != frame) return;
    // A store where no memory is, as a bug would make (the lowest pages are
    // never mapped), and no sanitizer stops before the fault.
    static volatile std::uintptr_t nowhere = 4096;
    *reinterpret_cast<volatile int*>(nowhere) = 1;  // NOLINT(performance-no-int-to-ptr): the fault is the point
}
#endif

}  // namespace

GameSession::GameSession(SessionConfig config, EventLog& log) : config_(std::move(config)), log_(log) {
    // The plain pointer is taken before ownership moves to the host-call front. The listener
    // captures this session, so the backend has to be taken out before the session is gone.
    auto host = std::make_unique<SimulatedHost>(config_.hostMode);
    host_ = host.get();
    host_->setListener([this](const ScriptCommand& line) { heard(line); });
    engine::host::HostCall::setBackend(std::move(host));
}

// The app goes first, while the director, audio and host it may still use are in place. The
// starting folder goes last, after the settings store has been reset.
GameSession::~GameSession() {
    detachEventLog();
    app_.reset();
    engine::Director::instance().reset();
    engine::AudioEngine::instance().setBackend(nullptr);
    engine::host::HostCall::setBackend(nullptr);
    engine::UserDefault::instance().reset();
    // Only an availability this session installed is removed from the engine.
    if (availability_ != nullptr) engine::setAssetAvailability(nullptr);
    if (!startingFolder_.empty()) {
        std::error_code ec;
        std::filesystem::remove_all(startingFolder_, ec);
    }
}

void GameSession::startWithSavedKey(const std::string& key, const std::string& value) {
    // Created on the first call only, so keys add up over several calls; for a repeated key the
    // later value wins.
    if (!startingKeys_) startingKeys_.emplace();
    (*startingKeys_)[key] = value;
}

void GameSession::startWithNoSavedKeys() {
    // An empty set differs from no set: with an empty one the game plays on a fresh folder without
    // keys, with none it plays on the data folder.
    if (!startingKeys_) startingKeys_.emplace();
}

std::filesystem::path GameSession::folderWithStartingKeys() {
    if (!startingKeys_) return config_.dataDir;
    // Written once and then reused, so a second launch finds what the first one saved instead of
    // the starting keys again. If the folder could not be made, the path stays empty and the next
    // launch tries again.
    if (startingFolder_.empty()) startingFolder_ = writeStartingKeys(*startingKeys_);
    return startingFolder_;
}

// The order matters: the old app is dropped before the singletons are reset, and the store gets
// its folder before tellStart reads the entries. The view, audio and random source stand ready
// before the new app runs.
void GameSession::launch() {
    engine::Director& director = engine::Director::instance();
    app_.reset();
    director.reset();
    app::resetGlobals();
    engine::TextureCache::instance().clear();
    engine::SpriteFrameCache::instance().clear();
    engine::FileUtils::instance().setSearchRoot(config_.assetsDir);
    auto& store = engine::UserDefault::instance();
    store.reset();
    if (const std::filesystem::path folder = folderWithStartingKeys(); !folder.empty()) store.setStorageFolder(folder);
    if (config_.seed)
        app::RandomSource::instance().useSeed(*config_.seed);
    else
        app::RandomSource::instance().useSystemSource();

    std::unique_ptr<engine::AudioBackend> sound =
        config_.makeAudio ? config_.makeAudio() : std::make_unique<engine::RecordingAudioBackend>();
    // The logging backend wraps whichever backend was chosen, so sound is logged in headless runs
    // as well.
    engine::AudioEngine::instance().setBackend(std::make_unique<LoggingAudioBackend>(std::move(sound), log_));
    attachEventLog(log_);

    director.setOpenGLView(std::make_unique<engine::View>(config_.frame));
    frames_ = 0;
    // Told while app_ is still null, so the starting lines precede whatever the game's own launch
    // causes.
    tellStart();
    app_ = std::make_unique<GameApp>();
    app_->initGLContextAttrs();
    app_->applicationDidFinishLaunching();
}

// What the game starts from, as the lines that set it up again.
void GameSession::tellStart() {
    if (observer_ == nullptr) return;
    if (config_.seed) observer_->heard(Seed{*config_.seed});
    observer_->heard(FrameSize{config_.frame});
    const engine::UserDefaultEntries& saved = engine::UserDefault::instance().entries();
    // An empty store is told too, as a line with its last field true; otherwise a replay could not
    // tell it from a start whose keys were left unmentioned.
    if (saved.empty()) observer_->heard(SavedKey{{}, {}, true});
    for (const auto& [key, value] : saved) observer_->heard(SavedKey{key, value, false});
    if (availability_ != nullptr)
        for (const AssetsState& state : availability_->waiting()) observer_->heard(state);
}

void GameSession::heard(const ScriptCommand& line) {
    // Silent before the launch, because tellStart reports that setup. A resize made earlier, for
    // example, is heard once, as the starting frame size.
    if (observer_ != nullptr && launched()) observer_->heard(line);
}

bool GameSession::hasEnded() const { return engine::Director::instance().isEnded(); }

double GameSession::frameInterval() const { return engine::Director::instance().getAnimationInterval(); }

void GameSession::stepFrame() {
    engine::Director& director = engine::Director::instance();
#ifdef HOLIDAY_CRASH_SWITCH
    crashIfAsked(frames_ + 1);
#endif
    // In the background the frame loop stands still.
    if (director.isAnimating()) {
        // The host's timed events come before the step, so the game meets them within the same
        // frame.
        host_->tick(director.getTotalTime());
        director.step(static_cast<float>(frameInterval()));
    }
    // Counted in the background as well, so runFrames(60) finishes after 60 calls even while the
    // game stands still.
    ++frames_;
    if (observer_ != nullptr) observer_->stepped(frames_);
    if (frameHook_) frameHook_();
}

void GameSession::runFrames(std::uint64_t count) {
    // The end is checked before each frame, so a quit halfway stops the run early.
    for (std::uint64_t i = 0; i < count && !hasEnded(); ++i) stepFrame();
}

void GameSession::runFor(double seconds) {
    // Rounded, not cut off: at an interval of 1/60 s, 0.5 s is 30 frames even if the division
    // lands just below 30.
    runFrames(static_cast<std::uint64_t>(std::llround(seconds / frameInterval())));
}

void GameSession::touch(engine::TouchPhase phase, engine::Vec2 point) {
    // The observer gets the point in design points, before the conversion for the dispatcher.
    heard(TouchPhaseAt{stepOf(phase), point});
    auto& director = engine::Director::instance();
    director.eventDispatcher().dispatchTouch(phase, director.convertToUI(point));
}

void GameSession::scroll(engine::Vec2 point, float notches) {
    heard(Scroll{point, notches});
    auto& director = engine::Director::instance();
    director.eventDispatcher().dispatchScroll(director.convertToUI(point), notches);
}

void GameSession::key(engine::KeyCode key, bool pressed) {
    heard(KeyPress{key, pressed});
    engine::Director::instance().eventDispatcher().dispatchKey(key, pressed);
}

void GameSession::pressKey(engine::KeyCode code) {
    key(code, true);
    key(code, false);
}

void GameSession::enterBackground() {
    heard(Background{});
    if (app_) app_->applicationDidEnterBackground();
}

void GameSession::enterForeground() {
    heard(Foreground{});
    if (app_) app_->applicationWillEnterForeground();
}

void GameSession::resize(engine::Size frame) {
    if (frame.width < 1 || frame.height < 1) return;
    // Kept in the configuration too, so a later launch starts with the latest size.
    config_.frame = frame;
    engine::View* view = engine::Director::instance().getOpenGLView();
    if (!launched() || view == nullptr) return;
    // An unchanged size is not reported again.
    if (view->getFrameSize() == frame) return;
    heard(FrameSize{frame});
    view->setFrameSize(frame);
}

void GameSession::quit() {
    heard(Quit{});
    engine::Director::instance().end();
}

ScriptedAvailability& GameSession::availability() {
    if (availability_ == nullptr) {
        // Made on first use and handed to the engine. It outlives a relaunch, which is why
        // tellStart repeats the groups still waiting.
        auto installed = std::make_unique<ScriptedAvailability>();
        availability_ = installed.get();
        engine::setAssetAvailability(std::move(installed));
    }
    return *availability_;
}

void GameSession::setAssets(const AssetsState& state) {
    // Heard only when something changed, so repeated progress reports add no lines.
    if (availability().set(state)) heard(state);
}

void GameSession::setAssetsHurry(std::function<void(std::string_view group)> hurry) {
    availability().setHurry(std::move(hurry));
}

}  // namespace holiday
