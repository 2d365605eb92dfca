// The hammer: its two hit points, strikes with the looped blow and the
// second without touch, and the end of the nailing.
#include <gtest/gtest.h>

#include "engine/audio/recording_audio_backend.h"
#include "tests/activities/sandcastle/sandcastle_fixture.h"

namespace sandcastle_testing {
namespace {

// Checks the nailing step from the taken hammer to the arrival of the bucket and shovel. The
// finger drags the hammer, the hit points travel with it, and a hit point that reaches a mark
// starts a blow. A blow puts the hammer in Resting for one second, with a looped sound, and then
// back in Following; the last nail leads to AllNailed instead. The tests read progress from the
// nails' opacity through drivenNails() and nail(), so a nail counts as driven before it shows.
class SandCastleNailing : public SandCastleTest {
protected:
    void SetUp() override {
        SandCastleTest::SetUp();
        buildToFrame();
        takeHammer();
        takeEffects();
    }
    // The finger stays down afterwards: a strike comes from the move alone and needs no lift. The
    // touch starts on empty sand, so the hammer follows without being grabbed.
    void moveFinger(Vec2 finger) {
        engine().touchDown(kEmptySand);
        engine().touchMove(finger);
    }
};

TEST_F(SandCastleNailing, TakingTheHammerMakesItFollowTheFinger) {
    EXPECT_EQ(screen->state.buildStep, View::BuildStep::HammerTaken);
    EXPECT_EQ(screen->state.hammerState, View::HammerState::Following);
    moveFinger({600, 500});
    expectAt(screen->hammer, {600, 500});
    // Both hit points keep a fixed distance from the finger, 55 to either side and 30 up: 600 - 55
    // = 545, 600 + 55 = 655 and 500 + 30 = 530.
    expectAt(screen->leftHitPoint, {545, 530});
    expectAt(screen->rightHitPoint, {655, 530});
}

TEST_F(SandCastleNailing, AStrikeNeedsTheHitPointOnTheMarkNotTheHammerOnTheNail) {
    moveFinger(kLeftNails[1].mark);
    moveFinger(kLeftNails[1].nail);
    moveFinger(fingerOnMark(Side::Right, 1) - Vec2{110, 0});  // the left hit point on a right mark
    EXPECT_EQ(drivenNails(), 0);
    moveFinger(fingerOnMark(Side::Left, 1));
    EXPECT_EQ(nail(Side::Left, 1)->getOpacity(), kDriven);
    EXPECT_EQ(drivenNails(), 1);
    const auto events = audio().takeEvents();
    ASSERT_FALSE(events.empty());
    // The blow must be the latest event on record. get_if gives null for an event of another kind,
    // and the assertion below then ends the test before the pointer is used.
    const auto* blow = std::get_if<engine::EffectEvent>(&events.back().what);
    ASSERT_NE(blow, nullptr);
    EXPECT_EQ(blow->file, "sound 1 (block).mp3");
    EXPECT_TRUE(blow->loop);
}

struct BlowCase {
    Side side;
    Vec2 hammerOffset;
    bool mirrored;
    float firstSwing;
};
// GoogleTest finds this by argument-dependent lookup and uses it when it prints the parameter;
// otherwise a failure would show the raw bytes of the struct.
void PrintTo(const BlowCase& c, std::ostream* out) { *out << (c.side == Side::Left ? "left" : "right"); }

class SandCastleBlows : public SandCastleNailing, public ::testing::WithParamInterface<BlowCase> {};

TEST_P(SandCastleBlows, TheHammerSwingsOnTheNailAndTheNailReplacesTheMarkAfterPointEightSeconds) {
    const BlowCase& c = GetParam();
    moveFinger(fingerOnMark(c.side, 2));
    const NailSpot spot = (c.side == Side::Left ? kLeftNails : kRightNails)[2];
    // During a blow the hammer leaves the finger and stands at a fixed offset from the nail, which
    // differs by side; on the right it is also mirrored and swings the other way.
    expectAt(screen->hammer, spot.nail + c.hammerOffset);
    EXPECT_EQ(screen->hammer->isFlippedX(), c.mirrored);
    engine().advance(0.2);
    EXPECT_NEAR(screen->hammer->getRotation(), c.firstSwing, 1);
    EXPECT_TRUE(mark(c.side, 2)->isVisible());
    EXPECT_FALSE(nail(c.side, 2)->isVisible());
    // 0.2 + 0.62 = 0.82 s, just past the 0.8 s at which the nail takes the place of its mark. The
    // hammer must be upright again by then.
    engine().advance(0.62);
    EXPECT_FALSE(mark(c.side, 2)->isVisible());
    EXPECT_TRUE(nail(c.side, 2)->isVisible());
    EXPECT_NEAR(screen->hammer->getRotation(), 0, 0.01);
}

INSTANTIATE_TEST_SUITE_P(Sides, SandCastleBlows,
                         ::testing::Values(BlowCase{Side::Left, {115, -25}, false, -10},
                                           BlowCase{Side::Right, {-120, -45}, true, 10}),
                         [](const auto& tested) { return tested.param.side == Side::Left ? "Left" : "Right"; });

TEST_F(SandCastleNailing, AMoveOverTwoMarksStrikesBoth) {
    // Marks 3 and 4 of the left side are 6 points apart: the hit point can span the gap.
    moveFinger(Vec2{277, 331} - kLeftHitOffset);
    // Both nails are driven by one move, so the check of the marks does not stop at the first one
    // it finds.
    EXPECT_EQ(nail(Side::Left, 3)->getOpacity(), kDriven);
    EXPECT_EQ(nail(Side::Left, 4)->getOpacity(), kDriven);
    EXPECT_EQ(drivenNails(), 2);
}

TEST_F(SandCastleNailing, ForTheSecondAfterABlowTouchesAreIgnoredThenTheHammerFollowsAgain) {
    moveFinger(fingerOnMark(Side::Left, 1));
    EXPECT_EQ(screen->state.hammerState, View::HammerState::Resting);
    // A move, a lift and a fresh tap on the next mark are all tried, as each could otherwise start
    // a second blow.
    engine().touchMove(fingerOnMark(Side::Left, 2));
    engine().touchUp(fingerOnMark(Side::Left, 2));
    engine().tap(fingerOnMark(Side::Left, 2));
    engine().advance(0.9);
    EXPECT_EQ(drivenNails(), 1);
    // At 0.9 s the nail already shows, but the loop sounds until the full second is over.
    EXPECT_EQ(audio().liveLoops(), std::vector<std::string>{"sound 1 (block).mp3"});
    audio().takeEvents();
    engine().advance(0.1);
    EXPECT_EQ(screen->state.hammerState, View::HammerState::Following);
    EXPECT_TRUE(audio().liveLoops().empty());
    const auto events = audio().takeEvents();
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(std::get<engine::EffectsEvent>(events.back().what), (engine::EffectsEvent{engine::EffectsOp::Stop, 0}));
    moveFinger(fingerOnMark(Side::Left, 2));
    EXPECT_EQ(drivenNails(), 2);
}

TEST_F(SandCastleNailing, AStruckNailCannotBeStruckAgain) {
    strike(Side::Right, 4);
    // Clears the sound of the first blow, so the count below covers the second attempt alone.
    takeEffects();
    strike(Side::Right, 4);
    EXPECT_EQ(count(takeEffects(), "sound 1 (block).mp3"), 0);
    EXPECT_EQ(screen->state.hammerState, View::HammerState::Following);
}

TEST_F(SandCastleNailing, TheBackKeyStillOpensTheExitPopupDuringABlow) {
    moveFinger(fingerOnMark(Side::Left, 1));
    engine().pressKey();
    EXPECT_EQ(open_check, 1);
}

TEST_F(SandCastleNailing, TheEighthNailSendsTheHammerAwayAndBringsTheSandTools) {
    for (int n = 1; n <= kNailsPerSide; ++n) strike(Side::Left, n);
    // 4 + 3 = 7 nails: the shovel must still be held back here, which shows that the eighth nail
    // alone brings it.
    for (int n = 1; n <= kNailsPerSide - 1; ++n) strike(Side::Right, n);
    EXPECT_EQ(screen->state.shovelState, View::ShovelState::NotOffered);
    strike(Side::Right, 4);
    EXPECT_EQ(drivenNails(), 8);
    EXPECT_EQ(screen->state.hammerState, View::HammerState::AllNailed);
    EXPECT_EQ(screen->state.shovelState, View::ShovelState::Ready);
    engine().advance(2);
    EXPECT_NEAR(screen->hammer->getPositionX(), 1200, 0.01);
    expectAt(screen->bucket, kBucketOffered);
    expectAt(screen->shovel, kShovelOffered);
    EXPECT_TRUE(screen->lumps[1]->isVisible());
}

TEST_F(SandCastleNailing, TheLeavingHammerCannotBeTakenAgain) {
    for (int n = 1; n <= kNailsPerSide; ++n) strike(Side::Left, n);
    for (int n = 1; n <= kNailsPerSide; ++n) strike(Side::Right, n);
    takeEffects();
    const Vec2 leaving = screen->hammer->getPosition();
    engine().tap(leaving);
    EXPECT_EQ(count(takeEffects(), "tools_picked.mp3"), 0);
    EXPECT_EQ(screen->state.hammerState, View::HammerState::AllNailed);
    engine().advance(2);
    // A finger on the sand moved the hammer earlier in the step; now it must stay where it went.
    moveFinger({500, 500});
    EXPECT_NEAR(screen->hammer->getPositionX(), 1200, 0.01);
}

}  // namespace
}  // namespace sandcastle_testing
