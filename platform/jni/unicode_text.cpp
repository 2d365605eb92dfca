/*
 * Converts text one code point at a time, with char32_t as the form between the two encodings.
 * Malformed input is replaced while decoding, so the two append functions receive only valid code
 * points and do not check them. Each decoding step consumes at least one byte, which is what ends
 * the loop over the input.
 */
#include "platform/jni/unicode_text.h"

#include <cstddef>
#include <cstdint>

namespace platform::jni {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool isLeadSurrogate(char32_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool isTrailSurrogate(char32_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

// What a lead byte promises: the sequence length and the range its second
// byte must fall in (narrower than 80..BF where that rules out overlong
// forms, surrogates and code points past U+10FFFF).
struct LeadByte {
    int length = 0;  // 0: the byte cannot start a sequence
    std::uint8_t secondLow = 0x80;
    std::uint8_t secondHigh = 0xBF;
};

// C0 and C1 could only start overlong forms, F5 and above would pass U+10FFFF, and 80..BF are
// continuation bytes, so all of these get length 0. ED must be tested before the range E1..EF that
// contains it.
LeadByte classify(std::uint8_t byte) {
    if (byte >= 0xC2 && byte <= 0xDF) return {2};
    if (byte == 0xE0) return {3, 0xA0, 0xBF};
    if (byte == 0xED) return {3, 0x80, 0x9F};
    if (byte >= 0xE1 && byte <= 0xEF) return {3};
    if (byte == 0xF0) return {4, 0x90, 0xBF};
    if (byte >= 0xF1 && byte <= 0xF3) return {4};
    if (byte == 0xF4) return {4, 0x80, 0x8F};
    return {};
}

// Decodes the code point at `pos` and advances past it, or past the ill-formed
// subsequence it starts (then the result is U+FFFD).
char32_t decodeAt(std::string_view text, std::size_t& pos) {
    const auto byteAt = [&](std::size_t i) { return static_cast<std::uint8_t>(text[i]); };
    const std::uint8_t first = byteAt(pos);
    if (first < 0x80) {
        ++pos;
        return first;
    }
    const LeadByte lead = classify(first);
    if (lead.length == 0) {
        ++pos;
        return kReplacement;
    }
    // Keeps the lead byte's payload bits: for E2, length 3, the mask is 0F and leaves 2.
    char32_t code = first & (0x7F >> lead.length);
    for (int k = 1; k < lead.length; ++k) {
        const std::size_t i = pos + static_cast<std::size_t>(k);
        const std::uint8_t low = k == 1 ? lead.secondLow : 0x80;
        const std::uint8_t high = k == 1 ? lead.secondHigh : 0xBF;
        if (i >= text.size() || byteAt(i) < low || byteAt(i) > high) {
            // The byte that broke the sequence is not consumed, so it is decoded afresh: E2 82 41
            // gives one U+FFFD and then "A".
            pos = i;
            return kReplacement;
        }
        // Each continuation byte adds six bits: E2 82 AC goes from 2 to 82 to 20AC in hex.
        code = (code << 6) | (byteAt(i) & 0x3F);
    }
    pos += static_cast<std::size_t>(lead.length);
    return code;
}

void appendUtf16(std::u16string& out, char32_t code) {
    if (code < 0x10000) {
        out.push_back(static_cast<char16_t>(code));
        return;
    }
    // U+1F600 leaves F600 here; its upper ten bits, 3D, give D83D and its lower ten, 200, give
    // DE00.
    code -= 0x10000;
    out.push_back(static_cast<char16_t>(0xD800 + (code >> 10)));
    out.push_back(static_cast<char16_t>(0xDC00 + (code & 0x3FF)));
}

void appendUtf8(std::string& out, char32_t code) {
    const auto put = [&](char32_t byte) { out.push_back(static_cast<char>(byte)); };
    if (code < 0x80) {
        put(code);
    } else if (code < 0x800) {
        put(0xC0 | (code >> 6));
        put(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        put(0xE0 | (code >> 12));
        put(0x80 | ((code >> 6) & 0x3F));
        put(0x80 | (code & 0x3F));
    } else {
        put(0xF0 | (code >> 18));
        put(0x80 | ((code >> 12) & 0x3F));
        put(0x80 | ((code >> 6) & 0x3F));
        put(0x80 | (code & 0x3F));
    }
}

}  // namespace

std::u16string utf8ToUtf16(std::string_view utf8) {
    std::u16string out;
    // Enough for any input, as no byte yields more than one unit: four bytes make at most two
    // units when well formed.
    out.reserve(utf8.size());
    for (std::size_t pos = 0; pos < utf8.size();) appendUtf16(out, decodeAt(utf8, pos));
    return out;
}

std::string utf16ToUtf8(std::u16string_view utf16) {
    std::string out;
    // Only a starting size: one unit can take three bytes, as U+20AC does.
    out.reserve(utf16.size());
    for (std::size_t i = 0; i < utf16.size(); ++i) {
        char32_t code = utf16[i];
        if (isLeadSurrogate(code) && i + 1 < utf16.size() && isTrailSurrogate(utf16[i + 1])) {
            // D83D DE00 gives 10000 + F400 + 200 = 1F600 in hex. The extra step of i below skips
            // the trail unit just used.
            code = 0x10000 + ((code - 0xD800) << 10) + (utf16[i + 1] - 0xDC00);
            ++i;
        } else if (isLeadSurrogate(code) || isTrailSurrogate(code)) {
            // Only this unit is replaced; whatever follows a lone lead is read on its own in the
            // next round.
            code = kReplacement;
        }
        appendUtf8(out, code);
    }
    return out;
}

}  // namespace platform::jni
