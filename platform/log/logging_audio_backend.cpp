#include "platform/log/logging_audio_backend.h"

namespace holiday {

unsigned LoggingAudioBackend::playEffect(const engine::SoundFile& sound, const engine::EffectParams& params) {
    log_.add(Json{{"ev", "effect"}, {"file", sound.name}, {"loop", params.loop}});
    return inner_->playEffect(sound, params);
}

void LoggingAudioBackend::effects(const char* op) { log_.add(Json{{"ev", "effects"}, {"op", op}}); }

void LoggingAudioBackend::stopAllEffects() {
    effects("stop");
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
    musicFile_.clear();
}

void LoggingAudioBackend::setMusicVolume(float volume) {
    log_.add(Json{{"ev", "volume"}, {"music", rounded(volume)}});
    inner_->setMusicVolume(volume);
}

void LoggingAudioBackend::setEffectsVolume(float volume) {
    log_.add(Json{{"ev", "volume"}, {"effects", rounded(volume)}});
    inner_->setEffectsVolume(volume);
}

}  // namespace holiday
