// The window's sound answers the game as a headless run does, whatever the
// device did: an effect the device dropped still has its id, music the device
// holds still plays, and one effect's stop reaches the device under the
// device's own id.
#include "platform/window/modelled_audio_backend.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace holiday {
namespace {

// A device with its own ids that can be made to drop effects, whose music
// never plays (held, as in the background).
struct Device final : engine::AudioBackend {
    std::vector<std::string> calls;
    bool busy = false;
    unsigned next = 100;
    unsigned playEffect(const engine::SoundFile& sound, const engine::EffectParams&) override {
        calls.push_back("play " + sound.name);
        return busy ? 0 : next++;
    }
    void stopAllEffects() override { calls.push_back("stop all"); }
    void pauseAllEffects() override { calls.push_back("pause all"); }
    void resumeAllEffects() override { calls.push_back("resume all"); }
    void stopEffect(unsigned id) override { calls.push_back("stop " + std::to_string(id)); }
    void pauseEffect(unsigned id) override { calls.push_back("pause " + std::to_string(id)); }
    void resumeEffect(unsigned id) override { calls.push_back("resume " + std::to_string(id)); }
    void playMusic(const engine::SoundFile& sound, bool) override { calls.push_back("music " + sound.name); }
    void pauseMusic() override {}
    void resumeMusic() override {}
    void stopMusic() override {}
    bool isMusicPlaying() const override { return false; }
    void setMusicVolume(float) override {}
    void setEffectsVolume(float) override {}
};

const engine::SoundFile kLoop{"loop.mp3", "/res/loop.mp3"};
const engine::SoundFile kTap{"tap.mp3", "/res/tap.mp3"};

TEST(ModelledAudio, TheGameHearsTheModelAndTheDeviceGetsItsOwnIds) {
    auto owned = std::make_unique<Device>();
    Device& device = *owned;
    ModelledAudioBackend audio(std::move(owned));
    audio.playMusic(kLoop, true);
    EXPECT_TRUE(audio.isMusicPlaying()) << "the device's music is held, the game's plays";
    const unsigned first = audio.playEffect(kTap, {});
    const unsigned loop = audio.playEffect(kLoop, {true});
    EXPECT_EQ(first, 1u);
    EXPECT_EQ(loop, 2u);
    audio.pauseEffect(loop);
    audio.stopEffect(loop);
    EXPECT_EQ(device.calls,
              (std::vector<std::string>{"music loop.mp3", "play tap.mp3", "play loop.mp3", "pause 101", "stop 101"}));
    device.busy = true;
    EXPECT_EQ(audio.playEffect(kLoop, {true}), 3u) << "dropped by the device, played for the game";
    device.calls.clear();
    audio.stopEffect(3);
    EXPECT_TRUE(device.calls.empty()) << "the device has no such effect";
}

TEST(ModelledAudio, OnlyTheNewestOneShotsKeepTheirDeviceIds) {
    auto owned = std::make_unique<Device>();
    Device& device = *owned;
    ModelledAudioBackend audio(std::move(owned));
    const unsigned loop = audio.playEffect(kLoop, {true});
    for (std::size_t i = 0; i < ModelledAudioBackend::kKeptOneShots + 10; ++i) audio.playEffect(kTap, {});
    device.calls.clear();
    audio.stopEffect(2);     // long finished: forgotten
    audio.stopEffect(loop);  // a loop is kept until stopped
    EXPECT_EQ(device.calls, (std::vector<std::string>{"stop 100"}));
}

}  // namespace
}  // namespace holiday
