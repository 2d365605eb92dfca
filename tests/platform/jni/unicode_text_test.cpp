/*
 * Pins the conversions between UTF-8 and UTF-16, above all what becomes of ill-formed text. Both
 * directions run through tables of the same case type and put U+FFFD in place of bad input instead
 * of failing. That loses information, so only well-formed text is expected to survive a round
 * trip.
 */
#include "platform/jni/unicode_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace platform::jni {
namespace {

struct DecodeCase {
    const char* label;
    std::string utf8;
    std::u16string utf16;
};

TEST(UnicodeTextTest, Utf8DecodesWithOneReplacementPerIllFormedPiece) {
    // A bad sequence ends at the first byte that cannot continue it. F0 9F 98 before "A" is one
    // good start cut short and gives one U+FFFD; in C0 AF neither byte can start a character, so
    // it gives two. Literals are split where the next letter would be read as another hex digit.
    const std::vector<DecodeCase> cases = {
        {"empty", "", u""},
        {"ascii", "level_done", u"level_done"},
        {"two bytes", "\xC3\xA9", u"\u00E9"},
        {"three bytes", "\xE2\x82\xAC", u"\u20AC"},
        {"four bytes", "\xF0\x9F\x98\x80", u"\xD83D\xDE00"},
        {"last code point", "\xF4\x8F\xBF\xBF", u"\xDBFF\xDFFF"},
        {"zero byte kept", std::string("a\0b", 3), std::u16string(u"a\0b", 3)},
        {"stray continuation", "a\x80z", u"a\uFFFDz"},
        {"byte never used", "\xFF", u"\uFFFD"},
        {"truncated at the end", "a\xC3", u"a\uFFFD"},
        {"truncated before ascii", "\xC3(", u"\uFFFD("},
        {"truncated four bytes",
         "\xF0\x9F\x98"
         "A",
         u"\uFFFDA"},
        {"overlong two bytes", "\xC0\xAF", u"\uFFFD\uFFFD"},
        {"overlong three bytes", "\xE0\x80\xAF", u"\uFFFD\uFFFD\uFFFD"},
        {"encoded surrogate", "\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},
        {"past U+10FFFF", "\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},
        {"good after bad", "\xE2\x82\xC3\xA9", u"\uFFFD\u00E9"},
    };
    for (const DecodeCase& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(utf8ToUtf16(c.utf8), c.utf16);
    }
}

TEST(UnicodeTextTest, Utf16EncodesPairsAndReplacesLoneSurrogates) {
    // A lead surrogate takes the next unit only if that is a trail, so D83D before "a" gives
    // U+FFFD and keeps the "a".
    const std::vector<DecodeCase> cases = {
        {"empty", "", u""},
        {"ascii", "Level 5", u"Level 5"},
        {"two bytes", "\xC3\xA9", u"\u00E9"},
        {"three bytes", "\xEF\xBF\xBF", u"\uFFFF"},
        {"pair", "\xF0\x9F\x98\x80", u"\xD83D\xDE00"},
        {"zero unit kept", std::string("\0", 1), std::u16string(u"\0", 1)},
        {"lone lead", "\xEF\xBF\xBD", u"\xD83D"},
        {"lone trail", "\xEF\xBF\xBDx", u"\xDE00x"},
        {"lead then ascii",
         "\xEF\xBF\xBD"
         "a",
         u"\xD83D"
         "a"},
        {"reversed pair", "\xEF\xBF\xBD\xEF\xBF\xBD", u"\xDE00\xD83D"},
        {"lead at the end", "a\xEF\xBF\xBD", u"a\xD83D"},
    };
    for (const DecodeCase& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(utf16ToUtf8(c.utf16), c.utf8);
    }
}

TEST(UnicodeTextTest, WellFormedTextSurvivesTheRoundTrip) {
    // Mixes characters of one, two, three and four bytes.
    const std::string text = "Caf\xC3\xA9 \xE2\x9C\x93 \xF0\x9F\x8E\x88 \xE6\xBC\xA2";
    EXPECT_EQ(utf16ToUtf8(utf8ToUtf16(text)), text);
}

}  // namespace
}  // namespace platform::jni
