// The slide up to the seesaw, seating the girls and rocking them.
#include <gtest/gtest.h>

#include "engine/scene/layer.h"
#include "engine/widgets/progress_timer.h"
#include "tests/activities/slide/slide_fixture.h"

namespace slide_testing {
namespace {

// Follows the activity from the finished paint to the seesaw, then seats the girls and rocks them.
// The first test checks the timing of the change of stage itself; the others start from a fixture
// that has already reached the seesaw. A tap on a standing girl swaps her for the seated one, and
// once both sit the two seats turn Ready. A tap on a seated girl then sets her seat to Rocking,
// which falls back to Ready after 1.5 s. Calling sounds() hands over what has played since the
// last call, so a test empties it before counting.
TEST_F(SlideTest, TwoAndAHalfSecondsAfterThePaintTheScreenSlidesToTheSeesaw) {
    openSlide();
    repairSlide();
    // 2.45 s and then 0.1 s more bracket the moment of the change at 2.5 s from both sides.
    engine().advance(2.45);
    EXPECT_EQ(screen->state.toolStage, ToolStage::PaintDone);
    engine().advance(0.1);
    EXPECT_EQ(screen->state.toolStage, ToolStage::PlayStage);
    EXPECT_FALSE(screen->progressBack->isVisible());
    EXPECT_FALSE(screen->progressMarker->isVisible());
    EXPECT_FLOAT_EQ(screen->progressBar->getPercentage(), 0);
    engine().advance(1.55);  // 1.6 s into the change: the two stages are in place
    expectAt(screen->repairLayer, {0, 768});
    expectAt(screen->playLayer, {0, 768});
    // 768 - 384 = 384, the middle of the screen: the background now fills the view that the repair
    // stage has left upwards.
    EXPECT_FLOAT_EQ(screen->playLayer->getPositionY() + screen->playBackground->getPositionY(), 384);
    EXPECT_LT(screen->seesawPlank->getPositionY(), 0);
    engine().advance(1.0);  // 2.6 s: the seesaw is up, the girls are on their way
    expectAt(screen->seesawPlank, {510, 239});
    expectAt(screen->seesawBack, {510, 239});
    // Only that she has left her start is checked, as she is still moving; her final place is due
    // a second later.
    EXPECT_GT(screen->standingGirl1->getPositionY(), -384);
    EXPECT_FALSE(screen->hintHands[1]->isVisible());
    engine().advance(1.0);  // 3.6 s: the girls stand by the seesaw and the hands point at them
    expectAt(screen->standingGirl1, {224, 260});
    expectAt(screen->standingGirl2, {773, 260});
    EXPECT_TRUE(screen->hintHands[1]->isVisible());
    EXPECT_TRUE(screen->hintHands[2]->isVisible());
    EXPECT_FALSE(screen->hintHands[3]->isVisible());
}

class SlideSeesaw : public SlideTest {
protected:
    void SetUp() override {
        SlideTest::SetUp();
        openSlide();
        reachSeesaw();
    }
    // The last call throws away whatever has played so far, so that the test counts only the
    // sounds of its own taps.
    void seatBoth() {
        tapNode(screen->standingGirl1);
        tapNode(screen->standingGirl2);
        sounds();
    }
};

TEST_F(SlideSeesaw, TappingAStandingGirlSeatsHerOnceAndPutsHerHandAway) {
    tapNode(screen->standingGirl1);
    EXPECT_EQ(screen->standingGirl1->getOpacity(), kSeatedMark);
    EXPECT_FALSE(screen->standingGirl1->isVisible());
    EXPECT_TRUE(screen->seatedGirl1->isVisible());
    EXPECT_FALSE(screen->hintHands[1]->isVisible());
    // The bob is stopped as well as hidden, unlike in the opening scene, where hidden hands keep
    // bobbing.
    EXPECT_EQ(screen->hintHands[1]->getNumberOfRunningActions(), 0u);
    EXPECT_TRUE(screen->hintHands[2]->isVisible());
    // One seated girl: neither side is ready, and she does not react.
    EXPECT_EQ(screen->state.seatReady1, Seat::Waiting);
    EXPECT_EQ(screen->state.seatReady2, Seat::Waiting);
    // Tries both the hidden standing girl and the seated one. With the other seat empty, neither
    // tap may start an action or a sound.
    tapNode(screen->standingGirl1);
    tapNode(screen->seatedGirl1);
    EXPECT_EQ(screen->seatedGirl1->getNumberOfRunningActions(), 0u);
    EXPECT_TRUE(sounds().empty());
}

// Mended: the hand at seated girl 1 comes once both sit, whoever sits first.
TEST_F(SlideSeesaw, HintHandThreeShowsOnlyOnceBothGirlsSit) {
    tapNode(screen->standingGirl2);
    EXPECT_FALSE(screen->hintHands[3]->isVisible());
    EXPECT_EQ(screen->state.seatReady1, Seat::Waiting);
    tapNode(screen->standingGirl1);
    EXPECT_TRUE(screen->hintHands[3]->isVisible());
    EXPECT_EQ(screen->state.seatReady1, Seat::Ready);
    EXPECT_EQ(screen->state.seatReady2, Seat::Ready);
}

// The expected pose one second after a tap on one side. The plank is tilted by its vertical skew
// alone, and both girls move whichever is tapped.
struct RockCase {
    const char* name;
    int side;
    float plankSkewY;
    engine::Vec2 girl1;
    engine::Vec2 girl2;
    bool hidesHand3;
};

// Picks the tapped girl, her seat and the opposite seat from the case, so that one test body
// serves both sides.
class SlideRock : public SlideSeesaw, public ::testing::WithParamInterface<RockCase> {
protected:
    engine::Sprite* tapped() const { return GetParam().side == 1 ? screen->seatedGirl1 : screen->seatedGirl2; }
    Seat flag() const { return GetParam().side == 1 ? screen->state.seatReady1 : screen->state.seatReady2; }
    Seat otherFlag() const { return GetParam().side == 1 ? screen->state.seatReady2 : screen->state.seatReady1; }
};

TEST_P(SlideRock, ATapRocksTheSeesawOncePerSecondAndAHalf) {
    const RockCase& c = GetParam();
    seatBoth();
    tapNode(tapped());
    EXPECT_EQ(flag(), Seat::Rocking);
    EXPECT_EQ(otherFlag(), Seat::Ready);
    auto played = sounds();
    ASSERT_EQ(played.size(), 2u);
    EXPECT_EQ(played[0], "general_click.mp3");
    EXPECT_TRUE(isPraise(played[1]));
    EXPECT_EQ(screen->hintHands[3]->isVisible(), !c.hidesHand3);
    engine().advance(1.0);
    EXPECT_FLOAT_EQ(screen->seesawPlank->getRotationSkewX(), 0);
    EXPECT_FLOAT_EQ(screen->seesawPlank->getRotationSkewY(), c.plankSkewY);
    expectAt(screen->seatedGirl1, c.girl1);
    expectAt(screen->seatedGirl2, c.girl2);
    // A second tap within the 1.5 s does nothing.
    tapNode(tapped());
    EXPECT_TRUE(sounds().empty());
    // The rock has finished within the first second, so an action running here could only come
    // from the second tap.
    EXPECT_EQ(tapped()->getNumberOfRunningActions(), 0u);
    // 1.0 + 0.5 = 1.5 s since the first tap, when the seat becomes Ready again.
    engine().advance(0.5);
    EXPECT_EQ(flag(), Seat::Ready);
    tapNode(tapped());
    EXPECT_EQ(sounds().front(), "general_click.mp3");
    EXPECT_EQ(flag(), Seat::Rocking);
}

// Girl 1 starts at height 366 and girl 2 at 351. A tap on girl 1 lowers her by 62 to 304 and lifts
// the other by 62 to 413; a tap on girl 2 lowers her by 63 and lifts girl 1 by 75. Hand 3 points
// at girl 1, so only her tap puts it away.
INSTANTIATE_TEST_SUITE_P(Sides, SlideRock,
                         ::testing::Values(RockCase{"GirlOne", 1, -10, {158, 304}, {862, 413}, true},
                                           RockCase{"GirlTwo", 2, 10, {163, 441}, {866, 288}, false}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(SlideSeesaw, TheOtherSideRocksBackAtOnceAndTheGirlsRockForEver) {
    seatBoth();
    for (int round = 0; round < 4; ++round) {
        tapNode(screen->seatedGirl1);
        engine().advance(0.2);
        tapNode(screen->seatedGirl2);
        EXPECT_EQ(screen->state.seatReady1, Seat::Rocking);
        EXPECT_EQ(screen->state.seatReady2, Seat::Rocking);
        EXPECT_EQ(sounds().size(), 4u) << round;
        engine().advance(1.5);
        EXPECT_FLOAT_EQ(screen->seesawPlank->getRotationSkewY(), 10) << round;
        expectAt(screen->seatedGirl2, kRockFromGirl2.seatedGirl2);
    }
}

}  // namespace
}  // namespace slide_testing
