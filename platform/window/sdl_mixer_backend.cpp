/*
 * Plays effects and music through SDL_mixer, whose device, channels and music stream are shared by
 * the whole process. An object comes only from open, and its destructor undoes what open set up.
 * playEffect turns a file into a cached chunk, starts it on a free channel and returns an id,
 * which the later calls turn back into a channel through channelOf. Volumes are kept as floats and
 * become the mixer's whole steps when they are applied.
 */
#include "platform/window/sdl_mixer_backend.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/base/log.h"

namespace holiday {
namespace {

// Backends alive: the mixer's decoders are unloaded when the last one goes
// (opening the device again is counted by SDL and the mixer themselves).
int liveBackends = 0;

// NaN and infinities become 0 here, because std::clamp would let a NaN through to the rounding.
float unit(float v) { return std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 0.0f; }

// With the mixer's maximum of 128, 0.5 gives 64 and 1.2 is first cut to 1 and gives 128.
int mixerVolume(float v) { return static_cast<int>(std::lround(unit(v) * MIX_MAX_VOLUME)); }

// Full loudness on the side panned to, the other side fading out.
void pan(int channel, float pan) {
    const float p = std::isfinite(pan) ? std::clamp(pan, -1.0f, 1.0f) : 0.0f;
    // A pan of 0.5 gives left 0.5 * 255, rounded to 128, and right min(1, 1.5) * 255 = 255. The
    // centre gives 255 on both sides.
    const auto side = [](float level) { return static_cast<Uint8>(std::lround(std::min(1.0f, level) * 255)); };
    Mix_SetPanning(channel, side(1 - p), side(1 + p));
}

}  // namespace

void SdlMixerBackend::ChunkFree::operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
void SdlMixerBackend::MusicFree::operator()(_Mix_Music* music) const { Mix_FreeMusic(music); }

std::unique_ptr<SdlMixerBackend> SdlMixerBackend::open(std::string& whyNot) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        whyNot = SDL_GetError();
        return nullptr;
    }
    // Missing mp3 support is only warned about, so the device still opens for the other formats.
    if ((Mix_Init(MIX_INIT_MP3) & MIX_INIT_MP3) == 0)
        engine::warnOnce("mixer:mp3", "the mixer cannot decode mp3 files");
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        whyNot = Mix_GetError();
        // Mix_Quit is not counted, so it may run only when no other backend is using the decoders.
        // This one has not been added to the count yet.
        if (liveBackends == 0) Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    // gains_ and channelIds_ are indexed by channel, so the mixer must have exactly as many
    // channels as they have places.
    Mix_AllocateChannels(kChannels);
    ++liveBackends;
    return std::unique_ptr<SdlMixerBackend>(new SdlMixerBackend());
}

