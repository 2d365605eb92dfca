// Spraying the dust off and painting the colour back, with the progress bar.
#include <gtest/gtest.h>

#include "engine/widgets/particle_system.h"
#include "engine/widgets/progress_timer.h"
#include "kit/bursts.h"
#include "kit/coin_panal.h"
#include "kit/coin_panal_layout.h"
#include "tests/activities/slide/slide_fixture.h"

namespace slide_testing {
namespace {

// Plays the two rubbing steps that follow the bolts: the spray thins the dust away, then the
// colour tool brings the slide's colour back. Moves over the slide raise a step's counter from 1
// to kCountDone, and the bar, the marker and the opacity follow it. Both steps use the same bar
// and marker, which are reset and hidden in between. The order is fixed: fitAllBolts comes before
// the spray, cleanDust before the colour tool, and a tool can be taken only after a short wait. A
// particle burst, found with burstsIn, marks the end of a step.
std::vector<engine::ParticleSystem*> burstsIn(const engine::Node* layer) {
    std::vector<engine::ParticleSystem*> found;
    for (const auto& child : layer->getChildren()) {
        // The cast gives null for children of other types, which are skipped. The pointers found
        // are not owned, so they must not be used once the layer drops the child.
        if (auto* p = dynamic_cast<engine::ParticleSystem*>(child.get())) found.push_back(p);
    }
    return found;
}

TEST_F(SlideTest, TheSprayCannotBeTakenWithinThreeSecondsOfTheThirdBolt) {
    openSlide();
    dragToBolt(kBoltToolPanel, 1);
    engine().advance(timing::kAfterBolt + 0.05);
    dragToBolt(kEmptySky, 2);
    engine().advance(timing::kAfterBolt + 0.05);
    jumpToBolt(kEmptySky, 3);
    // Too early by 0.1 s: the touch below must do nothing. The further 0.15 s brings the wait to
    // 3.05 s, and the second touch takes the spray.
    engine().advance(2.9);
    sounds();
    engine().touchDown(kSprayPanel);
    EXPECT_EQ(screen->state.toolStage, ToolStage::BoltFitted);
    EXPECT_TRUE(sounds().empty());
    engine().touchUp(kSprayPanel);
    engine().advance(0.15);
    sounds();
    engine().touchDown(kSprayPanel);
    EXPECT_EQ(screen->state.toolStage, ToolStage::SprayInHand);
    EXPECT_EQ(sounds(), (std::vector<std::string>{"tools_picked.mp3", "cleaningSpray.mp3"}));
    EXPECT_TRUE(sprayLoopLive());
    EXPECT_TRUE(screen->sprayInHand->isVisible());
    EXPECT_FALSE(screen->panelSpray->isVisible());
    EXPECT_EQ(screen->panelSpray->getNumberOfRunningActions(), 0u);
    expectAt(screen->progressBack, kProgressBackShown);
    EXPECT_TRUE(screen->progressMarker->isVisible());
}

// After n cleaning steps: the bar, the marker and the dust.
struct DustStep {
    int steps;
    // Half the counter in whole numbers, where the counter is 1 + steps: 99 steps give 100 / 2 =
    // 50, and 100 steps give 101 / 2 = 50 again.
    float percent;
    // Rises 1.6 a step from 281: 99 steps give 281 + 158.4 = 439.4.
    float markerY;
    // The dust is gone after 100 steps, about half of the work; the later steps move only the bar
    // and the marker.
    int dustOpacity;
};

class SlideDustSteps : public SlideTest, public ::testing::WithParamInterface<DustStep> {};

TEST_P(SlideDustSteps, EachStepFillsTheBarLiftsTheMarkerAndThinsTheDust) {
    const DustStep& d = GetParam();
    openSlide();
    fitAllBolts();
    rub(kSprayPanel, d.steps, false);
    EXPECT_EQ(screen->state.dustCount, 1 + d.steps);
    EXPECT_FLOAT_EQ(screen->progressBar->getPercentage(), d.percent);
    EXPECT_NEAR(screen->progressMarker->getPositionY(), d.markerY, 0.05f);
    EXPECT_FLOAT_EQ(screen->progressMarker->getPositionX(), kMarkerX);
    EXPECT_EQ(screen->slideDust->getOpacity(), d.dustOpacity);
    EXPECT_EQ(screen->state.toolStage, ToolStage::SprayInHand);
}

INSTANTIATE_TEST_SUITE_P(Steps, SlideDustSteps,
                         ::testing::Values(DustStep{1, 1, 282.6f, 126}, DustStep{2, 1, 284.2f, 124},
                                           DustStep{99, 50, 439.4f, 1}, DustStep{100, 50, 441, 0},
                                           DustStep{150, 75, 521, 0}, DustStep{198, 99, 597.8f, 0}));

TEST_F(SlideTest, TheHundredAndNinetyNinthStepEndsTheDustWithASparkle) {
    openSlide();
    fitAllBolts();
    rub(kSprayPanel, kStepsToFinish - 1, false);
    sounds();
    // The 198 moves before this one ended on kOnSlideB too, since the last index, 197, is odd. A
    // move therefore counts even when the finger stays at the same point.
    engine().touchMove(kOnSlideB);
    EXPECT_EQ(screen->state.dustCount, kCountDone);
    EXPECT_FLOAT_EQ(screen->progressBar->getPercentage(), 100);
    EXPECT_EQ(screen->state.toolStage, ToolStage::ColourToolFree);
    const auto played = sounds();
    ASSERT_EQ(played.size(), 2u);
    EXPECT_EQ(played[0], "coloring_selected.mp3");
    EXPECT_TRUE(isPraise(played[1]));
    EXPECT_FALSE(sprayLoopLive());
    EXPECT_FLOAT_EQ(screen->state.pointY, kMarkerStartY);
    expectAt(screen->sprayInHand, kSprayHome);
    EXPECT_FALSE(screen->sprayInHand->isVisible());
    EXPECT_TRUE(screen->panelSpray->isVisible());
    const auto bursts = burstsIn(screen);
    ASSERT_EQ(bursts.size(), 1u);
    EXPECT_EQ(bursts[0]->getFileName(), "bg_star 2.plist");
    EXPECT_EQ(bursts[0]->getLocalZOrder(), kit::kBurstZ);
    EXPECT_FLOAT_EQ(bursts[0]->getDuration(), 1);
    expectAt(bursts[0], kScreenCentre);
    // More moves and the lift change nothing.
    engine().touchMove(kOnSlideA);
    engine().touchUp(kOnSlideA);
    EXPECT_EQ(screen->state.dustCount, kCountDone);
    EXPECT_TRUE(sounds().empty());
    // Long enough for the one-second burst to run out and be removed from the screen.
    engine().advance(10);
    EXPECT_TRUE(burstsIn(screen).empty());
}

TEST_F(SlideTest, ReleasingTheSprayStopsItsSoundAndKeepsTheCount) {
    openSlide();
    fitAllBolts();
    rub(kSprayPanel, 50);
    EXPECT_EQ(screen->state.dustCount, 51);
    // There is no stage of its own for a spray put back: the release returns to BoltFitted, from
    // where the spray can be taken again at once.
    EXPECT_EQ(screen->state.toolStage, ToolStage::BoltFitted);
    EXPECT_FALSE(sprayLoopLive());
    expectAt(screen->sprayInHand, kSprayHome);
    EXPECT_TRUE(screen->panelSpray->isVisible());
    EXPECT_FALSE(screen->sprayInHand->isVisible());
    rub(kSprayPanel, 10, false);
    EXPECT_TRUE(sprayLoopLive());
    EXPECT_EQ(screen->state.dustCount, 61);
    // 50 and 10 moves on top of the starting 1 make 61, and 61 / 2 is 30 in whole numbers. The
    // touches that take the spray add nothing.
    EXPECT_FLOAT_EQ(screen->progressBar->getPercentage(), 30);
}

TEST_F(SlideTest, SprayingOffTheSlideCountsNothing) {
    openSlide();
    fitAllBolts();
    engine().touchDown(kSprayPanel);
    engine().touchMove({100, 650});
    // The tool still follows the finger off the slide; only the counting stops.
    engine().touchMove({900, 650});
    EXPECT_EQ(screen->state.dustCount, 1);
    expectAt(screen->sprayInHand, {900, 650});
}

// Mended: the colour tool must be taken before anything is painted.
TEST_F(SlideTest, AfterTheDustTheColourToolPulsesAndWaitsToBeTaken) {
    openSlide();
    fitAllBolts();
    cleanDust();
    EXPECT_EQ(screen->state.toolStage, ToolStage::ColourToolFree);
    EXPECT_EQ(screen->panelColourTool->getTag(), kToolReady);
    EXPECT_EQ(screen->panelColourTool->getNumberOfRunningActions(), 1u);
    EXPECT_FALSE(screen->progressBack->isVisible());
    EXPECT_FALSE(screen->progressMarker->isVisible());
    expectAt(screen->progressMarker, {kMarkerX, kMarkerStartY});
    EXPECT_FLOAT_EQ(screen->progressBar->getPercentage(), 0);
    sounds();
    // Rubbing the slide with an empty hand paints nothing and puts nothing back.
    rub(kEmptySky, 20);
    EXPECT_EQ(screen->state.colorCount, 1);
    EXPECT_EQ(screen->slideColour->getOpacity(), 0);
    EXPECT_TRUE(sounds().empty());
    engine().touchDown(kColourPanel);
    EXPECT_EQ(screen->state.toolStage, ToolStage::ColourToolInHand);
    EXPECT_EQ(sounds(), std::vector<std::string>{"tools_picked.mp3"});
    EXPECT_TRUE(screen->colourToolInHand->isVisible());
    EXPECT_FALSE(screen->panelColourTool->isVisible());
    EXPECT_EQ(screen->panelColourTool->getNumberOfRunningActions(), 0u);
    EXPECT_TRUE(screen->progressBack->isVisible());
    expectAt(screen->progressBack, kProgressBackShown);
    EXPECT_TRUE(screen->progressMarker->isVisible());
}

TEST_F(SlideTest, TheColourToolCannotBeTakenWithinASecondOfTheDust) {
    openSlide();
    fitAllBolts();
    rub(kSprayPanel, kStepsToFinish);
    // Just short of the one-second wait. The stage is already ColourToolFree, so the refusal shows
    // in the missing sound and the unchanged stage.
    engine().advance(0.9);
    sounds();
    engine().touchDown(kColourPanel);
    EXPECT_EQ(screen->state.toolStage, ToolStage::ColourToolFree);
    EXPECT_TRUE(sounds().empty());
}

struct PaintStep {
    int steps;
    // The rows agree with 1.275 a step, cut to a whole number: 100 steps give 127.5, so 127, and
    // 199 give 253.7, so 253.
    int colourOpacity;
};

class SlidePaintSteps : public SlideTest, public ::testing::WithParamInterface<PaintStep> {};

TEST_P(SlidePaintSteps, EachStepBringsTheColourBack) {
    const PaintStep& p = GetParam();
    openSlide();
    fitAllBolts();
    cleanDust();
    rub(kColourPanel, p.steps, false);
    EXPECT_EQ(screen->state.colorCount, 1 + p.steps);
    EXPECT_EQ(screen->slideColour->getOpacity(), p.colourOpacity);
    // The division is done on integers before the cast, so 1 step gives 1, 100 steps give 50 and
    // 199 give 100.
    EXPECT_FLOAT_EQ(screen->progressBar->getPercentage(), static_cast<float>((1 + p.steps) / 2));
    EXPECT_NEAR(screen->progressMarker->getPositionY(), kMarkerStartY + kMarkerStep * p.steps, 0.05f);
}

// The colour ends at 253, not 255.
INSTANTIATE_TEST_SUITE_P(Steps, SlidePaintSteps,
                         ::testing::Values(PaintStep{1, 1}, PaintStep{100, 127}, PaintStep{kStepsToFinish, 253}));

TEST_F(SlideTest, PaintingDoneBringsApplauseAndTheNextButton) {
    openSlide();
    fitAllBolts();
    cleanDust();
    rub(kColourPanel, kStepsToFinish - 1, false);
    EXPECT_GT(coinpanel_sliderepaireview->nextButton->getPositionY(), 768);
    sounds();
    engine().touchMove(kOnSlideB);
    EXPECT_EQ(screen->state.toolStage, ToolStage::PaintDone);
    const auto played = sounds();
    ASSERT_EQ(played.size(), 2u);
    EXPECT_EQ(played[0], "Claping.mp3");
    EXPECT_TRUE(isPraise(played[1]));
    expectAt(screen->colourToolInHand, kColourToolPutBack);
    EXPECT_FALSE(screen->colourToolInHand->isVisible());
    EXPECT_TRUE(screen->panelColourTool->isVisible());
    EXPECT_EQ(burstsIn(screen).size(), 1u);
    // The finishing move has already put the tool back, so this lift must not play the put-back
    // sound.
    engine().touchUp(kOnSlideB);
    EXPECT_TRUE(sounds().empty());
    engine().advance(0.6);
    expectAt(coinpanel_sliderepaireview->nextButton, coin_panal_layout::kNextAt);
}

TEST_F(SlideTest, ReleasingTheColourToolPutsItBackAndTakingItAgainGoesOn) {
    openSlide();
    fitAllBolts();
    cleanDust();
    rub(kColourPanel, 30);
    // Unlike the spray, a released colour tool goes back to its own free stage, and the count of
    // 31 is kept for the next go.
    EXPECT_EQ(screen->state.toolStage, ToolStage::ColourToolFree);
    EXPECT_EQ(screen->state.colorCount, 31);
    expectAt(screen->colourToolInHand, kColourToolPutBack);
    EXPECT_TRUE(screen->panelColourTool->isVisible());
    EXPECT_FALSE(screen->colourToolInHand->isVisible());
    rub(kColourPanel, 10, false);
    EXPECT_EQ(screen->state.colorCount, 41);
    EXPECT_FLOAT_EQ(screen->progressBar->getPercentage(), 20);
}

}  // namespace
}  // namespace slide_testing
