// What plays the sound. The audio engine front resolves file names and hands
// each request to one backend: the recording one (headless runs and tests) or
// a device mixer. Main thread only.
#pragma once

#include <filesystem>
#include <string>

namespace engine {

// A sound as the game named it, and where it was found.
struct SoundFile {
    std::string name;
    std::filesystem::path path;  // empty when the file is missing: then nothing plays
    bool found() const { return !path.empty(); }
};

struct EffectParams {
    bool loop = false;
    float pitch = 1.0f;
    float pan = 0.0f;  // -1 left .. 1 right
    float gain = 1.0f;
};

class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    // Returns the new effect's id, or 0 when nothing plays.
    virtual unsigned playEffect(const SoundFile& sound, const EffectParams& params) = 0;
    virtual void stopAllEffects() = 0;
    virtual void pauseAllEffects() = 0;
    virtual void resumeAllEffects() = 0;
    // One effect by the id playEffect gave; an id that plays no more is ignored.
    virtual void stopEffect(unsigned id) = 0;
    virtual void pauseEffect(unsigned id) = 0;
    virtual void resumeEffect(unsigned id) = 0;

    // A sound that was not found leaves the current music as it is.
    virtual void playMusic(const SoundFile& sound, bool loop) = 0;
    virtual void pauseMusic() = 0;
    virtual void resumeMusic() = 0;
    virtual void stopMusic() = 0;
    // False while paused or stopped.
    virtual bool isMusicPlaying() const = 0;

    // Volumes as the game asked for them (finite); a device backend clamps
    // them to what it can play.
    virtual void setMusicVolume(float volume) = 0;
    virtual void setEffectsVolume(float volume) = 0;
};

}  // namespace engine
