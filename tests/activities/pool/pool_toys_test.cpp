// The toy panel: paging, placing toys once each, clearing the panel after
// the tenth, and a whole play from the net to the last toy.
#include <gtest/gtest.h>

#include "engine/widgets/particle_system.h"
#include "kit/bursts.h"
#include "kit/coin_panal.h"
#include "tests/activities/pool/pool_fixture.h"

namespace pool_testing {
namespace {

// Tests the toy panel once the pool is filled; the fixture plays every earlier stage with touches
// to get there. Toys are numbered from 1 and come in two pages of five, and the page on show is
// told from where the toys stand: those with x below 1024 count as on screen. Placing a toy dims
// it in the panel, shows its twin in the pool and raises the count, and at ten the whole panel is
// cleared. Several tests tap while parts still slide, since a slide under way must not undo a
// later tap.
std::vector<int> toysOnScreen(const Swimingpool& pool) {
    std::vector<int> shown;
    for (int toy = 1; toy <= kToyCount; ++toy) {
        if (pool.panelToys[toy]->getPositionX() < 1024) shown.push_back(toy);
    }
    return shown;
}

// In rising order, as toysOnScreen lists them, so the comparison also fails if a toy of the other
// page is still in view.
const std::vector<int> kFirstPage{1, 2, 3, 4, 5};
const std::vector<int> kSecondPage{6, 7, 8, 9, 10};

int burstsIn(const Swimingpool& pool) {
    int count = 0;
    for (const auto& child : pool.getChildren()) {
        // The cast gives null for children that are not particle systems, and the file name leaves
        // out emitters that show something else.
        const auto* burst = dynamic_cast<const engine::ParticleSystem*>(child.get());
        if (burst != nullptr && burst->getFileName() == kToyBurst) ++count;
    }
    return count;
}

TEST_F(PoolTest, PagingWorksBothWaysAgainAndAgain) {
    filledWithPanelIn();
    // Each round must end as it began, with the first page and the down button in place, or the
    // next one fails.
    for (int round = 0; round < 3; ++round) {
        engine().tap(kDownButtonPlace);
        EXPECT_EQ(takeEffects(), std::vector<std::string>{"general_click.mp3"});
        engine().advance(1.05);
        EXPECT_EQ(toysOnScreen(*screen), kSecondPage);
        for (const int toy : kSecondPage) expectAt(screen->panelToys[toy], panelToyPlace(toy));
        EXPECT_TRUE(offScreen(screen->downButton));
        expectAt(screen->upButton, kUpButtonPlace);

        engine().tap(kUpButtonPlace);
        EXPECT_EQ(takeEffects(), std::vector<std::string>{"general_click.mp3"});
        engine().advance(1.05);
        EXPECT_EQ(toysOnScreen(*screen), kFirstPage);
        for (const int toy : kFirstPage) expectAt(screen->panelToys[toy], panelToyPlace(toy));
        EXPECT_TRUE(offScreen(screen->upButton));
        expectAt(screen->downButton, kDownButtonPlace);
    }
}

TEST_F(PoolTest, TwoQuickPageTapsLeaveOnlyTheLastPageOnScreen) {
    filledWithPanelIn();
    engine().tap(kDownButtonPlace);
    engine().advance(0.6);  // the up button is on its way in and already under a finger
    // Makes sure the up button is still sliding, or this would only be ordinary paging.
    ASSERT_GT(screen->upButton->getNumberOfRunningActions(), 0u);
    // The button's middle may still be past the edge, so the touch is held to x 1014 at most: a
    // button at 1040 is touched at 1014.
    engine().tap(onScreenPartOf(screen->upButton));
    engine().advance(1.5);
    EXPECT_EQ(toysOnScreen(*screen), kFirstPage);
    EXPECT_TRUE(offScreen(screen->upButton));
    expectAt(screen->downButton, kDownButtonPlace);
    // The second page was still on its way in when the up button was tapped; none of its toys may
    // arrive late.
    for (const int toy : kSecondPage) EXPECT_TRUE(offScreen(screen->panelToys[toy]));
}

TEST_F(PoolTest, APlacedToyShowsInThePoolWithABurstThatRemovesItself) {
    filledWithPanelIn();
    engine().tap(panelToyPlace(3));
    const std::vector<std::string> played = takeEffects();
    ASSERT_EQ(played.size(), 3u);
    EXPECT_EQ(played[0], "general_click.mp3");
    EXPECT_EQ(played[1], "coloring_selected.mp3");
    // Any praise word will do, so the test does not depend on which one is picked.
    EXPECT_TRUE(isPraise(played[2]));
    EXPECT_TRUE(screen->poolToys[3]->isVisible());
    EXPECT_EQ(screen->panelToys[3]->getOpacity(), kUsedToyOpacity);
    EXPECT_EQ(screen->state.toysPlaced, 1);
    ASSERT_EQ(burstsIn(*screen), 1);
    // burstsIn only counts, so the node itself is looked up to read its place and order.
    const engine::Node* burst = engine().find([](const engine::Node& n) {
        return dynamic_cast<const engine::ParticleSystem*>(&n) != nullptr &&
               static_cast<const engine::ParticleSystem&>(n).getFileName() == kToyBurst;
    });
    ASSERT_NE(burst, nullptr);
    expectAt(burst, kPoolToyPlaces[3]);
    EXPECT_EQ(burst->getLocalZOrder(), kit::kBurstZ);
    engine().advance(10);
    EXPECT_EQ(burstsIn(*screen), 0);
}

TEST_F(PoolTest, AUsedToyCannotBeUsedAgain) {
    filledWithPanelIn();
    engine().tap(panelToyPlace(1));
    takeEffects();
    engine().tap(panelToyPlace(1));
    EXPECT_TRUE(takeEffects().empty());
    // A second count for the same toy would bring the total to ten while a toy was still unplaced.
    EXPECT_EQ(screen->state.toysPlaced, 1);
    EXPECT_EQ(screen->panelToys[1]->getOpacity(), kUsedToyOpacity);
}

TEST_F(PoolTest, TheTenthToyClearsThePanelAtOnceEvenMidPage) {
    filledWithPanelIn();
    for (const int toy : kFirstPage) engine().tap(panelToyPlace(toy));
    engine().tap(kDownButtonPlace);
    engine().advance(1.05);
    // Five and four make nine, which leaves toy 10 alone to be placed while the page is moving.
    for (const int toy : {6, 7, 8, 9}) engine().tap(panelToyPlace(toy));
    engine().tap(kUpButtonPlace);
    engine().advance(0.7);
    engine().tap(onScreenPartOf(screen->downButton));
    engine().advance(0.7);  // the last toy slides in, the up button too
    ASSERT_GT(screen->upButton->getNumberOfRunningActions(), 0u);
    engine().tap(onScreenPartOf(screen->panelToys[10]));
    ASSERT_EQ(screen->state.toysPlaced, kToyCount);
    // No time has passed since the tap, so the toys must be cleared by the touch itself, with no
    // slide left to carry them back.
    for (const engine::Sprite* toy : screen->panelToys) {
        expectAt(toy, kClearedPlace);
        EXPECT_EQ(toy->getOpacity(), 0);
        EXPECT_EQ(toy->getScaleX(), 0);
        EXPECT_EQ(toy->getNumberOfRunningActions(), 0u);
    }
    for (const engine::Sprite* part : {screen->downButton, screen->upButton, screen->toyPanel}) {
        EXPECT_EQ(part->getNumberOfRunningActions(), 0u);
    }
    // Longer than a page takes to slide, so a part that was still due to come in would be seen
    // away from its cleared place.
    engine().advance(1.5);
    for (const engine::Sprite* part : {screen->downButton, screen->upButton, screen->toyPanel}) {
        expectAt(part, kClearedPlace);
    }
    for (const engine::Sprite* toy : screen->poolToys) EXPECT_TRUE(toy->isVisible());
}

// The whole activity as a child plays it, with the finger only where it can be.
TEST_F(PoolTest, AWholePlayFromTheNetToTheTenthToy) {
    openWithNetIn();
    engine().touchDown(kNetPlace);
    engine().advance(0.6);
    engine().drag(kNetPlace, kFingerOverLeaf[1], 10);
    // catchAllLeaves only moves the finger, so it has to be down first.
    engine().touchDown(kFingerOverLeaf[1]);
    catchAllLeaves();
    engine().drag(kFingerOverLeaf[6], kFingerOverBin, 20);
    // A second drag that stays near the bin makes sure of the further move that ends the stage.
    engine().drag(kFingerOverBin, kFingerOverBin + engine::Vec2{20, 0}, 5);
    EXPECT_EQ(screen->state.poolStage, PoolStage::LeavesDone);
    // Each wait in this play outlasts what it waits for: 4 s for the drain tap that lands at 3.5
    // s, and later 9.5 s for the panel that is in at 9 s.
    engine().advance(4);
    engine().tap(kDrainTapPlace);
    EXPECT_EQ(screen->state.poolStage, PoolStage::Drained);
    engine().advance(8);
    engine().tap(kFillTapPlace);
    EXPECT_EQ(screen->state.poolStage, PoolStage::Filled);
    engine().advance(9.5);
    EXPECT_LT(coinpanel_swimingpool->nextButton->getPositionY(), 768);
    for (const int toy : kFirstPage) engine().tap(panelToyPlace(toy));
    engine().tap(kDownButtonPlace);
    engine().advance(1.1);
    for (const int toy : kSecondPage) engine().tap(panelToyPlace(toy));
    EXPECT_EQ(screen->state.toysPlaced, kToyCount);
    for (const engine::Sprite* toy : screen->poolToys) EXPECT_TRUE(toy->isVisible());
    // The tenth toy clears the panel at once, so no wait is needed before this check.
    EXPECT_TRUE(toysOnScreen(*screen).empty());
    // Draining and filling are both over, so no looped sound may still be running.
    EXPECT_FALSE(loopStillPlaying());
    engine().advance(10);
    EXPECT_EQ(burstsIn(*screen), 0);
}

}  // namespace
}  // namespace pool_testing
