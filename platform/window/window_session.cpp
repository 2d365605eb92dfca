/*
 * Builds the session's configuration from the program's options and hands it the function that
 * opens the sound, so building it touches no audio device.
 */
#include "platform/window/window_session.h"

#include "engine/audio/recording_audio_backend.h"
#include "engine/base/log.h"
#include "platform/window/alsa_quiet.h"
#include "platform/window/modelled_audio_backend.h"
#include "platform/window/sdl_mixer_backend.h"

namespace holiday {

SessionConfig windowSessionConfig(const Options& options, engine::Size framePixels) {
    SessionConfig config;
    config.frame = framePixels;
    config.dataDir = options.dataDir;
    config.assetsDir = options.assetsDir;
    config.seed = options.seed;
    config.hostMode = SimulatedHost::Mode::Window;
    config.makeAudio = openWindowAudio;
    return config;
}

std::unique_ptr<engine::AudioBackend> openWindowAudio() {
    silenceAlsaErrors();
    std::string whyNot;
    // The reason in `whyNot` is read only when no mixer comes back; otherwise the wrapper takes
    // over ownership of the mixer.
    if (auto mixer = SdlMixerBackend::open(whyNot)) return std::make_unique<ModelledAudioBackend>(std::move(mixer));
    engine::logWarning("no sound: the audio device cannot open (" + whyNot + "); playing silent");
    return std::make_unique<engine::RecordingAudioBackend>();
}

}  // namespace holiday
