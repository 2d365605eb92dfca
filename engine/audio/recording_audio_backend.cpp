/*
 * Turns each request into an event and then applies it to a small model of a mixer: one music
 * state, a pause flag for all effects, and a map of loops by id. The event is recorded first, so
 * it is logged even when the request changes nothing, and music events name the file that was
 * current before the change. Loops stay in the map until a stop removes them, and the two list
 * methods read them from there.
 */
#include "engine/audio/recording_audio_backend.h"

namespace engine {

std::string_view toString(EffectsOp op) {
    switch (op) {
        case EffectsOp::Stop:
            return "stop";
        case EffectsOp::Pause:
            return "pause";
        case EffectsOp::Resume:
            return "resume";
    }
    // Reached only by a value outside the enumerators.
    return "";
}

std::string_view toString(MusicOp op) {
    switch (op) {
        case MusicOp::Play:
            return "play";
        case MusicOp::Pause:
            return "pause";
        case MusicOp::Resume:
            return "resume";
        case MusicOp::Stop:
            return "stop";
    }
    return "";
}

std::string_view toString(VolumeChannel channel) { return channel == VolumeChannel::Music ? "music" : "effects"; }

RecordingAudioBackend::RecordingAudioBackend(Clock clock) : clock_(std::move(clock)) {}

unsigned RecordingAudioBackend::playEffect(const SoundFile& sound, const EffectParams& params) {
    record(EffectEvent{sound.name, params.loop, params.pitch, params.pan, params.gain});
    if (!sound.found()) return 0;
    // Ids stay non-zero when the counter wraps, since 0 means "nothing plays".
    if (++lastEffectId_ == 0) lastEffectId_ = 1;
    if (params.loop) loops_[lastEffectId_] = Loop{sound.name};
    return lastEffectId_;
}

void RecordingAudioBackend::stopAllEffects() {
    record(EffectsEvent{EffectsOp::Stop});
    // Without this, loops started after the stop would still count as paused.
    effectsPaused_ = false;
    loops_.clear();
}

void RecordingAudioBackend::pauseAllEffects() {
    record(EffectsEvent{EffectsOp::Pause});
    effectsPaused_ = true;
}

void RecordingAudioBackend::resumeAllEffects() {
    record(EffectsEvent{EffectsOp::Resume});
    effectsPaused_ = false;
    // Lifts single pauses too: a loop paused by pauseEffect plays again after this.
    for (auto& [id, loop] : loops_) loop.paused = false;
}

void RecordingAudioBackend::stopEffect(unsigned id) {
    record(EffectsEvent{EffectsOp::Stop, id});
    loops_.erase(id);
}

void RecordingAudioBackend::pauseEffect(unsigned id) {
    record(EffectsEvent{EffectsOp::Pause, id});
    // One-shot effects and stopped loops are not in the map, so for them only the event remains.
    if (const auto it = loops_.find(id); it != loops_.end()) it->second.paused = true;
}

void RecordingAudioBackend::resumeEffect(unsigned id) {
    record(EffectsEvent{EffectsOp::Resume, id});
    if (const auto it = loops_.find(id); it != loops_.end()) it->second.paused = false;
}

std::vector<std::string> RecordingAudioBackend::playingLoops() const {
    std::vector<std::string> files;
    // The common pause hides every loop without touching the loops' own flags.
    if (effectsPaused_) return files;
    for (const auto& [id, loop] : loops_) {
        if (!loop.paused) files.push_back(loop.file);
    }
    return files;
}

std::vector<std::string> RecordingAudioBackend::liveLoops() const {
    std::vector<std::string> files;
    // Files come in order of id, and one that loops twice is listed twice.
    for (const auto& [id, loop] : loops_) files.push_back(loop.file);
    return files;
}

void RecordingAudioBackend::playMusic(const SoundFile& sound, bool loop) {
    record(MusicEvent{MusicOp::Play, sound.name});
    if (!sound.found()) return;
    musicState_ = MusicState::Playing;
    musicFile_ = sound.name;
    musicLoops_ = loop;
}

void RecordingAudioBackend::pauseMusic() {
    record(MusicEvent{MusicOp::Pause, musicFile_});
    // Only playing music can become paused, so a pause and resume after a stop do not bring it to
    // life.
    if (musicState_ == MusicState::Playing) musicState_ = MusicState::Paused;
}

void RecordingAudioBackend::resumeMusic() {
    record(MusicEvent{MusicOp::Resume, musicFile_});
    if (musicState_ == MusicState::Paused) musicState_ = MusicState::Playing;
}

void RecordingAudioBackend::stopMusic() {
    // Must come before the clear below, or the event would lose the name of the music it stopped.
    record(MusicEvent{MusicOp::Stop, musicFile_});
    musicState_ = MusicState::Stopped;
    musicFile_.clear();
    musicLoops_ = false;
}

void RecordingAudioBackend::setMusicVolume(float volume) {
    record(VolumeEvent{VolumeChannel::Music, volume});
    musicVolume_ = volume;
}

void RecordingAudioBackend::setEffectsVolume(float volume) {
    record(VolumeEvent{VolumeChannel::Effects, volume});
    effectsVolume_ = volume;
}

// Half at a time, so that recording stays cheap while the record is full.
void RecordingAudioBackend::forgetOlderHalf() {
    // At the limit of 4096 this drops 2048 events, so the remaining ones are moved once per 2048
    // requests instead of at each one.
    const std::size_t forgotten = events_.size() / 2;
    events_.erase(events_.begin(), events_.begin() + static_cast<std::ptrdiff_t>(forgotten));
    dropped_ += forgotten;
}

std::vector<AudioEvent> RecordingAudioBackend::takeEvents() {
    std::vector<AudioEvent> taken;
    // Leaves the record empty but keeps the dropped count, which runs on over all takes.
    taken.swap(events_);
    return taken;
}

}  // namespace engine
