// How the bridge reads the strings the Java side answers with.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace host_answers {

// True only for exactly "YES": no trimming, no case folding. Null is false.
bool isYes(const std::optional<std::string>& answer);

// The leading decimal integer, read the way a string stream reads an int:
// leading blanks skipped, an optional sign, digits up to the first non-digit.
// Anything that does not start with a number gives 0, and so does a number
// that does not fit an int (a stream would clamp it, but a clamped height is
// as meaningless as the text it came from).
int leadingInt(const std::optional<std::string>& answer);

// Null reads as the empty string.
std::string textOrEmpty(std::optional<std::string> answer);

}  // namespace host_answers
