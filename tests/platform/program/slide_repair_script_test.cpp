// The slide repair activity played through to its end by the `holiday`
// program, from the level list to the next activity.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "kit/coin_panal_layout.h"
#include "tests/platform/program/program_runner.h"
#include "tests/support/temp_dir.h"

using nlohmann::json;
using testing_support::findImage;
using testing_support::runHoliday;

namespace {

// One headless run with a fixed seed is fed the whole committed script. The test then folds the
// program's JSON lines into the effects played, the scenes entered, whether a loop still sounds,
// and the last dump, and checks those.
TEST(SlideRepairScript, AChildRepairsTheSlideRocksTheSeesawAndGoesOn) {
    testing_support::TempDir data, shots;
    const std::string script = testing_support::committedScript("slide_repair.script");
    ASSERT_FALSE(script.empty());
    const auto run = runHoliday({"--headless", "--script", "-", "--data-dir", data.path().string(), "--screenshot-dir",
                                 shots.path().string(), "--seed", "5"},
                                script);
    ASSERT_EQ(run.status, 0) << run.err.substr(0, 2000);

    std::vector<std::string> effects;
    std::vector<std::string> scenes;
    // Points into `lines`, so that vector has to outlive it. A later line with a stack replaces an
    // earlier one, so the picture checks below see the last dump of the run.
    const json* dump = nullptr;
    bool loopGoing = false;
    const auto lines = run.json();
    for (const json& l : lines) {
        if (l.contains("stack")) dump = &l;
        const std::string ev = l.value("ev", "");
        if (ev == "effect") {
            effects.push_back(l.at("file"));
            if (l.at("loop").get<bool>()) loopGoing = true;
        }
        // A looped effect sets the flag and a stop clears it, whatever file the stop names, so at
        // the end it is true only if a loop was started after the last stop.
        if (ev == "effects" && l.at("op") == "stop") loopGoing = false;
        if (ev == "scene") scenes.push_back(l.at("scene"));
    }
    const auto count = [&](const std::string& file) { return std::count(effects.begin(), effects.end(), file); };
    EXPECT_EQ(count("tools_picked.mp3"), 3);
    EXPECT_EQ(count("bolts_fit.mp3"), 3);
    EXPECT_EQ(count("cleaningSpray.mp3"), 1);
    EXPECT_EQ(count("Claping.mp3"), 1);
    EXPECT_EQ(count("general_click.mp3"), 2);
    EXPECT_FALSE(loopGoing);
    // This has to be an ASSERT: with a single scene the unsigned size() - 2 would wrap round to a
    // huge index.
    ASSERT_GE(scenes.size(), 2u);
    EXPECT_EQ(scenes[scenes.size() - 2], "Sliderepaireview");
    EXPECT_EQ(scenes.back(), "Loading_Screen");

    ASSERT_NE(dump, nullptr);
    const json& top = dump->at("stack").back();
    const json* girl1 = findImage(top, "seesaw_girl_1.png");
    const json* girl2 = findImage(top, "seesaw_girl_2.png");
    const json* colour = findImage(top, "slider_repair_view_slide_color.png");
    const json* dust = findImage(top, "slider_repair_view_slide_dust.png");
    const json* next = findImage(top, std::string(coin_panal_layout::kNextPicture));
    // These pointers are dereferenced from here on, so a null among them has to end the test at
    // this point.
    ASSERT_TRUE(girl1 && girl2 && colour && dust && next);
    EXPECT_TRUE(girl1->at("visible").get<bool>());
    EXPECT_TRUE(girl2->at("visible").get<bool>());
    EXPECT_EQ(girl1->at("x"), 163.0);
    EXPECT_EQ(girl1->at("y"), 441.0);
    EXPECT_EQ(girl2->at("y"), 288.0);
    EXPECT_EQ(colour->at("opacity"), 253);
    EXPECT_EQ(dust->at("opacity"), 0);
    EXPECT_EQ(next->at("y"), coin_panal_layout::kNextAt.y);
}

}  // namespace
