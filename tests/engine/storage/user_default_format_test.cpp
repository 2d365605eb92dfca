/*
 * Tests the text form of the settings: single values to and from text, and whole sets of entries
 * to and from XML. The value readers return an empty optional for text they refuse, so a caller
 * can tell a refusal from 0 or false. serializeUserDefaultXml and parseUserDefaultXml are tested
 * as a pair, since what one escapes the other has to restore, and the parser also gets handwritten
 * and damaged input.
 */
#include "engine/storage/user_default_format.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace engine {
namespace {

// An empty optional means the text is refused for that type, which differs from reading as 0 or
// false.
struct TextCase {
    std::string text;
    std::optional<int> asInt;
    std::optional<bool> asBool;
};

TEST(UserDefaultFormat, ValueTextReadsAsIntAndBool) {
    // Reading is strict: no spaces, plus sign, fraction, trailing letters or other spellings of
    // true. The lowest int is written as -2147483647 - 1 because the literal 2147483648 doesn't
    // fit an int before the minus is applied.
    const std::vector<TextCase> cases = {
        {"0", 0, false},
        {"42", 42, true},
        {"-7", -7, true},
        {"2147483647", 2147483647, true},
        {"-2147483648", -2147483647 - 1, true},
        {"2147483648", std::nullopt, std::nullopt},  // out of int range
        {"true", 1, true},
        {"false", 0, false},
        {"", std::nullopt, std::nullopt},
        {" 5", std::nullopt, std::nullopt},
        {"5 ", std::nullopt, std::nullopt},
        {"12abc", std::nullopt, std::nullopt},
        {"+3", std::nullopt, std::nullopt},
        {"1.5", std::nullopt, std::nullopt},
        {"TRUE", std::nullopt, std::nullopt},
        {"yes", std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(intFromText(c.text), c.asInt) << '"' << c.text << '"';
        EXPECT_EQ(boolFromText(c.text), c.asBool) << '"' << c.text << '"';
    }
}

TEST(UserDefaultFormat, WholeNumbersBeyondAnIntClampToItsEnds) {
    const int max = std::numeric_limits<int>::max(), min = std::numeric_limits<int>::min();
    // Only the range is relaxed compared with intFromText: "2147483648" gives max here and is
    // refused there, while malformed text is refused by both. The 400 nines overflow any built-in
    // integer type, so a wider type alone wouldn't be enough.
    const std::vector<std::pair<std::string, std::optional<int>>> cases = {{"12", 12},
                                                                           {"2147483648", max},
                                                                           {"99999999999", max},
                                                                           {std::string(400, '9'), max},
                                                                           {"-2147483649", min},
                                                                           {"-99999999999", min},
                                                                           {"true", 1},
                                                                           {"1e20", std::nullopt},
                                                                           {"99999999999x", std::nullopt},
                                                                           {"-", std::nullopt},
                                                                           {"", std::nullopt},
                                                                           {"+99999999999", std::nullopt}};
    for (const auto& [text, expected] : cases) EXPECT_EQ(clampedIntFromText(text), expected) << text;
}

TEST(UserDefaultFormat, WrittenTextReadsBack) {
    for (const int value : {0, 1, -1, 123456, -2147483647 - 1, 2147483647}) {
        EXPECT_EQ(intFromText(textForInt(value)), value);
    }
    EXPECT_EQ(boolFromText(textForBool(true)), true);
    // An empty optional doesn't equal false, so refused text can't pass this check.
    EXPECT_EQ(boolFromText(textForBool(false)), false);
}

TEST(UserDefaultFormat, EveryByteOfAKeyRoundTrips) {
    UserDefaultEntries entries;
    // Starts at 1 because a key with a NUL can't be stored. Byte 32, for example, gives the key "k
    // k" with the value "32". Many of these bytes are control characters that XML 1.0 forbids, or
    // are not valid UTF-8 alone, so the writer can't just copy them out.
    for (int byte = 1; byte < 256; ++byte) {
        entries["k" + std::string(1, static_cast<char>(byte)) + "k"] = std::to_string(byte);
    }
    entries[""] = "empty";
    entries["<&>\"'"] = "markup";
    entries["\xd0\xba\xd0\xbb\xd1\x8e\xd1\x87 \xf0\x9f\x8e\x88"] = "unicode";
    // XML readers turn a raw tab or line break in an attribute into a space, so these survive only
    // if they are escaped.
    entries["  spaced \t\r\n key  "] = "whitespace";
    entries["\xff\xfe not utf-8"] = "bytes";

    const ParsedUserDefaults parsed = parseUserDefaultXml(serializeUserDefaultXml(entries));
    ASSERT_TRUE(parsed.ok()) << parsed.error;
    EXPECT_EQ(parsed.entries, entries);
}

TEST(UserDefaultFormat, KeysWithNulAreLeftOut) {
    // The explicit length 3 keeps the bytes after the NUL. The plain key "a" sits beside it to
    // show that the odd key is dropped whole and not cut down to "a", where its "1" could clash
    // with "2".
    const UserDefaultEntries entries = {{std::string("a\0b", 3), "1"}, {"a", "2"}};
    const ParsedUserDefaults parsed = parseUserDefaultXml(serializeUserDefaultXml(entries));
    ASSERT_TRUE(parsed.ok());
    EXPECT_EQ(parsed.entries, (UserDefaultEntries{{"a", "2"}}));
    EXPECT_FALSE(isStorableKey(std::string("a\0b", 3)));
    EXPECT_TRUE(isStorableKey("a"));
}

TEST(UserDefaultFormat, OddEntriesAreSkippedAndTheLastRepeatWins) {
    // Elements lacking a key or a value, or with another name, are passed over without an error.
    // An extra attribute or a child element does not disqualify an entry, and a ends as 5 because
    // its second entry replaces the first.
    const ParsedUserDefaults parsed = parseUserDefaultXml(R"(<?xml version="1.0"?>
<userDefaultRoot>
  <entry key="a" value="1"/>
  <entry key="b"/>
  <entry value="3"/>
  <other key="c" value="4"/>
  <entry key="a" value="5" extra="x"/>
  <entry key="d" value="6"><child/></entry>
</userDefaultRoot>)");
    ASSERT_TRUE(parsed.ok()) << parsed.error;
    EXPECT_EQ(parsed.entries, (UserDefaultEntries{{"a", "5"}, {"d", "6"}}));
}

TEST(UserDefaultFormat, DamagedTextIsAnError) {
    const std::string good = serializeUserDefaultXml({{"LevelPlay1", "3"}, {"FirstTimeRateUs", "true"}});
    // Covers no text, no XML, text cut short at two places, no root element, a wrong root, and a
    // text one byte over the size limit.
    const std::vector<std::string> damaged = {
        "",
        "garbage",
        good.substr(0, good.size() / 2),
        good.substr(0, good.size() - 3),
        "<?xml version=\"1.0\"?>",
        "<otherRoot><entry key=\"a\" value=\"1\"/></otherRoot>",
        std::string(kMaxUserDefaultFileBytes + 1, ' '),
    };
    for (const auto& text : damaged) {
        const ParsedUserDefaults parsed = parseUserDefaultXml(text);
        EXPECT_FALSE(parsed.ok()) << text.substr(0, 80);
        // An error must not come with a partial result, even where whole entries precede the
        // damage.
        EXPECT_TRUE(parsed.entries.empty());
    }
    // The uncut text parses, so the failures above come from the damage.
    EXPECT_TRUE(parseUserDefaultXml(good).ok());
}

}  // namespace
}  // namespace engine
