// Wraps the audio backend that plays (or only records) sound and logs every
// request in the program's event log, so a windowed session can be inspected
// the same way as a headless one.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/audio/audio_backend.h"
#include "platform/log/event_log.h"

namespace holiday {

class LoggingAudioBackend final : public engine::AudioBackend {
public:
    LoggingAudioBackend(std::unique_ptr<engine::AudioBackend> inner, EventLog& log)
        : inner_(std::move(inner)), log_(log) {}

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
    bool isMusicPlaying() const override { return inner_->isMusicPlaying(); }
    void setMusicVolume(float volume) override;
    void setEffectsVolume(float volume) override;

private:
    void music(const char* op);
    void effects(const char* op);
    void effect(const char* op, unsigned id);

    std::unique_ptr<engine::AudioBackend> inner_;
    EventLog& log_;
    std::string musicFile_;
    // The files of the looped effects still playing, to name them in the log.
    std::map<unsigned, std::string> loops_;
};

}  // namespace holiday
