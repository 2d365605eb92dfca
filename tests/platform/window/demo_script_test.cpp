// The built-in demo of `make play` (platform/demo/demo.script) against the
// game as it is: every line runs, it passes the screens it says it does, and
// writes a screenshot of each.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include "tests/platform/window/game_run.h"

namespace window_tests {
namespace {

// The scenes that keep their own name when the log is compared with the expected walk; a scene
// missing here counts as an activity. A screen the walk is to check by name has to be in this set.
const std::set<std::string> kNavigation{"Loading_Screen_Tovani", "HelloWorld",         "LevelScreenScrollNew",
                                        "PlayArea_NewScreen",    "Exit_PopUp_Ad_View", "Loading_Screen"};

struct Change {
    std::string op;
    std::string scene;  // "activity" for any activity's screen
};

// Goes through the script line by line and keeps, in script order, the name after each screenshot
// command. The pattern must match the whole line, so an indented command, or one with a second
// word after the name, yields no name and its picture goes unchecked below.
std::vector<std::string> screenshotNames(const std::string& script) {
    std::vector<std::string> names;
    std::istringstream in(script);
    const std::regex line(R"(^screenshot\s+(\S+)\s*$)");
    for (std::string text; std::getline(in, text);) {
        std::smatch m;
        if (std::regex_match(text, m, line)) names.push_back(m[1]);
    }
    return names;
}

TEST(DemoScript, WalksThroughTheScreensItNamesWithAScreenshotOfEach) {
    std::ifstream file(HOLIDAY_DEMO_SCRIPT);
    ASSERT_TRUE(file) << HOLIDAY_DEMO_SCRIPT;
    const std::string script((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());

    testing_support::TempDir shots;
    GameRun run({1024, 768}, shots.path());
    ASSERT_EQ(run.play(script), 0) << run.err();

    std::vector<Change> changes;
    for (const holiday::Json& event : run.log().take()) {
        if (event.value("ev", "") != "scene") continue;
        const std::string scene = event.value("scene", "");
        changes.push_back({event.value("op", ""), kNavigation.count(scene) != 0 ? scene : "activity"});
    }
    const std::vector<std::pair<std::string, std::string>> expected{
        {"run", "Loading_Screen_Tovani"},    {"replace", "HelloWorld"},
        {"replace", "LevelScreenScrollNew"}, {"replace", "activity"},
        {"push", "PlayArea_NewScreen"},      {"pop", "PlayArea_NewScreen"},
        {"push", "Exit_PopUp_Ad_View"},      {"pop", "Exit_PopUp_Ad_View"},
        {"replace", "Loading_Screen"},       {"replace", "activity"},
        {"push", "Exit_PopUp_Ad_View"},      {"pop", "Exit_PopUp_Ad_View"},
        {"replace", "LevelScreenScrollNew"}, {"replace", "activity"}};
    // The lengths must agree first: the loop below indexes both lists with the same i, so a
    // missing change has to end the test here.
    ASSERT_EQ(changes.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(changes[i].op, expected[i].first) << i;
        EXPECT_EQ(changes[i].scene, expected[i].second) << i;
    }

    const std::vector<std::string> names = screenshotNames(script);
    // Keeps the loop from passing with nothing to check, and names.front() from being asked of an
    // empty list.
    ASSERT_GE(names.size(), 10u);
    for (const std::string& name : names) {
        const double dark = readScreenshot(shots.path() / (name + ".png")).darkShare;
        // An unreadable picture gives a darkShare of -1, which would pass the upper limit for the
        // later screens, so it is caught before either limit applies.
        ASSERT_GE(dark, 0) << name << " was not written";
        // The splash's first second is the dark room; every screen shows something.
        if (name == names.front())
            EXPECT_GT(dark, 0.8) << name;
        else
            EXPECT_LT(dark, 0.95) << name;
    }
}

}  // namespace
}  // namespace window_tests
