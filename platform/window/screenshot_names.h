// Names for the screenshots the player takes with F12: the local date and
// time, with a counter when several land in the same second, never
// overwriting a file that is there.
#pragma once

#include <ctime>
#include <filesystem>

namespace holiday {

std::filesystem::path freshScreenshotPath(const std::filesystem::path& folder, std::time_t now);

}  // namespace holiday
