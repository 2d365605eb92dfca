// The layout's tables agree with each other, and with the committed pictures
// every target a child must tap at one moment lies on screen, clear of the
// others.
#include <gtest/gtest.h>

#include <set>

#include "tests/activities/sandcastle/sandcastle_fixture.h"

namespace sandcastle_testing {
namespace {

// Checks the pour tables on their own, then the real size and place of the sprites in a running
// scene. In the tables, a box must have a path exactly when it is in the design's set, its last
// timed stop must be off screen, and all paths together must show pieces 1 to n once each. A
// multiset keeps duplicates, so a piece shown twice is caught even if the total is right. The
// scene tests collect the targets that can be tapped at one moment and pass them to one shared
// helper.
TEST(SandCastleLayout, EveryBoxOfADesignsSetHasOnePathThatShowsEachPieceOnce) {
    for (int d = 1; d <= kDesigns; ++d) {
        SCOPED_TRACE(d);
        std::multiset<int> shown;
        for (int b = 1; b <= kBoxes; ++b) {
            const Pour* pour = pourOf(d, b);
            ASSERT_EQ(pour != nullptr, boxInSet(d, b)) << "box " << b;
            if (pour == nullptr) continue;
            const auto last =
                std::find_if(pour->stops.rbegin(), pour->stops.rend(), [](const Stop& s) { return s.seconds > 0; });
            ASSERT_NE(last, pour->stops.rend());
            EXPECT_EQ(last->at.x, 1500) << "box " << b;  // every path ends off screen
            for (const PieceCue& cue : pour->pieces) {
                if (cue.piece != 0) shown.insert(cue.piece);
            }
        }
        ASSERT_EQ(static_cast<int>(shown.size()), kDesignTable[d].pieces);
        for (int p = 1; p <= kDesignTable[d].pieces; ++p) EXPECT_EQ(shown.count(p), 1u) << "piece " << p;
    }
}

// The screen is 1024 by 768 points, and a box that just touches an edge still counts as on it.
bool onScreen(const engine::Rect& box) {
    return box.minX() >= 0 && box.maxX() <= 1024 && box.minY() >= 0 && box.maxY() <= 768;
}

void expectApartAndOnScreen(const std::vector<const engine::Node*>& targets) {
    for (std::size_t i = 0; i < targets.size(); ++i) {
        const engine::Rect box = targets[i]->getBoundingBox();
        EXPECT_TRUE(onScreen(box)) << i;
        // Starting at i + 1 compares each pair once and no target with itself. Three targets give
        // the pairs 0 and 1, 0 and 2, and 1 and 2.
        for (std::size_t j = i + 1; j < targets.size(); ++j) {
            EXPECT_FALSE(box.intersectsRect(targets[j]->getBoundingBox())) << i << " and " << j;
        }
    }
}

TEST_F(SandCastleTest, TheBoxesStandApartOnScreenOnceRisen) {
    buildToChoice();
    chooseAndConfirm(1);
    // Takes every entry of the container, and the helper dereferences each one, so none may be
    // null.
    std::vector<const engine::Node*> boxes(screen->boxes.begin(), screen->boxes.end());
    expectApartAndOnScreen(boxes);
}

TEST_F(SandCastleTest, TheThumbnailsAtTheirLargestAndTheDoneButtonStandApart) {
    buildToChoice();
    // Sets the scale by hand, so the check does not depend on the moment in a pulse at which it
    // runs.
    for (engine::Sprite* thumbnail : screen->thumbnails) thumbnail->setScale(1.1f);
    std::vector<const engine::Node*> targets(screen->thumbnails.begin(), screen->thumbnails.end());
    targets.push_back(screen->doneButton);
    expectApartAndOnScreen(targets);
}

TEST_F(SandCastleTest, EachDecorationPageStandsApartFromItsButton) {
    buildAndFinish();
    std::vector<const engine::Node*> first{screen->decorationDownButton};
    for (int i = 1; i <= 5; ++i) first.push_back(screen->decorationItems[i]);
    expectApartAndOnScreen(first);
    engine().tap(kDownButtonShown);
    // Lets the page change finish, since boxes measured on the way could overlap or lie off
    // screen.
    engine().advance(1);
    std::vector<const engine::Node*> second{screen->decorationUpButton};
    // The second page starts at item 6 and has the up button, so it is checked as a set of its
    // own.
    for (int i = 6; i <= kDecorations; ++i) second.push_back(screen->decorationItems[i]);
    expectApartAndOnScreen(second);
}

}  // namespace
}  // namespace sandcastle_testing
