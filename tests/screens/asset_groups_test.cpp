#include "screens/asset_groups.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>

#include "kit/activity_table.h"
#include "screens/arrival_wait.h"
#include "tests/support/screens_fixture.h"

namespace {

// The manifest's sections by their short titles: a comment line right above
// an entry line opens one, named up to any ':' or '(' (as the web page's
// packer reads them).
std::set<std::string, std::less<>> manifestSections() {
    std::ifstream in(HOLIDAY_MANIFEST);
    std::set<std::string, std::less<>> sections;
    std::string previous, line;
    while (std::getline(in, line)) {
        if (!line.empty() && line[0] != '#' && previous.rfind("# ", 0) == 0) {
            std::string title = previous.substr(2, previous.find_first_of(":(") - 2);
            title.erase(title.find_last_not_of(' ') + 1);
            sections.insert(title);
        }
        previous = line;
    }
    return sections;
}

class AssetGroupsTest : public testing_support::ScreensTest {};

// A group the game waits for that the manifest does not have would never arrive.
TEST_F(AssetGroupsTest, EveryGroupTheScreensWaitForIsASectionOfTheManifest) {
    const auto sections = manifestSections();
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

}  // namespace
