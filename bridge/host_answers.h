// How the bridge reads the strings the Java side answers with.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace host_answers {

// True only for exactly "YES": no trimming, no case folding. Null is false.
bool isYes(const std::optional<std::string>& answer);

// The answer as one decimal integer: an optional sign and digits, with
// blanks around them allowed and nothing else. Anything else ("90px", "1e3",
// "90.5", empty) gives 0, and so does a number that does not fit an int: a
// height read from the front of a longer text, or clamped, is as meaningless
// as the text it came from.
int wholeInt(const std::optional<std::string>& answer);

// Null reads as the empty string.
std::string textOrEmpty(std::optional<std::string> answer);

}  // namespace host_answers
