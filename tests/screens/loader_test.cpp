/*
 * Checks the loading screen, which fills a progress bar and then opens the activity whose number
 * is in `Which_View_Redirect`. The cases let the fill run to its end, or break into it with a tile
 * or the More Games badge, and then look at which activity runs and which play counts were saved.
 * The main rule is that one loader leads to one opening, whether the fill or a tile gets there
 * first.
 */
#include "screens/loading_screen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "activities/placeholder/placeholder_activity.h"
#include "app/globals.h"
#include "app/saved_keys.h"
#include "engine/storage/user_default.h"
#include "engine/ui/button.h"
#include "engine/widgets/label.h"
#include "engine/widgets/progress_timer.h"
#include "kit/activity_table.h"
#include "tests/support/screens_fixture.h"

namespace {

using Strings = std::vector<std::string>;

class LoaderTest : public testing_support::ScreensTest {
protected:
    Loading_Screen* openLoader(int next) {
        // Set before the scene is created, so the loader finds its target whenever it reads the
        // global.
        Which_View_Redirect = next;
        return open<Loading_Screen>(Loading_Screen::scene());
    }
    int saved(int activity) { return engine::UserDefault::instance().getIntegerForKey(app::levelPlayKey(activity)); }
};

TEST_F(LoaderTest, SetUpMakesItsHostCallsInOrder) {
    openLoader(3);
    EXPECT_EQ(takeHostCalls(), (Strings{"hideBanner", "interstitialAd", "showNativeAds"}));
}

TEST_F(LoaderTest, OpensTheNextActivityAfterAboutNineSecondsAndCountsIt) {
    auto* loader = openLoader(4);
    engine().advance(5.04);
    const int percent = static_cast<int>(loader->progressFill()->getPercentage());
    // The fill is not even: it is near 50 % after about five seconds, yet reaches 100 % about four
    // seconds later.
    EXPECT_NEAR(percent, 50, 1);
    const std::string shown = (percent < 100 ? " " : "") + std::to_string(percent) + "%";
    EXPECT_EQ(loader->percentLabel()->getString(), shown);  // right-aligned in three characters
    ASSERT_TRUE(runUntil([&] { return runningActivity() == 4; }, 6));
    EXPECT_NEAR(engine().time(), 9.1, 0.1);
    EXPECT_EQ(runningClass(), "Tent_Making_View");
    EXPECT_EQ(saved(4), 1);
    EXPECT_EQ(LevelValue[4], 1);
}

TEST_F(LoaderTest, TheFillEndsAtAHundredPercentAndHidesTheLabel) {
    // With 0 as its target the loader opens nothing, so it stays on screen and its label can still
    // be read after the fill ends.
    auto* loader = openLoader(0);
    engine().advance(9.05);
    EXPECT_EQ(loader->percentLabel()->getString(), "100%");
    EXPECT_FLOAT_EQ(loader->progressFill()->getPercentage(), 100);
    engine().advance(0.1);
    EXPECT_FALSE(loader->percentLabel()->isVisible());
}

TEST_F(LoaderTest, ANumberOutsideTheActivitiesOpensNothingAndTheTilesStillWork) {
    for (int next : {0, 8, -2}) {
        auto* loader = openLoader(next);
        // Well past the nine seconds of the fill, so an opening would have happened by now.
        engine().advance(12);
        EXPECT_EQ(runningClass(), "Loading_Screen") << next;
        EXPECT_FLOAT_EQ(loader->progressFill()->getPercentage(), 100);
    }
    tapTile(6);
    EXPECT_EQ(runningActivity(), 6);
}

TEST_F(LoaderTest, TheRatePromptComesOnceWhenTheFillPassesFiftyOne) {
    RateUsManage = true;
    auto* loader = openLoader(2);
    ASSERT_TRUE(runUntil([&] { return host().callCount("Review_Popup") == 1; }, 10));
    // The wait stops as soon as the prompt is seen, so this is the fill at that moment: 52 is the
    // first whole percent past 51.
    EXPECT_FLOAT_EQ(loader->progressFill()->getPercentage(), 52);
    ASSERT_TRUE(runUntil([&] { return runningClass() == "Swimingpool"; }, 10));
    EXPECT_EQ(host().callCount("Review_Popup"), 1);
}

TEST_F(LoaderTest, NoRatePromptOnTheFirstStart) {
    RateUsManage = false;
    // Two loads in a row, so that a first complete fill does not switch the prompt on for the
    // second.
    for (int i = 0; i < 2; ++i) {
        openLoader(4);
        ASSERT_TRUE(runUntil([&] { return runningActivity() == 4; }, 10));
    }
    EXPECT_EQ(host().callCount("Review_Popup"), 0);
}

TEST_F(LoaderTest, ATileDuringTheFillOpensThatActivityAndTheAutomaticOpeningNeverHappens) {
    openLoader(1);
    engine().advance(3);
    takeHostCalls();
    tapTile(5);
    EXPECT_EQ(runningActivity(), 5);
    EXPECT_EQ(Which_View_Redirect, 5);
    const Strings calls = takeHostCalls();
    const Strings tapCalls{"interstitialAd", "bannerAdTop", "showIconAd", "rectangleBannerHide", "hideNativeAds"};
    ASSERT_GE(calls.size(), tapCalls.size());
    EXPECT_EQ(Strings(calls.begin(), calls.begin() + 5), tapCalls);
    // Long enough for the abandoned fill to have ended. Activity 5 must still be running, opened
    // once, and activity 1 must not have been counted.
    engine().advance(10);
    EXPECT_EQ(runningActivity(), 5);
    EXPECT_EQ(openings(kit::findActivity(5)->className), 1);
    EXPECT_EQ(saved(1), 0);
    EXPECT_EQ(saved(5), 1);
}

TEST_F(LoaderTest, ATileTakenWhileTheActivityIsOnItsWayOpensNothingMore) {
    openLoader(4);
    ASSERT_TRUE(runUntil([] { return engine::Director::instance().hasPendingSceneChange(); }, 10));
    // Tapped without running a frame, because a frame would let the pending change happen and take
    // the tile away. The tile must neither replace the pending activity nor count its own.
    tapWithoutFrame(tileInView(1));
    engine().frames(1);
    EXPECT_EQ(runningActivity(), 4);
    EXPECT_EQ(openings("Tent_Making_View"), 1);
    EXPECT_EQ(saved(1), 0);
}

TEST_F(LoaderTest, ATileStopsTheEffectsOnceTheTapIsAccepted) {
    openLoader(1);
    audio().takeEvents();
    const engine::Vec2 at = centreOf(tileInView(2));
    engine().touchDown(at);
    // A press alone leaves the effects playing, unlike in the picker, where they stop on touch
    // down. Here Stop is the first event after the release.
    EXPECT_TRUE(audio().takeEvents().empty());
    engine().touchUp(at);
    const auto events = audio().takeEvents();
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(std::get<engine::EffectsEvent>(events.front().what).op, engine::EffectsOp::Stop);
}

TEST_F(LoaderTest, TheMoreGamesBadgeAsksForMoreGamesAndTheFillGoesOn) {
    auto* loader = openLoader(3);
    engine().advance(2);
    tapNode(loader->moreGamesBadge());
    EXPECT_EQ(host().callCount("moreApps"), 1);
    const float before = loader->progressFill()->getPercentage();
    engine().advance(1);
    EXPECT_GT(loader->progressFill()->getPercentage(), before);
}

}  // namespace
