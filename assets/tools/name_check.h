// Finds the asset names a text names and compares them with the manifest.
// A name is a double-quoted string ending in .png, .mp3, .wav, .plist or .ttf.
// "%d" in a name stands for a decimal number, and a pair written as
// "frame_01.png" to "frame_04.png" names every frame in between as well.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace assets {

struct NamedFiles {
    std::vector<std::string> literals;  // exact names (ranges expanded)
    std::vector<std::string> patterns;  // names holding %d
};

// Collects the names of one text; duplicates are kept out.
void collectNames(std::string_view text, NamedFiles& into);

// True when the name is an instance of the pattern (each %d one number
// without leading zeros, or 0). The numbers found go to `numbers` if given.
bool matchesPattern(std::string_view pattern, std::string_view name, std::vector<int>* numbers = nullptr);

struct NameCheck {
    bool requireEveryEntryNamed = true;  // false: the texts need not name every entry
};

// Problems found, one readable line each; empty when all agree.
std::vector<std::string> checkNames(const NamedFiles& named, const std::vector<std::string>& manifestNames,
                                    NameCheck options);

}  // namespace assets
