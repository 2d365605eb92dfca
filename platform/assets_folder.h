// Where the program finds the game's files (pictures, sounds, particles, the
// font), and whether a folder holds them all.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace holiday {

// The program's own file (/proc/self/exe, else `programPath` made absolute).
std::filesystem::path programLocation(const std::filesystem::path& programPath);

// The folders tried, in order, for a program at `program`: share/holiday of
// the installation the program sits in (../share/holiday from its bin/
// folder, as the install rules place them), then the
// assets/res of the source tree it was built in (found by climbing from
// its folder), for development.
std::vector<std::filesystem::path> assetsFolderCandidates(const std::filesystem::path& program);

// The first candidate that is a folder; empty when none is.
std::filesystem::path findAssetsFolder(const std::filesystem::path& program);

// What is wrong with `folder` as the game's assets: empty when it holds
// every file of the manifest the program was built with.
std::string assetsFolderProblem(const std::filesystem::path& folder);

}  // namespace holiday
