// What a recording hears besides the player: the host's answers as they
// change and its callbacks (in the window, the ads' readiness and the
// video's reward at their frames), and the files that have arrived.
#include <gtest/gtest.h>

#include <variant>
#include <vector>

#include "platform/host/scripted_availability.h"
#include "platform/host/simulated_host.h"
#include "platform/script/script_writer.h"

namespace holiday {
namespace {

// Keeps what the host tells as script text, in the order told. The listener captures `this`, so
// the object must stay where it was built for as long as the host may speak: a copy would not be
// the one the host fills.
struct Listening {
    std::vector<std::string> lines;
    explicit Listening(SimulatedHost& host) {
        host.setListener([this](const ScriptCommand& line) { lines.push_back(scriptLine(line)); });
    }
};

// The ticks carry the time since the start, not the step since the last tick, so the readiness at
// 3 s and the video's end can be placed exactly.
TEST(SimulatedHostListener, TheWindowsHostTellsItsAnswersAndCallbacksWhenTheyCome) {
    SimulatedHost host(SimulatedHost::Mode::Window);
    Listening heard(host);
    host.tick(0);
    EXPECT_EQ(heard.lines, (std::vector<std::string>{"reward loaded"}));
    host.tick(2.9);
    host.answer("isIconLoaded", "NO");
    host.tick(3.0);
    // The script's own answer stands: only the interstitial becomes ready.
    EXPECT_EQ(heard.lines,
              (std::vector<std::string>{"reward loaded", "host isIconLoaded NO", "host isLoadinterstitialAd YES"}));
    host.tick(4);
    EXPECT_EQ(heard.lines.size(), 3u) << "told once";

    // The video is asked for after tick 4, yet nothing has come by 7.9 and the reward comes at 8.
    // Its 3 s therefore run from the first tick after the call, 5 + 3 = 8; counted from tick 4
    // they would have ended at 7.
    engine::host::Method video{"com/sdk/vantix/VantixAds", "RewardVideoAD", "()V"};
    host.callVoid(video, {});
    host.tick(5);
    host.tick(7.9);
    EXPECT_EQ(heard.lines.size(), 3u) << "the video plays for 3 s";
    host.tick(8);
    EXPECT_EQ(heard.lines.back(), "reward earned");
    host.makeMissing("bannerHeight");
    EXPECT_EQ(heard.lines.back(), "host bannerHeight --missing");
}

// Twenty ticks from 0 to 9.5 pass the 3 s at which the window's host speaks up by itself, and
// nothing is told. An answer set from outside is told at once, without a tick.
TEST(SimulatedHostListener, AHeadlessHostTellsOnlyWhatItIsTold) {
    SimulatedHost host(SimulatedHost::Mode::Headless);
    Listening heard(host);
    for (double t = 0; t < 10; t += 0.5) host.tick(t);
    EXPECT_TRUE(heard.lines.empty());
    host.answer("bannerHeight", " 90px");
    // Two spaces: one parts the method from its value, the other is the value's own first
    // character and must not be trimmed.
    EXPECT_EQ(heard.lines, (std::vector<std::string>{"host bannerHeight  90px"}));
}

TEST(ScriptedAvailability, WhatItWasNotToldOfHasArrived) {
    ScriptedAvailability assets;
    EXPECT_TRUE(assets.groupArrived("Main menu"));
    EXPECT_EQ(assets.groupProgress("Main menu"), 1);
    EXPECT_TRUE(assets.fileArrived("itemchoose.mp3"));
    EXPECT_TRUE(assets.waiting().empty());
}

// set() returns whether the state changed, so repeating the same state gives false. A file counts
// as missing only while its own section waits; a name no section knows counts as there.
TEST(ScriptedAvailability, AFileArrivesWithItsSection) {
    ScriptedAvailability assets;
    EXPECT_TRUE(assets.set({"Music and effects", false, 0.25f}));
    EXPECT_FALSE(assets.set({"Music and effects", false, 0.25f})) << "no change";
    EXPECT_TRUE(assets.set({"Main menu", false, 0}));
    EXPECT_FALSE(assets.groupArrived("Music and effects"));
    EXPECT_EQ(assets.groupProgress("Music and effects"), 0.25f);
    EXPECT_FALSE(assets.fileArrived("itemchoose.mp3"));
    EXPECT_TRUE(assets.fileArrived("bg.png")) << "the splash's";
    EXPECT_TRUE(assets.fileArrived("not-in-the-manifest.png"));
    // In the manifest's order: the menu comes before the sounds.
    const std::vector<AssetsState> waiting = assets.waiting();
    ASSERT_EQ(waiting.size(), 2u);
    EXPECT_EQ(waiting[0].group, "Main menu");
    EXPECT_TRUE(assets.set({"Music and effects", true, 1}));
    EXPECT_TRUE(assets.fileArrived("itemchoose.mp3"));
    EXPECT_FALSE(assets.set({"Music and effects", true, 1}));
}

}  // namespace
}  // namespace holiday
