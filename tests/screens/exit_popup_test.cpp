/*
 * Checks the exit question shown over a running activity, reached in two ways: as a scene pushed
 * from the navigation panel, or as a layer added to the paused activity by the back key. Both ways
 * share the answers (No, Yes, a tile), and the tests follow each answer through the scene stack,
 * the pause state, open_check, the host calls and the audio events. A timed step started in the
 * activity shows whether its clock stood still while the question was up.
 */
#include "screens/exit_popup_ad_view.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "activities/placeholder/placeholder_activity.h"
#include "app/globals.h"
#include "engine/actions/composite_actions.h"
#include "engine/actions/instant_actions.h"
#include "engine/audio/audio_engine.h"
#include "engine/scene/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "kit/coin_panal_layout.h"
#include "tests/support/screens_fixture.h"

namespace {

using Strings = std::vector<std::string>;
using testing_support::TouchCountingActivity;

constexpr engine::Vec2 kPanelLevel = coin_panal_layout::kLevelAt;

// True when a Play is among the events, which may be of several kinds: get_if gives null for the
// others. Callers empty the audio log beforehand, so that only what followed their tap counts.
bool musicPlayedSince(const std::vector<engine::AudioEvent>& events) {
    for (const auto& e : events) {
        const auto* music = std::get_if<engine::MusicEvent>(&e.what);
        if (music != nullptr && music->op == engine::MusicOp::Play) return true;
    }
    return false;
}

// Looks for the Resume of the sound effects alone; the music is checked apart because it comes
// back later, up to about a second after No.
bool effectsResumed(const std::vector<engine::AudioEvent>& events) {
    for (const auto& e : events) {
        const auto* effects = std::get_if<engine::EffectsEvent>(&e.what);
        if (effects != nullptr && effects->op == engine::EffectsOp::Resume) return true;
    }
    return false;
}

class ExitPopupTest : public testing_support::ScreensTest {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
        activity_ = openTouchCounting(2);
        // A step due after 3 seconds of the activity's own time. A test lets 5 seconds pass under
        // the popup, then about 3 after No: stepDone_ must still be false after the first and true
        // after the second.
        activity_->runAction(engine::Sequence::create(engine::DelayTime::create(3),
                                                      engine::CallFunc::create([this] { stepDone_ = true; })));
    }
    // The navigation panel's way: a scene pushed over the activity.
    Exit_PopUp_Ad_View* pushFromPanel() {
        // The new scene need not be running on the next frame, so up to 2 seconds are allowed for
        // it.
        engine().tap(kPanelLevel);
        EXPECT_TRUE(runUntil([&] { return runningClass() == "Exit_PopUp_Ad_View"; }, 2));
        return screenOf<Exit_PopUp_Ad_View>(engine().runningScene());
    }
    // The back key's way: a layer over the paused activity.
    Exit_PopUp_Ad_View* openWithBackKey() {
        engine().pressKey();
        // Null when the key opened no layer, which lets a test assert on the result.
        return popupLayers().empty() ? nullptr : popupLayers().front();
    }
    // Searches the activity's direct children only, so a popup pushed as its own scene is never
    // counted here.
    std::vector<Exit_PopUp_Ad_View*> popupLayers() {
        std::vector<Exit_PopUp_Ad_View*> found;
        for (const auto& child : activity_->getChildren()) {
            if (auto* popup = dynamic_cast<Exit_PopUp_Ad_View*>(child.get())) found.push_back(popup);
        }
        return found;
    }
    bool paused() const { return engine::Director::instance().isPaused(); }

    // Not owned. Once Yes or a tile has replaced the activity, neither this pointer nor
    // popupLayers(), which reads it, may be used.
    TouchCountingActivity* activity_ = nullptr;
    bool stepDone_ = false;
};

