/*
 * Turns the game's sound requests into audio engine calls with fixed settings.
 */
#include "app/sound_cues.h"

#include "app/random_source.h"
#include "engine/audio/audio_engine.h"

namespace app {

void playEffect(std::string_view file) { engine::AudioEngine::instance().playEffect(file, false, 1.0f, 0.0f, 1.0f); }

void playLoopingEffect(std::string_view file) {
    engine::AudioEngine::instance().playEffect(file, true, 1.0f, 0.0f, 1.0f);
}

void startBackgroundMusicIfSilent() {
    auto& audio = engine::AudioEngine::instance();
    // Music already playing returns here, so its volumes are left as they are.
    if (audio.isBackgroundMusicPlaying()) return;
    audio.playBackgroundMusic(sounds::kBackgroundMusic, true);
    audio.setBackgroundMusicVolume(0.5f);
    audio.setEffectsVolume(1.2f);
}

// The remainder is always a valid index: 27 % 13 = 1 picks "cool.mp3".
std::size_t pickPraiseIndex() { return RandomSource::instance().next32() % kPraiseSounds.size(); }

void playPraise() { playEffect(kPraiseSounds[pickPraiseIndex()]); }

}  // namespace app
