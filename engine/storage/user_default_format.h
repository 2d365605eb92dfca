// The file form of the user-defaults store, one XML document:
//   <userDefaultRoot><entry key="LevelPlay1" value="3"/> ...</userDefaultRoot>
// Keys are attribute text, so any key survives the round trip (the XML library
// escapes it). Values stay the text that was written: decimal for integers,
// "true" / "false" for booleans.
#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

using UserDefaultEntries = std::map<std::string, std::string, std::less<>>;

inline constexpr std::size_t kMaxUserDefaultFileBytes = std::size_t{4} * 1024 * 1024;

struct ParsedUserDefaults {
    UserDefaultEntries entries;
    std::string error;  // why the text is not a store file; empty when it is
    bool ok() const { return error.empty(); }
};

// Entries without a key or value attribute and unknown elements are skipped;
// of repeated keys the last one counts.
ParsedUserDefaults parseUserDefaultXml(std::string_view xml);
// Keys that cannot be kept in a file (see isStorableKey) are left out.
std::string serializeUserDefaultXml(const UserDefaultEntries& entries);

// XML text cannot hold a NUL character; every other key can be stored.
bool isStorableKey(std::string_view key);

std::string textForInt(int value);
std::string textForBool(bool value);
// An integer read accepts decimal text in int range, and a boolean as 1 / 0.
std::optional<int> intFromText(std::string_view text);
// A whole decimal number of any size, clamped into int range; nothing for
// anything else.
std::optional<int> clampedIntFromText(std::string_view text);
// A boolean read accepts "true" / "false", and an integer as non-zero / zero.
std::optional<bool> boolFromText(std::string_view text);

}  // namespace engine
