// Choosing, confirming and pouring a castle: a whole build of every design,
// the box sets, and the finish that runs once.
#include <gtest/gtest.h>

#include "tests/activities/sandcastle/sandcastle_fixture.h"

namespace sandcastle_testing {
namespace {

// Plays the castle part of the activity from the choice of a design to the last box, and checks
// that each step takes effect once and only at its stage. The fixture's helpers bring the scene to
// the choice, then a thumbnail tap sets the design, the done button confirms it, and the boxes of
// its set rise to be poured. Emptying the last box of the set brings the cheer and the next
// button, and the decoration panel follows. Several tests tap too early, too late or twice, and
// expect the state to hold.
struct DesignCase {
    int design;
    std::vector<int> boxes;  // the design's box set
    int pieces;              // every one of them shows
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// DesignCase. Failure messages then name the design instead of dumping bytes.
void PrintTo(const DesignCase& c, std::ostream* out) { *out << "design " << c.design; }

class SandCastleWholeBuild : public SandCastleTest, public ::testing::WithParamInterface<DesignCase> {};

TEST_P(SandCastleWholeBuild, PouringTheSetShowsEveryPieceAndFinishesOnceAtTheLastBox) {
    const DesignCase& c = GetParam();
    buildToChoice();
    chooseAndConfirm(c.design);
    for (int b = 1; b <= kBoxes; ++b) {
        const bool inSet = std::find(c.boxes.begin(), c.boxes.end(), b) != c.boxes.end();
        // A box counts as raised when its top edge is above the bottom of the screen. One outside
        // the set must still be wholly below it.
        EXPECT_EQ(screen->boxes[b]->getBoundingBox().maxY() > 0, inSet) << "box " << b;
    }
    for (std::size_t i = 0; i < c.boxes.size(); ++i) {
        EXPECT_FALSE(nextButtonShown());
        pourBox(c.boxes[i]);
        EXPECT_EQ(screen->state.lastBox, c.boxes[i]);
        // The cheer belongs to the last box of the set alone. Design 3 has four boxes, so i = 0 to
        // 2 expect no cheer and i = 3, which is box 5, expects one.
        EXPECT_EQ(count(takeEffects(), "cheer_1.mp3"), i + 1 == c.boxes.size() ? 1 : 0) << "box " << c.boxes[i];
    }
    EXPECT_TRUE(nextButtonShown());
    // Gives the pours time to show their pieces and the boxes time to leave, and catches a finish
    // that would run late a second time.
    engine().advance(8);
    EXPECT_EQ(count(takeEffects(), "cheer_1.mp3"), 0);
    for (int d = 1; d <= kDesigns; ++d) {
        // Entries may be null, so the count skips them. Only the chosen design may show pieces.
        const auto& pieces = screen->castlePieces[d];
        const auto shown =
            std::count_if(pieces.begin(), pieces.end(), [](const auto* p) { return p != nullptr && p->isVisible(); });
        EXPECT_EQ(shown, d == c.design ? c.pieces : 0) << "design " << d;
    }
    for (const int b : c.boxes) EXPECT_GE(screen->boxes[b]->getPositionX(), 1500) << "box " << b;
    // The decoration panel has come with its first page.
    expectAt(screen->decorationPanel, kDecorationPanelShown);
    for (int i = 1; i <= kDecorations; ++i) {
        EXPECT_EQ(screen->decorationItems[i]->getPositionX() > 0, i <= 5) << "decoration " << i;
    }
    expectAt(screen->decorationDownButton, kDownButtonShown);
}

// The sets and piece counts are written out here rather than read from the layout's table, so a
// wrong change to that table shows up as a failure.
INSTANTIATE_TEST_SUITE_P(Designs, SandCastleWholeBuild,
                         ::testing::Values(DesignCase{1, {1, 2, 3, 4, 5, 6}, 15}, DesignCase{2, {1, 2, 3, 4, 5, 6}, 20},
                                           DesignCase{3, {1, 2, 3, 5}, 10}, DesignCase{4, {1, 2, 3, 4, 5, 6}, 9},
                                           DesignCase{5, {2, 3, 4, 5, 6}, 8}),
                         [](const auto& tested) { return "Design" + std::to_string(tested.param.design); });

TEST_F(SandCastleTest, DesignThreeNeverRaisesBoxesFourAndSix) {
    buildToChoice();
    chooseAndConfirm(3);
    pourSet(3);
    engine().advance(10);
    // These two boxes are not in the set of design 3. Fresh opacity shows that they were not used
    // either, even ten seconds after the pour.
    for (const int b : {4, 6}) {
        EXPECT_LT(screen->boxes[b]->getBoundingBox().maxY(), 0) << b;
        EXPECT_EQ(screen->boxes[b]->getOpacity(), kFresh) << b;
    }
}

TEST_F(SandCastleTest, AUsedBoxOnlyPlaysItsSoundAndTheFinishDoesNotRunAgain) {
    buildToChoice();
    chooseAndConfirm(1);
    pourBox(1);
    takeEffects();
    engine().advance(0.1);
    // The box is moving, so its position is read right before the tap to make the finger land on
    // it.
    const Vec2 flying = screen->boxes[1]->getPosition();
    engine().tap(flying);  // box 1, still on its way
    EXPECT_EQ(takeEffects(), std::vector<std::string>{"tools_picked.mp3"});
    EXPECT_EQ(screen->boxes[1]->getOpacity(), kUsed);
    // Design 1 uses all six boxes, so box 6 is the one that brings the finish.
    for (int b = 2; b <= kBoxes; ++b) pourBox(b);
    EXPECT_EQ(count(takeEffects(), "cheer_1.mp3"), 1);
    const std::size_t burstsBefore =
        engine().findAll([](const engine::Node& n) { return n.typeName() == std::string_view("Particles"); }).size();
    engine().advance(0.1);
    engine().tap(screen->boxes[6]->getPosition());  // the last box, still on screen
    EXPECT_EQ(takeEffects(), std::vector<std::string>{"tools_picked.mp3"});
    // The number of particle nodes may fall as bursts end but must not grow, since growth would
    // mean that the finish ran again.
    EXPECT_LE(
        engine().findAll([](const engine::Node& n) { return n.typeName() == std::string_view("Particles"); }).size(),
        burstsBefore);
}

TEST_F(SandCastleTest, DoneDoesNothingBeforeAChoiceAndOnlyOnceAfter) {
    buildToChoice();
    engine().tap(kDonePlace);
    EXPECT_EQ(screen->state.castleChoice, View::CastleChoice::None);
    EXPECT_TRUE(takeEffects().empty());
    engine().tap(kThumbnailShown[2]);
    EXPECT_EQ(takeEffects(), std::vector<std::string>{"choosing_item_2.mp3"});
    engine().tap(kDonePlace);
    EXPECT_EQ(screen->state.castleChoice, View::CastleChoice::Confirmed);
    EXPECT_FALSE(screen->doneButton->isVisible());
    EXPECT_TRUE(takeEffects().empty());
    // A second press must leave this count as it was, which shows that it started nothing more on
    // box 1.
    const std::size_t actions = screen->boxes[1]->getNumberOfRunningActions();
    engine().tap(kDonePlace);
    EXPECT_EQ(screen->boxes[1]->getNumberOfRunningActions(), actions);
}

TEST_F(SandCastleTest, ChangingTheDesignMovesTheShadowAndKeepsTheLastChoice) {
    buildToChoice();
    engine().tap(kThumbnailShown[1]);
    engine().tap(kThumbnailShown[5]);
    EXPECT_EQ(screen->state.castleType, 5);
    for (int d = 1; d <= kDesigns; ++d) EXPECT_EQ(screen->shadows[d]->isVisible(), d == 5) << d;
    engine().tap(kDonePlace);
    // The same wait as in chooseAndConfirm, long enough for the boxes of the set to rise.
    engine().advance(1.8);
    EXPECT_LT(screen->boxes[1]->getBoundingBox().maxY(), 0);  // design 5 leaves box 1 below
    EXPECT_GT(screen->boxes[2]->getBoundingBox().maxY(), 0);
}

// A thumbnail tapped as it slides in and done pressed before the done button
// has shown: the button stays hidden and the choice stays parked.
TEST_F(SandCastleTest, ADesignConfirmedWhileTheChoiceArrivesKeepsTheDoneButtonHidden) {
    // The stages are called one by one because buildToChoice would wait until the thumbnails have
    // arrived.
    buildToSand();
    pressMoulds();
    ASSERT_EQ(screen->state.trayState, View::TrayState::AllDone);
    engine::Sprite* first = screen->thumbnails[1];
    // Steps frame by frame until the thumbnail's right edge reaches x = 10, so that the tap at x =
    // 5 hits it. The limit of 300 frames keeps the loop from running forever.
    for (int i = 0; i < 300 && first->getBoundingBox().maxX() < 10; ++i) engine().frames(1);
    ASSERT_FALSE(screen->doneButton->isVisible());
    engine().tap({5, first->getPositionY()});
    ASSERT_EQ(screen->state.castleChoice, View::CastleChoice::Chosen);
    engine().tap(kDonePlace);
    ASSERT_EQ(screen->state.castleChoice, View::CastleChoice::Confirmed);
    // Leaves time for any arrival move still running to bring the button or thumbnails back, which
    // must not happen.
    engine().advance(2);
    EXPECT_FALSE(screen->doneButton->isVisible());
    for (int d = 1; d <= kDesigns; ++d) EXPECT_FLOAT_EQ(screen->thumbnails[d]->getPositionX(), kParkedX) << d;
    EXPECT_FLOAT_EQ(screen->castlePanel->getPositionX(), kCastlePanelParked.x);
}

TEST_F(SandCastleTest, AThumbnailStillLeavingAfterDoneCannotReopenTheChoice) {
    buildToChoice();
    engine().tap(kThumbnailShown[1]);
    engine().tap(kDonePlace);
    // No time is advanced after done, so the thumbnail is still near its place. The finger lands
    // 10 points to the left of it.
    engine().tap(kThumbnailShown[3] - Vec2{10, 0});  // thumbnail 3 on its way out
    EXPECT_EQ(screen->state.castleType, 1);
    EXPECT_EQ(screen->state.castleChoice, View::CastleChoice::Confirmed);
}

}  // namespace
}  // namespace sandcastle_testing
