// The window's sound: a device plays it, and a recording backend, as headless
// runs have, answers the game (the ids of its effects, whether its music
// plays). So the game never acts on what only the device did (an effect
// dropped with every channel busy, music held while the window is
// minimised, a tune that ran out), and a headless replay of the session
// meets the answers the window gave.
#pragma once

#include <deque>
#include <map>
#include <memory>

#include "engine/audio/audio_backend.h"
#include "engine/audio/recording_audio_backend.h"

namespace holiday {

class ModelledAudioBackend final : public engine::AudioBackend {
public:
    // The device's ids of this many one-shot effects are kept (older ones
    // have long finished); a loop's until it is stopped.
    static constexpr std::size_t kKeptOneShots = 256;

    explicit ModelledAudioBackend(std::unique_ptr<engine::AudioBackend> device);

    unsigned playEffect(const engine::SoundFile& sound, const engine::EffectParams& params) override;
    void stopAllEffects() override;
    void pauseAllEffects() override;
    void resumeAllEffects() override;
    void stopEffect(unsigned id) override;
    void pauseEffect(unsigned id) override;
    void resumeEffect(unsigned id) override;
    void playMusic(const engine::SoundFile& sound, bool loop) override;
    void pauseMusic() override;
    void resumeMusic() override;
    void stopMusic() override;
    bool isMusicPlaying() const override { return model_.isMusicPlaying(); }
    void setMusicVolume(float volume) override;
    void setEffectsVolume(float volume) override;

    engine::AudioBackend& device() { return *device_; }

private:
    // The device's id for the game's, 0 when it has none (any more).
    unsigned deviceId(unsigned id) const;

    engine::RecordingAudioBackend model_;
    std::unique_ptr<engine::AudioBackend> device_;
    std::map<unsigned, unsigned> deviceIds_;
    std::deque<unsigned> oneShots_;  // the game's ids of the one-shot effects in deviceIds_, oldest first
};

}  // namespace holiday
