// The command line of the `holiday` program.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/geometry.h"

namespace holiday {

// How the desktop window draws: `Auto` takes a real GPU when there is one and
// SDL's software renderer when the only OpenGL is a software one.
enum class RendererChoice { Auto, Gpu, Software };

// The window's size limits, each side, in pixels (as --window allows).
constexpr int kMinimumWindowSide = 64;
constexpr int kMaximumWindowSide = 16384;

struct Options {
    bool headless = false;
    std::optional<std::string> script;  // a file name, or "-" for standard input
    std::optional<std::uint64_t> monkeyEvents;
    bool guided = false;  // the monkey also plays the activities as a child would
    std::filesystem::path dataDir;
    std::filesystem::path assetsDir;
    bool assetsGiven = false;  // by --assets, not found beside the program
    engine::Size window{1024, 768};
    RendererChoice renderer = RendererChoice::Auto;
    std::optional<std::filesystem::path> screenshotDir;
    std::optional<std::uint64_t> seed;
    // Where the JSON lines go ("-": standard output); unset, a script's lines
    // go to standard output and the window's free play writes none.
    std::optional<std::string> log;
    // Where the session is recorded as the script that replays it.
    std::optional<std::filesystem::path> record;
};

struct ParsedOptions {
    Options options;
    std::string error;  // non-empty: print it with the usage and exit 2
    bool help = false;
    bool version = false;
};

// `programPath` is argv[0], used to find the game's assets.
ParsedOptions parseOptions(const std::vector<std::string>& args, const std::filesystem::path& programPath);
// The usage lines, printed after a command-line fault.
std::string usage();
// The whole of --help: every option with its default, and the exit statuses.
std::string helpText();
// What --version prints.
std::string versionText();
// The version alone ("0.1.0").
std::string programVersion();

// The program's exit statuses.
constexpr int kExitFine = 0;
constexpr int kExitFailed = 1;    // the window or its renderer could not be made
constexpr int kExitRefused = 2;   // a bad command line, script, folder, or no display to show the window on
constexpr int kExitDataBusy = 3;  // another program is using the data folder

// The default data folder: $XDG_DATA_HOME/holiday, else ~/.local/share/holiday
// ($HOME, else the user's home in the password database); empty when there
// is no home at all.
std::filesystem::path defaultDataDir();
// The game's assets for the program at `programPath` (see assets_folder.h);
// empty when no folder is found.
std::filesystem::path defaultAssetsDir(const std::filesystem::path& programPath);

}  // namespace holiday
