/*
 * Gives each test a game as if just started, with fakes in place of sound and host. The fakes are
 * handed over to the engine, while the fixture keeps plain pointers to read what they recorded;
 * these hold only until TearDown replaces the backends. takeEffects() and takeHostCalls() return
 * what is new since their last call.
 */
#include "tests/support/game_fixture.h"

#include <variant>

#include "app/globals.h"
#include "app/random_source.h"
#include "engine/audio/audio_engine.h"
#include "engine/host/host_call.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "engine/storage/user_default.h"
#include "game/wiring.h"

namespace testing_support {

void GameTest::SetUp() {
    EngineTest::SetUp();
    game::wireUp();
    app::resetGlobals();
    // A fixed seed makes random choices repeat from run to run.
    app::RandomSource::instance().useSeed(1);
    auto& store = engine::UserDefault::instance();
    store.reset();
    store.setStorageFolder(data_.path());
    auto recorder =
        std::make_unique<engine::RecordingAudioBackend>([] { return engine::Director::instance().getTotalTime(); });
    audio_ = recorder.get();
    engine::AudioEngine::instance().setBackend(std::move(recorder));
    auto fake = std::make_unique<FakeHost>();
    host_ = fake.get();
    engine::host::HostCall::setBackend(std::move(fake));
}

void GameTest::TearDown() {
    EngineTest::TearDown();  // scenes go first: their destructors may still call out
    engine::host::HostCall::setBackend(nullptr);
    engine::AudioEngine::instance().setBackend(nullptr);
    engine::UserDefault::instance().reset();
    app::resetGlobals();
    app::RandomSource::instance().useSystemSource();
}

std::string GameTest::runningClass() const {
    const engine::Scene* scene = engine::Director::instance().getRunningScene();
    return scene ? std::string(scene->screenClass()) : std::string();
}

std::vector<std::string> GameTest::takeEffects() {
    std::vector<std::string> files;
    // Taking the events empties the recording, so events of other kinds, such as pause or stop,
    // are dropped here as well.
    for (const auto& event : audio_->takeEvents()) {
        if (const auto* effect = std::get_if<engine::EffectEvent>(&event.what)) files.push_back(effect->file);
    }
    return files;
}

std::vector<std::string> GameTest::takeHostCalls() {
    const auto calls = host_->calls();
    std::vector<std::string> names;
    // The host keeps its full log, so the fixture remembers how much it has read: with 5 seen and
    // 7 logged, the last two names are returned.
    for (std::size_t i = hostCallsSeen_; i < calls.size(); ++i) names.push_back(calls[i].name);
    hostCallsSeen_ = calls.size();
    return names;
}

void GameTest::reopenStore() {
    auto& store = engine::UserDefault::instance();
    store.reset();
    store.setStorageFolder(data_.path());
}

}  // namespace testing_support
