// An audio backend that plays nothing: it keeps the state a mixer would have
// (music playing, paused or stopped; volumes; effect ids) and records every
// request as an event, for headless runs and tests. Requests for missing
// files are recorded too, but change no state and play nothing. The record
// is bounded, since a long headless run may never take it: once it holds
// kMaxKeptEvents, its older half is forgotten (and counted).
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/audio/audio_backend.h"

namespace engine {

enum class EffectsOp { Stop, Pause, Resume };
enum class MusicOp { Play, Pause, Resume, Stop };
enum class VolumeChannel { Music, Effects };

std::string_view toString(EffectsOp op);           // "stop", "pause", "resume"
std::string_view toString(MusicOp op);             // "play", "pause", "resume", "stop"
std::string_view toString(VolumeChannel channel);  // "music", "effects"

struct EffectEvent {
    std::string file;
    bool loop = false;
    float pitch = 1.0f;
    float pan = 0.0f;
    float gain = 1.0f;
    friend bool operator==(const EffectEvent&, const EffectEvent&) = default;
};
struct EffectsEvent {
    EffectsOp op;
    unsigned id = 0;  // 0: every effect
    friend bool operator==(const EffectsEvent&, const EffectsEvent&) = default;
};
// `file` is the file asked to play, or for the other operations the current music's.
struct MusicEvent {
    MusicOp op;
    std::string file;
    friend bool operator==(const MusicEvent&, const MusicEvent&) = default;
};
struct VolumeEvent {
    VolumeChannel channel;
    float volume;
    friend bool operator==(const VolumeEvent&, const VolumeEvent&) = default;
};

struct AudioEvent {
    using Variant = std::variant<EffectEvent, EffectsEvent, MusicEvent, VolumeEvent>;
    double t = 0.0;  // the clock's reading when the request came
    Variant what;
};

enum class MusicState { Stopped, Playing, Paused };

class RecordingAudioBackend final : public AudioBackend {
public:
    using Clock = std::function<double()>;
    // The clock stamps each event (e.g. the director's game time); none stamps 0.
    explicit RecordingAudioBackend(Clock clock = {});

    unsigned playEffect(const SoundFile& sound, const EffectParams& params) override;
    void stopAllEffects() override;
    void pauseAllEffects() override;
    void resumeAllEffects() override;
    void stopEffect(unsigned id) override;
    void pauseEffect(unsigned id) override;
    void resumeEffect(unsigned id) override;
    void playMusic(const SoundFile& sound, bool loop) override;
    void pauseMusic() override;
    void resumeMusic() override;
    void stopMusic() override;
    bool isMusicPlaying() const override { return musicState_ == MusicState::Playing; }
    void setMusicVolume(float volume) override;
    void setEffectsVolume(float volume) override;

    static constexpr std::size_t kMaxKeptEvents = 4096;

    // The events since the last take, oldest first; forgets them.
    std::vector<AudioEvent> takeEvents();
    const std::vector<AudioEvent>& events() const { return events_; }
    // Events forgotten untaken because the record was full.
    std::uint64_t droppedEvents() const { return dropped_; }

    MusicState musicState() const { return musicState_; }
    const std::string& musicFile() const { return musicFile_; }  // empty when stopped
    bool musicLoops() const { return musicLoops_; }
    float musicVolume() const { return musicVolume_; }
    float effectsVolume() const { return effectsVolume_; }
    bool effectsPaused() const { return effectsPaused_; }
    unsigned lastEffectId() const { return lastEffectId_; }
    // The looped effects that sound now (not stopped, not paused), by file.
    std::vector<std::string> playingLoops() const;
    // The looped effects not stopped yet, paused or not, by file.
    std::vector<std::string> liveLoops() const;

private:
    template <typename Event>
    void record(Event event) {
        if (events_.size() >= kMaxKeptEvents) forgetOlderHalf();
        events_.push_back({clock_ ? clock_() : 0.0, std::move(event)});
    }
    void forgetOlderHalf();

    Clock clock_;
    std::vector<AudioEvent> events_;
    std::uint64_t dropped_ = 0;
    MusicState musicState_ = MusicState::Stopped;
    std::string musicFile_;
    bool musicLoops_ = false;
    float musicVolume_ = 1.0f;
    float effectsVolume_ = 1.0f;
    bool effectsPaused_ = false;
    unsigned lastEffectId_ = 0;
    struct Loop {
        std::string file;
        bool paused = false;
    };
    // A loop plays until stopped; one-shot effects are not followed.
    std::map<unsigned, Loop> loops_;
};

}  // namespace engine
