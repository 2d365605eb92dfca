/*
 * Routes the game's audio requests to the installed backend and itself keeps two things: the ids
 * of started loops, and a request for music whose file is still on its way. A request to play
 * passes the arrival check, then resolve, then the backend. While pendingMusic_ is set, a
 * scheduled callback polls for the file, and pause and resume only change the flag in the waiting
 * request; otherwise they go straight to the backend.
 */
#include "engine/audio/audio_engine.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "engine/audio/recording_audio_backend.h"
#include "engine/base/log.h"
#include "engine/resources/asset_availability.h"
#include "engine/resources/file_utils.h"
#include "engine/scene/director.h"

namespace engine {
namespace {

constexpr const char* kPendingMusicKey = "audio-pending-music";

// Infinity is refused as well as NaN. The warning key holds the channel, so music and effects each
// get their own single warning.
bool acceptableVolume(float volume, std::string_view channel) {
    if (std::isfinite(volume)) return true;
    warnOnce(std::string("audio-volume-") + std::string(channel),
             std::string(channel) + " volume that is not a number ignored");
    return false;
}

}  // namespace

AudioEngine& AudioEngine::instance() {
    static AudioEngine engine;
    return engine;
}

AudioEngine::AudioEngine() : backend_(std::make_unique<RecordingAudioBackend>()) {}

void AudioEngine::setBackend(std::unique_ptr<AudioBackend> backend) {
    backend_ = backend ? std::move(backend) : std::make_unique<RecordingAudioBackend>();
    // The ids came from the old backend and mean nothing to the new one.
    liveLoops_.clear();
    pendingMusic_.reset();
    musicVolume_ = 1.0f;
    effectsVolume_ = 1.0f;
}

SoundFile AudioEngine::resolve(std::string_view file) const {
    SoundFile sound{std::string(file), {}};
    if (auto path = FileUtils::instance().fullPathFor(file))
        sound.path = std::move(*path);
    else
        warnOnce("sound:" + sound.name, "sound file \"" + sound.name + "\" not found; it plays nothing");
    return sound;
}

unsigned AudioEngine::playEffect(std::string_view file, bool loop, float pitch, float pan, float gain) {
    // Returning here keeps the request from the backend, so a recording shows no trace of it,
    // unlike a file that resolve cannot find.
    if (!assetAvailability().fileArrived(file)) return 0;
    const unsigned id = backend_->playEffect(resolve(file), EffectParams{loop, pitch, pan, gain});
    if (loop && id != 0) liveLoops_.push_back(id);
    return id;
}

void AudioEngine::stopAllEffects() {
    liveLoops_.clear();
    backend_->stopAllEffects();
}
void AudioEngine::pauseAllEffects() { backend_->pauseAllEffects(); }
void AudioEngine::resumeAllEffects() { backend_->resumeAllEffects(); }
void AudioEngine::stopEffect(unsigned id) {
    // 0 must not go further: the recording backend would log it as an operation on every effect.
    if (id == 0) return;
    std::erase(liveLoops_, id);
    backend_->stopEffect(id);
}
void AudioEngine::pauseEffect(unsigned id) {
    if (id != 0) backend_->pauseEffect(id);
}
void AudioEngine::resumeEffect(unsigned id) {
    if (id != 0) backend_->resumeEffect(id);
}

bool AudioEngine::isLoopLive(unsigned id) const {
    return id != 0 && std::find(liveLoops_.begin(), liveLoops_.end(), id) != liveLoops_.end();
}

void AudioEngine::playBackgroundMusic(std::string_view file, bool loop) {
    if (assetAvailability().fileArrived(file)) {
        pendingMusic_.reset();
        backend_->playMusic(resolve(file), loop);
        return;
    }
    // The music that played before gives way at once, as it would to a file that is here.
    if (!pendingMusic_) backend_->stopMusic();
    // Replaces a request that is still waiting, so only the last one asked for starts, and it
    // starts unpaused even if the earlier one had been paused.
    pendingMusic_ = PendingMusic{std::string(file), loop, false};
    Director::instance().scheduler().schedule(
        this, kPendingMusicKey, [this](float) { startPendingMusicIfArrived(); }, 0, Scheduler::kRepeatForever, 0,
        false);
}

void AudioEngine::startPendingMusicIfArrived() {
    // Keeps polling only while a request waits for its file. With no request left, it falls
    // through and unschedules itself, which is how a poll ends after a stop or a change of
    // backend.
    if (pendingMusic_ && !assetAvailability().fileArrived(pendingMusic_->file)) return;
    Director::instance().scheduler().unschedule(this, kPendingMusicKey);
    if (!pendingMusic_) return;
    const PendingMusic music = *std::exchange(pendingMusic_, std::nullopt);
    backend_->playMusic(resolve(music.file), music.loop);
    // The backend cannot start music paused, so it gets a play and then a pause.
    if (music.paused) backend_->pauseMusic();
}

void AudioEngine::pauseBackgroundMusic() {
    if (pendingMusic_)
        pendingMusic_->paused = true;
    else
        backend_->pauseMusic();
}

void AudioEngine::resumeBackgroundMusic() {
    if (pendingMusic_)
        pendingMusic_->paused = false;
    else
        backend_->resumeMusic();
}

void AudioEngine::stopBackgroundMusic() {
    pendingMusic_.reset();
    backend_->stopMusic();
}

// Music waiting for its file counts as playing: it starts by itself.
bool AudioEngine::isBackgroundMusicPlaying() const {
    return pendingMusic_ ? !pendingMusic_->paused : backend_->isMusicPlaying();
}

void AudioEngine::setBackgroundMusicVolume(float volume) {
    if (!acceptableVolume(volume, "music")) return;
    // Keeps the volume as asked: 1.5 reads back as 1.5 even where a device backend clamps it.
    musicVolume_ = volume;
    backend_->setMusicVolume(volume);
}

void AudioEngine::setEffectsVolume(float volume) {
    if (!acceptableVolume(volume, "effects")) return;
    effectsVolume_ = volume;
    backend_->setEffectsVolume(volume);
}

}  // namespace engine
