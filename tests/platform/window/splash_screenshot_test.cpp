// The program's off-screen screenshots of the real game: the script's
// `screenshot` lines write PNGs of the frame as the player would see it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "tests/platform/window/game_run.h"

namespace window_tests {
namespace {

class SplashScreenshots : public ::testing::TestWithParam<engine::Size> {};

TEST_P(SplashScreenshots, AtThreeSecondsTheDarkScreenHasGoneAndThePictureStoryShows) {
    testing_support::TempDir shots;
    // Neither "made" nor "here" exists yet, so the run has to create both levels before it can
    // write.
    const std::filesystem::path folder = shots.path() / "made" / "here";
    GameRun run(GetParam(), folder);
    // The waits add up: the first shot is taken at 1 s, the second at 1 + 2 = 3 s.
    ASSERT_EQ(run.play("wait 1\nscreenshot dark\nwait 2\nscreenshot story\n"), 0) << run.err();
    // A script can end with 0 though a screenshot was not written, as the last test here shows, so
    // the error output is checked too.
    EXPECT_EQ(run.err().find("screenshot"), std::string::npos) << run.err();

    const Screenshot dark = readScreenshot(folder / "dark.png");
    const Screenshot story = readScreenshot(folder / "story.png");
    ASSERT_EQ(dark.width, static_cast<int>(GetParam().width));
    ASSERT_EQ(story.height, static_cast<int>(GetParam().height));
    // At 1 s only the girl's eyes show above the dark screen.
    EXPECT_GT(dark.darkShare, 0.8);
    EXPECT_LT(story.darkShare, 0.1);
    // A negative share would pass the check above as well, so this bound rules it out.
    EXPECT_GE(story.darkShare, 0);
}

INSTANTIATE_TEST_SUITE_P(Frames, SplashScreenshots, ::testing::Values(engine::Size{1024, 768}, engine::Size{1280, 720}),
                         [](const auto& test) {
                             // A gtest name may hold only letters, digits and underscores; casting
                             // to whole numbers gives names like 1024x768, with no decimal point.
                             return std::to_string(static_cast<int>(test.param.width)) + "x" +
                                    std::to_string(static_cast<int>(test.param.height));
                         });

TEST(OffscreenScreenshots, ALinkPlantedUnderTheNameIsReplacedNotWrittenThrough) {
    testing_support::TempDir shots;
    const std::filesystem::path victim = shots.path() / "victim";
    std::ofstream(victim) << "precious";
    // The link has the very name the script's screenshot will use. Writing through it would put
    // the PNG into victim and leave the link standing; the checks below look for both.
    std::filesystem::create_symlink(victim, shots.path() / "menu.png");
    GameRun run({1024, 768}, shots.path());
    ASSERT_EQ(run.play("frames 2\nscreenshot menu\n"), 0) << run.err();
    std::ifstream in(victim);
    const std::string kept((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(kept, "precious");
    EXPECT_FALSE(std::filesystem::is_symlink(shots.path() / "menu.png"));
    EXPECT_EQ(readScreenshot(shots.path() / "menu.png").width, 1024);
    for (const auto& entry : std::filesystem::directory_iterator(shots.path()))
        EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos) << "no temporary is left";
}

// The screenshot line has nowhere to write, yet the frames line after it must still run and the
// program end with 0.
TEST(OffscreenScreenshots, WithoutAScreenshotFolderTheScriptGoesOn) {
    GameRun run({1024, 768}, std::nullopt);
    EXPECT_EQ(run.play("screenshot nothing\nframes 1\n"), 0);
}

}  // namespace
}  // namespace window_tests
