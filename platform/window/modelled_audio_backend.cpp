/*
 * Passes each command to model_ first and then to device_, while what the game is told comes from
 * model_ alone. The two backends number their effects separately, so deviceIds_ translates the
 * game's id into the device's for calls on a single effect. oneShots_ holds the order in which
 * one-shots age out of that map, so the two containers must change together.
 */
#include "platform/window/modelled_audio_backend.h"

namespace holiday {

ModelledAudioBackend::ModelledAudioBackend(std::unique_ptr<engine::AudioBackend> device) : device_(std::move(device)) {}

unsigned ModelledAudioBackend::playEffect(const engine::SoundFile& sound, const engine::EffectParams& params) {
    const unsigned id = model_.playEffect(sound, params);
    const unsigned onDevice = device_->playEffect(sound, params);
    // If only the device gave 0, the game still gets the model's id, and later calls with it reach
    // the model alone.
    if (id == 0 || onDevice == 0) return id;
    deviceIds_[id] = onDevice;
    if (!params.loop) {
        oneShots_.push_back(id);
        // The 257th one-shot pushes out the oldest entry. Its sound is not stopped here, but calls
        // with its id no longer reach the device.
        if (oneShots_.size() > kKeptOneShots) {
            deviceIds_.erase(oneShots_.front());
            oneShots_.pop_front();
        }
    }
    return id;
}

unsigned ModelledAudioBackend::deviceId(unsigned id) const {
    const auto it = deviceIds_.find(id);
    return it == deviceIds_.end() ? 0 : it->second;
}

void ModelledAudioBackend::stopAllEffects() {
    model_.stopAllEffects();
    device_->stopAllEffects();
    deviceIds_.clear();
    oneShots_.clear();
}

void ModelledAudioBackend::pauseAllEffects() {
    model_.pauseAllEffects();
    device_->pauseAllEffects();
}

void ModelledAudioBackend::resumeAllEffects() {
    model_.resumeAllEffects();
    device_->resumeAllEffects();
}

// The device's id must be looked up before the entry is erased, or the device would not be told to
// stop. A one-shot also leaves oneShots_ at once, so the queue counts only entries still in the
// map.
void ModelledAudioBackend::stopEffect(unsigned id) {
    model_.stopEffect(id);
    if (const unsigned onDevice = deviceId(id); onDevice != 0) device_->stopEffect(onDevice);
    // A stopped one-shot's id leaves with the oldest.
    if (deviceIds_.erase(id) != 0) std::erase(oneShots_, id);
}

void ModelledAudioBackend::pauseEffect(unsigned id) {
    model_.pauseEffect(id);
    if (const unsigned onDevice = deviceId(id); onDevice != 0) device_->pauseEffect(onDevice);
}

void ModelledAudioBackend::resumeEffect(unsigned id) {
    model_.resumeEffect(id);
    if (const unsigned onDevice = deviceId(id); onDevice != 0) device_->resumeEffect(onDevice);
}

void ModelledAudioBackend::playMusic(const engine::SoundFile& sound, bool loop) {
    model_.playMusic(sound, loop);
    device_->playMusic(sound, loop);
}

void ModelledAudioBackend::pauseMusic() {
    model_.pauseMusic();
    device_->pauseMusic();
}

void ModelledAudioBackend::resumeMusic() {
    model_.resumeMusic();
    device_->resumeMusic();
}

void ModelledAudioBackend::stopMusic() {
    model_.stopMusic();
    device_->stopMusic();
}

void ModelledAudioBackend::setMusicVolume(float volume) {
    model_.setMusicVolume(volume);
    device_->setMusicVolume(volume);
}

void ModelledAudioBackend::setEffectsVolume(float volume) {
    model_.setEffectsVolume(volume);
    device_->setEffectsVolume(volume);
}

}  // namespace holiday
