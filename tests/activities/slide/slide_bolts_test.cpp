// Taking the bolt tool and fitting the three bolts, in order only.
#include <gtest/gtest.h>

#include "tests/activities/slide/slide_fixture.h"

namespace slide_testing {
namespace {

// Plays the bolt step of the slide repair through touches and checks state, sprites, running
// actions and sounds. A touch on the panel puts the bolt tool in hand, a move onto the loose bolt
// whose turn it is fits it, and after timing::kAfterBolt the next bolt comes up; the wait after
// the third readies the spray. openSlide must come first, because it sets the screen pointer that
// the checks use. sounds() empties its record on each call, so a list holds just what played since
// the last one.
TEST_F(SlideTest, TakingTheBoltToolShowsTheFirstLooseBoltPulsing) {
    openSlide();
    engine().touchDown(kBoltToolPanel);
    EXPECT_EQ(screen->state.toolStage, ToolStage::BoltToolInHand);
    EXPECT_EQ(sounds(), std::vector<std::string>{"tools_picked.mp3"});
    EXPECT_TRUE(screen->boltToolInHand->isVisible());
    EXPECT_FALSE(screen->panelBoltTool->isVisible());
    EXPECT_EQ(screen->panelBoltTool->getNumberOfRunningActions(), 0u);
    EXPECT_TRUE(screen->looseBolts[1]->isVisible());
    EXPECT_EQ(screen->looseBolts[1]->getNumberOfRunningActions(), 1u);
    EXPECT_FALSE(screen->looseBolts[2]->isVisible());
}

TEST_F(SlideTest, TheBoltToolFollowsTheFingerAndGoesBackWhenLifted) {
    openSlide();
    engine().touchDown(kBoltToolPanel);
    engine().touchMove(kEmptySky);
    expectAt(screen->boltToolInHand, kEmptySky);
    engine().touchUp(kEmptySky);
    EXPECT_EQ(screen->state.toolStage, ToolStage::BoltToolFree);
    // The extra parentheses keep the macro from splitting the braced list at its comma.
    EXPECT_EQ(sounds(), (std::vector<std::string>{"tools_picked.mp3", "tool_back_to_place.mp3"}));
    expectAt(screen->boltToolInHand, kBoltToolHome);
    EXPECT_TRUE(screen->panelBoltTool->isVisible());
    EXPECT_FALSE(screen->boltToolInHand->isVisible());
    EXPECT_EQ(screen->panelBoltTool->getNumberOfRunningActions(), 0u);
}

TEST_F(SlideTest, FittingABoltTurnsItInAndTheFittedBoltShowsAfterTwoSeconds) {
    openSlide();
    engine().touchDown(kBoltToolPanel);
    engine().touchMove(looseBoltPlace(1));
    EXPECT_EQ(screen->state.toolStage, ToolStage::BoltFitted);
    EXPECT_EQ(screen->state.boltsFitted, 1);
    EXPECT_EQ(screen->state.boltStep, 0);
    // Kept in a local because a second call to sounds() would come back empty. Which praise word
    // follows a fit is not fixed, so the last entry is tested with isPraise.
    const auto played = sounds();
    ASSERT_EQ(played.size(), 3u);
    EXPECT_EQ(played[1], "bolts_fit.mp3");
    EXPECT_TRUE(isPraise(played[2])) << played[2];
    // The tool jumped to its working place (one frame ago) and wobbles down on the bolt.
    EXPECT_FLOAT_EQ(screen->boltToolInHand->getPositionX(), 461);
    EXPECT_NEAR(screen->boltToolInHand->getPositionY(), 446, 0.1f);
    engine().advance(1.0);
    EXPECT_NEAR(screen->boltToolInHand->getPositionY(), 450, 0.2f);
    EXPECT_FALSE(screen->fittedBolts[1]->isVisible());
    // A scale of 0.8 after one second and 0.6 after two fits an even shrink from full size.
    EXPECT_NEAR(screen->looseBolts[1]->getScaleX(), 0.8f, 0.02f);
    engine().advance(1.05);
    expectAt(screen->boltToolInHand, {461, 452});
    EXPECT_TRUE(screen->fittedBolts[1]->isVisible());
    EXPECT_FALSE(screen->looseBolts[1]->isVisible());
    EXPECT_NEAR(screen->looseBolts[1]->getScaleX(), 0.6f, 0.01f);
    EXPECT_NEAR(screen->looseBolts[1]->getRotationSkewX(), -5, 0.01f);
}

TEST_F(SlideTest, ThreeSecondsAfterAFitTheNextBoltPulsesAndTheToolWaitsAtThePanel) {
    openSlide();
    jumpToBolt(kBoltToolPanel, 1);
    // 2.9 s and then 0.15 s make 3.05 s, so the two checks stand on either side of the
    // three-second wait. The lift inside jumpToBolt must leave the BoltFitted stage alone, or the
    // first check fails.
    engine().advance(2.9);
    EXPECT_EQ(screen->state.toolStage, ToolStage::BoltFitted);
    engine().advance(0.15);
    EXPECT_EQ(screen->state.toolStage, ToolStage::BoltToolInHand);
    EXPECT_EQ(screen->state.boltStep, 1);
    EXPECT_TRUE(screen->looseBolts[2]->isVisible());
    EXPECT_EQ(screen->looseBolts[2]->getNumberOfRunningActions(), 1u);
    // The stage reads BoltToolInHand while the tool rests at its panel place with no finger down,
    // so that stage does not prove that a finger holds it.
    expectAt(screen->boltToolInHand, kBoltToolHome);
    EXPECT_TRUE(screen->boltToolInHand->isVisible());
    // The next move, from anywhere, brings the tool to the finger.
    engine().touchDown(kEmptySky);
    engine().touchMove({300, 200});
    expectAt(screen->boltToolInHand, {300, 200});
}

// A path that reaches bolt 2 without passing bolt 1, for each bolt out of turn.
struct OutOfTurn {
    const char* name;
    int boltsBefore;  // bolts fitted first, in order
    int target;
    // A stop on the way that bends the path; going straight from the panel to bolt 2 would pass
    // bolt 1 and fit it.
    engine::Vec2 via;
};

class SlideBoltOrder : public SlideTest, public ::testing::WithParamInterface<OutOfTurn> {};

TEST_P(SlideBoltOrder, ABoltOutOfTurnLetsTheToolPass) {
    const OutOfTurn& c = GetParam();
    openSlide();
    engine().touchDown(kBoltToolPanel);
    // With boltsBefore at 0 the loop is skipped and the touch on the panel still holds the tool.
    // With 1 it fits bolt 1, lifts, waits 3.05 s and puts the finger down again on empty sky.
    for (int n = 1; n <= c.boltsBefore; ++n) {
        engine().touchMove(looseBoltPlace(n));
        engine().touchUp(looseBoltPlace(n));
        engine().advance(timing::kAfterBolt + 0.05);
        engine().touchDown(kEmptySky);
    }
    const int fitted = screen->state.boltsFitted;
    engine().touchMove(c.via);
    engine().touchMove(looseBoltPlace(c.target));
    EXPECT_EQ(screen->state.boltsFitted, fitted);
    EXPECT_EQ(screen->state.toolStage, ToolStage::BoltToolInHand);
    // The tool is exactly under the finger; a fit would have set it at the bolt's toolAt place.
    expectAt(screen->boltToolInHand, looseBoltPlace(c.target));
    EXPECT_FALSE(screen->looseBolts[c.target]->isVisible());
}

INSTANTIATE_TEST_SUITE_P(Bolts, SlideBoltOrder,
                         ::testing::Values(OutOfTurn{"TwoBeforeOne", 0, 2, {300, 300}},
                                           OutOfTurn{"ThreeBeforeOne", 0, 3, {700, 300}},
                                           OutOfTurn{"ThreeBeforeTwo", 1, 3, {700, 300}}),
                         [](const auto& test) { return std::string(test.param.name); });

// The drag meets bolt 1 first and fits it. The rest of the drag, though it ends on bolt 2, then
// neither moves the tool nor fits a second bolt.
TEST_F(SlideTest, AStraightPathToBoltTwoPassesBoltOneAndFitsIt) {
    openSlide();
    dragToBolt(kBoltToolPanel, 2);
    EXPECT_EQ(screen->state.boltsFitted, 1);
    EXPECT_EQ(screen->state.toolStage, ToolStage::BoltFitted);
    EXPECT_FLOAT_EQ(screen->boltToolInHand->getPositionX(), kBolts[1].toolAt.x);
}

TEST_F(SlideTest, TheThreeBoltsInOrderCloseTheBoltStepAndReadyTheSpray) {
    openSlide();
    dragToBolt(kBoltToolPanel, 1);
    engine().advance(timing::kAfterBolt + 0.05);
    dragToBolt(kEmptySky, 2);
    EXPECT_EQ(screen->state.boltsFitted, 2);
    // boltStep is already 2 right after this fit, whereas after bolt 1 it stays 0 until the wait
    // has passed.
    EXPECT_EQ(screen->state.boltStep, 2);
    engine().advance(timing::kAfterBolt + 0.05);
    dragToBolt(kEmptySky, 3);
    EXPECT_EQ(screen->state.boltsFitted, 3);
    EXPECT_EQ(screen->state.boltStep, 3);
    EXPECT_FLOAT_EQ(screen->boltToolInHand->getPositionX(), 700);
    sounds();
    engine().advance(timing::kAfterBolt + 0.05);
    // boltsFitted ends as the marker kBoltStepClosed, not as a number of bolts. toolStage remains
    // BoltFitted, so the stage alone does not tell that the spray is ready.
    EXPECT_EQ(screen->state.boltsFitted, kBoltStepClosed);
    EXPECT_EQ(screen->state.boltStep, kAllBoltsIn);
    EXPECT_EQ(screen->state.toolStage, ToolStage::BoltFitted);
    EXPECT_EQ(screen->panelSpray->getTag(), kToolReady);
    EXPECT_EQ(screen->panelSpray->getNumberOfRunningActions(), 1u);
    for (const engine::Sprite* loose : screen->looseBolts) EXPECT_FALSE(loose->isVisible());
    for (const engine::Sprite* fitted : screen->fittedBolts) EXPECT_TRUE(fitted->isVisible());
    expectAt(screen->boltToolInHand, kBoltToolHome);
    const auto played = sounds();
    ASSERT_EQ(played.size(), 2u);
    EXPECT_EQ(played[0], "coloring_selected.mp3");
    EXPECT_TRUE(isPraise(played[1]));
    // Moves now leave the tool where it is.
    engine().drag(kEmptySky, kOnSlideA);
    expectAt(screen->boltToolInHand, kBoltToolHome);
}

TEST_F(SlideTest, TakingTheBoltToolAgainShowsTheNextLooseBoltNotTheFittedOne) {
    openSlide();
    dragToBolt(kBoltToolPanel, 1);
    engine().advance(timing::kAfterBolt + 0.05);
    engine().tap(kEmptySky);  // lifts the tool in hand back to the panel
    ASSERT_EQ(screen->state.toolStage, ToolStage::BoltToolFree);
    engine().touchDown(kBoltToolPanel);
    EXPECT_EQ(screen->state.toolStage, ToolStage::BoltToolInHand);
    EXPECT_FALSE(screen->looseBolts[1]->isVisible());
    EXPECT_TRUE(screen->looseBolts[2]->isVisible());
    EXPECT_EQ(screen->looseBolts[2]->getNumberOfRunningActions(), 1u);
    engine().touchMove(looseBoltPlace(2));
    EXPECT_EQ(screen->state.boltsFitted, 2);
}

}  // namespace
}  // namespace slide_testing