TEST_F(ExitPopupTest, SetUpMarksThePopupOpenPausesTheMusicAndShowsTheRectangleBanner) {
    takeHostCalls();
    auto* popup = pushFromPanel();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->isPushedScene());
    EXPECT_EQ(open_check, 1);
    EXPECT_FALSE(engine::AudioEngine::instance().isBackgroundMusicPlaying());
    const auto calls = host().calls();
    // Only the last three calls are compared, so others may come before them; the size check keeps
    // the indexes below in range.
    ASSERT_GE(calls.size(), 3u);
    EXPECT_EQ(calls[calls.size() - 3].name, "showIconAd");
    EXPECT_EQ(calls[calls.size() - 2].name, "hideBanner");
    EXPECT_EQ(calls.back().name, "showRectangleBanner");
    EXPECT_EQ(calls.back().args, (std::vector<engine::host::Arg>{4}));
}

TEST_F(ExitPopupTest, NoFromThePanelReturnsToTheActivityAsItWasAndTheMusicComesBack) {
    auto* popup = pushFromPanel();
    engine().advance(5);
    EXPECT_FALSE(stepDone_);
    // Drops the events logged so far, so the resume found below can only come from the No button.
    audio().takeEvents();
    tapNode(popup->noButton());
    EXPECT_EQ(open_check, 0);
    EXPECT_EQ(stack(), Strings{"PlaceholderActivity"});
    // The same object, not a fresh one of the same class: the activity was kept beneath the popup.
    EXPECT_EQ(screenOf<TouchCountingActivity>(engine().runningScene()), activity_);
    EXPECT_TRUE(effectsResumed(audio().events()));
    engine().advance(1.05);
    EXPECT_TRUE(musicPlayedSince(audio().takeEvents()));
    EXPECT_TRUE(engine::AudioEngine::instance().isBackgroundMusicPlaying());
    engine().advance(2);
    EXPECT_TRUE(stepDone_);
}

TEST_F(ExitPopupTest, TheBackKeyPausesTheGameUnderAPopupLayer) {
    auto* popup = openWithBackKey();
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(popup->isPushedScene());
    EXPECT_EQ(popup->getLocalZOrder(), 100);
    EXPECT_TRUE(paused());
    EXPECT_EQ(open_check, 1);
    EXPECT_EQ(stack(), Strings{"PlaceholderActivity"});
}

TEST_F(ExitPopupTest, BackPressedTwiceOpensOnePopup) {
    openWithBackKey();
    // This second press arrives with the game already paused and the layer up, and must neither
    // add a layer nor lift the pause.
    engine().pressKey();
    EXPECT_EQ(popupLayers().size(), 1u);
    EXPECT_TRUE(paused());
}

TEST_F(ExitPopupTest, NoAfterTheBackKeyRemovesThePopupAndResumesTheActivity) {
    auto* popup = openWithBackKey();
    engine().advance(5);  // paused: the activity's step waits
    audio().takeEvents();
    tapNode(popup->noButton());
    EXPECT_TRUE(popupLayers().empty());
    EXPECT_FALSE(paused());
    EXPECT_EQ(open_check, 0);
    EXPECT_EQ(stack(), Strings{"PlaceholderActivity"});
    EXPECT_EQ(screenOf<TouchCountingActivity>(engine().runningScene()), activity_);
    EXPECT_TRUE(effectsResumed(audio().events()));
    engine().advance(1.05);  // the activity's check restarts the music
    EXPECT_TRUE(musicPlayedSince(audio().takeEvents()));
    // Only 1.05 of the step's 3 seconds have run since No. Had the 5 paused seconds counted, it
    // would be done by now; the 2 below bring the total to 3.05.
    EXPECT_FALSE(stepDone_);
    engine().advance(2);
    EXPECT_TRUE(stepDone_);
    // The back key works again.
    EXPECT_NE(openWithBackKey(), nullptr);
}

