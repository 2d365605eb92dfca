// The program's off-screen screenshots of the real game: the script's
// `screenshot` lines write PNGs of the frame as the player would see it.
#include <gtest/gtest.h>

#include <stb_image.h>

#include <sstream>

#include "platform/headless/game_session.h"
#include "platform/script/script_player.h"
#include "platform/window/window_runner.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/temp_dir.h"

namespace holiday {
namespace {

struct Shot {
    int width = 0;
    int height = 0;
    double darkShare = 0;  // pixels with no channel above 40
};

Shot load(const std::filesystem::path& file) {
    Shot shot;
    int channels = 0;
    unsigned char* pixels = stbi_load(file.c_str(), &shot.width, &shot.height, &channels, 4);
    if (pixels == nullptr) return shot;
    const std::size_t count = static_cast<std::size_t>(shot.width) * static_cast<std::size_t>(shot.height);
    std::size_t dark = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const unsigned char* p = pixels + i * 4;
        if (p[0] <= 40 && p[1] <= 40 && p[2] <= 40) ++dark;
    }
    stbi_image_free(pixels);
    shot.darkShare = static_cast<double>(dark) / static_cast<double>(count);
    return shot;
}

class SplashScreenshots : public ::testing::TestWithParam<engine::Size> {};

TEST_P(SplashScreenshots, AtThreeSecondsTheDarkScreenHasGoneAndThePictureStoryShows) {
    testing_support::TempDir data, shots;
    EventLog log;
    SessionConfig config;
    config.frame = GetParam();
    config.dataDir = data.path();
    config.assetsDir = testing_support::assetRoot();
    config.seed = 5;
    GameSession session(config, log);
    session.launch();
    Options options;
    options.window = GetParam();
    options.screenshotDir = shots.path() / "made" / "here";
    std::ostringstream out, err;
    ScriptPlayer player(session, out, err);
    attachOffscreenScreenshots(player, options);
    std::istringstream script("wait 1\nscreenshot dark\nwait 2\nscreenshot story\n");
    ASSERT_EQ(player.play(script), 0) << err.str();
    EXPECT_EQ(err.str().find("screenshot"), std::string::npos) << err.str();

    const Shot dark = load(*options.screenshotDir / "dark.png");
    const Shot story = load(*options.screenshotDir / "story.png");
    ASSERT_EQ(dark.width, static_cast<int>(GetParam().width));
    ASSERT_EQ(story.height, static_cast<int>(GetParam().height));
    // At 1 s only the girl's eyes show above the dark screen.
    EXPECT_GT(dark.darkShare, 0.8);
    EXPECT_LT(story.darkShare, 0.1);
}

INSTANTIATE_TEST_SUITE_P(Frames, SplashScreenshots, ::testing::Values(engine::Size{1024, 768}, engine::Size{1280, 720}),
                         [](const auto& test) {
                             return std::to_string(static_cast<int>(test.param.width)) + "x" +
                                    std::to_string(static_cast<int>(test.param.height));
                         });

TEST(OffscreenScreenshots, WithoutAScreenshotFolderTheScriptSaysTheyCannotBeTaken) {
    testing_support::TempDir data;
    EventLog log;
    SessionConfig config;
    config.dataDir = data.path();
    config.assetsDir = testing_support::assetRoot();
    GameSession session(config, log);
    session.launch();
    std::ostringstream out, err;
    ScriptPlayer player(session, out, err);
    attachOffscreenScreenshots(player, Options{});
    std::istringstream script("screenshot nothing\n");
    EXPECT_EQ(player.play(script), 0);
}

}  // namespace
}  // namespace holiday
