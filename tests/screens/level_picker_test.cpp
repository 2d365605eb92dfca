/*
 * Checks the level picker as a player meets it, opened over an activity or run as a scene of its
 * own, then tapped and scrolled. Tests that need a covered activity share one fixture helper,
 * which starts a three second step there and opens the picker by a tap. Results are read from the
 * scene stack, the globals, the recorded audio events and the host calls. Taking events or calls
 * uses them up, so tests take them once beforehand where only the next action should count.
 */
#include "screens/play_area_new_screen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "activities/placeholder/placeholder_activity.h"
#include "app/globals.h"
#include "engine/actions/composite_actions.h"
#include "engine/actions/instant_actions.h"
#include "engine/scene/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "kit/coin_panal_layout.h"
#include "tests/support/screens_fixture.h"

namespace {

using Strings = std::vector<std::string>;
using testing_support::HostAnswer;

constexpr engine::Vec2 kPanelPlay = coin_panal_layout::kPlayAt;

// The effects operations among the audio events.
std::vector<engine::EffectsOp> effectsOps(const std::vector<engine::AudioEvent>& events) {
    // Events of other kinds are skipped, and the operations keep the order in which they were
    // recorded.
    std::vector<engine::EffectsOp> ops;
    for (const auto& e : events) {
        if (const auto* effects = std::get_if<engine::EffectsEvent>(&e.what)) ops.push_back(effects->op);
    }
    return ops;
}

class LevelPickerTest : public testing_support::ScreensTest {
protected:
    // An activity with a timed step under way, covered by the picker from its panel.
    PlayArea_NewScreen* openOverActivity() {
        activity_ = openPlaceholder(3);
        activity_->runAction(engine::Sequence::create(engine::DelayTime::create(3),
                                                      engine::CallFunc::create([this] { stepDone_ = true; })));
        engine().tap(kPanelPlay);
        EXPECT_TRUE(runUntil([&] { return runningClass() == "PlayArea_NewScreen"; }, 2));
        return screenOf<PlayArea_NewScreen>(engine().runningScene());
    }
    PlaceholderActivity* activity_ = nullptr;
    bool stepDone_ = false;
};

TEST_F(LevelPickerTest, CloseReturnsToTheCoveredActivityAsItWasWithItsEffects) {
    auto* picker = openOverActivity();
    EXPECT_EQ(effectsOps(audio().takeEvents()), std::vector{engine::EffectsOp::Pause});
    // Ten seconds is more than the 3 second step needs, so stepDone_ still being false after the
    // close proves that the activity's time did not run. The 3 seconds that follow are then enough
    // to finish it.
    engine().advance(10);  // the covered activity stands still meanwhile
    takeHostCalls();
    tapNode(picker->closeButton());
    EXPECT_EQ(stack(), Strings{"PlaceholderActivity"});
    EXPECT_EQ(screenOf<PlaceholderActivity>(engine().runningScene()), activity_);
    EXPECT_EQ(effectsOps(audio().takeEvents()), std::vector{engine::EffectsOp::Resume});
    EXPECT_EQ(takeHostCalls(), (Strings{"bannerAdTop", "showIconAd"}));
    EXPECT_FALSE(stepDone_);
    engine().advance(3);
    EXPECT_TRUE(stepDone_);
}

TEST_F(LevelPickerTest, CloseActsOnceSoTheActivityIsNeverPoppedWithIt) {
    auto* picker = openOverActivity();
    // No frame runs between the two taps, so the second arrives before the director has stepped
    // again. If it popped once more, the activity below would go too.
    tapWithoutFrame(picker->closeButton());
    tapWithoutFrame(picker->closeButton());
    engine().frames(2);
    EXPECT_EQ(stack(), Strings{"PlaceholderActivity"});
    EXPECT_FALSE(engine::Director::instance().isEnded());
}

TEST_F(LevelPickerTest, ATileReplacesTheWholeStackByTheChosenActivity) {
    openOverActivity();
    takeHostCalls();
    tapTile(6);
    EXPECT_EQ(stack(), Strings{"Sliderepaireview"});
    EXPECT_EQ(runningActivity(), 6);
    EXPECT_EQ(Which_View_Redirect, 6);
    EXPECT_EQ(LevelValue[6], 1);
    const Strings calls = takeHostCalls();
    const Strings tapCalls{"bannerAdTop", "interstitialAd", "showIconAd", "rectangleBannerHide"};
    ASSERT_GE(calls.size(), tapCalls.size());
    // Only the first four calls are compared, as the activity that opens may add calls of its own.
    // The size check above keeps begin() + 4 inside the list.
    EXPECT_EQ(Strings(calls.begin(), calls.begin() + 4), tapCalls);
}

TEST_F(LevelPickerTest, ATileStopsTheEffectsBeforeAnythingElse) {
    openOverActivity();
    audio().takeEvents();
    // The finger goes down and is not lifted, which ties the stop to the touch itself while the
    // picker is still the running screen.
    engine().touchDown(centreOf(tileInView(2)));
    EXPECT_EQ(effectsOps(audio().takeEvents()), std::vector{engine::EffectsOp::Stop});
    EXPECT_EQ(runningClass(), "PlayArea_NewScreen");
}

TEST_F(LevelPickerTest, TheIconAdShowsInItsPulsingFrameWhenTheHostHasOne) {
    host().script("isIconLoaded", HostAnswer::value("YES"));
    auto* picker = open<PlayArea_NewScreen>(PlayArea_NewScreen::createScene());
    EXPECT_EQ(picker->iconAdFrame()->getPosition(), (engine::Vec2{80, 99}));
    EXPECT_EQ(StoreiconadX, 80);
    EXPECT_EQ(StoreiconadY, 114);
    const auto calls = host().calls();
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.back().name, "showIconAd");
    EXPECT_EQ(calls.back().args, (std::vector<engine::host::Arg>{32, 606, 95, 95}));
    EXPECT_GT(picker->iconAdFrame()->getNumberOfRunningActions(), 0u);
}

