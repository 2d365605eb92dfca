// The shovel's four loads and the tray pressing the moulds.
#include <gtest/gtest.h>

#include "tests/activities/sandcastle/sandcastle_fixture.h"

namespace sandcastle_testing {
namespace {

// Checks the work with sand, from the first lift of the shovel to the panel of castle designs. One
// fixture starts with the nails driven and the shovel waiting, the other with the sand delivered
// and the tray in hand; both clear the earlier sounds. The shovel goes from Ready to Following and
// back for each load until the fourth ends the step. Rubbing then lowers a mould's toyProgress
// from 255, its picture changes on the way, and completed moulds raise toyDoneCount until the tray
// is AllDone.
class SandCastleShovelling : public SandCastleTest {
protected:
    void SetUp() override {
        SandCastleTest::SetUp();
        buildToNailed();
        waitForShovel();
        takeEffects();
    }
};

TEST_F(SandCastleShovelling, ADragThatMissesTheDropZoneDeliversNothingAndTheLumpFollowsTheNextDrag) {
    engine().touchDown(kShovelOffered);
    EXPECT_EQ(screen->state.shovelState, View::ShovelState::Following);
    engine().touchMove({700, 500});
    engine().touchUp({700, 500});
    // loadCount is the number of the load in hand, not of loads delivered, so a missed drop leaves
    // it at 1.
    EXPECT_EQ(screen->state.loadCount, 1);
    expectAt(screen->lumps[1], Vec2{700, 500} + kLumpOnShovel);
    // The touch starts away from the shovel: once lifted, it follows without being grabbed again.
    engine().touchDown(kEmptySand);
    engine().touchMove({720, 520});
    expectAt(screen->shovel, {720, 520});
    expectAt(screen->lumps[1], Vec2{720, 520} + kLumpOnShovel);
    EXPECT_FALSE(screen->sandPile->isVisible());
}

TEST_F(SandCastleShovelling, EachLoadFillsThePileAndTheFourthBringsTheMoulds) {
    const kit::ByNumber<int, kLoads> pourSounds{{0, 1, 1, 1}};  // load 1 pours silently
    for (int load = 1; load <= kLoads; ++load) {
        SCOPED_TRACE(load);
        carryLoad();
        EXPECT_TRUE(screen->sandPile->isVisible());
        EXPECT_EQ(screen->sandPile->getFileName(), kit::numberedName(kSandPilePattern, load));
        EXPECT_EQ(count(takeEffects(), "spa_essence.mp3"), pourSounds[load]);
        EXPECT_FALSE(screen->lumps[load]->isVisible());
        // After the last load there is no further lump, so load + 1 would be no valid number for
        // one.
        if (load < kLoads) {
            EXPECT_TRUE(screen->lumps[load + 1]->isVisible());
            EXPECT_EQ(screen->state.loadCount, load + 1);
            EXPECT_EQ(screen->state.shovelState, View::ShovelState::Ready);
            expectAt(screen->shovel, kShovelOffered);
        }
    }
    // The count goes from 4 to 11, not to 5, so from here it no longer names a lump.
    EXPECT_EQ(screen->state.loadCount, 11);
    EXPECT_EQ(screen->state.buildStep, View::BuildStep::Moulds);
    engine().tap(kShovelOffered);
    // No pick-up sound means that the tap did not take the shovel again.
    EXPECT_EQ(count(takeEffects(), "tools_picked.mp3"), 0);
    engine().advance(2.6);
    EXPECT_NEAR(screen->shovel->getPositionX(), 1200, 0.01);
    EXPECT_NEAR(screen->bucket->getPositionX(), 1200, 0.01);
    EXPECT_TRUE(screen->shells->isVisible());
    for (const engine::Sprite* mould : screen->moulds) EXPECT_TRUE(mould->isVisible());
    expectAt(screen->tray, kTrayOffered);
}

class SandCastleMoulding : public SandCastleTest {
protected:
    void SetUp() override {
        SandCastleTest::SetUp();
        buildToSand();
        takeTray();
        takeEffects();
    }
    // Moulds by their place in the checking order: 0 is the sea mould.
    std::string stageOf(std::size_t mould) const { return screen->moulds[mould]->getFileName(); }
    // A mould's stage is told by the file name of its picture, so the expected name is built from
    // the same table pattern.
    static std::string stagePicture(std::size_t mould, int stage) {
        return kit::numberedName(kMouldTable[mould].picturePattern, stage);
    }
};

// The tray over the sea mould alone.
constexpr Vec2 kOverSea{280, 282};
constexpr Vec2 kOverSeahorse{435, 278};

TEST_F(SandCastleMoulding, AMouldTakesSixtyOneMovesToStageTwoAndNinetySevenToStageThree) {
    EXPECT_EQ(screen->state.trayState, View::TrayState::Following);
    // One move takes 2.55 off the 255. After 60 moves 102 is left and after 61 it is 99.45, where
    // the picture changes. The next change falls between 96 moves (10.2 left) and 97 (7.65 left).
    rub(kOverSea, 60);
    EXPECT_EQ(stageOf(0), stagePicture(0, 1));
    rub(kOverSea, 1);
    EXPECT_EQ(stageOf(0), stagePicture(0, 2));
    rub(kOverSea, 35);
    EXPECT_EQ(stageOf(0), stagePicture(0, 2));
    EXPECT_EQ(screen->state.toyDoneCount, 0);
    takeEffects();
    rub(kOverSea, 1);
    EXPECT_EQ(stageOf(0), stagePicture(0, 3));
    EXPECT_EQ(screen->state.toyDoneCount, 1);
    EXPECT_EQ(takeEffects(), std::vector<std::string>{"nice.mp3"});
    // The neighbouring mould is untouched, which confirms that this spot rubs one mould only.
    EXPECT_EQ(screen->state.toyProgress[1], 255.0f);
    engine().advance(2.1);
    EXPECT_NEAR(screen->moulds[0]->getPositionX(), 1200, 0.01);
}

TEST_F(SandCastleMoulding, RubbingTwoMouldsAtOnceAdvancesBoth) {
    rub(kOverSeaAndSeahorse, 10);
    EXPECT_NEAR(screen->state.toyProgress[0], 229.5f, 0.01f);
    EXPECT_NEAR(screen->state.toyProgress[1], 229.5f, 0.01f);
    EXPECT_EQ(screen->state.toyProgress[2], 255.0f);
}

TEST_F(SandCastleMoulding, ACompletedMouldStillUnderTheTrayGivesFurtherEventsWithABurstEach) {
    rub(kOverSea, 99);
    // Moves 97, 98 and 99 each give an event, so toyDoneCount counts events and not moulds: one
    // mould has brought it to 3.
    EXPECT_EQ(screen->state.toyDoneCount, 3);
    const auto bursts =
        engine().findAll([](const engine::Node& n) { return n.typeName() == std::string_view("Particles"); });
    EXPECT_EQ(bursts.size(), 3u);
    engine().advance(2);
    EXPECT_TRUE(
        engine().findAll([](const engine::Node& n) { return n.typeName() == std::string_view("Particles"); }).empty());
}

TEST_F(SandCastleMoulding, AMouldThatLeftAfterOneEventStillLetsTheStageEndOnce) {
    rub(kOverSea, 97);
    engine().advance(2.5);  // gone to x 1200 with one event of three
    rub(kOverSeahorse, 100);
    rub(kOverSquirrelAndTeddy, 100);
    // The mould that left early gives no more events, so the end of the stage must not depend on
    // the count reaching 12.
    EXPECT_LT(screen->state.toyDoneCount, 12);
    EXPECT_EQ(screen->state.trayState, View::TrayState::AllDone);
    engine().advance(4.1);
    expectAt(screen->castlePanel, kCastlePanelShown);
    for (int d = 1; d <= kDesigns; ++d) expectAt(screen->thumbnails[d], kThumbnailShown[d]);
    EXPECT_TRUE(screen->doneButton->isVisible());
}

TEST_F(SandCastleMoulding, TheLeavingTrayCannotBeTakenAgain) {
    rub(kOverSeaAndSeahorse, 100);
    rub(kOverSquirrelAndTeddy, 100);
    ASSERT_EQ(screen->state.trayState, View::TrayState::AllDone);
    takeEffects();
    // Taken before the tap: a second end of the stage would start the panel's arrival again and
    // change this number.
    const std::size_t panelActions = screen->castlePanel->getNumberOfRunningActions();
    engine().tap(screen->tray->getPosition());
    EXPECT_TRUE(takeEffects().empty());
    EXPECT_EQ(screen->state.trayState, View::TrayState::AllDone);
    EXPECT_EQ(screen->castlePanel->getNumberOfRunningActions(), panelActions);
}

}  // namespace
}  // namespace sandcastle_testing