SdlMixerBackend::~SdlMixerBackend() {
    // The order matters: playback stops before the chunks and music it reads are freed, and they
    // are freed while the device is still open.
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    music_.reset();
    chunks_.clear();
    Mix_CloseAudio();
    if (--liveBackends == 0) Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* SdlMixerBackend::chunkFor(const engine::SoundFile& sound) {
    const std::string key = sound.path.string();
    if (auto it = chunks_.find(key); it != chunks_.end()) return it->second.get();
    ChunkPtr chunk(Mix_LoadWAV(key.c_str()));
    if (!chunk) engine::warnOnce("mixer:" + key, "cannot decode the sound " + sound.name + ": " + Mix_GetError());
    // Taken before the move, which leaves chunk empty.
    Mix_Chunk* result = chunk.get();
    chunks_.emplace(key, std::move(chunk));
    return result;
}

void SdlMixerBackend::applyChannelVolume(int channel) const {
    // Clamping comes after the product: volume 0.5 with gain 1.5 gives 0.75, or 96 steps, while
    // gain 3 gives 1.5 and plays at 128.
    Mix_Volume(channel, mixerVolume(effectsVolume_ * gains_[static_cast<std::size_t>(channel)]));
}

unsigned SdlMixerBackend::playEffect(const engine::SoundFile& sound, const engine::EffectParams& params) {
    if (!sound.found()) return 0;
    Mix_Chunk* chunk = chunkFor(sound);
    if (chunk == nullptr) return 0;
    // Channel -1 asks for the first free one. The loop count is the number of repeats, so 0 plays
    // once and -1 goes on until stopped.
    const int channel = Mix_PlayChannel(-1, chunk, params.loop ? -1 : 0);
    if (channel < 0 || channel >= kChannels) return 0;  // every channel busy: this one is dropped
    gains_[static_cast<std::size_t>(channel)] = std::isfinite(params.gain) ? std::max(0.0f, params.gain) : 0.0f;
    applyChannelVolume(channel);
    pan(channel, params.pan);
    // Zero is skipped when the counter wraps, because callers get 0 for an effect that did not
    // start.
    if (++lastId_ == 0) lastId_ = 1;
    channelIds_[static_cast<std::size_t>(channel)] = lastId_;
    return lastId_;
}

int SdlMixerBackend::channelOf(unsigned id) const {
    for (int channel = 0; channel < kChannels; ++channel) {
        // An id stays in the table after its effect ends, hence the second test. A paused channel
        // still counts as playing, so a paused effect can be found and resumed.
        if (channelIds_[static_cast<std::size_t>(channel)] == id && Mix_Playing(channel) != 0) return channel;
    }
    return -1;
}

namespace {

// What holdOutput paused, to be started again by releaseOutput.
std::vector<int> heldChannels;
bool heldMusic = false;

}  // namespace

void SdlMixerBackend::holdOutput() {
    if (liveBackends == 0) return;
    for (int channel = 0; channel < kChannels; ++channel) {
        // Channels the game paused itself are left off the list, so releaseOutput does not start
        // them. A second hold in a row finds nothing left to pause.
        if (Mix_Playing(channel) != 0 && Mix_Paused(channel) == 0) {
            Mix_Pause(channel);
            heldChannels.push_back(channel);
        }
    }
    if (Mix_PlayingMusic() != 0 && Mix_PausedMusic() == 0) {
        Mix_PauseMusic();
        heldMusic = true;
    }
}

void SdlMixerBackend::releaseOutput() {
    if (liveBackends > 0) {
        for (const int channel : heldChannels) Mix_Resume(channel);
        if (heldMusic) Mix_ResumeMusic();
    }
    // Forgotten even with no backend alive, so that a later release does not resume channels from
    // an earlier hold.
    heldChannels.clear();
    heldMusic = false;
}

bool SdlMixerBackend::isChannelPaused(int channel) { return liveBackends > 0 && Mix_Paused(channel) != 0; }

void SdlMixerBackend::stopEffect(unsigned id) {
    if (const int channel = channelOf(id); channel >= 0) Mix_HaltChannel(channel);
}
void SdlMixerBackend::pauseEffect(unsigned id) {
    if (const int channel = channelOf(id); channel >= 0) Mix_Pause(channel);
}
void SdlMixerBackend::resumeEffect(unsigned id) {
    if (const int channel = channelOf(id); channel >= 0) Mix_Resume(channel);
}

void SdlMixerBackend::stopAllEffects() { Mix_HaltChannel(-1); }
void SdlMixerBackend::pauseAllEffects() { Mix_Pause(-1); }
void SdlMixerBackend::resumeAllEffects() { Mix_Resume(-1); }

void SdlMixerBackend::playMusic(const engine::SoundFile& sound, bool loop) {
    if (!sound.found()) return;
    // Loaded before the current music is halted: a file that cannot be decoded leaves the old
    // music playing.
    MusicPtr music(Mix_LoadMUS(sound.path.c_str()));
    if (!music) {
        engine::warnOnce("mixer:" + sound.path.string(),
                         "cannot decode the music " + sound.name + ": " + Mix_GetError());
        return;
    }
    // The assignment below frees the previous music, so the mixer must have let go of it first.
    Mix_HaltMusic();
    music_ = std::move(music);
    if (Mix_PlayMusic(music_.get(), loop ? -1 : 1) != 0) {
        engine::warnOnce("mixer:play:" + sound.path.string(),
                         "cannot play the music " + sound.name + ": " + Mix_GetError());
    }
    Mix_VolumeMusic(mixerVolume(musicVolume_));
}

void SdlMixerBackend::pauseMusic() { Mix_PauseMusic(); }
void SdlMixerBackend::resumeMusic() { Mix_ResumeMusic(); }
void SdlMixerBackend::stopMusic() { Mix_HaltMusic(); }

bool SdlMixerBackend::isMusicPlaying() const { return Mix_PlayingMusic() != 0 && Mix_PausedMusic() == 0; }

void SdlMixerBackend::setMusicVolume(float volume) {
    musicVolume_ = unit(volume);
    Mix_VolumeMusic(mixerVolume(musicVolume_));
}

void SdlMixerBackend::setEffectsVolume(float volume) {
    effectsVolume_ = unit(volume);
    for (int channel = 0; channel < kChannels; ++channel) applyChannelVolume(channel);
}

int SdlMixerBackend::mixerMusicVolume() const { return Mix_VolumeMusic(-1); }

// A volume of -1 reads the setting without changing it.
int SdlMixerBackend::mixerChannelVolume(int channel) const { return Mix_Volume(channel, -1); }

}  // namespace holiday
