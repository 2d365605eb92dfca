// Connect the dots played to its end by the `holiday` program: all ten
// shapes and shape 1 again, drawn by scripted drags on the design screen.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "tests/platform/program/program_runner.h"
#include "tests/support/temp_dir.h"

using nlohmann::json;

namespace {

// Walks the scene tree depth first, counting each node under its type and keeping a pointer to
// each DrawNode. The pointers lead into the parsed JSON, so that JSON must outlive `drawNodes`.
void collect(const json& node, std::map<std::string, int>& types, std::vector<const json*>& drawNodes) {
    ++types[node.at("type").get<std::string>()];
    if (node.at("type") == "DrawNode") drawNodes.push_back(&node);
    for (const json& child : node.at("children")) collect(child, types, drawNodes);
}

TEST(ConnectTheDotsScript, EveryShapeIsDrawnAndTheCycleStartsOver) {
    testing_support::TempDir data;
    testing_support::TempDir shots;
    const std::string script = testing_support::committedScript("connect_the_dots.script");
    ASSERT_FALSE(script.empty());
    const auto run = testing_support::runHoliday({"--headless", "--script", "-", "--data-dir", data.path().string(),
                                                  "--seed", "5", "--screenshot-dir", shots.path().string()},
                                                 script);
    ASSERT_EQ(run.status, 0) << run.err;

    std::map<std::string, int> effects;
    // Points into `lines`, so it stays valid only while that vector lives. If the script dumps
    // more than once, the last dump wins.
    const json* dump = nullptr;
    const auto lines = run.json();
    for (const json& line : lines) {
        if (line.contains("ev") && line.at("ev") == "effect") ++effects[line.at("file").get<std::string>()];
        if (line.contains("stack")) dump = &line;
    }
    // Eleven shapes of fourteen dots, each closed back at dot 1.
    EXPECT_EQ(effects["Button_Drop_Sound.wav"], 11 * 15);
    // One for each finished shape: the ten shapes plus shape 1 a second time make 11.
    EXPECT_EQ(effects["coloring_selected.mp3"], 11);
    EXPECT_EQ(effects["pop_up_close.mp3"], 11);

    ASSERT_NE(dump, nullptr);
    // The back of the stack is the top scene, the one on the screen when the dump was taken.
    const json& scene = dump->at("stack").back();
    std::map<std::string, int> types;
    std::vector<const json*> drawNodes;
    collect(scene, types, drawNodes);
    EXPECT_EQ(scene.at("children").at(0).at("class"), "Connectdotsview");
    // operator[] adds a zero for a type that was not met, so a tree without particles reads as 0
    // and does not throw.
    EXPECT_EQ(types["Particles"], 0);  // every burst removed itself
    // The count is asserted first because the loop below would pass on an empty list.
    ASSERT_EQ(drawNodes.size(), 2u);
    for (const json* node : drawNodes) EXPECT_TRUE(node->at("segments").empty());
    EXPECT_TRUE(std::filesystem::exists(shots.path() / "dots_shape_1_again_closed.png"));
}

}  // namespace
