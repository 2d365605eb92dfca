// The sand castle played to its end by the `holiday` program, with the
// finger movements of scripts/sandcastle.script.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>

#include "tests/platform/program/program_runner.h"
#include "tests/support/temp_dir.h"

using nlohmann::json;

namespace {

int effectCount(const std::vector<json>& lines, const std::string& file) {
    return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&file](const json& l) {
        return l.contains("ev") && l.at("ev") == "effect" && l.at("file") == file;
    }));
}

// Visible sprites in the dump whose picture starts with `prefix`.
int shownPictures(const json& node, const std::string& prefix) {
    int shown = 0;
    if (node.contains("image") && node.at("image").get<std::string>().starts_with(prefix) &&
        node.at("visible").get<bool>()) {
        ++shown;
    }
    if (node.contains("children")) {
        for (const json& child : node.at("children")) shown += shownPictures(child, prefix);
    }
    if (node.contains("stack")) {
        for (const json& scene : node.at("stack")) shown += shownPictures(scene, prefix);
    }
    return shown;
}

TEST(SandCastleScript, AScriptedChildBuildsDecoratesAndMovesOn) {
    testing_support::TempDir data;
    const std::string script = testing_support::committedScript("sandcastle.script");
    ASSERT_FALSE(script.empty());
    const auto run = testing_support::runHoliday(
        {"--headless", "--script", "-", "--data-dir", data.path().string(), "--seed", "5"}, script);
    ASSERT_EQ(run.status, 0) << run.err;
    const auto lines = run.json();
    std::vector<std::string> scenes;
    for (const json& l : lines) {
        if (l.contains("ev") && l.at("ev") == "scene") scenes.push_back(l.at("scene"));
    }
    ASSERT_GE(scenes.size(), 2u);
    EXPECT_EQ(scenes[scenes.size() - 2], "SandCastleView");
    EXPECT_EQ(scenes.back(), "Loading_Screen");

    EXPECT_EQ(effectCount(lines, "Good.mp3"), 1);
    EXPECT_EQ(effectCount(lines, "sound 1 (block).mp3"), 8);
    EXPECT_EQ(effectCount(lines, "spa_essence.mp3"), 3);
    EXPECT_EQ(effectCount(lines, "cheer_1.mp3"), 1);
    EXPECT_EQ(effectCount(lines, "magical_stars.mp3"), 4);

    const auto dump = std::find_if(lines.begin(), lines.end(), [](const json& l) { return l.contains("stack"); });
    ASSERT_NE(dump, lines.end());
    EXPECT_EQ(shownPictures(*dump, "sand_casle_making_view_sand_casle_1_"), 15 + 1);  // the pieces and the shadow
    // The panel, its ten items (page 1 waits off screen) and the four placed on the castle.
    EXPECT_EQ(shownPictures(*dump, "sand_casle_making_view_sand_casle_decoration_"), 1 + 10 + 4);
}

}  // namespace
