// Every file of the manifest loads through the engine the way the game loads
// it, with no warning: pictures at their stated size, particle definitions
// into active systems, the font into a label; sounds are found by the audio
// engine (their decoding is the mixer's test).
#include <gtest/gtest.h>

#include "assets/tools/manifest.h"
#include "engine/audio/audio_engine.h"
#include "engine/audio/recording_audio_backend.h"
#include "engine/scene/sprite.h"
#include "engine/widgets/label.h"
#include "engine/widgets/particle_system.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/log_capture.h"

namespace {

class AssetsInTheEngine : public testing_support::EngineTest {
protected:
    assets::Manifest manifest_ = assets::readManifest(HOLIDAY_ASSETS_DIR "/manifest");
};

TEST_F(AssetsInTheEngine, EveryFileLoadsWithoutAWarning) {
    ASSERT_TRUE(manifest_.errors.empty());
    ASSERT_FALSE(manifest_.entries.empty());
    testing_support::LogCapture log;
    engine::AudioEngine::instance().setBackend(std::make_unique<engine::RecordingAudioBackend>());
    for (const assets::Entry& e : manifest_.entries) {
        switch (e.kind) {
            case assets::Kind::Picture: {
                const auto* sprite = engine::Sprite::create(e.name);
                EXPECT_EQ(sprite->getContentSize(),
                          (engine::Size{static_cast<float>(e.width), static_cast<float>(e.height)}))
                    << e.name;
                break;
            }
            case assets::Kind::Particle: {
                auto* particles = engine::ParticleSystem::create(e.name);
                EXPECT_TRUE(particles->isActive()) << e.name;
                break;
            }
            case assets::Kind::Font: {
                auto* label = engine::Label::createWithTTF("Wonderful!", e.name, 40);
                EXPECT_GT(label->getContentSize().width, 100) << e.name;
                EXPECT_GT(label->getContentSize().height, 30) << e.name;
                break;
            }
            case assets::Kind::Effect:
                engine::AudioEngine::instance().playEffect(e.name);
                break;
            case assets::Kind::Music:
                engine::AudioEngine::instance().playBackgroundMusic(e.name, true);
                EXPECT_TRUE(engine::AudioEngine::instance().isBackgroundMusicPlaying()) << e.name;
                break;
        }
    }
    EXPECT_TRUE(log.warnings().empty()) << log.warnings().front();
    engine::AudioEngine::instance().setBackend(nullptr);
}

}  // namespace
