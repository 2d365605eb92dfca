#include "platform/headless/game_session.h"

#include <cmath>

#include "app/globals.h"
#include "app/random_source.h"
#include "engine/audio/audio_engine.h"
#include "engine/audio/recording_audio_backend.h"
#include "engine/input/event_dispatcher.h"
#include "engine/resources/file_utils.h"
#include "engine/resources/sprite_frame.h"
#include "engine/resources/texture_cache.h"
#include "engine/scene/director.h"
#include "engine/storage/user_default.h"
#include "platform/log/logging_audio_backend.h"

namespace holiday {

GameSession::GameSession(SessionConfig config, EventLog& log) : config_(std::move(config)), log_(log) {
    auto host = std::make_unique<SimulatedHost>(config_.hostMode);
    host_ = host.get();
    engine::host::HostCall::setBackend(std::move(host));
}

GameSession::~GameSession() {
    detachEventLog();
    app_.reset();
    engine::Director::instance().reset();
    engine::AudioEngine::instance().setBackend(nullptr);
    engine::host::HostCall::setBackend(nullptr);
    engine::UserDefault::instance().reset();
}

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
    store.setStorageFolder(config_.dataDir);
    if (config_.seed)
        app::RandomSource::instance().useSeed(*config_.seed);
    else
        app::RandomSource::instance().useSystemSource();

    std::unique_ptr<engine::AudioBackend> sound =
        config_.makeAudio ? config_.makeAudio() : std::make_unique<engine::RecordingAudioBackend>();
    engine::AudioEngine::instance().setBackend(std::make_unique<LoggingAudioBackend>(std::move(sound), log_));
    attachEventLog(log_);

    director.setOpenGLView(std::make_unique<engine::View>(config_.frame));
    app_ = std::make_unique<GameApp>();
    app_->initGLContextAttrs();
    app_->applicationDidFinishLaunching();
}

bool GameSession::hasEnded() const { return engine::Director::instance().isEnded(); }

double GameSession::frameInterval() const { return engine::Director::instance().getAnimationInterval(); }

void GameSession::stepFrame() {
    engine::Director& director = engine::Director::instance();
    // In the background the frame loop stands still.
    if (director.isAnimating()) {
        host_->tick(director.getTotalTime());
        director.step(static_cast<float>(frameInterval()));
    }
    if (frameHook_) frameHook_();
}

void GameSession::runFrames(std::uint64_t count) {
    for (std::uint64_t i = 0; i < count && !hasEnded(); ++i) stepFrame();
}

void GameSession::runFor(double seconds) {
    runFrames(static_cast<std::uint64_t>(std::llround(seconds / frameInterval())));
}

void GameSession::touch(engine::TouchPhase phase, engine::Vec2 point) {
    auto& director = engine::Director::instance();
    director.eventDispatcher().dispatchTouch(phase, director.convertToUI(point));
}

void GameSession::scroll(engine::Vec2 point, float notches) {
    auto& director = engine::Director::instance();
    director.eventDispatcher().dispatchScroll(director.convertToUI(point), notches);
}

void GameSession::pressKey(engine::KeyCode key) {
    auto& dispatcher = engine::Director::instance().eventDispatcher();
    dispatcher.dispatchKey(key, true);
    dispatcher.dispatchKey(key, false);
}

void GameSession::enterBackground() {
    if (app_) app_->applicationDidEnterBackground();
}

void GameSession::enterForeground() {
    if (app_) app_->applicationWillEnterForeground();
}

}  // namespace holiday
