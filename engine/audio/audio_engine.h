// The process-wide audio engine: effects and one background-music channel.
// File names are asset names resolved through FileUtils; a missing file plays
// nothing and is warned about once, but the request still reaches the backend
// (marked as not found) so a recording backend logs what the game asked for.
// Music whose file has not arrived yet (assetAvailability) starts when it
// has, paused or not as asked meanwhile; an effect that has not arrived is
// skipped, as a late effect would be out of place. Main thread only.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_backend.h"

namespace engine {

class AudioEngine {
public:
    static AudioEngine& instance();

    // Installs the backend; null installs a fresh recording backend. The
    // volumes read back start again at 1, as the new backend's do.
    void setBackend(std::unique_ptr<AudioBackend> backend);
    AudioBackend& backend() { return *backend_; }

    // Returns the effect's id, 0 when nothing plays.
    unsigned playEffect(std::string_view file, bool loop = false, float pitch = 1.0f, float pan = 0.0f,
                        float gain = 1.0f);
    void stopAllEffects();
    void pauseAllEffects();
    void resumeAllEffects();
    // One effect by its id; 0 or an id that plays no more is ignored.
    void stopEffect(unsigned id);
    void pauseEffect(unsigned id);
    void resumeEffect(unsigned id);
    // Whether `id` is a looped effect that no stop has ended yet (paused or
    // not). A loop plays until it is stopped, alone or with all effects.
    bool isLoopLive(unsigned id) const;

    void playBackgroundMusic(std::string_view file, bool loop = false);
    void pauseBackgroundMusic();
    void resumeBackgroundMusic();
    void stopBackgroundMusic();
    // False while paused or stopped.
    bool isBackgroundMusicPlaying() const;

    // A volume that is not a finite number is ignored with a warning.
    void setBackgroundMusicVolume(float volume);
    void setEffectsVolume(float volume);
    float backgroundMusicVolume() const { return musicVolume_; }
    float effectsVolume() const { return effectsVolume_; }

private:
    struct PendingMusic {
        std::string file;
        bool loop = false;
        bool paused = false;
    };

    AudioEngine();
    SoundFile resolve(std::string_view file) const;
    void startPendingMusicIfArrived();

    std::unique_ptr<AudioBackend> backend_;
    std::vector<unsigned> liveLoops_;
    float musicVolume_ = 1.0f;
    float effectsVolume_ = 1.0f;
    std::optional<PendingMusic> pendingMusic_;
};

}  // namespace engine
