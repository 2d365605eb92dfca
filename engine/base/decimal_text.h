// Decimal text to a double, read exactly as std::from_chars reads it in its
// general format: an optional '-', then digits with an optional point and
// exponent, or "inf", "infinity", "nan" (any case); no leading space, '+' or
// hex. Not every standard library has from_chars for floating point (the web
// build's has not), so the engine and the tools read decimals through this.
#pragma once

#include <charconv>

namespace engine {

// As std::from_chars(first, last, value): `ptr` is past the longest number
// at `first`; on an error `value` is left as it was.
std::from_chars_result doubleFromChars(const char* first, const char* last, double& value);

}  // namespace engine
