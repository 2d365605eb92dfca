// The four pegs and the hammer cycle that drives them in.
#include <gtest/gtest.h>

#include "app/globals.h"
#include "engine/widgets/particle_system.h"
#include "tests/activities/tent/tent_fixture.h"

namespace tent_testing {
namespace {

// Plays the pegs into their holes and then drives them in with the hammer. The fixtures build on
// each other: one pitches the tent so that the pegs are home, the next also places them so that
// the hammer is at rest. A peg is Held while dragged and becomes Placed over its own hole, and the
// touch up after the fourth turns the whole table to AllPlaced and calls the hammer in. From then
// on hammerStep alone carries the progress, three steps to a peg: ready, in hand, struck. Sounds
// taken once are gone from the record, so a test clears them just before the part it measures.
class TentPegs : public TentTest {
protected:
    void SetUp() override {
        TentTest::SetUp();
        openTent();
        unfold();
        pitchPoles();
        takeEffects();
    }
};

// Placing the pegs ends with a wait of 2.1 s, which the hammer needs to arrive; a grip made sooner
// would find it on its way.
class TentHammer : public TentPegs {
protected:
    void SetUp() override {
        TentPegs::SetUp();
        placePegs();
        takeTimedEffects();
    }
};

// Letting go changes the state at once, while the peg itself needs about a second to fly back. The
// second try waits for that, since it grips the peg at home.
TEST_F(TentPegs, APegLetGoAwayFromItsHoleGoesHome) {
    engine().touchDown(pegHome(1));
    EXPECT_EQ(screen->state.pegState[1], PegState::Held);
    EXPECT_TRUE(screen->pegHints[1]->isVisible());
    engine().touchMove({600, 400});
    expectAt(screen->pegs[1], {600, 400});
    engine().touchUp({600, 400});
    EXPECT_EQ(screen->state.pegState[1], PegState::AtHome);
    EXPECT_FALSE(screen->pegHints[1]->isVisible());
    EXPECT_EQ(takeEffects(), (std::vector<std::string>{"appClicked2.mp3", "throw.mp3"}));
    engine().advance(1.05);
    expectAt(screen->pegs[1], pegHome(1));
    placePeg(1);
    EXPECT_EQ(screen->state.pegState[1], PegState::Placed);
}

// A peg shrinks to half its size and turns by its own spin within 0.5 s of reaching the hole. Then
// the dragged sprite is hidden and a separate standing one takes its place, so both are checked.
TEST_F(TentPegs, EachPegSettlesIntoItsOwnHoleWithItsSpinAndStandsThere) {
    for (int n = 1; n <= kPegCount; ++n) {
        SCOPED_TRACE(n);
        const PegData& peg = kPegs[n];
        takeTimedEffects();
        engine().touchDown(pegHome(n));
        // Read before the move into the hole, because that move places the peg and starts the half
        // second to the sound.
        const double placed = engine().time();
        engine().touchMove(pegHole(n));
        EXPECT_EQ(screen->state.pegState[n], PegState::Placed);
        EXPECT_FALSE(screen->pegHints[n]->isVisible());
        engine().advance(0.55);
        engine().touchUp(pegHole(n));
        EXPECT_FALSE(screen->pegs[n]->isVisible());
        expectAt(screen->pegs[n], peg.placedAt);
        EXPECT_FLOAT_EQ(screen->pegs[n]->getScaleX(), 0.5f);
        EXPECT_NEAR(screen->pegs[n]->getRotation(), peg.spin, 0.01);
        EXPECT_TRUE(screen->standingPegs[n]->isVisible());
        const auto fit = timesOf(takeTimedEffects(), "hit_target.mp3", placed);
        ASSERT_EQ(fit.size(), 1u);
        EXPECT_NEAR(fit[0], 0.5, 0.03);
    }
}

// Each peg placed sounds 0.5 s later, however close the next one comes.
TEST_F(TentPegs, FourPegsPlacedQuicklySoundFourTimesHalfASecondAfterEach) {
    // Less than the 0.5 s delay on purpose: each new peg lands while the sound of the one before
    // is still due, so a shared timer that restarts would lose sounds.
    constexpr int kFramesApart = 25;  // 0.42 s
    takeTimedEffects();
    std::vector<double> placedAt;
    for (int n = 1; n <= kPegCount; ++n) {
        engine().touchDown(pegHome(n));
        placedAt.push_back(engine().time());
        engine().touchMove(pegHole(n));
        ASSERT_EQ(screen->state.pegState[n], PegState::Placed) << n;
        engine().touchUp(pegHole(n));
        // The three touch calls of the round make up the remaining 3 of the 25 frames.
        engine().frames(kFramesApart - 3);
    }
    engine().advance(1);
    const auto fit = timesOf(takeTimedEffects(), "hit_target.mp3", placedAt.front());
    ASSERT_EQ(fit.size(), placedAt.size());
    // The second peg, placed about 0.42 s after the first, should sound at 0.42 + 0.5 = 0.92 s,
    // measured from the first placing.
    for (std::size_t i = 0; i < fit.size(); ++i) EXPECT_NEAR(fit[i], placedAt[i] - placedAt.front() + 0.5, 0.02) << i;
}

// pegHole looks up the hole that belongs to a peg, so peg 1 is dragged here to the hole of peg 2,
// and peg 3 to that of peg 4.
TEST_F(TentPegs, ThePegsIgnoreTheOtherHoles) {
    engine().drag(pegHome(1), pegHole(2));
    engine().drag(pegHome(3), pegHole(4));
    EXPECT_EQ(screen->state.pegState[1], PegState::AtHome);
    EXPECT_EQ(screen->state.pegState[3], PegState::AtHome);
}

TEST_F(TentPegs, TheHammerComesOnlyWhenTheFingerIsLiftedAfterTheFourthPeg) {
    for (int n = 1; n <= 3; ++n) placePeg(n);
    engine().touchDown(pegHome(4));
    engine().touchMove(pegHole(4));
    // Longer than the hammer's way in, so its absence afterwards shows that it waits for the
    // finger and is not just late.
    engine().advance(3);
    EXPECT_EQ(states(screen->state.pegState), (States<PegState>(4, PegState::Placed)));
    expectAt(screen->hammer, kHammerParked);
    takeTimedEffects();
    const double lifted = engine().time();
    engine().touchUp(pegHole(4));
    EXPECT_EQ(states(screen->state.pegState), (States<PegState>(4, PegState::AllPlaced)));
    engine().advance(2.05);
    expectAt(screen->hammer, kHammerRest);
    const auto perfect = timesOf(takeTimedEffects(), "perfect_01.mp3", lifted);
    ASSERT_EQ(perfect.size(), 1u);
    EXPECT_NEAR(perfect[0], 0.5, 0.03);
}

// The peg hints serve twice: while a peg is dragged and, here, while the hammer is held for that
// peg. Letting go takes the step from 1 back to 0, so the next grip starts the same peg again.
TEST_F(TentHammer, TakingItShowsThePegHintAndLettingGoSendsItHome) {
    engine().touchDown(kHammerGrip);
    EXPECT_EQ(screen->state.hammerStep, 1);
    EXPECT_TRUE(screen->pegHints[1]->isVisible());
    engine().touchMove({600, 400});
    expectAt(screen->hammer, {600, 400});
    engine().touchUp({600, 400});
    EXPECT_EQ(screen->state.hammerStep, 0);
    EXPECT_FALSE(screen->pegHints[1]->isVisible());
    engine().advance(1.05);
    expectAt(screen->hammer, kHammerRest);
    EXPECT_EQ(takeEffects(), (std::vector<std::string>{"general_button1.mp3", "throw.mp3"}));
}

TEST_F(TentHammer, DraggingItOverAnotherPegDoesNothing) {
    engine().touchDown(kHammerGrip);
    for (const int other : {2, 3, 4}) {
        engine().touchMove(kStrikeAt[other]);
        EXPECT_EQ(screen->state.hammerStep, 1);
    }
    // Only the sound of picking it up: passing over the wrong pegs has caused neither a blow nor a
    // change of step.
    EXPECT_EQ(takeEffects(), std::vector<std::string>{"general_button1.mp3"});
    // The same touch goes on to the right peg, so the detour has not spoiled the stroke.
    engine().touchMove(kStrikeAt[1]);
    EXPECT_EQ(screen->state.hammerStep, 2);
}

// The blows come 0.58 s apart, at 0.68, 1.26 and 1.84 s. The first one swaps the standing peg for
// the driven one, which is why the pictures are compared at 0.6 and 0.75 s. The burst shows after
// the last blow, at 2.35 s, and is gone a second later.
TEST_F(TentHammer, AStrokeDrivesThePegInWithThreeBlowsAndABurst) {
    engine().touchDown(kHammerGrip);
    const double struck = engine().time();
    engine().touchMove(kStrikeAt[1]);
    engine().touchUp(kStrikeAt[1]);
    EXPECT_FALSE(screen->pegHints[1]->isVisible());
    engine().advance(0.6);
    EXPECT_TRUE(screen->standingPegs[1]->isVisible());
    engine().advance(0.15);
    EXPECT_FALSE(screen->standingPegs[1]->isVisible());
    EXPECT_TRUE(screen->drivenPegs[1]->isVisible());
    engine().advance(1.6);
    EXPECT_TRUE(screen->hammerBursts[1]->isVisible());
    engine().advance(1);
    EXPECT_FALSE(screen->hammerBursts[1]->isVisible());
    const auto effects = takeTimedEffects();
    const std::array<const char*, 3> blows{"hammer1.mp3", "hammer2.mp3", "hammer3.mp3"};
    const std::array<double, 3> at{0.68, 1.26, 1.84};
    for (std::size_t b = 0; b < blows.size(); ++b) {
        const auto times = timesOf(effects, blows[b], struck);
        ASSERT_EQ(times.size(), 1u) << blows[b];
        EXPECT_NEAR(times[0], at[b], 0.03) << blows[b];
    }
}

// At 4.0 s the hammer already lies at rest, so its place does not tell whether it can be taken;
// the step does. It stays at 2 until 4.2 s, then becomes 3, which frees it for peg 2.
TEST_F(TentHammer, TakingItAgainWithinFourPointTwoSecondsOfAStrokeDoesNothing) {
    strike(1);
    engine().advance(4.0);
    expectAt(screen->hammer, kHammerRest);
    takeEffects();
    engine().touchDown(kHammerGrip);
    engine().touchMove(kStrikeAt[2]);
    engine().touchUp(kStrikeAt[2]);
    EXPECT_EQ(screen->state.hammerStep, 2);
    EXPECT_TRUE(takeEffects().empty());
    EXPECT_FALSE(screen->pegHints[2]->isVisible());
    engine().advance(0.3);
    EXPECT_EQ(screen->state.hammerStep, 3);
    engine().touchDown(kHammerGrip);
    EXPECT_EQ(screen->state.hammerStep, 4);
    EXPECT_TRUE(screen->pegHints[2]->isVisible());
}

// Stroke 1 closes with a turn by 0 and keeps its six turns' +5 degrees;
// strokes 2 to 4 close with a turn to 0.
TEST_F(TentHammer, ItRestsTurnedByFiveDegreesAfterStrokeOneAndUprightAfterTheOthers) {
    // Numbered from 1 like the other peg tables, so the 5 belongs to stroke 1.
    const PerPeg<float> restingTurn{5, 0, 0, 0};
    for (int n = 1; n <= kPegCount; ++n) {
        SCOPED_TRACE(n);
        strike(n);
        // With three steps to a peg, the strokes end at 2, 5, 8 and 11.
        EXPECT_EQ(screen->state.hammerStep, kHammerStepsPerPeg * (n - 1) + 2);
        engine().advance(4.3);
        EXPECT_NEAR(screen->hammer->getRotation(), restingTurn[n], 0.01);
    }
    engine().advance(1.5);
    expectAt(screen->hammer, kHammerParked);  // after the last peg it has left
    EXPECT_EQ(screen->state.hammerStep, 11);
}

// At pegs 1 to 3 the step would fall back and the hammer fly home; at the last peg the step stays
// 10, without a throw sound. The next drag starts at 700, 300, away from the hammer lying at 600,
// 400, and still carries it to the peg.
TEST_F(TentHammer, LetGoOverTheLastPegItStaysAndTheNextDragPicksItUp) {
    hammerPegs(3);
    engine().touchDown(kHammerGrip);
    EXPECT_EQ(screen->state.hammerStep, 10);
    engine().touchMove({600, 400});
    takeEffects();
    engine().touchUp({600, 400});
    EXPECT_EQ(screen->state.hammerStep, 10);
    EXPECT_TRUE(takeEffects().empty());
    engine().advance(1);
    expectAt(screen->hammer, {600, 400});
    engine().drag({700, 300}, kStrikeAt[4]);
    EXPECT_EQ(screen->state.hammerStep, 11);
    EXPECT_EQ(screen->state.finaleReady, FinaleState::Ready);
}

// Stroke 2 is praised after 2.3 s and stroke 4 after 2.5 s. finaleReady is still NotReady when
// stroke 3 is over and turns Ready with the move that makes the fourth, before time advances.
TEST_F(TentHammer, TheFourthStrokePraisesAndClearsTheFoldedTentAway) {
    hammerPegs(1);
    takeTimedEffects();
    engine().touchDown(kHammerGrip);
    const double second = engine().time();
    engine().touchMove(kStrikeAt[2]);
    engine().touchUp(kStrikeAt[2]);
    engine().advance(4.3);
    const auto good = timesOf(takeTimedEffects(), "good_01.mp3", second);
    ASSERT_EQ(good.size(), 1u);
    EXPECT_NEAR(good[0], 2.3, 0.03);
    strike(3);
    engine().advance(4.3);
    EXPECT_EQ(screen->state.finaleReady, FinaleState::NotReady);
    takeTimedEffects();
    engine().touchDown(kHammerGrip);
    const double fourth = engine().time();
    engine().touchMove(kStrikeAt[4]);
    EXPECT_EQ(screen->state.finaleReady, FinaleState::Ready);
    engine().advance(0.2);
    EXPECT_FALSE(screen->foldedTent->isVisible());
    expectAt(screen->foldedTent, kGoneForGood);
    // Together with the 0.2 s above this makes 2.7 s, enough to include the praise at 2.5 s.
    engine().advance(2.5);
    const auto skills = timesOf(takeTimedEffects(), "youve_got_skills.mp3", fourth);
    ASSERT_EQ(skills.size(), 1u);
    EXPECT_NEAR(skills[0], 2.5, 0.03);
}

}  // namespace
}  // namespace tent_testing
