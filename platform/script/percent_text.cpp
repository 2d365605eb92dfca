/*
 * Turns text into one blank-free word and back again. Encoding gives a lone '%' just for empty
 * text, since a real '%' comes out as %25, so decoding can tell the two apart.
 */
#include "platform/script/percent_text.h"

namespace holiday {
namespace {

bool needsEscape(unsigned char c) { return c <= ' ' || c == '#' || c == '%' || c == 0x7f; }

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

}  // namespace

std::string percentEncoded(std::string_view text) {
    if (text.empty()) return "%";
    constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (!needsEscape(byte)) {
            out += c;
            continue;
        }
        out += '%';
        out += kHex[byte >> 4];
        out += kHex[byte & 0xF];
    }
    return out;
}

std::optional<std::string> percentDecoded(std::string_view word) {
    if (word == "%") return std::string();
    std::string out;
    for (std::size_t i = 0; i < word.size(); ++i) {
        if (word[i] != '%') {
            out += word[i];
            continue;
        }
        // Both digits must lie inside the word: in "%4" at i = 0, i + 2 equals the size 2, so the
        // word is refused before word[2] is read.
        if (i + 2 >= word.size()) return std::nullopt;
        const int high = hexValue(word[i + 1]), low = hexValue(word[i + 2]);
        if (high < 0 || low < 0) return std::nullopt;
        out += static_cast<char>(high * 16 + low);
        i += 2;
    }
    return out;
}

}  // namespace holiday
