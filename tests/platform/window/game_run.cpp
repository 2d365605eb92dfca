/*
 * Runs scripts against a launched session and measures the pictures they leave. The constructor
 * launches the session and then attaches the screenshot taker to the player, so both are ready
 * before play() reads a script line. Output and errors gather in the string streams over all
 * play() calls.
 */
#include "tests/platform/window/game_run.h"

#include <stb_image.h>

#include "platform/window/window_runner.h"
#include "tests/support/engine_fixture.h"

namespace window_tests {
namespace {

holiday::SessionConfig configFor(engine::Size frame, const std::filesystem::path& data) {
    holiday::SessionConfig config;
    config.frame = frame;
    config.dataDir = data;
    config.assetsDir = testing_support::assetRoot();
    config.seed = 1;
    return config;
}

}  // namespace

// Members are built in the order they are declared: the folder and log before the session that
// uses them, the streams before the player.
GameRun::GameRun(engine::Size frame, std::optional<std::filesystem::path> screenshots)
    : session_(configFor(frame, data_.path()), log_), player_(session_, out_, err_) {
    session_.launch();
    holiday::Options options;
    options.window = frame;
    options.screenshotDir = std::move(screenshots);
    holiday::attachOffscreenScreenshots(player_, options);
}

int GameRun::play(const std::string& script) {
    std::istringstream in(script);
    return player_.play(in);
}

// Asks for four channels whatever the file holds, so the step of 4 bytes fits. Alpha is not
// judged. 196608 dark pixels of 1024 x 768 give 0.25.
Screenshot readScreenshot(const std::filesystem::path& file) {
    Screenshot shot;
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

}  // namespace window_tests
