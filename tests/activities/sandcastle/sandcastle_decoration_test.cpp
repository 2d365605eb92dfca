// SandCastleDecorating the finished castle: placing, dropping on castle shadow 1, and
// the two pages of the decoration panel.
#include <gtest/gtest.h>

#include "tests/activities/sandcastle/sandcastle_fixture.h"

namespace sandcastle_testing {
namespace {

// Places decorations on a finished castle and turns the pages of the decoration panel. A touch on
// a panel item creates a node of that kind, later moves carry the selected node, and where it is
// dropped decides whether it shows. The tests read the nodes through the view's slots, one for
// each kind, and compare them with the layout's places. The two points here are drop places, one
// on the castle and one clear of it.
constexpr Vec2 kOnCastle{520, 430};
constexpr Vec2 kAwayFromCastle{900, 650};

class SandCastleDecorating : public SandCastleTest {
protected:
    // The base class sets up the game first, because building the castle needs the engine.
    void SetUp() override {
        SandCastleTest::SetUp();
        buildAndFinish();
    }
    engine::Sprite* placed(int decoration) const { return screen->placedDecorations[decoration]; }
};

TEST_F(SandCastleDecorating, ChoosingAnItemMakesANewNodeUnderTheFinger) {
    engine().touchDown(kDecorationShown[3]);
    EXPECT_EQ(takeEffects(), std::vector<std::string>{"magical_stars.mp3"});
    EXPECT_EQ(screen->state.selectedDecoration, 3);
    // Stops here if no node was made, since the lines below use the pointer.
    ASSERT_NE(placed(3), nullptr);
    EXPECT_EQ(placed(3)->getParent(), screen);
    expectAt(placed(3), kDecorationShown[3]);
    engine().touchMove(kOnCastle);
    engine().touchUp(kOnCastle);
    expectAt(placed(3), kOnCastle);
    EXPECT_TRUE(placed(3)->isVisible());
}

TEST_F(SandCastleDecorating, ADecorationDroppedAwayHidesAndShowsAgainWhenDroppedOnTheCastle) {
    engine().drag(kDecorationShown[1], kAwayFromCastle);
    EXPECT_FALSE(placed(1)->isVisible());
    // The touch starts away from both panel and castle, yet it still moves the selected
    // decoration, which stays hidden on the way.
    engine().touchDown(kEmptySand);
    engine().touchMove({600, 200});
    expectAt(placed(1), {600, 200});
    EXPECT_FALSE(placed(1)->isVisible());
    engine().touchMove(kOnCastle);
    engine().touchUp(kOnCastle);
    EXPECT_TRUE(placed(1)->isVisible());
}

TEST_F(SandCastleDecorating, AnotherKindLeavesTheEarlierOneWhereItWas) {
    engine().drag(kDecorationShown[1], kOnCastle);
    engine().drag(kDecorationShown[2], {400, 500});
    expectAt(placed(1), kOnCastle);
    EXPECT_TRUE(placed(1)->isVisible());
    EXPECT_EQ(screen->state.selectedDecoration, 2);
}

TEST_F(SandCastleDecorating, AHiddenDecorationGoesWhenItsKindIsChosenAgainAShownOneStays) {
    engine().drag(kDecorationShown[1], kOnCastle);
    // The first tap leaves the visible node on the castle alone, and each later tap removes the
    // hidden node before it. Three nodes remain: two shown and 3 - 2 = 1 hidden. If the hidden
    // ones stayed, there would be 50 of them.
    for (int i = 0; i < 50; ++i) engine().tap(kDecorationShown[1]);  // each tap drops a new one on the panel
    const auto nodes = engine().findAllByImage(kit::numberedName(kDecorationPattern, 1), screen);
    const auto shown = std::count_if(nodes.begin(), nodes.end(), [](const engine::Node* n) { return n->isVisible(); });
    EXPECT_EQ(shown, 2);                  // the thumbnail and the one on the castle
    EXPECT_EQ(nodes.size() - shown, 1u);  // the last one dropped on the panel
}

TEST_F(SandCastleDecorating, PagingShowsOnePageAtATime) {
    engine().tap(kDownButtonShown);
    EXPECT_EQ(takeEffects(), std::vector<std::string>{"choosing_item_2.mp3"});
    engine().advance(1);
    for (int i = 1; i <= kDecorations; ++i) {
        if (i <= 5) {
            // Items of the page that is not showing are parked at exactly x = -300, left of the
            // screen.
            EXPECT_EQ(screen->decorationItems[i]->getPositionX(), -300) << i;
        } else {
            expectAt(screen->decorationItems[i], kDecorationShown[i]);
        }
    }
    expectAt(screen->decorationUpButton, kUpButtonShown);
    EXPECT_EQ(screen->decorationDownButton->getPositionX(), -300);
    engine().tap(kUpButtonShown);
    engine().advance(1);
    for (int i = 1; i <= kDecorations; ++i) {
        EXPECT_EQ(screen->decorationItems[i]->getPositionX() > 0, i <= 5) << i;
    }
    expectAt(screen->decorationDownButton, kDownButtonShown);
}

// Derives from the plain fixture because the SetUp of SandCastleDecorating already waits until the
// first page has arrived.
class SandCastleDecorationArrival : public SandCastleTest {};

TEST_F(SandCastleDecorationArrival, PagingWhileTheFirstPageArrivesStopsItsMoves) {
    buildToChoice();
    chooseAndConfirm(1);
    pourSet(1);
    engine().advance(2.45);  // page 1 and the down button are still coming in
    // The button is still sliding in, so the tap goes to where it is now and not to its final
    // place.
    engine().tap(screen->decorationDownButton->getPosition());
    // Long enough for an old arrival move to finish. If one were still running, it would pull its
    // item away from -300.
    engine().advance(2);
    for (int i = 1; i <= 5; ++i) EXPECT_EQ(screen->decorationItems[i]->getPositionX(), -300) << i;
    for (int i = 6; i <= kDecorations; ++i) expectAt(screen->decorationItems[i], kDecorationShown[i]);
}

}  // namespace
}  // namespace sandcastle_testing
