// Text conversions between the game's UTF-8 and Java's UTF-16, safe for any
// input: bytes that are not UTF-8 and lone surrogates become U+FFFD, so no
// text can hand the VM malformed data.
#pragma once

#include <string>
#include <string_view>

namespace platform::jni {

// Decodes leniently: each maximal ill-formed subsequence (a stray byte, a
// truncated or overlong sequence, an encoded surrogate, a code point above
// U+10FFFF) becomes one U+FFFD.
std::u16string utf8ToUtf16(std::string_view utf8);

// Encodes proper UTF-8: surrogate pairs become one four-byte sequence, lone
// surrogates become U+FFFD, U+0000 stays a zero byte.
std::string utf16ToUtf8(std::u16string_view utf16);

}  // namespace platform::jni
