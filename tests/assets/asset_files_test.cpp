// Every file of the manifest is there, is of its kind and, for pictures, has
// its stated size; the folder holds nothing else.
#include <gtest/gtest.h>
#include <stb_image.h>
#include <pugixml.hpp>

#include <array>
#include <cctype>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "assets/tools/manifest.h"

namespace assets {
namespace {

namespace fs = std::filesystem;

// These tests compare the asset folder with its manifest in both directions: listed files must
// exist with the right content, and files present must be listed. The format checks read just the
// first bytes of a file, while picture sizes and particle settings come from parsing libraries.
// Each test works from the entries that the fixture reads before the test body runs. The section
// budgets also read the manifest as plain text, because they need its headings, and join the two
// readings by line number. The folder's path comes from a macro that the build has to define.
const fs::path kAssets = HOLIDAY_ASSETS_DIR;
const fs::path kRes = kAssets / "res";

// Returns at most the asked number of bytes. A shorter file gives a shorter string and one that
// cannot be opened gives an empty one, so the callers' comparisons simply fail. Binary mode keeps
// line-end bytes unchanged, which the PNG signature depends on.
std::string head(const fs::path& path, std::size_t bytes) {
    std::ifstream in(path, std::ios::binary);
    std::string data(bytes, '\0');
    in.read(data.data(), static_cast<std::streamsize>(bytes));
    data.resize(static_cast<std::size_t>(in.gcount()));
    return data;
}

// The signature has no zero byte, so comparing with a plain literal covers all eight bytes. The
// escape \x89 ends before the P, which is not a hex digit.
bool isPng(const fs::path& path) { return head(path, 8) == "\x89PNG\r\n\x1a\n"; }

// MP3: an ID3 tag or a frame sync (11 set bits) right at the start.
bool isMp3(const fs::path& path) {
    const auto h = head(path, 3);
    if (h.size() < 3) return false;
    // Where char is signed, the byte 0xFF would read as -1 and never equal 0xFF, hence the casts.
    // As an example, the bytes FF FB pass: FB & E0 is E0, so the top three bits of the second byte
    // join the eight of the first.
    const auto b0 = static_cast<unsigned char>(h[0]), b1 = static_cast<unsigned char>(h[1]);
    return h == "ID3" || (b0 == 0xFF && (b1 & 0xE0) == 0xE0);
}

bool isWave(const fs::path& path) {
    const auto h = head(path, 12);
    // Bytes 4 to 7 hold a size that differs from file to file, so they are skipped. The length
    // test must come first, since substr(8, 4) throws on a string shorter than 8.
    return h.size() == 12 && h.substr(0, 4) == "RIFF" && h.substr(8, 4) == "WAVE";
}

// The length 4 is given because the literal begins with a zero byte; without it the string would
// be empty. Fonts that start with another tag, such as OTTO, are refused.
bool isTrueType(const fs::path& path) { return head(path, 4) == std::string("\0\1\0\0", 4); }

// Each key is looked up by name, so the order here is free. A key added to this list becomes
// required in every particle file.
constexpr std::array kParticleKeys = {"maxParticles",
                                      "duration",
                                      "emitterType",
                                      "particleLifespan",
                                      "particleLifespanVariance",
                                      "angle",
                                      "angleVariance",
                                      "speed",
                                      "speedVariance",
                                      "gravityx",
                                      "gravityy",
                                      "radialAcceleration",
                                      "radialAccelVariance",
                                      "tangentialAcceleration",
                                      "tangentialAccelVariance",
                                      "sourcePositionx",
                                      "sourcePositiony",
                                      "sourcePositionVariancex",
                                      "sourcePositionVariancey",
                                      "startParticleSize",
                                      "startParticleSizeVariance",
                                      "finishParticleSize",
                                      "finishParticleSizeVariance",
                                      "rotationStart",
                                      "rotationStartVariance",
                                      "rotationEnd",
                                      "rotationEndVariance",
                                      "startColorRed",
                                      "startColorGreen",
                                      "startColorBlue",
                                      "startColorAlpha",
                                      "startColorVarianceRed",
                                      "startColorVarianceGreen",
                                      "startColorVarianceBlue",
                                      "startColorVarianceAlpha",
                                      "finishColorRed",
                                      "finishColorGreen",
                                      "finishColorBlue",
                                      "finishColorAlpha",
                                      "finishColorVarianceRed",
                                      "finishColorVarianceGreen",
                                      "finishColorVarianceBlue",
                                      "finishColorVarianceAlpha",
                                      "maxRadius",
                                      "maxRadiusVariance",
                                      "minRadius",
                                      "minRadiusVariance",
                                      "rotatePerSecond",
                                      "rotatePerSecondVariance",
                                      "blendFuncSource",
                                      "blendFuncDestination"};

// The plist's keys with their numbers; a key whose value is not a number is
// reported by name.
std::map<std::string, double> plistNumbers(const fs::path& path, std::string& problem) {
    pugi::xml_document doc;
    std::map<std::string, double> values;
    if (!doc.load_file(path.c_str())) {
        problem = "not XML";
        return values;
    }
    // In pugixml a child of a missing node is again an empty node, so the chain needs no check
    // between its steps, and the loop below then runs zero times.
    const auto dict = doc.child("plist").child("dict");
    if (!dict) problem = "no plist/dict";
    for (auto key = dict.child("key"); key; key = key.next_sibling("key")) {
        // A plist dict is a flat run of key, value, key, value, so the value is the next node
        // after its key. The parser's default options drop comments and whitespace between tags,
        // which would otherwise come first.
        const auto value = key.next_sibling();
        const std::string type = value.name();
        if (type != "real" && type != "integer") {
            // A later bad key overwrites the message of an earlier one, so a file with several
            // names just the last.
            problem = std::string("not a number: ") + key.text().get();
            continue;
        }
        // If a key occurs twice the last value wins, and text that cannot be read as a number
        // becomes 0.
        values[key.text().get()] = value.text().as_double();
    }
    return values;
}

class AssetFiles : public testing::Test {
protected:
    // A fatal failure here makes googletest skip the test body. The check for no entries matters
    // because loops over an empty manifest would pass without testing a file.
    void SetUp() override {
        ASSERT_TRUE(manifest.errors.empty()) << manifest.errors.front();
        ASSERT_FALSE(manifest.entries.empty());
    }
    // Read again for each test, as googletest builds a new fixture object every time. It is filled
    // before SetUp runs, which can therefore look at the errors.
    Manifest manifest = readManifest((kAssets / "manifest").string());
};

TEST_F(AssetFiles, PicturesArePngsOfTheirListedSize) {
    for (const auto& e : manifest.entries) {
        if (e.kind != Kind::Picture) continue;
        const auto path = kRes / e.name;
        ASSERT_TRUE(isPng(path)) << e.name;
        int w = 0, h = 0, channels = 0;
        // stbi_info reads the size from the header without decoding the pixels. The channel count
        // is asked for but not compared. A failed ASSERT ends the whole test, so the pictures
        // after it are not looked at in that run.
        ASSERT_EQ(stbi_info(path.c_str(), &w, &h, &channels), 1) << e.name;
        EXPECT_EQ(w, e.width) << e.name;
        EXPECT_EQ(h, e.height) << e.name;
    }
}

TEST_F(AssetFiles, SoundsAreInTheFormatTheirExtensionNames) {
    for (const auto& e : manifest.entries) {
        if (e.kind != Kind::Effect && e.kind != Kind::Music) continue;
        const auto path = kRes / e.name;
        // The extension keeps its dot and its case, so a name ending in .MP3 lands in the failure
        // branch.
        const auto ext = path.extension();
        if (ext == ".mp3")
            EXPECT_TRUE(isMp3(path)) << e.name;
        else if (ext == ".wav")
            EXPECT_TRUE(isWave(path)) << e.name;
        else
            ADD_FAILURE() << e.name << ": a sound must be .mp3 or .wav";
    }
}

TEST_F(AssetFiles, ParticleFilesHoldEveryKeyAsANumberAndNoTexture) {
    for (const auto& e : manifest.entries) {
        if (e.kind != Kind::Particle) continue;
        std::string problem;
        const auto values = plistNumbers(kRes / e.name, problem);
        ASSERT_TRUE(problem.empty()) << e.name << ": " << problem;
        for (const char* key : kParticleKeys) EXPECT_TRUE(values.contains(key)) << e.name << " lacks " << key;
        EXPECT_FALSE(values.contains("textureFileName")) << e.name;
        EXPECT_FALSE(values.contains("textureImageData")) << e.name;
        // at() throws if the key is missing, which googletest reports as a failure, since the
        // EXPECT on the keys above does not stop the test.
        const double duration = values.at("duration");
        // -1 is the format's value for an emitter that runs without end; any other must be a burst
        // of at most 1.5 s, and 0 fails.
        EXPECT_TRUE(duration == -1 || (duration > 0 && duration <= 1.5)) << e.name << " duration " << duration;
        EXPECT_GT(values.at("maxParticles"), 0) << e.name;
        EXPECT_GT(values.at("particleLifespan"), 0) << e.name;
    }
}

TEST_F(AssetFiles, FontIsTrueTypeWithItsLicenceBeside) {
    int fonts = 0;
    for (const auto& e : manifest.entries) {
        if (e.kind != Kind::Font) continue;
        ++fonts;
        EXPECT_TRUE(isTrueType(kRes / e.name)) << e.name;
        // The licence name comes from the font's own: Foo.ttf needs Foo-LICENSE.txt in the same
        // folder.
        EXPECT_TRUE(fs::is_regular_file(kRes / (fs::path(e.name).stem().string() + "-LICENSE.txt"))) << e.name;
    }
    EXPECT_EQ(fonts, 1);
}

TEST_F(AssetFiles, FolderHoldsOnlyListedFilesAndStaysSmall) {
    std::set<std::string> expected;
    for (const auto& e : manifest.entries) {
        expected.insert(e.name);
        // The licence has no manifest entry of its own, so it must be added here or the folder
        // check would report it as a stray.
        if (e.kind == Kind::Font) expected.insert(fs::path(e.name).stem().string() + "-LICENSE.txt");
    }
    std::uintmax_t total = 0;
    std::set<std::string> present;
    // The iterator does not descend. A subfolder is reported under its own name as unlisted, and
    // its contents add nothing to the total.
    for (const auto& item : fs::directory_iterator(kRes)) {
        const auto name = item.path().filename().string();
        EXPECT_TRUE(expected.contains(name)) << name << " is not in the manifest";
        present.insert(name);
        if (item.is_regular_file()) total += item.file_size();
    }
    for (const auto& name : expected) EXPECT_TRUE(present.contains(name)) << name << " is missing";
    EXPECT_LT(total, 30u * 1024 * 1024);
}

// The sheet lies beside the res folder, where the check for stray files does not look.
TEST_F(AssetFiles, ContactSheetIsThere) { EXPECT_TRUE(isPng(kAssets / "contact_sheet.png")); }

// The names the manifest lists under a section heading ("# Splash ..."), up
// to the next heading.
std::vector<std::string> sectionNames(const std::string& heading) {
    std::ifstream in(kAssets / "manifest");
    std::set<int> sectionLines;
    bool inside = false;
    int lineNo = 0;
    for (std::string line; std::getline(in, line);) {
        // Counted before use, so the first line is 1. The entries' line numbers must follow the
        // same count, or names would land in the wrong section.
        ++lineNo;
        // The capital letter tells a heading from an ordinary comment: "# Splash pictures" opens a
        // section, while "# shown first" leaves the current one open. The length test protects
        // line[2].
        const bool isHeading =
            line.size() > 2 && line.starts_with("# ") && std::isupper(static_cast<unsigned char>(line[2]));
        if (isHeading)
            inside = line.starts_with("# " + heading);
        else if (inside)
            sectionLines.insert(lineNo);
    }
    std::vector<std::string> names;
    // Goes through the parsed entries, so comments and blank lines inside a section yield no name.
    // A heading that is not found gives an empty list.
    for (const auto& e : readManifest((kAssets / "manifest").string()).entries)
        if (sectionLines.contains(e.line)) names.push_back(e.name);
    return names;
}

// The web page shows the splash once its pictures have downloaded, after the
// code (about 0.75 MB): they must stay a small part of the first megabyte.
// The tile screens and the navigation panel come next, in every session, in
// download packages of their own: they stay light too.
struct LightSection {
    // Matched as the beginning of the heading's text, so it may leave out the end but must agree
    // in case.
    const char* heading;
    // Without this floor a renamed heading would give an empty list, a total of 0 bytes and a test
    // that passes.
    std::size_t leastPictures;
    // The total must stay below this, and the limits count in thousands of bytes, not in units of
    // 1024.
    std::uintmax_t mostBytes;
};

constexpr LightSection kLightSections[] = {
    {"Splash", 30, 200u * 1000},
    {"Tile screens", 25, 240u * 1000},
    {"Navigation panel", 5, 30u * 1000},
};

TEST_F(AssetFiles, TheFirstScreensPicturesStayLight) {
    for (const auto& section : kLightSections) {
        const auto names = sectionNames(section.heading);
        ASSERT_GE(names.size(), section.leastPictures) << section.heading;
        // Only PNG files count towards the limit. file_size throws if a listed picture is missing,
        // so that also fails the test.
        std::uintmax_t total = 0;
        for (const auto& name : names)
            if (name.ends_with(".png")) total += fs::file_size(kRes / name);
        EXPECT_LT(total, section.mostBytes) << section.heading << ": the pictures take " << total << " bytes";
    }
}

}  // namespace
}  // namespace assets
