/*
 * Tests the style table at two levels: the parser on short texts written here, then the real table
 * against the real manifest. A lookup by file name yields a style together with its label and the
 * numbers taken from the name. The AssetTable tests read both files afresh and walk the manifest,
 * looking up a style for the entries they cover.
 */
#include "assets/tools/styles.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "assets/tools/manifest.h"
#include "assets/tools/particle_writer.h"

namespace assets {
namespace {

const std::string kAssets = HOLIDAY_ASSETS_DIR;

// Binary mode keeps line endings as they are, so the comparison is byte for byte. A file that
// can't be opened reads as an empty string.
std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(Styles, FirstFittingLineWinsAndFillsTheNumbers) {
    // hat_9.png fits both lines and takes the upper one. hat_3.png fits only the second, whose %d
    // yields 3 for $1. The doubled backslash puts a backslash and an n into the table, which the
    // parser turns into a line break.
    const auto table = parseStyles(
        "# comment\n"
        "hat_9.png | item | #ff000080 | the hat | shape=star flip\n"
        "hat_%d.png | item | #00ff00,#0000ff | hat $1\\nworn | vary=36\n"
        "@points tri 0,0 10,0 5,8\n");
    ASSERT_TRUE(table.errors.empty()) << table.errors.front();
    const auto nine = table.find("hat_9.png");
    ASSERT_TRUE(nine);
    EXPECT_EQ(nine->label, "the hat");
    EXPECT_EQ(nine->style->option("shape"), "star");
    EXPECT_TRUE(nine->style->flag("flip"));
    // The last two hex digits are alpha: 80 is 128, about 0.502 of full.
    EXPECT_NEAR(nine->style->colour(0).a, 128 / 255.0, 1e-9);

    const auto three = table.find("hat_3.png");
    ASSERT_TRUE(three);
    EXPECT_EQ(three->label, "hat 3\nworn");
    EXPECT_EQ(three->numbers, std::vector<int>{3});
    EXPECT_EQ(three->style->colours.size(), 2u);
    EXPECT_EQ(three->style->number("vary", 0), 36);
    EXPECT_FALSE(table.find("cap_3.png"));
    ASSERT_EQ(table.pointSets.at("tri").size(), 3u);
    EXPECT_EQ(table.pointSets.at("tri")[2].y, 8);
}

// The faults are a colour of five digits, a line that stops after its colours, and a point with no
// y. Parsing goes on after a bad line, and line numbers start at 1.
TEST(Styles, ReportsMalformedLines) {
    const auto table = parseStyles(
        "a.png | item | #12345 | a |\n"
        "b.png | item | - |\n"
        "@points p 1,2 3\n");
    ASSERT_EQ(table.errors.size(), 3u);
    EXPECT_NE(table.errors[0].find("line 1"), std::string::npos);
    EXPECT_NE(table.errors[1].find("line 2"), std::string::npos);
    EXPECT_NE(table.errors[2].find("line 3"), std::string::npos);
}

class AssetTable : public testing::Test {
protected:
    Manifest manifest = readManifest(kAssets + "/manifest");
    StyleTable styles = readStyles(kAssets + "/styles");
};

TEST_F(AssetTable, EveryFileHasAStyle) {
    ASSERT_TRUE(manifest.errors.empty()) << manifest.errors.front();
    ASSERT_TRUE(styles.errors.empty()) << styles.errors.front();
    for (const auto& entry : manifest.entries) {
        // Fonts need no line in the style table.
        if (entry.kind == Kind::Font) continue;
        EXPECT_TRUE(styles.find(entry.name)) << entry.name << " has no style";
    }
}

// The committed particle files are what the style table makes of them, so a
// style edited without `make assets` shows up here.
TEST_F(AssetTable, ParticleFilesMatchTheirStyles) {
    int checked = 0;
    for (const auto& entry : manifest.entries) {
        if (entry.kind != Kind::Particle) continue;
        const auto style = styles.find(entry.name);
        ASSERT_TRUE(style) << entry.name;
        std::string error;
        // A failure is reported through error, so that is checked before the text is compared.
        const auto expected = particlePlist(*style->style, error);
        ASSERT_TRUE(error.empty()) << entry.name << ": " << error;
        EXPECT_EQ(readFile(kAssets + "/res/" + entry.name), expected) << entry.name << " is stale; run make assets";
        ++checked;
    }
    EXPECT_GT(checked, 0);
}

}  // namespace
}  // namespace assets
