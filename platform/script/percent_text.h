// Text that must fit in one word of a script line (a saved key and its value):
// bytes that would end the word, start a comment or be no text at all are
// written %XX, a '%' too, and the empty text is a lone '%'.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace holiday {

std::string percentEncoded(std::string_view text);
// Nothing when a '%' starts no %XX (and is not the whole word).
std::optional<std::string> percentDecoded(std::string_view word);

}  // namespace holiday