TEST_F(ExitPopupTest, YesAfterTheBackKeyOpensTheLevelListRunning) {
    auto* popup = openWithBackKey();
    takeHostCalls();
    tapNode(popup->yesButton());
    EXPECT_FALSE(paused());
    EXPECT_EQ(open_check, 0);
    EXPECT_EQ(stack(), Strings{"LevelScreenScrollNew"});
    const Strings calls = takeHostCalls();
    ASSERT_GE(calls.size(), 4u);
    // The first four calls must match in order; those the level list adds after them are left
    // open.
    EXPECT_EQ(Strings(calls.begin(), calls.begin() + 4),
              (Strings{"interstitialAd", "rectangleBannerHide", "hideBanner", "showIconAd"}));
}

TEST_F(ExitPopupTest, YesFromThePanelsPopupLeavesNothingBeneath) {
    auto* popup = pushFromPanel();
    tapNode(popup->yesButton());
    // The stack must hold this one name, so both the popup's scene and the activity under it are
    // gone.
    EXPECT_EQ(stack(), Strings{"LevelScreenScrollNew"});
}

TEST_F(ExitPopupTest, ATileFromThePanelsPopupLeavesNothingBeneath) {
    pushFromPanel();
    takeHostCalls();
    tapTile(2);
    EXPECT_EQ(stack(), Strings{"Swimingpool"});
    EXPECT_EQ(runningActivity(), 2);
    EXPECT_EQ(LevelValue[2], 1);
    const Strings calls = takeHostCalls();
    ASSERT_GE(calls.size(), 4u);
    // A tile makes its calls in another order than Yes does, and shows the top banner where Yes
    // hides the banner.
    EXPECT_EQ(Strings(calls.begin(), calls.begin() + 4),
              (Strings{"interstitialAd", "bannerAdTop", "showIconAd", "rectangleBannerHide"}));
}

TEST_F(ExitPopupTest, ATileAfterTheBackKeyOpensTheActivityRunning) {
    openWithBackKey();
    tapTile(1);
    EXPECT_FALSE(paused());
    EXPECT_EQ(open_check, 0);
    EXPECT_EQ(stack(), Strings{"Connectdotsview"});
    EXPECT_EQ(Which_View_Redirect, 1);
}

TEST_F(ExitPopupTest, YesNoAndTheTilesActOnceTogether) {
    auto* popup = openWithBackKey();
    // No frame runs between the three taps, so all reach the popup before the scene can change.
    // The first one wins: Yes opens the list, and tile 4 is not even counted.
    tapWithoutFrame(popup->yesButton());
    tapWithoutFrame(popup->noButton());
    tapWithoutFrame(tileInView(4));
    engine().frames(1);
    EXPECT_EQ(stack(), Strings{"LevelScreenScrollNew"});
    EXPECT_EQ(LevelValue[4], 0);
}

TEST_F(ExitPopupTest, MoreGamesIsNeverBlockedAndTheQuestionTakesNoTouch) {
    auto* popup = openWithBackKey();
    // Taken after the popup opened, so any later rise would mean a tap went through the popup to
    // the activity.
    const int activityTouches = activity_->touches;
    tapNode(popup->moreButton());
    tapNode(popup->moreButton());
    EXPECT_EQ(host().callCount("moreApps"), 2);
    tapNode(popup->question());
    EXPECT_EQ(activity_->touches, activityTouches);
    EXPECT_EQ(popupLayers().size(), 1u);
    EXPECT_EQ(open_check, 1);
}

TEST_F(ExitPopupTest, TheMouseWheelScrollsTheTileColumnOfAPopupOverThePausedActivity) {
    Exit_PopUp_Ad_View* popup = openWithBackKey();
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(paused());
    engine::ui::ScrollView* column = popup->tileColumn().view;
    const engine::Vec2 overTheColumn = centreOf(column);
    // A negative amount scrolls down and raises the percentage; the positive one below lowers it
    // again. Both must work while the director is paused.
    engine().wheel(overTheColumn, -3);
    const float down = column->getScrolledPercentVertical();
    EXPECT_GT(down, 10);
    engine().wheel(overTheColumn, 1);
    EXPECT_LT(column->getScrolledPercentVertical(), down);
    EXPECT_EQ(popupLayers().size(), 1u);
}

}  // namespace
