// Every sound decodes with the audio library the game's desktop build uses.
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "assets/tools/manifest.h"

namespace assets {
namespace {

namespace fs = std::filesystem;

// The audio device is opened once for the suite and shared through opened_, while the manifest is
// read again for each test, since each gets its own fixture object.
class SoundDecoding : public testing::Test {
protected:
    static void SetUpTestSuite() {
        // Has to come before SDL_Init, which picks the driver; the dummy one needs no sound
        // hardware.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        // Mix_Init returns a bit mask of the loaded decoders, so the MP3 bit is tested by itself.
        // The outcome is kept for the tests to assert on.
        opened_ = SDL_Init(SDL_INIT_AUDIO) == 0 && (Mix_Init(MIX_INIT_MP3) & MIX_INIT_MP3) != 0 &&
                  Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) == 0;
    }
    static void TearDownTestSuite() {
        Mix_CloseAudio();
        Mix_Quit();
        SDL_Quit();
    }
    static bool opened_;
    Manifest manifest = readManifest(std::string(HOLIDAY_ASSETS_DIR) + "/manifest");
};

bool SoundDecoding::opened_ = false;

TEST_F(SoundDecoding, EffectsDecodeToSamples) {
    ASSERT_TRUE(opened_) << SDL_GetError();
    int effects = 0;
    for (const auto& e : manifest.entries) {
        if (e.kind != Kind::Effect) continue;
        const auto path = fs::path(HOLIDAY_ASSETS_DIR) / "res" / e.name;
        // The samples are converted to the format of the open device, so the length below can be
        // counted in its bytes: 44100 * 4 / 50 = 3528.
        Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
        ASSERT_NE(chunk, nullptr) << e.name << ": " << Mix_GetError();
        // Some real sound: at least 20 ms of 16-bit stereo at 44.1 kHz.
        EXPECT_GT(chunk->alen, 44100u * 4 / 50) << e.name;
        Mix_FreeChunk(chunk);
        ++effects;
    }
    // Without this, a manifest with no effects would pass.
    EXPECT_GT(effects, 0);
}

TEST_F(SoundDecoding, MusicOpens) {
    ASSERT_TRUE(opened_) << SDL_GetError();
    int tunes = 0;
    for (const auto& e : manifest.entries) {
        if (e.kind != Kind::Music) continue;
        const auto path = fs::path(HOLIDAY_ASSETS_DIR) / "res" / e.name;
        Mix_Music* music = Mix_LoadMUS(path.c_str());
        ASSERT_NE(music, nullptr) << e.name << ": " << Mix_GetError();
        EXPECT_EQ(Mix_GetMusicType(music), MUS_MP3) << e.name;
        Mix_FreeMusic(music);
        ++tunes;
    }
    EXPECT_EQ(tunes, 1);
}

}  // namespace
}  // namespace assets
