// Reads XML property lists (plist, dict, array, key, string, integer, real,
// true, false; data and date are kept as their text). Files come from asset
// folders and may be damaged or hostile, so size and nesting are bounded and
// every bad part is reported and read as null instead of failing the file.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/resources/plist_value.h"

namespace engine {

inline constexpr std::size_t kMaxPlistBytes = std::size_t{4} * 1024 * 1024;
// Arrays and dicts nested deeper than this make the whole file unusable.
inline constexpr int kMaxPlistDepth = 64;
// Problems beyond this many are only counted.
inline constexpr std::size_t kMaxPlistWarnings = 16;

struct PlistParseResult {
    std::optional<PlistValue> value;    // nothing when the file as a whole is unusable
    std::string error;                  // why there is no value
    std::vector<std::string> warnings;  // parts read as null, or ignored
    std::size_t problemCount = 0;       // all problems, also those past kMaxPlistWarnings
    bool ok() const { return value.has_value(); }
};

PlistParseResult parsePlist(std::string_view xml);

// Loads a plist asset through FileUtils. Any problem is warned about once per
// file and problem, naming the file; an unusable file gives an empty dict.
PlistValue loadPlist(std::string_view assetName);

}  // namespace engine
