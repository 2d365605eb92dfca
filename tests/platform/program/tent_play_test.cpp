// The `holiday` program plays tent making through to its end from a script
// (scripts/tent_play.script): every step done at the places the
// committed pictures show, the bag in the tent, the next button leading on.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/platform/program/program_runner.h"
#include "tests/support/temp_dir.h"

using nlohmann::json;
using testing_support::runHoliday;

namespace {

// The tent's layer in a dump line, or null.
const json* tentLayer(const json& dump) {
    for (const json& scene : dump.at("stack")) {
        for (const json& child : scene.at("children")) {
            if (child.at("class") == "Tent_Making_View") return &child;
        }
    }
    return nullptr;
}

const json* childShowing(const json& node, const std::string& picture) {
    for (const json& child : node.at("children")) {
        if (child.at("image") == picture) return &child;
    }
    return nullptr;
}

TEST(TentPlay, TheScriptPitchesTheTentPutsTheBagInAndGoesOnToTheLoader) {
    testing_support::TempDir data;
    testing_support::TempDir shots;
    const std::string script = testing_support::committedScript("tent_play.script");
    ASSERT_FALSE(script.empty());
    const auto run = runHoliday({"--headless", "--script", "-", "--data-dir", data.path().string(), "--seed", "4",
                                 "--screenshot-dir", shots.path().string()},
                                script);
    ASSERT_EQ(run.status, 0) << run.err.substr(0, 2000);
    const auto lines = run.json();
    std::vector<std::string> effects;
    std::vector<std::string> scenes;
    const json* dump = nullptr;
    for (const json& line : lines) {
        if (line.contains("stack")) dump = &line;
        if (line.value("ev", "") == "effect") effects.push_back(line.at("file"));
        if (line.value("ev", "") == "scene") scenes.push_back(line.at("scene"));
    }
    ASSERT_NE(dump, nullptr);
    const json* tent = tentLayer(*dump);
    ASSERT_NE(tent, nullptr);
    const json* finished = childShowing(*tent, "tent_making_view_tent_1_part_3_tent_steep_4.png");
    ASSERT_NE(finished, nullptr);
    EXPECT_TRUE(finished->at("visible").get<bool>());
    // Every step was reached: the strokes, the door, the bag.
    for (const char* cue :
         {"hammer3.mp3", "youve_got_skills.mp3", "wow.mp3", "cheer_1.mp3", "win_contest_music_mathutaru.mp3"}) {
        EXPECT_NE(std::find(effects.begin(), effects.end(), cue), effects.end()) << cue;
    }
    ASSERT_FALSE(scenes.empty());
    EXPECT_EQ(scenes.back(), "Loading_Screen");
    for (const char* shot : {"tent_01_camping", "tent_04_hammer", "tent_07_done"}) {
        EXPECT_TRUE(std::filesystem::exists(shots.path() / (std::string(shot) + ".png"))) << shot;
    }
}

}  // namespace
