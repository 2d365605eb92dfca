/*
 * Checks how quoted file names are gathered from a text and compared with the names a manifest
 * lists. collectNames sorts them into plain literals and %d patterns, matchesPattern decides
 * whether one name fits one pattern, and checkNames sets both groups against the listed names and
 * returns one message for each disagreement.
 */
#include "assets/tools/name_check.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace assets {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// collectNames writes into its argument, so each call here starts from an empty NamedFiles.
NamedFiles collect(const std::string& text) {
    NamedFiles named;
    collectNames(text, named);
    return named;
}

// The quoted texts with no file ending, the unquoted bg2.png and the second "bg.png" must all
// leave no trace. Names come out in order of first appearance, and a %d name stays a pattern even
// when its range is spelled out.
TEST(CollectNames, FindsQuotedAssetNamesOnly) {
    const auto named =
        collect(R"(Picture "bg.png", sound "sound 1 (block).mp3", key "LevelPlay%d", text "0%", font file "arial.ttf",)"
                "\n"
                R"(bare bg2.png, "tiles_%d.png" with %d = 1 to 7, "bg.png" again, "x.plist", "y.wav".)");
    EXPECT_THAT(named.literals, ElementsAre("bg.png", "sound 1 (block).mp3", "arial.ttf", "x.plist", "y.wav"));
    EXPECT_THAT(named.patterns, ElementsAre("tiles_%d.png"));
}

// The names between the two ends are filled in. 01 to 04 keeps two digits, while 9 to 11 has no
// padding and simply grows to a_10.png.
TEST(CollectNames, ExpandsFrameRangesWithTheirPadding) {
    const auto named = collect(R"(frames "SV_loading_01.png" to "SV_loading_04.png" and "a_9.png" to "a_11.png")");
    EXPECT_THAT(named.literals, ElementsAre("SV_loading_01.png", "SV_loading_02.png", "SV_loading_03.png",
                                            "SV_loading_04.png", "a_9.png", "a_10.png", "a_11.png"));
}

TEST(CollectNames, IgnoresRangesBetweenDifferentNames) {
    const auto named = collect(R"(from "a_1.png" to "b_3.png")");
    EXPECT_THAT(named.literals, ElementsAre("a_1.png", "b_3.png"));
}

struct PatternCase {
    const char* pattern;
    const char* name;
    bool matches;
};

class Patterns : public testing::TestWithParam<PatternCase> {};

TEST_P(Patterns, MatchNumbersWithoutLeadingZeros) {
    EXPECT_EQ(matchesPattern(GetParam().pattern, GetParam().name), GetParam().matches)
        << GetParam().pattern << " vs " << GetParam().name;
}

// A zero written in the pattern is plain text, so planet_0%d.png fits planet_01.png, and a lone 0
// is a number, not a leading zero. In a%d0.png the number must leave the last 0 of a120.png to the
// pattern: it is 12, not 120.
INSTANTIATE_TEST_SUITE_P(
    Cases, Patterns,
    testing::Values(PatternCase{"planet_0%d.png", "planet_01.png", true},
                    PatternCase{"planet_0%d.png", "planet_1.png", false},
                    PatternCase{"tile_%d.png", "tile_10.png", true}, PatternCase{"tile_%d.png", "tile_01.png", false},
                    PatternCase{"tile_%d.png", "tile_0.png", true}, PatternCase{"tile_%d.png", "tile_.png", false},
                    PatternCase{"tile_%d.png", "tile_3.png.png", false},
                    PatternCase{"box_%d_maati.png", "box_6_maati.png", true},
                    PatternCase{"box_%d.png", "box_6_maati.png", false}, PatternCase{"a%d0.png", "a120.png", true},
                    PatternCase{"plain.png", "plain.png", true}));

TEST(Patterns, ReportTheNumbersInOrder) {
    std::vector<int> numbers;
    ASSERT_TRUE(matchesPattern("frame_%d_photo_%d.png", "frame_10_photo_4.png", &numbers));
    EXPECT_THAT(numbers, ElementsAre(10, 4));
    // The vector still holds 10 and 4 here; the check below shows that a new match replaces them.
    ASSERT_TRUE(matchesPattern("a%d0.png", "a120.png", &numbers));
    EXPECT_THAT(numbers, ElementsAre(12));
}

TEST(CheckNames, AgreeingSetsPass) {
    NamedFiles named{{"bg.png"}, {"tile_%d.png"}};
    EXPECT_THAT(checkNames(named, {"bg.png", "tile_1.png", "tile_2.png"}, {}), IsEmpty());
}

TEST(CheckNames, ReportsMissingLiteralsUnmatchedPatternsAndUnnamedEntries) {
    NamedFiles named{{"bg.png", "gone.png"}, {"tile_%d.png", "nothing_%d.png"}};
    // tile_1.png is named only through its pattern, which is enough to keep it out of the unnamed
    // entries.
    const auto problems = checkNames(named, {"bg.png", "tile_1.png", "extra.png"}, {});
    EXPECT_THAT(problems, ElementsAre("not in the manifest: \"gone.png\"",
                                      "no manifest entry fits the pattern \"nothing_%d.png\"",
                                      "listed but never named: \"extra.png\""));
}

TEST(CheckNames, CodeModeAllowsEntriesTheCodeDoesNotUseYet) {
    NamedFiles named{{"bg.png"}, {}};
    EXPECT_THAT(checkNames(named, {"bg.png", "extra.png"}, {.requireEveryEntryNamed = false}), IsEmpty());
    NamedFiles wrong{{"typo.png"}, {}};
    // Only the check for unnamed entries is switched off: typo.png is still reported, while the
    // unnamed bg.png adds no second message.
    EXPECT_EQ(checkNames(wrong, {"bg.png"}, {.requireEveryEntryNamed = false}).size(), 1u);
}

}  // namespace
}  // namespace assets
