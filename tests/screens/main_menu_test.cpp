/*
 * Checks the main menu: its ad calls on opening, its two touch targets and the back key. The icon
 * ad depends on the host's answer to `isIconLoaded`, so a case that wants one scripts the answer
 * before opening the menu. The touch cases empty the logs of host calls and effects first, so that
 * what they read afterwards comes from the taps.
 */
#include "screens/hello_world.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/globals.h"
#include "engine/actions/action.h"
#include "engine/scene/sprite.h"
#include "tests/support/screens_fixture.h"

namespace {

using testing_support::HostAnswer;
using Strings = std::vector<std::string>;

class MainMenuTest : public testing_support::ScreensTest {
protected:
    HelloWorld* openMenu() { return open<HelloWorld>(HelloWorld::createScene()); }
    // The int arguments of the last call of `method`.
    std::vector<int> lastArgs(std::string_view method) {
        std::vector<int> values;
        for (const auto& call : host().calls()) {
            if (call.name != method) continue;
            // Starts afresh at each matching call, so the last one wins. The result is empty if
            // the method was not called, and `std::get` throws if an argument is not an int.
            values.clear();
            for (const auto& arg : call.args) values.push_back(std::get<int>(arg));
        }
        return values;
    }
};

TEST_F(MainMenuTest, SetUpHidesTheOtherAdsAndShowsTheIconAdWhenTheHostHasOne) {
    host().script("isIconLoaded", HostAnswer::value("YES"));
    auto* menu = openMenu();
    EXPECT_EQ(takeHostCalls(), (Strings{"rectangleBannerHide", "hideBanner", "isIconLoaded", "showIconAd"}));
    // The 95 x 95 box centred on (814, 96), in device pixels from the top left.
    EXPECT_EQ(lastArgs("showIconAd"), (std::vector<int>{766, 624, 95, 95}));
    EXPECT_EQ(StoreiconadX, 814);
    EXPECT_EQ(StoreiconadY, 96);
    ASSERT_NE(menu->iconAdFrame(), nullptr);
    EXPECT_EQ(menu->iconAdFrame()->getPosition(), (engine::Vec2{814, 86}));
}

TEST_F(MainMenuTest, WithoutAnIconAdThereIsNoFrameAndTheHostIsToldToHideIt) {
    auto* menu = openMenu();
    EXPECT_EQ(takeHostCalls(), (Strings{"rectangleBannerHide", "hideBanner", "isIconLoaded", "showIconAd"}));
    EXPECT_EQ(lastArgs("showIconAd"), (std::vector<int>{0, 768, 0, 0}));  // the hide rectangle
    EXPECT_EQ(menu->iconAdFrame(), nullptr);
    EXPECT_EQ(engine().findByImage("ad_framenew.png"), nullptr);
    EXPECT_EQ(StoreiconadX, 0);
}

TEST_F(MainMenuTest, ATapWhereBadgeAndPlayOverlapAsksForMoreGamesThenOpensTheList) {
    auto* menu = openMenu();
    // The slide-in has to be stopped first, or it would go on moving the button away from the
    // badge it is placed on. One tap then reaches both, the badge before the button.
    menu->playButton()->stopAllActions();
    menu->playButton()->setPosition(menu->moreGamesBadge()->getPosition());
    takeHostCalls();
    takeEffects();
    tapNode(menu->moreGamesBadge());
    EXPECT_EQ(takeEffects(), (Strings{"button_press.mp3", "itemchoose.mp3"}));
    const Strings calls = takeHostCalls();
    ASSERT_GE(calls.size(), 2u);
    EXPECT_EQ(calls[0], "moreApps");
    EXPECT_EQ(calls[1], "showIconAd");  // hiding the icon ad before leaving
    EXPECT_EQ(stack(), Strings{"LevelScreenScrollNew"});
}

TEST_F(MainMenuTest, PlayActsOnceAndCanBeTappedWhileItSlidesIn) {
    auto* menu = openMenu();
    engine().advance(0.5);  // half way in from x 1200
    ASSERT_GT(menu->playButton()->getPositionX(), 403);
    takeEffects();
    tapWithoutFrame(menu->playButton());
    // The scene has not changed yet, so this tap still reaches the button; the single sound and
    // the single opening show that it is ignored.
    tapWithoutFrame(menu->playButton());
    engine().frames(1);
    EXPECT_EQ(takeEffects(), Strings{"itemchoose.mp3"});
    EXPECT_EQ(openings("LevelScreenScrollNew"), 1);
    EXPECT_EQ(stack(), Strings{"LevelScreenScrollNew"});
}

TEST_F(MainMenuTest, ATapElsewhereDoesNothing) {
    openMenu();
    takeHostCalls();
    engine().tap({100, 700});
    EXPECT_TRUE(takeHostCalls().empty());
    EXPECT_TRUE(takeEffects().empty());
    EXPECT_EQ(runningClass(), "HelloWorld");
}

TEST_F(MainMenuTest, BackEndsTheDirector) {
    openMenu();
    engine().pressKey();
    EXPECT_TRUE(engine::Director::instance().isEnded());
}

}  // namespace
