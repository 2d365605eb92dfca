/*
 * Feeds plist text to parsePlist and plist files to loadPlist, and checks what each hands back.
 * The parser tests build a document in memory and look at the result: a value or an error, with
 * the warnings and a count of problems. The loader tests write real files into a temporary folder,
 * make it the search root of the shared FileUtils, and watch the captured log. The two differ on
 * an unusable document: the parser reports an error, while the loader logs one warning and returns
 * an empty dict.
 */
#include "engine/resources/plist.h"

#include <fstream>
#include <limits>

#include <gtest/gtest.h>

#include "engine/resources/file_utils.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_dir.h"

namespace engine {
namespace {

// The closing tag and newline take 9 characters, a length that the truncated case in
// AnUnusableFileIsAnError depends on.
std::string plist(const std::string& body) {
    return R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">
<plist version="1.0">)" +
           body + "</plist>\n";
}

// Nests the arrays inside one another: a depth of 2 gives <array><array></array></array>, with
// nothing in the innermost.
std::string arrays(int depth) {
    std::string text;
    for (int i = 0; i < depth; ++i) text += "<array>";
    for (int i = 0; i < depth; ++i) text += "</array>";
    return text;
}

TEST(Plist, ReadsEveryKindOfValue) {
    // The awkward forms are deliberate: a real with a plus sign and spaces around it, the lowest
    // 64-bit integer, text broken up by a comment and a CDATA section, and base64 spread over two
    // lines.
    const PlistParseResult result = parsePlist(plist(R"(
<dict>
  <key>maxParticles</key><integer>150</integer>
  <key>duration</key><real>-1</real>
  <key>angle</key><real> +90.5 </real>
  <key>big</key><integer>-9223372036854775808</integer>
  <key>textureFileName</key><string>fire.png</string>
  <key>escaped</key><string>a &lt;b&gt; &amp; "c"</string>
  <key>split</key><string>one<!-- comment -->two<![CDATA[<three>]]></string>
  <key>spaces</key><string>   </string>
  <key>empty</key><string/>
  <key>yes</key><true/>
  <key>no</key><false/>
  <key>blob</key><data>
    SGVs
    bG8=
  </data>
  <key>when</key><date>2024-06-01T10:00:00Z</date>
  <key>list</key><array><integer>1</integer><string>x</string><dict/></array>
</dict>)"));
    // Must stop the test on failure, because result.value is dereferenced below.
    ASSERT_TRUE(result.ok()) << result.error;
    EXPECT_TRUE(result.warnings.empty());
    const PlistValue& v = *result.value;
    EXPECT_EQ(v.integer("maxParticles", 0), 150);
    EXPECT_DOUBLE_EQ(v.number("duration", 0), -1.0);
    EXPECT_DOUBLE_EQ(v.number("angle", 0), 90.5);
    EXPECT_EQ(v.integer("big", 0), std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(v.string("textureFileName"), "fire.png");
    EXPECT_EQ(v.string("escaped"), "a <b> & \"c\"");
    EXPECT_EQ(v.string("split"), "onetwo<three>");
    // The fallback "x" tells a string that was read as blank or empty from one that was not found.
    EXPECT_EQ(v.string("spaces", "x"), "   ");
    EXPECT_EQ(v.string("empty", "x"), "");
    // Each fallback is the opposite of the stored value, so a key that was not read fails the
    // check.
    EXPECT_TRUE(v.boolean("yes", false));
    EXPECT_FALSE(v.boolean("no", true));
    // Data stays base64 text: only the whitespace between its characters is dropped, and nothing
    // is decoded.
    EXPECT_EQ(v.string("blob"), "SGVsbG8=");
    EXPECT_EQ(v.string("when"), "2024-06-01T10:00:00Z");
    ASSERT_EQ(v["list"].size(), 3u);
    EXPECT_EQ(v["list"][2].type(), PlistValue::Type::Dict);
}

// The repeated "b" keeps its first position but takes its last value, so b=1, a=2, b=3 reads as
// b=3, a=2.
TEST(Plist, DictKeysKeepFileOrderAndTheLastRepeatWins) {
    const PlistParseResult result =
        parsePlist(plist("<dict><key>b</key><integer>1</integer><key>a</key><integer>2</integer>"
                         "<key>b</key><integer>3</integer></dict>"));
    ASSERT_TRUE(result.ok());
    const PlistDict* dict = result.value->asDict();
    ASSERT_NE(dict, nullptr);
    ASSERT_EQ(dict->size(), 2u);
    EXPECT_EQ((*dict)[0], (PlistEntry{"b", PlistValue(std::int64_t{3})}));
    EXPECT_EQ((*dict)[1], (PlistEntry{"a", PlistValue(std::int64_t{2})}));
}

struct BadPart {
    std::string element;  // placed at key "k", between two good keys
    // Only a part of the expected message; the test searches for it, so the rest of the wording
    // may change.
    std::string warning;
};

TEST(Plist, ABadValueReadsAsNullWithAWarningAndTheRestIsKept) {
    // The first integer is one more than the largest signed 64-bit value, and 1e999 is beyond the
    // range of a double.
    const std::vector<BadPart> cases = {
        {"<integer>9223372036854775808</integer>", "out of range"},
        {"<integer>-99999999999999999999</integer>", "out of range"},
        {"<integer>12abc</integer>", "not an integer"},
        {"<integer></integer>", "not an integer"},
        {"<integer>1.5</integer>", "not an integer"},
        {"<real>1e999</real>", "out of range"},
        {"<real>inf</real>", "not finite"},
        {"<real>nan</real>", "not finite"},
        {"<real>fast</real>", "not a number"},
        {"<colour>red</colour>", "unknown element <colour>"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.element);
        const PlistParseResult result = parsePlist(plist("<dict><key>before</key><integer>1</integer><key>k</key>" +
                                                         c.element + "<key>after</key><real>2.5</real></dict>"));
        ASSERT_TRUE(result.ok()) << result.error;
        // Exactly one warning also shows that the good keys on either side caused none.
        ASSERT_EQ(result.warnings.size(), 1u);
        EXPECT_NE(result.warnings[0].find(c.warning), std::string::npos) << result.warnings[0];
        EXPECT_NE(result.warnings[0].find("\"k\""), std::string::npos) << result.warnings[0];
        const PlistValue& v = *result.value;
        // The key has to be present and hold null, which is not the same as being left out of the
        // dict.
        ASSERT_NE(v.find("k"), nullptr);
        EXPECT_TRUE(v["k"].isNull());
        // A null makes the typed readers return the caller's fallback, as they do for a missing
        // key.
        EXPECT_DOUBLE_EQ(v.number("k", 7.0), 7.0);
        EXPECT_EQ(v.integer("before", 0), 1);
        EXPECT_DOUBLE_EQ(v.number("after", 0), 2.5);
    }
}

// Three problems are counted: "lonely" is followed by another key, "orphan" has no key of its own,
// and "last" meets the end of the dict. Only "a" has both halves, so the dict ends up with one
// entry.
TEST(Plist, KeysAndValuesOutOfStepAreWarnedAbout) {
    const PlistParseResult result =
        parsePlist(plist("<dict><key>lonely</key><key>a</key><integer>1</integer><string>orphan</"
                         "string><key>last</key></dict>"));
    ASSERT_TRUE(result.ok());
    EXPECT_EQ(result.problemCount, 3u);
    EXPECT_EQ(result.value->size(), 1u);
    EXPECT_EQ(result.value->integer("a", 0), 1);
}

TEST(Plist, AnUnusableFileIsAnError) {
    const std::string good = plist("<dict><key>a</key><integer>1</integer></dict>");
    // Cutting 12 characters removes the closing plist tag, its newline and "ct>", so the text ends
    // in "</di". A dict counts as a level too, which makes one dict around kMaxPlistDepth arrays a
    // level too deep. The 100000 arrays must be refused by the depth limit before nesting can use
    // up the stack.
    const std::vector<std::string> bad = {
        "",
        "not xml",
        good.substr(0, good.size() - 12),
        "<dict><key>a</key><integer>1</integer></dict>",
        plist(""),
        plist("<!-- only a comment -->"),
        std::string(kMaxPlistBytes + 1, ' '),
        plist(arrays(kMaxPlistDepth + 1)),
        plist("<dict><key>a</key>" + arrays(kMaxPlistDepth) + "</dict>"),
        plist(arrays(100000)),
    };
    for (const auto& text : bad) {
        const PlistParseResult result = parsePlist(text);
        // Shortened because one case is more than kMaxPlistBytes long.
        EXPECT_FALSE(result.ok()) << text.substr(0, 120);
        EXPECT_FALSE(result.error.empty());
    }
    EXPECT_TRUE(parsePlist(good).ok());
    // The deepest nesting allowed still parses, which pins the limit from both sides.
    EXPECT_TRUE(parsePlist(plist(arrays(kMaxPlistDepth))).ok());
}

// The count goes on after the list of warnings is full, and each bad value still takes its place
// in the array as an element. The loop has to produce more than kMaxPlistWarnings problems for the
// cap to show.
TEST(Plist, ManyProblemsAreCountedButOnlyTheFirstKept) {
    std::string body = "<array>";
    for (int i = 0; i < 100; ++i) body += "<integer>x</integer>";
    body += "</array>";
    const PlistParseResult result = parsePlist(plist(body));
    ASSERT_TRUE(result.ok());
    EXPECT_EQ(result.problemCount, 100u);
    EXPECT_EQ(result.warnings.size(), kMaxPlistWarnings);
    EXPECT_EQ(result.value->size(), 100u);
}

TEST(Plist, ExtraValuesInThePlistAreIgnoredWithAWarning) {
    const PlistParseResult result = parsePlist(plist("<integer>1</integer><integer>2</integer>"));
    ASSERT_TRUE(result.ok());
    // The first value is the one kept; the second adds only the warning.
    EXPECT_EQ(result.value->asInteger(), 1);
    EXPECT_EQ(result.warnings.size(), 1u);
}

class LoadPlistTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The root belongs to a shared object and would otherwise carry over into later tests.
        // TearDown puts it back before the members are destroyed, so it no longer points at dir_
        // by then.
        previousRoot_ = FileUtils::instance().searchRoot();
        FileUtils::instance().setSearchRoot(dir_.path());
    }
    void TearDown() override { FileUtils::instance().setSearchRoot(previousRoot_); }

    void write(const std::string& name, const std::string& text) {
        // The temporary stream closes at the end of this statement, so the file is complete before
        // a load reads it. Binary mode keeps the bytes as given.
        std::ofstream(dir_.path() / name, std::ios::binary) << text;
    }

    testing_support::TempDir dir_;
    testing_support::LogCapture log_;
    std::filesystem::path previousRoot_;
};

TEST_F(LoadPlistTest, ReadsAnAsset) {
    write("fire.plist", plist("<dict><key>maxParticles</key><real>200</real></dict>"));
    const PlistValue v = loadPlist("fire.plist");
    EXPECT_DOUBLE_EQ(v.number("maxParticles", 0), 200.0);
    EXPECT_TRUE(log_.warnings().empty());
}

// Covers a file that is absent, one that is cut short, one that is a byte over the size limit and
// a path that leaves the search root.
TEST_F(LoadPlistTest, AnUnusableFileGivesAnEmptyDictAndOneWarningNamingIt) {
    write("broken.plist", "<plist><dict>");
    write("huge.plist", std::string(kMaxPlistBytes + 1, ' '));
    for (const char* name : {"missing.plist", "broken.plist", "huge.plist", "../outside.plist"}) {
        SCOPED_TRACE(name);
        // Loading twice shows that the warning is given once per name and not once per load, while
        // the empty dict comes back both times.
        for (int i = 0; i < 2; ++i) {
            const PlistValue v = loadPlist(name);
            EXPECT_EQ(v.type(), PlistValue::Type::Dict);
            EXPECT_EQ(v.size(), 0u);
        }
        EXPECT_EQ(log_.count(name), 1);
    }
}

TEST_F(LoadPlistTest, ABadValueIsWarnedAboutWithTheFileAndKey) {
    write("odd.plist", plist("<dict><key>speed</key><real>1e999</real><key>life</key><real>2</real></dict>"));
    const PlistValue v = loadPlist("odd.plist");
    // The overflowing value reads as null, so the caller's 5.0 is returned, and "life" after it is
    // unaffected.
    EXPECT_DOUBLE_EQ(v.number("speed", 5.0), 5.0);
    EXPECT_DOUBLE_EQ(v.number("life", 0), 2.0);
    ASSERT_EQ(log_.warnings().size(), 1u);
    EXPECT_NE(log_.warnings()[0].find("odd.plist"), std::string::npos);
    EXPECT_NE(log_.warnings()[0].find("speed"), std::string::npos);
}

}  // namespace
}  // namespace engine
