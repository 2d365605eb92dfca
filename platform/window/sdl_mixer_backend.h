// The audio backend that plays sound on the desktop through SDL2_mixer:
// effects on mixer channels (decoded once per file and kept), one music
// stream, pause/resume/stop, volumes and pan. The game's volumes (music 0.5,
// effects 1.2) are clamped to what the mixer can play, 0..1; an effect's gain
// multiplies the effects volume. The mixer cannot change pitch: effects play
// at their own pitch whatever is asked.
#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>

#include "engine/audio/audio_backend.h"

struct Mix_Chunk;
struct _Mix_Music;  // NOLINT(bugprone-reserved-identifier): SDL_mixer's own name for its music

namespace holiday {

class SdlMixerBackend final : public engine::AudioBackend {
public:
    static constexpr int kChannels = 32;

    // Opens the audio device; null, with the reason in `whyNot`, when it
    // cannot (no sound card or sound server).
    static std::unique_ptr<SdlMixerBackend> open(std::string& whyNot);
    ~SdlMixerBackend() override;
    SdlMixerBackend(const SdlMixerBackend&) = delete;
    SdlMixerBackend& operator=(const SdlMixerBackend&) = delete;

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
    bool isMusicPlaying() const override;
    void setMusicVolume(float volume) override;
    void setEffectsVolume(float volume) override;

    // A minimised window holds every sound that plays where it is, and starts
    // only those again on restore: the mixer is the process's, so these act
    // on it whoever plays, and the game hears nothing of it.
    static void holdOutput();
    static void releaseOutput();

    // The channel effect `id` plays on, -1 when it plays no more; whether a
    // channel is paused (for inspection).
    int channelOfEffect(unsigned id) const { return channelOf(id); }
    static bool isChannelPaused(int channel);

    // The mixer volumes in use (0..128), for inspection.
    int mixerMusicVolume() const;
    int mixerChannelVolume(int channel) const;
    std::size_t cachedEffects() const { return chunks_.size(); }

private:
    struct ChunkFree {
        void operator()(Mix_Chunk* chunk) const;
    };
    struct MusicFree {
        void operator()(_Mix_Music* music) const;
    };
    using ChunkPtr = std::unique_ptr<Mix_Chunk, ChunkFree>;
    using MusicPtr = std::unique_ptr<_Mix_Music, MusicFree>;

    SdlMixerBackend() = default;
    Mix_Chunk* chunkFor(const engine::SoundFile& sound);
    void applyChannelVolume(int channel) const;

    // A null chunk marks a file that could not be decoded: not retried.
    std::map<std::string, ChunkPtr> chunks_;
    MusicPtr music_;
    float musicVolume_ = 1;
    float effectsVolume_ = 1;
    std::array<float, kChannels> gains_{};
    // The id of the effect each channel was given last.
    std::array<unsigned, kChannels> channelIds_{};
    // The channel still playing effect `id`, or -1.
    int channelOf(unsigned id) const;
    unsigned lastId_ = 0;
};

}  // namespace holiday
