// The mixer backend on SDL's dummy audio device (which plays into nothing,
// so the test needs no sound card): the state it reports and the volumes
// and channels it sets.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "platform/window/sdl_mixer_backend.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/temp_dir.h"

namespace holiday {
namespace {

class MixerTest : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        std::string whyNot;
        mixer_ = SdlMixerBackend::open(whyNot);
        ASSERT_NE(mixer_, nullptr) << whyNot;
    }
    static engine::SoundFile asset(const std::string& name) { return {name, testing_support::assetRoot() / name}; }

    std::unique_ptr<SdlMixerBackend> mixer_;
};

TEST_F(MixerTest, MusicPlaysPausesResumesAndStops) {
    EXPECT_FALSE(mixer_->isMusicPlaying());
    mixer_->playMusic(asset("background2_2final.mp3"), true);
    EXPECT_TRUE(mixer_->isMusicPlaying());
    mixer_->pauseMusic();
    EXPECT_FALSE(mixer_->isMusicPlaying());
    mixer_->resumeMusic();
    EXPECT_TRUE(mixer_->isMusicPlaying());
    // Music that cannot be found or read leaves the current music playing.
    mixer_->playMusic({"nowhere.mp3", {}}, true);
    testing_support::TempDir dir;
    std::ofstream(dir.path() / "noise.mp3") << "not a sound at all";
    mixer_->playMusic({"noise.mp3", dir.path() / "noise.mp3"}, true);
    EXPECT_TRUE(mixer_->isMusicPlaying());
    mixer_->stopMusic();
    EXPECT_FALSE(mixer_->isMusicPlaying());
}

TEST_F(MixerTest, VolumesAreClampedToWhatTheMixerPlays) {
    struct Case {
        float asked;
        int mixer;
    };
    for (const Case c : {Case{0.5f, 64}, Case{1.2f, 128}, Case{0, 0}, Case{-3, 0}, Case{1, 128}}) {
        mixer_->setMusicVolume(c.asked);
        EXPECT_EQ(mixer_->mixerMusicVolume(), c.mixer) << c.asked;
    }
}

TEST_F(MixerTest, EffectsPlayOnChannelsAtTheirGainTimesTheEffectsVolume) {
    mixer_->setEffectsVolume(1.2f);
    const unsigned first = mixer_->playEffect(asset("button_press.mp3"), {true, 1, 0, 0.5f});
    EXPECT_NE(first, 0u);
    // The first effect takes the first free channel.
    EXPECT_EQ(mixer_->mixerChannelVolume(0), 64);
    mixer_->setEffectsVolume(0.5f);
    EXPECT_EQ(mixer_->mixerChannelVolume(0), 32);
    const unsigned second = mixer_->playEffect(asset("button_press.mp3"), {false, 1.5f, -1, 1});
    EXPECT_GT(second, first);
    EXPECT_EQ(mixer_->cachedEffects(), 1u);  // decoded once
    EXPECT_EQ(mixer_->playEffect({"nowhere.mp3", {}}, {}), 0u);
    mixer_->pauseAllEffects();
    mixer_->resumeAllEffects();
    mixer_->stopAllEffects();
}

TEST_F(MixerTest, OneEffectStopsPausesAndResumesByItsId) {
    const unsigned loop = mixer_->playEffect(asset("pour_water.mp3"), {true, 1, 0, 1});
    const unsigned other = mixer_->playEffect(asset("shower.mp3"), {true, 1, 0, 1});
    const int channel = mixer_->channelOfEffect(loop);
    ASSERT_GE(channel, 0);
    mixer_->pauseEffect(loop);
    EXPECT_TRUE(SdlMixerBackend::isChannelPaused(channel));
    EXPECT_FALSE(SdlMixerBackend::isChannelPaused(mixer_->channelOfEffect(other)));
    mixer_->resumeEffect(loop);
    EXPECT_FALSE(SdlMixerBackend::isChannelPaused(channel));
    mixer_->stopEffect(loop);
    EXPECT_EQ(mixer_->channelOfEffect(loop), -1);
    EXPECT_GE(mixer_->channelOfEffect(other), 0);
    mixer_->stopEffect(loop);  // no more: ignored
    mixer_->stopAllEffects();
}

// Minimised, everything holds; restored, only what the hold paused plays on:
// an effect the game had paused stays paused.
TEST_F(MixerTest, HoldingTheOutputRestartsOnlyWhatItHeld) {
    const unsigned playing = mixer_->playEffect(asset("pour_water.mp3"), {true, 1, 0, 1});
    const unsigned pausedByGame = mixer_->playEffect(asset("shower.mp3"), {true, 1, 0, 1});
    mixer_->pauseEffect(pausedByGame);
    mixer_->playMusic(asset("background2_2final.mp3"), true);
    SdlMixerBackend::holdOutput();
    EXPECT_TRUE(SdlMixerBackend::isChannelPaused(mixer_->channelOfEffect(playing)));
    EXPECT_FALSE(mixer_->isMusicPlaying());
    SdlMixerBackend::releaseOutput();
    EXPECT_FALSE(SdlMixerBackend::isChannelPaused(mixer_->channelOfEffect(playing)));
    EXPECT_TRUE(SdlMixerBackend::isChannelPaused(mixer_->channelOfEffect(pausedByGame)));
    EXPECT_TRUE(mixer_->isMusicPlaying());
    mixer_->stopAllEffects();
    mixer_->stopMusic();
}

TEST_F(MixerTest, ASecondBackendCanOpenWhileTheFirstIsStillThere) {
    // A relaunch makes the new backend before the old one goes.
    std::string whyNot;
    std::unique_ptr<SdlMixerBackend> next = SdlMixerBackend::open(whyNot);
    ASSERT_NE(next, nullptr) << whyNot;
    mixer_.reset();
    next->playMusic(asset("background2_2final.mp3"), false);
    EXPECT_TRUE(next->isMusicPlaying());
}

}  // namespace
}  // namespace holiday
