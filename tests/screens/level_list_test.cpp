/*
 * Checks the level list: its opening glide, its tiles and its scroll handle. Tile tests start from
 * openList(), which waits until the list rests at its top, then follow a tap to the saved count,
 * the globals, the host calls and the opened activity. Scroll tests compare the handle's height
 * with the view's percentage, where 0 is the top and 100 the bottom.
 */
#include "screens/level_screen_scroll_new.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "activities/placeholder/placeholder_activity.h"
#include "app/globals.h"
#include "app/saved_keys.h"
#include "engine/scene/sprite.h"
#include "engine/storage/user_default.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "tests/support/screens_fixture.h"

namespace {

using Strings = std::vector<std::string>;

class LevelListTest : public testing_support::ScreensTest {
protected:
    // Opens the list and lets it glide up to its top.
    LevelScreenScrollNew* openList() {
        auto* list = open<LevelScreenScrollNew>(LevelScreenScrollNew::createScene());
        // Outlasts the glide, which is over by 1.4 seconds; until then the tiles are still moving
        // and the percentage is not yet 0.
        engine().advance(1.5);
        return list;
    }
    int saved(int activity) { return engine::UserDefault::instance().getIntegerForKey(app::levelPlayKey(activity)); }
};

TEST_F(LevelListTest, SetUpHidesAdsAndShowsNativeAds) {
    open<LevelScreenScrollNew>(LevelScreenScrollNew::createScene());
    // The whole list is compared, so one extra call on opening would fail too.
    EXPECT_EQ(takeHostCalls(), (Strings{"showIconAd", "hideBanner", "showNativeAds"}));
}

TEST_F(LevelListTest, AFreshInstallShowsEveryNewTagAndAnOpenedActivityLosesIt) {
    auto* list = openList();
    for (int n = 1; n <= 7; ++n) EXPECT_TRUE(list->tiles().newTags[n]->isVisible()) << "tile " << n;

    engine::UserDefault::instance().setIntegerForKey("LevelPlay3", 1);
    // The list is opened anew after the saved count changes, and the pointer must follow it to the
    // new screen.
    list = openList();
    for (int n = 1; n <= 7; ++n) EXPECT_EQ(list->tiles().newTags[n]->isVisible(), n != 3) << "tile " << n;
}

TEST_F(LevelListTest, ATileCountsItsActivityMakesTheHostCallsInOrderAndOpensIt) {
    openList();
    takeHostCalls();
    // Set beforehand, so that the 0 expected below proves the tap cleared it.
    open_check = 1;
    tapTile(4);
    EXPECT_EQ(Which_View_Redirect, 4);
    EXPECT_EQ(open_check, 0);
    EXPECT_EQ(saved(4), 1);
    EXPECT_EQ(LevelValue[4], 1);
    const Strings calls = takeHostCalls();
    const Strings tapCalls{"bannerAdTop", "interstitialAd", "showIconAd", "rectangleBannerHide", "hideNativeAds"};
    ASSERT_GE(calls.size(), tapCalls.size());
    // Only the tap's own five calls are fixed; whatever the opening activity adds comes after
    // them.
    EXPECT_EQ(Strings(calls.begin(), calls.begin() + 5), tapCalls);
    ASSERT_EQ(stack(), Strings{"Tent_Making_View"});
    EXPECT_EQ(runningActivity(), 4);
}

TEST_F(LevelListTest, TwoFastTapsOnTwoTilesOpenOnlyTheFirst) {
    openList();
    // Without a frame in between, the second tap lands while the list is still up, and it must
    // leave no count behind.
    tapWithoutFrame(tile(2));  // both in view at the top of the list
    tapWithoutFrame(tile(5));
    engine().frames(1);
    EXPECT_EQ(saved(2), 1);
    EXPECT_EQ(saved(5), 0);
    EXPECT_EQ(openings("Swimingpool"), 1);
    EXPECT_EQ(runningActivity(), 2);
}

TEST_F(LevelListTest, APressThatBecomesADragOpensNothing) {
    openList();
    const engine::Vec2 from = centreOf(tileInView(3));
    // The press starts on the middle of a tile and moves 150 up before release, so it has to count
    // as a scroll, not a tap.
    engine().drag(from, from + engine::Vec2{0, 150});
    EXPECT_EQ(runningClass(), "LevelScreenScrollNew");
    EXPECT_EQ(saved(3), 0);
}

TEST_F(LevelListTest, TheListOpensAtItsBottomAndGlidesToTheTop) {
    auto* list = open<LevelScreenScrollNew>(LevelScreenScrollNew::createScene());
    EXPECT_NEAR(list->scrollView()->getScrolledPercentVertical(), 100, 0.01);
    // The handle's lowest stop, matching 100 %; 476 below is the highest, matching 0 %.
    EXPECT_EQ(list->scrollHandle()->getPositionY(), 193);
    engine().advance(1.4);
    EXPECT_NEAR(list->scrollView()->getScrolledPercentVertical(), 0, 0.01);
    EXPECT_EQ(list->scrollHandle()->getPositionY(), 476);
}

TEST_F(LevelListTest, TheScrollHandleFollowsTheScrolledPercentWithinItsStops) {
    auto* list = openList();
    engine::ui::ScrollView* view = list->scrollView();
    const auto handleY = [&] { return list->scrollHandle()->getPositionY(); };
    const engine::Vec2 centre = centreOf(view);
    // Counts the samples taken between the ends. Without it the test could pass with the handle's
    // formula never checked.
    int middleSeen = 0;
    // Drags up and down, past both ends (the view bounces), checked every frame.
    for (const float dy : {-120.0f, 200.0f, 500.0f, 900.0f, -1500.0f, -400.0f}) {
        engine().touchDown(centre);
        for (int i = 1; i <= 10; ++i) {
            engine().touchMove(centre + engine::Vec2{0, dy * static_cast<float>(i) / 10});
            const float p = view->getScrolledPercentVertical();
            EXPECT_GE(handleY(), 193);
            EXPECT_LE(handleY(), 476);
            // The handle drops 3 for each percent: 50 % gives 476 - 150 = 326. It would reach its
            // stop at 193 just past 94 %, so the straight line holds only below that.
            if (p > 0.5f && p < 94) {
                ++middleSeen;
                EXPECT_NEAR(handleY(), 476 - 3 * p, 0.01) << "at " << p << " %";
            }
        }
        engine().touchUp(centre + engine::Vec2{0, dy});
        // After release the view may still be moving or springing back, so the stops are checked
        // for 90 more frames.
        for (int f = 0; f < 90; ++f) {
            engine().frames(1);
            EXPECT_GE(handleY(), 193);
            EXPECT_LE(handleY(), 476);
        }
    }
    EXPECT_GT(middleSeen, 10);
}

TEST_F(LevelListTest, TheMouseWheelOverTheTilesScrollsTheListAndMovesTheHandle) {
    auto* list = openList();
    engine::ui::ScrollView* view = list->scrollView();
    const engine::Vec2 overATile = centreOf(tile(3));
    engine().wheel(overATile, -2);  // toward the user: down the list
    const float down = view->getScrolledPercentVertical();
    EXPECT_GT(down, 20);
    EXPECT_NEAR(list->scrollHandle()->getPositionY(), 476 - 3 * down, 0.01);
    engine().wheel(overATile, -20);
    // Far more wheel than the list has room for ends exactly at the limit, with no overshoot as in
    // a drag.
    EXPECT_FLOAT_EQ(view->getScrolledPercentVertical(), 100);
    engine().wheel(overATile, 20);
    EXPECT_FLOAT_EQ(view->getScrolledPercentVertical(), 0);
    // The wheel opens nothing, and off the list it does nothing.
    engine().wheel({100, 700}, -5);
    // From the top this wheel would have scrolled down had it reached the list, so an unchanged 0
    // shows it was ignored.
    EXPECT_FLOAT_EQ(view->getScrolledPercentVertical(), 0);
    EXPECT_EQ(runningClass(), "LevelScreenScrollNew");
    EXPECT_EQ(saved(3), 0);
}

}  // namespace
