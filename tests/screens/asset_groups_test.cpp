#include "screens/asset_groups.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>

#include "assets/tools/name_check.h"
#include "kit/activity_table.h"
#include "tests/support/screens_fixture.h"

namespace {

// Each file of the manifest by the section it is in, named by its short
// title: a comment line right above an entry line opens a section, named up
// to any ':' or '(' (as the web page's packer reads them).
std::map<std::string, std::string> sectionOfEachFile() {
    std::ifstream in(HOLIDAY_SOURCE_DIR "/assets/manifest");
    std::map<std::string, std::string> sections;
    std::string previous, line, section;
    while (std::getline(in, line)) {
        if (!line.empty() && line[0] != '#') {
            if (previous.rfind("# ", 0) == 0) {
                section = previous.substr(2, previous.find_first_of(":(") - 2);
                section.erase(section.find_last_not_of(' ') + 1);
            }
            std::istringstream words(line);
            std::string kind, size, name;
            words >> kind >> size >> std::ws;
            std::getline(words, name);
            sections[name] = section;
        }
        previous = line;
    }
    return sections;
}

// The files an activity's code names (its folder under activities/).
std::set<std::string> filesNamedIn(const std::string& folder, const std::map<std::string, std::string>& manifest) {
    assets::NamedFiles named;
    for (const auto& entry :
         std::filesystem::recursive_directory_iterator(HOLIDAY_SOURCE_DIR "/activities/" + folder)) {
        std::ifstream in(entry.path());
        std::stringstream text;
        text << in.rdbuf();
        assets::collectNames(text.str(), named);
    }
    std::set<std::string> files(named.literals.begin(), named.literals.end());
    for (const auto& pattern : named.patterns)
        for (const auto& [name, section] : manifest)
            if (assets::matchesPattern(pattern, name)) files.insert(name);
    return files;
}

class AssetGroupsTest : public testing_support::ScreensTest {};

// A group the game waits for that the manifest does not have would never arrive.
TEST_F(AssetGroupsTest, EveryGroupTheScreensWaitForIsASectionOfTheManifest) {
    std::set<std::string, std::less<>> sections;
    for (const auto& [name, section] : sectionOfEachFile()) sections.insert(section);
    ASSERT_GE(sections.size(), 10u);
    ASSERT_EQ(kit::activityTable().size(), 7u);
    std::set<std::string_view> named{screens::kWaitingBarGroup, screens::kMainMenuGroup, screens::kTileScreensGroup};
    for (const kit::ActivityRow& row : kit::activityTable()) {
        const auto groups = screens::activityGroups(row);
        EXPECT_EQ(groups.back(), row.assetGroup) << row.className;
        named.insert(groups.begin(), groups.end());
    }
    for (std::string_view group : named) EXPECT_TRUE(sections.contains(group)) << group;
}

// An activity opened once its groups are in must find every file it names there.
TEST_F(AssetGroupsTest, EveryFileAnActivityNamesIsInTheGroupsItWaitsFor) {
    const std::map<int, std::string> folders = {{1, "dots"},       {2, "pool"},  {3, "card"},   {4, "tent"},
                                                {5, "sandcastle"}, {6, "slide"}, {7, "dressup"}};
    const auto manifest = sectionOfEachFile();
    for (const kit::ActivityRow& row : kit::activityTable()) {
        const auto groups = screens::activityGroups(row);
        const std::set<std::string_view> waited(groups.begin(), groups.end());
        const auto files = filesNamedIn(folders.at(row.number), manifest);
        EXPECT_GT(files.size(), 10u) << row.className;
        for (const auto& file : files) {
            const auto found = manifest.find(file);
            ASSERT_NE(found, manifest.end()) << file;
            EXPECT_TRUE(waited.contains(found->second))
                << row.className << " names " << file << " of \"" << found->second << "\", which it does not wait for";
        }
    }
}

}  // namespace
