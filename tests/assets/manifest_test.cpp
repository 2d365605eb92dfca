/*
 * Feeds short manifest texts to parseManifest and compares the entries and errors it returns. A
 * good text must give no error and one entry for each file line, with its kind, size, name, line
 * number and section. A bad line is placed after a good one, so the parser has to report it and
 * still keep the entry before it.
 */
#include "assets/tools/manifest.h"

#include <gtest/gtest.h>

namespace assets {
namespace {

TEST(Manifest, ReadsEntriesAndSkipsCommentsAndBlankLines) {
    const auto m = parseManifest(
        "# header\n"
        "\n"
        "picture 1024x768 bg.png\n"
        "  effect - sound 1 (block).mp3  \n"
        "music - background2_2final.mp3\n"
        "particle - bg_star 2.plist\n"
        "font - arial.ttf\n");
    // front() is evaluated only when the assertion fails, so there is an element to print.
    ASSERT_TRUE(m.errors.empty()) << m.errors.front();
    ASSERT_EQ(m.entries.size(), 5u);
    EXPECT_EQ(m.entries[0].kind, Kind::Picture);
    EXPECT_EQ(m.entries[0].width, 1024);
    EXPECT_EQ(m.entries[0].height, 768);
    EXPECT_EQ(m.entries[0].line, 3);
    EXPECT_EQ(m.entries[1].name, "sound 1 (block).mp3");  // inner blanks kept, outer ones trimmed
    EXPECT_EQ(m.entries[2].kind, Kind::Music);
    EXPECT_EQ(m.entries[3].name, "bg_star 2.plist");
    EXPECT_EQ(m.entries[4].kind, Kind::Font);
}

// The sections are the engine's asset groups: a comment right above an
// entry opens one, titled up to any ':' or '(', as the web page packs them.
TEST(Manifest, EveryEntryKnowsItsSection) {
    const auto m = parseManifest(
        "# Every file the game loads\n"
        "#   KIND ...\n"
        "\n"
        "# Splash: the bedtime story\n"
        "picture 1024x768 bg.png\n"
        "picture 10x10 rocket.png\n"
        "\n"
        "# Video unlock popup (card making, dress-up)\n"
        "picture 10x10 popup.png\n"
        "# a note, not a section\n"
        "\n"
        "font - arial.ttf\n");
    ASSERT_EQ(m.entries.size(), 4u);
    EXPECT_EQ(m.entries[0].section, "Splash");
    // A section lasts until another one opens, so the second picture shares it without a comment
    // of its own.
    EXPECT_EQ(m.entries[1].section, "Splash");
    EXPECT_EQ(m.entries[2].section, "Video unlock popup");
    EXPECT_EQ(m.entries[3].section, "Video unlock popup") << "a comment apart from the entries opens no section";
}

struct BadLine {
    const char* text;
    const char* message;
};

class ManifestErrors : public testing::TestWithParam<BadLine> {};

TEST_P(ManifestErrors, ReportsTheLine) {
    const auto m = parseManifest(std::string("picture 10x10 ok.png\n") + GetParam().text + "\n");
    ASSERT_EQ(m.errors.size(), 1u);
    EXPECT_NE(m.errors[0].find("line 2"), std::string::npos) << m.errors[0];
    EXPECT_NE(m.errors[0].find(GetParam().message), std::string::npos) << m.errors[0];
    EXPECT_EQ(m.entries.size(), 1u);
}

// The last case repeats the name with another size, 20x20 against 10x10: the name alone makes a
// duplicate.
INSTANTIATE_TEST_SUITE_P(Lines, ManifestErrors,
                         testing::Values(BadLine{"sprite 10x10 a.png", "unknown kind"},
                                         BadLine{"picture 10 a.png", "WxH"}, BadLine{"picture 0x10 a.png", "WxH"},
                                         BadLine{"picture 10x-3 a.png", "WxH"}, BadLine{"effect 10x10 a.mp3", "'-'"},
                                         BadLine{"picture 10x10", "no file name"},
                                         BadLine{"picture 20x20 ok.png", "duplicate"}));

}  // namespace
}  // namespace assets