TEST_F(LevelPickerTest, WithoutAnIconAdTheFrameStaysOffScreen) {
    auto* picker = open<PlayArea_NewScreen>(PlayArea_NewScreen::createScene());
    EXPECT_EQ(picker->iconAdFrame()->getPositionX(), 700000);
    EXPECT_EQ(host().calls().back().args, (std::vector<engine::host::Arg>{0, 768, 0, 0}));
}

TEST_F(LevelPickerTest, MoreGamesIsIgnoredForASecondAfterATap) {
    auto* picker = open<PlayArea_NewScreen>(PlayArea_NewScreen::createScene());
    takeEffects();
    // The taps land at about 0, 0.3 and 0.6 seconds, all within the second that the first one
    // starts. The loop ends near 0.9, and the further 0.5 brings the fourth tap to about 1.4, when
    // the button answers again.
    for (int i = 0; i < 3; ++i) {
        tapNode(picker->moreGamesButton());
        engine().advance(0.3);
    }
    EXPECT_EQ(host().callCount("moreApps"), 1);
    engine().advance(0.5);
    tapNode(picker->moreGamesButton());
    EXPECT_EQ(host().callCount("moreApps"), 2);
    EXPECT_EQ(takeEffects(), (Strings{"button_tap_new.mp3", "button_tap_new.mp3"}));
}

TEST_F(LevelPickerTest, TheScrollHandleFollowsTheGridBetweenItsStops) {
    auto* picker = open<PlayArea_NewScreen>(PlayArea_NewScreen::createScene());
    engine::ui::ScrollView* grid = picker->tileGrid();
    EXPECT_EQ(grid->getScrolledPercentVertical(), 0);
    for (const float percent : {0.1f, 10.0f, 40.0f, 55.7f, 80.0f, 100.0f}) {
        grid->jumpToPercentVertical(percent);
        const float y = picker->scrollHandle()->getPositionY();
        EXPECT_GE(y, 230) << percent;
        EXPECT_LE(y, 507) << percent;
        // Here 10 percent gives 508 - 50 = 458 and 40 gives 308. The formula would give 507.5 at
        // 0.1 and 229.5 at 55.7, both past a stop, so those are held to the range alone.
        if (percent >= 1 && percent <= 55) {
            EXPECT_FLOAT_EQ(y, 508 - 5 * percent);
        }
    }
    EXPECT_EQ(picker->scrollHandle()->getPositionY(), 230);
    grid->jumpToPercentVertical(0);
    EXPECT_EQ(picker->scrollHandle()->getPositionY(), 507);
}

}  // namespace
