// Where the window's screenshots go when --screenshot-dir does not say: a
// holiday/ folder in the pictures folder the desktop names, as a player
// looks for them, never the folder the program happened to start in.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace holiday {

// `picturesVariable` is $XDG_PICTURES_DIR, `userDirsFile` the desktop's
// user-dirs.dirs (its XDG_PICTURES_DIR="$HOME/..." line), `home` the user's
// home: the first of them that names a folder, else home's Pictures, with
// holiday/ inside; empty when there is no home either.
std::filesystem::path screenshotFolder(const std::optional<std::string>& picturesVariable,
                                       const std::filesystem::path& userDirsFile, const std::filesystem::path& home);

// The same from this process's environment: $XDG_PICTURES_DIR,
// $XDG_CONFIG_HOME/user-dirs.dirs (else ~/.config/user-dirs.dirs), $HOME
// (else the password database's home).
std::filesystem::path defaultScreenshotFolder();

}  // namespace holiday
