// The back key and leaving: the exit popup over a spray at work, and no
// spray sound outliving the activity.
#include <gtest/gtest.h>

#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "tests/activities/slide/slide_fixture.h"

namespace slide_testing {
namespace {

// Opens the exit popup or replaces the scene at awkward moments and checks that the activity
// stands still underneath and leaves no spray sound behind. open_check is 1 while the popup is up
// and 0 once it is dismissed. The spray loop is looked at in two ways: live means not yet stopped,
// even if paused, and sounding means actually playing. The fixed points here are where the popup's
// two answers are tapped.
constexpr engine::Vec2 kExitNo{600.59f, 238};
constexpr engine::Vec2 kExitYes{496, 238};

class SlideSpraying : public SlideTest {
protected:
    // The base SetUp() has to run first, as openSlide() works on the game it prepares. The 20 rubs
    // leave the count at 21 with the finger still down, and a failed ASSERT here keeps the test
    // body from running.
    void SetUp() override {
        SlideTest::SetUp();
        openSlide();
        fitAllBolts();
        rub(kSprayPanel, 20, false);
        ASSERT_TRUE(sprayLoopLive());
    }
};

// The back key mid-rub lets go of the spray as a lift would: it goes home,
// silent, and cleans nothing under the popup or after it.
TEST_F(SlideSpraying, TheBackKeyPutsTheSprayHomeAndSilencesIt) {
    engine().pressKey();
    ASSERT_EQ(open_check, 1);
    EXPECT_TRUE(engine::Director::instance().isPaused());
    EXPECT_FALSE(sprayLoopLive());
    EXPECT_EQ(screen->state.toolStage, ToolStage::BoltFitted);
    EXPECT_FALSE(screen->sprayInHand->isVisible());
    EXPECT_TRUE(screen->panelSpray->isVisible());
    expectAt(screen->sprayInHand, kSprayHome);
    // The finger that held the spray, then a new one.
    for (int i = 0; i < 10; ++i) engine().touchMove(i % 2 == 0 ? kOnSlideA : kOnSlideB);
    engine().touchUp(kOnSlideA);
    rub(kOnSlideB, 10);
    EXPECT_EQ(screen->state.dustCount, 21);
    engine().tap(kExitNo);
    ASSERT_EQ(open_check, 0);
    EXPECT_FALSE(engine::Director::instance().isPaused());
    EXPECT_FALSE(sprayLoopLive());
    rub(kOnSlideA, 4);
    EXPECT_EQ(screen->state.dustCount, 21);
    // Taken again, it cleans on from where it stopped.
    rub(kSprayPanel, 4, false);
    EXPECT_TRUE(sprayLoopSounds());
    EXPECT_EQ(screen->state.dustCount, 25);
}

TEST_F(SlideSpraying, ReplacingTheActivityEndsTheSpraySound) {
    engine::Director::instance().replaceScene(engine::Scene::create());
    engine().frames(2);
    EXPECT_NE(runningClass(), "Sliderepaireview");
    EXPECT_FALSE(sprayLoopLive());
}

TEST_F(SlideSpraying, LeavingThroughTheExitPopupEndsTheSpraySound) {
    engine().pressKey();
    engine().tap(kExitYes);
    engine().frames(2);
    EXPECT_EQ(runningClass(), "LevelScreenScrollNew");
    // The popup had already paused the loop, so a check for silence would pass even if the loop
    // were never stopped. Asking whether it is live tells the two apart.
    EXPECT_FALSE(sprayLoopLive());
}

TEST_F(SlideTest, NoToolIsTakenUnderTheExitPopup) {
    openSlide();
    engine().pressKey();
    ASSERT_EQ(open_check, 1);
    sounds();
    engine().touchDown(kBoltToolPanel);
    EXPECT_EQ(screen->state.toolStage, ToolStage::BoltToolFree);
    EXPECT_FALSE(screen->boltToolInHand->isVisible());
    EXPECT_TRUE(sounds().empty());
}

TEST_F(SlideTest, TheBackKeyWorksDuringTheSlideToTheSeesawAndTheSlideGoesOnAfter) {
    openSlide();
    repairSlide();
    engine().advance(timing::kAfterPaint + 0.5);
    ASSERT_EQ(screen->state.toolStage, ToolStage::PlayStage);
    engine().pressKey();
    ASSERT_EQ(open_check, 1);
    const float repairY = screen->repairLayer->getPositionY();
    engine().advance(2);
    EXPECT_FLOAT_EQ(screen->repairLayer->getPositionY(), repairY);
    engine().tap(kExitNo);
    engine().advance(timing::kHintHandsShow);
    expectAt(screen->repairLayer, kRepairLayerLeft);
    expectAt(screen->standingGirl1, kStandingGirl1Shown);
    EXPECT_TRUE(screen->hintHands[1]->isVisible());
}

}  // namespace
}  // namespace slide_testing
