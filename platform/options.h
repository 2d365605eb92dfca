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

struct Options {
    bool headless = false;
    std::optional<std::string> script;  // a file name, or "-" for standard input
    std::optional<std::uint64_t> monkeyEvents;
    bool guided = false;  // the monkey also plays the activities as a child would
    std::filesystem::path dataDir;
    std::filesystem::path assetsDir;
    engine::Size window{1024, 768};
    RendererChoice renderer = RendererChoice::Auto;
    std::optional<std::filesystem::path> screenshotDir;
    std::optional<std::uint64_t> seed;
};

struct ParsedOptions {
    Options options;
    std::string error;  // non-empty: print it with the usage and exit 2
    bool help = false;
};

// `programPath` is argv[0], used to find the repository's assets.
ParsedOptions parseOptions(const std::vector<std::string>& args, const std::filesystem::path& programPath);
std::string usage();

// The default data folder: $XDG_DATA_HOME/holiday, else ~/.local/share/holiday
// ($HOME, else the user's home in the password database); empty when there
// is no home at all.
std::filesystem::path defaultDataDir();
// The repository's assets/res, found from the program's own location.
std::filesystem::path defaultAssetsDir(const std::filesystem::path& programPath);

}  // namespace holiday
