/*
 * Checks what the app's sound helpers ask of the audio engine, without playing anything. The
 * fixture makes dummy sound files, points the file search at them and installs a recording
 * backend. Each test then calls a helper and reads the recorded events or the recorder's state.
 */
#include "app/sound_cues.h"

#include <gtest/gtest.h>

#include <fstream>
#include <variant>

#include "engine/audio/audio_engine.h"
#include "engine/audio/recording_audio_backend.h"
#include "engine/resources/file_utils.h"
#include "tests/support/engine_fixture.h"

namespace {

class SoundCuesTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The recorder plays nothing, so any file by the right name will do.
        for (const char* name : {"background2_2final.mp3", "button_press.mp3", "net_in_water.mp3"}) {
            std::ofstream(sounds_.path() / name) << "sound";
        }
        engine::FileUtils::instance().setSearchRoot(sounds_.path());
        auto backend = std::make_unique<engine::RecordingAudioBackend>();
        // The plain pointer is taken before the move, because backend is empty afterwards. The
        // audio engine owns the recorder from then on, so recorder_ may be used only until
        // TearDown replaces the backend.
        recorder_ = backend.get();
        engine::AudioEngine::instance().setBackend(std::move(backend));
    }
    void TearDown() override {
        engine::AudioEngine::instance().setBackend(nullptr);
        EngineTest::TearDown();
    }
    testing_support::TempDir sounds_;
    engine::RecordingAudioBackend* recorder_ = nullptr;
};

TEST_F(SoundCuesTest, MusicBlockStartsSilentMusicWithItsVolumes) {
    app::startBackgroundMusicIfSilent();
    EXPECT_EQ(recorder_->musicState(), engine::MusicState::Playing);
    EXPECT_EQ(recorder_->musicFile(), "background2_2final.mp3");
    EXPECT_TRUE(recorder_->musicLoops());
    EXPECT_FLOAT_EQ(recorder_->musicVolume(), 0.5f);
    EXPECT_FLOAT_EQ(recorder_->effectsVolume(), 1.2f);
    // Drops the events of the first start, so the next list shows only what the second call asked
    // for.
    recorder_->takeEvents();
    app::startBackgroundMusicIfSilent();
    EXPECT_TRUE(recorder_->takeEvents().empty());  // already playing: nothing asked
}

TEST_F(SoundCuesTest, MusicBlockRestartsPausedMusic) {
    app::startBackgroundMusicIfSilent();
    engine::AudioEngine::instance().pauseBackgroundMusic();
    recorder_->takeEvents();
    app::startBackgroundMusicIfSilent();
    const auto events = recorder_->takeEvents();
    ASSERT_FALSE(events.empty());
    // get_if gives null when the event is of another kind, which the assertion below reports. Only
    // the first event is examined, so others may follow it.
    const auto* music = std::get_if<engine::MusicEvent>(&events.front().what);
    ASSERT_NE(music, nullptr);
    EXPECT_EQ(music->op, engine::MusicOp::Play);
}

TEST_F(SoundCuesTest, EffectsPlayOnceAtPitchOnePanZeroGainOne) {
    app::playEffect(app::sounds::kButtonPress);
    app::playLoopingEffect("net_in_water.mp3");
    const auto events = recorder_->takeEvents();
    ASSERT_EQ(events.size(), 2u);
    const auto& once = std::get<engine::EffectEvent>(events[0].what);
    // After the file name come the loop flag, pitch, pan and gain, all compared at once.
    EXPECT_EQ(once, (engine::EffectEvent{"button_press.mp3", false, 1.0f, 0.0f, 1.0f}));
    EXPECT_TRUE(std::get<engine::EffectEvent>(events[1].what).loop);
}

}  // namespace
