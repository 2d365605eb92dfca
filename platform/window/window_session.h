// The game session as the desktop window runs it: the device frame is the
// window's pixel size, the simulated host behaves as in a window (ads ready
// after a few seconds, rewarded videos that play), and sound plays through
// the mixer, still logged for inspection.
#pragma once

#include <memory>

#include "engine/audio/audio_backend.h"
#include "platform/headless/game_session.h"
#include "platform/options.h"

namespace holiday {

SessionConfig windowSessionConfig(const Options& options, engine::Size framePixels);

// The mixer, answering the game as a headless run would (see
// modelled_audio_backend.h); when the audio device cannot open, a recording
// backend and one warning, so the game runs silent.
std::unique_ptr<engine::AudioBackend> openWindowAudio();

}  // namespace holiday
