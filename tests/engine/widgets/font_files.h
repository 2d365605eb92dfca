// A real TrueType font for the text tests, copied from the system's fonts.
#pragma once

#include <filesystem>
#include <optional>

namespace widget_tests {

// The first of a few common Debian fonts that is installed.
inline std::optional<std::filesystem::path> systemFont() {
    for (const char* path : {"/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf",
                             "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"}) {
        if (std::filesystem::is_regular_file(path)) return std::filesystem::path(path);
    }
    return std::nullopt;
}

}  // namespace widget_tests
