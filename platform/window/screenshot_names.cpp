#include "platform/window/screenshot_names.h"

#include <array>
#include <string>

namespace holiday {

std::filesystem::path freshScreenshotPath(const std::filesystem::path& folder, std::time_t now) {
    std::tm local{};
    localtime_r(&now, &local);
    std::array<char, 32> stamp{};
    // Too small a buffer leaves the stamp empty; the name stays unique by its number.
    static_cast<void>(std::strftime(stamp.data(), stamp.size(), "%Y%m%d-%H%M%S", &local));
    const std::string stem = std::string("holiday-") + stamp.data();
    std::error_code ec;
    std::filesystem::path path = folder / (stem + ".png");
    for (int n = 2; std::filesystem::exists(path, ec); ++n) path = folder / (stem + "-" + std::to_string(n) + ".png");
    return path;
}

}  // namespace holiday
