#include "screens/arrival_wait.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "screens/asset_groups.h"
#include "screens/hello_world.h"
#include "screens/level_screen_scroll_new.h"
#include "screens/loading_screen_tovani.h"
#include "tests/support/late_assets.h"
#include "tests/support/screens_fixture.h"

namespace {

using Strings = std::vector<std::string>;

// Where the files come after the first frame (the web page), each screen
// waits under the loading bar for its own, then opens complete.
class ArrivalWaitTest : public testing_support::ScreensTest {
protected:
    screens::ArrivalWait* wait() {
        return dynamic_cast<screens::ArrivalWait*>(engine().find(
            [](const engine::Node& n) { return dynamic_cast<const screens::ArrivalWait*>(&n) != nullptr; }));
    }
    LevelScreenScrollNew* openList() {
        auto* list = open<LevelScreenScrollNew>(LevelScreenScrollNew::createScene());
        engine().advance(1.5);
        return list;
    }

    testing_support::LateAssets late_;
};

TEST_F(ArrivalWaitTest, ATileWhoseActivityHasNotArrivedWaitsUnderTheBarThenOpensIt) {
    late_.delayGroup("Tent making");
    late_.setProgress("Tent making", 0.5f);
    openList();
    tapTile(4);
    engine().frames(2);
    EXPECT_EQ(stack(), Strings{"LevelScreenScrollNew"});
    ASSERT_NE(wait(), nullptr);
    EXPECT_EQ(late_.hurried().back(), "Tent making");
    // All of its groups but one are in, that one half way.
    const auto groups = static_cast<float>(screens::kEveryActivityGroups.size() + 1);
    EXPECT_NEAR(wait()->shownPercentage(), 100 * (groups - 0.5f) / groups, 0.5);
    // The player's touches stop at the wait: no second activity opens.
    tapNode(tile(2));
    late_.arrive("Tent making");
    engine().frames(2);
    EXPECT_EQ(stack(), Strings{"Tent_Making_View"});
    EXPECT_EQ(openings("Swimingpool"), 0);
    EXPECT_EQ(wait(), nullptr);
}

// The wait leaves the keys to the screen beneath: the menu's back key ends the game.
TEST_F(ArrivalWaitTest, TheBackKeyDuringAWaitActsAsOnTheScreenBeneath) {
    late_.delayGroup("Tile screens");
    auto* menu = open<HelloWorld>(HelloWorld::createScene());
    engine().advance(2);
    tapNode(menu->playButton());
    ASSERT_NE(wait(), nullptr);
    engine().pressKey();
    EXPECT_TRUE(engine::Director::instance().isEnded());
}

TEST_F(ArrivalWaitTest, TheSplashWaitsForTheMenuAndTheMenuForTheLevelList) {
    late_.delayGroup("Main menu");
    late_.delayGroup("Tile screens");
    open<Loading_Screen_Tovani>(Loading_Screen_Tovani::createScene());
    engine().advance(70);
    EXPECT_EQ(stack(), Strings{"Loading_Screen_Tovani"});
    ASSERT_NE(wait(), nullptr);
    late_.arrive("Main menu");
    engine().frames(2);
    ASSERT_EQ(stack(), Strings{"HelloWorld"});

    auto* menu = dynamic_cast<HelloWorld*>(engine().runningScene()->getChildren().front().get());
    ASSERT_NE(menu, nullptr);
    engine().advance(2);
    tapNode(menu->playButton());
    engine().frames(2);
    EXPECT_EQ(stack(), Strings{"HelloWorld"});
    ASSERT_NE(wait(), nullptr);
    late_.arrive("Tile screens");
    engine().frames(2);
    EXPECT_EQ(stack(), Strings{"LevelScreenScrollNew"});
}

TEST_F(ArrivalWaitTest, WhatHasArrivedOpensAtOnceWithoutAWait) {
    openList();
    tapTile(4);
    EXPECT_EQ(stack(), Strings{"Tent_Making_View"});
    EXPECT_TRUE(late_.hurried().empty());
}

}  // namespace
