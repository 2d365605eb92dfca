// The back key pressed while a child's finger drags: the `holiday` program
// played from launch, the drag dropped where the finger was, nothing left
// half-way once the exit popup's "no" brings the activity back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/platform/program/program_runner.h"
#include "tests/support/temp_dir.h"

using nlohmann::json;
using testing_support::runHoliday;

namespace {

const std::string kToTheLevelList = "host isLoadinterstitialAd YES\nwait 8\ntap 403 233\nwait 2\n";

struct Played {
    json top;                  // the activity's scene in the last dump
    std::vector<json> events;  // every event line, in order
};

Played play(const std::string& script) {
    testing_support::TempDir data;
    const auto run = runHoliday({"--headless", "--script", "-", "--data-dir", data.path().string(), "--seed", "3"},
                                kToTheLevelList + script + "dump\nevents\n");
    Played played;
    EXPECT_EQ(run.status, 0) << run.err.substr(0, 2000);
    for (const json& line : run.json()) {
        if (line.contains("stack"))
            played.top = line.at("stack").back();
        else
            played.events.push_back(line);
    }
    return played;
}

void collect(const json& node, const std::string& image, std::vector<const json*>& out) {
    if (node.value("image", "") == image) out.push_back(&node);
    for (const json& child : node.at("children")) collect(child, image, out);
}

std::vector<const json*> allShowing(const json& tree, const std::string& image) {
    std::vector<const json*> found;
    collect(tree, image, found);
    return found;
}

// The card: two stickers, the second dragged and the back key pressed on
// the way; "no", then the paper icon. The dragged sticker stays where it was
// dropped, and the other one where it was put.
TEST(TouchCutOffScript, AStickerDraggedWhenTheBackKeyComesStaysWhereItWasDropped) {
    const Played played = play(
        "tap 605 400\nwait 2\n"                                       // tile 3: card making
        "tap 605 375\nwait 0.6\ntap 470 364\nwait 2.6\n"              // open the card
        "tap 940 290\nwait 1.05\ntap 262 80\ntap 262 80\nwait 0.5\n"  // two stickers at (410, 267)
        "down 410 267\nmove 390 290\nmove 370 320\nmove 350 350\n"
        "back\nmove 340 360\nup 340 360\nwait 0.5\n"
        "tap 600.59 238\nwait 1\n"  // no
        "tap 940 590\nwait 1\n");   // the paper icon
    ASSERT_EQ(played.top.at("children").at(0).value("class", ""), "Cardmakingview");
    const auto stickers = allShowing(played.top, "card_making_view_card_clipart_1.png");
    ASSERT_EQ(stickers.size(), 2u);
    EXPECT_EQ(stickers[0]->at("x"), 410.0);
    EXPECT_EQ(stickers[0]->at("y"), 267.0);
    EXPECT_EQ(stickers[1]->at("x"), 350.0);
    EXPECT_EQ(stickers[1]->at("y"), 350.0);
}

// The slide: the spray taken and rubbed, the back key mid-rub, the finger
// lifted under the popup, "no". The spray is home and its loop ended before
// the popup paused the sound; nothing starts it again.
TEST(TouchCutOffScript, TheSprayCutOffByTheBackKeyIsHomeAndSilent) {
    std::string rub;
    for (int i = 0; i < 20; ++i) rub += i % 2 == 0 ? "move 450 300\n" : "move 480 310\n";
    const Played played = play(
        "drag 600 150 600 450\nwait 2\ntap 855 471\nwait 2\n"  // tile 6: slide repair
        "drag 69 504 420 478 30\nwait 3.2\ndrag 600 200 420 378 10\nwait 3.2\n"
        "drag 600 200 659 484 10\nwait 3.2\n"  // the three bolts
        "down 75 359\n" +
        rub + "back\nmove 470 305\nup 470 305\nwait 0.5\ntap 600.59 238\nwait 2\n");
    ASSERT_EQ(played.top.at("children").at(0).value("class", ""), "Sliderepaireview");
    const auto inHand = allShowing(played.top, "slider_repair_view_slide_use_tool_3.png");
    const auto onPanel = allShowing(played.top, "slider_repair_view_slide_panel_tool_3.png");
    ASSERT_EQ(inHand.size(), 1u);
    ASSERT_EQ(onPanel.size(), 1u);
    EXPECT_FALSE(inHand[0]->at("visible").get<bool>());
    EXPECT_EQ(inHand[0]->at("x"), 75.0);
    EXPECT_EQ(inHand[0]->at("y"), 359.0);
    EXPECT_TRUE(onPanel[0]->at("visible").get<bool>());

    // The loop's own stop comes before the popup pauses every effect.
    std::vector<std::string> afterTheLoop;
    bool started = false;
    for (const json& e : played.events) {
        const std::string ev = e.value("ev", "");
        if (ev == "effect" && e.at("file") == "cleaningSpray.mp3") started = true;
        if (!started || (ev != "effects" && ev != "effect")) continue;
        afterTheLoop.push_back(ev == "effect" ? e.at("file").get<std::string>()
                                              : e.at("op").get<std::string>() + " " + e.value("file", "all"));
    }
    const std::vector<std::string> expected{
        "cleaningSpray.mp3", "stop cleaningSpray.mp3", "stop all",  "tool_back_to_place.mp3",
        "pause all",         "button_tap_new.mp3",     "resume all"};
    EXPECT_EQ(afterTheLoop, expected);
}

}  // namespace
