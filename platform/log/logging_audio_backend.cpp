/*
 * Logs each playback or volume request and then forwards it to the wrapped backend. Later requests
 * carry only an effect id, or nothing at all for music, so `loops_` and `musicFile_` remember file
 * names from the play calls to label them. Those names must be read for the event before a stop
 * clears them.
 */
#include "platform/log/logging_audio_backend.h"

namespace holiday {

unsigned LoggingAudioBackend::playEffect(const engine::SoundFile& sound, const engine::EffectParams& params) {
    log_.add(Json{{"ev", "effect"}, {"file", sound.name}, {"loop", params.loop}});
    const unsigned id = inner_->playEffect(sound, params);
    // The id exists only after the inner call, and 0 is not stored. A one-shot can finish without
    // a call here that would erase its entry, so keeping those would let the map grow.
    if (id != 0 && params.loop) loops_[id] = sound.name;
    return id;
}

// One effect's operation names the effect's file ("" for a one-shot effect).
void LoggingAudioBackend::effect(const char* op, unsigned id) {
    const auto it = loops_.find(id);
    log_.add(Json{{"ev", "effects"}, {"op", op}, {"file", it != loops_.end() ? it->second : std::string()}});
}

void LoggingAudioBackend::stopEffect(unsigned id) {
    effect("stop", id);
    // Erased after the event is logged, since effect() looks the name up in the map.
    loops_.erase(id);
    inner_->stopEffect(id);
}

void LoggingAudioBackend::pauseEffect(unsigned id) {
    effect("pause", id);
    inner_->pauseEffect(id);
}

void LoggingAudioBackend::resumeEffect(unsigned id) {
    effect("resume", id);
    inner_->resumeEffect(id);
}

void LoggingAudioBackend::effects(const char* op) { log_.add(Json{{"ev", "effects"}, {"op", op}}); }

void LoggingAudioBackend::stopAllEffects() {
    effects("stop");
    // Stopping everything ends the loops too, so later operations on their ids log an empty file.
    loops_.clear();
    inner_->stopAllEffects();
}

void LoggingAudioBackend::pauseAllEffects() {
    effects("pause");
    inner_->pauseAllEffects();
}

void LoggingAudioBackend::resumeAllEffects() {
    effects("resume");
    inner_->resumeAllEffects();
}

void LoggingAudioBackend::music(const char* op) { log_.add(Json{{"ev", "music"}, {"op", op}, {"file", musicFile_}}); }

void LoggingAudioBackend::playMusic(const engine::SoundFile& sound, bool loop) {
    // A sound that was not found leaves the remembered track alone: after a.ogg and then a missing
    // b.ogg, the play event names b.ogg but pauseMusic logs a.ogg.
    if (sound.found()) musicFile_ = sound.name;
    log_.add(Json{{"ev", "music"}, {"op", "play"}, {"file", sound.name}});
    inner_->playMusic(sound, loop);
}

void LoggingAudioBackend::pauseMusic() {
    music("pause");
    inner_->pauseMusic();
}

void LoggingAudioBackend::resumeMusic() {
    music("resume");
    inner_->resumeMusic();
}

void LoggingAudioBackend::stopMusic() {
    music("stop");
    inner_->stopMusic();
    // Cleared last so that the stop event still names the track; a pause after this logs an empty
    // file.
    musicFile_.clear();
}

void LoggingAudioBackend::setMusicVolume(float volume) {
    // Rounding hides the float's widening to double: 0.7f would otherwise print as 0.699999988.
    log_.add(Json{{"ev", "volume"}, {"music", rounded(volume)}});
    inner_->setMusicVolume(volume);
}

void LoggingAudioBackend::setEffectsVolume(float volume) {
    log_.add(Json{{"ev", "volume"}, {"effects", rounded(volume)}});
    inner_->setEffectsVolume(volume);
}

}  // namespace holiday
