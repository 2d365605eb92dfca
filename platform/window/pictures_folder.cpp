/*
 * Picks the screenshot folder by trying the environment, then the user-dirs file, then the home
 * folder. Only absolute paths are accepted from outside, so a relative setting counts as absent
 * and the next source is tried. An empty path means "nothing found" throughout.
 */
#include "platform/window/pictures_folder.h"

#include <cstdlib>
#include <fstream>
#include <string_view>

#include <pwd.h>
#include <unistd.h>

namespace holiday {
namespace {

constexpr std::string_view kPicturesKey = "XDG_PICTURES_DIR=";

std::optional<std::string> environment(const char* name) {
    const char* value = std::getenv(name);
    // A variable set to nothing counts as unset, so callers may read front() without a length
    // check.
    if (value == nullptr || *value == '\0') return std::nullopt;
    return std::string(value);
}

// The folder a user-dirs.dirs line names: "$HOME/Pictures" or an absolute path.
std::filesystem::path fromUserDirs(const std::filesystem::path& file, const std::filesystem::path& home) {
    // A file that cannot be opened makes the first getline fail, which gives the empty path.
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) {
        // rfind from position 0 matches only at the start of the line, so a line commented out
        // with # is skipped.
        if (line.rfind(kPicturesKey, 0) != 0) continue;
        std::string value = line.substr(kPicturesKey.size());
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
        if (value.rfind("$HOME", 0) == 0) {
            if (home.empty()) return {};
            const std::string rest = value.substr(5);
            // The slash after $HOME has to go: joining /home/me with /Pictures would give
            // /Pictures, as an absolute right side replaces the left. With relative_path() it
            // gives /home/me/Pictures.
            return rest.empty() ? home : home / std::filesystem::path(rest).relative_path();
        }
        if (!value.empty() && value.front() == '/') return value;
    }
    return {};
}

std::filesystem::path homeFolder() {
    if (const auto home = environment("HOME"); home && home->front() == '/') return *home;
    if (const passwd* user = ::getpwuid(::geteuid());
        user != nullptr && user->pw_dir != nullptr && *user->pw_dir == '/')
        return user->pw_dir;
    return {};
}

}  // namespace

std::filesystem::path screenshotFolder(const std::optional<std::string>& picturesVariable,
                                       const std::filesystem::path& userDirsFile, const std::filesystem::path& home) {
    if (picturesVariable && !picturesVariable->empty() && picturesVariable->front() == '/')
        return std::filesystem::path(*picturesVariable) / "holiday";
    if (const std::filesystem::path named = fromUserDirs(userDirsFile, home); !named.empty()) return named / "holiday";
    if (home.empty()) return {};
    return home / "Pictures" / "holiday";
}

std::filesystem::path defaultScreenshotFolder() {
    const std::filesystem::path home = homeFolder();
    std::filesystem::path config;
    if (const auto xdg = environment("XDG_CONFIG_HOME"); xdg && xdg->front() == '/')
        config = *xdg;
    else if (!home.empty())
        config = home / ".config";
    // An empty config stays empty, since joining it with the file name would read user-dirs.dirs
    // from the current directory.
    return screenshotFolder(environment("XDG_PICTURES_DIR"), config.empty() ? config : config / "user-dirs.dirs", home);
}

}  // namespace holiday
