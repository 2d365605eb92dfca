// The beach as it opens: registration, the prologue, the state fields, where
// every tool waits, the draw order and the planks' arrival.
#include <gtest/gtest.h>

#include "engine/scene/director.h"
#include "engine/scene/view.h"
#include "screens/activity_launcher.h"
#include "tests/activities/sandcastle/sandcastle_fixture.h"

namespace sandcastle_testing {
namespace {

// Follows the beach from its opening to the offer of the hammer. The first tests read the scene as
// built: state fields, parked tools, hidden nodes, castle pieces, boxes and draw order. The later
// ones move the clock and tap planks, whose opacity tells fresh from used and whose visibility is
// a separate matter. Where sounds are compared, takeEffects() is called first to clear the earlier
// ones. The last test opens the beach in a narrow window to check the scaling.
TEST_F(SandCastleTest, ActivityFiveIsTheSandCastleWithItsPanelAndTag) {
    // Goes through the launcher, unlike the other tests with their openCastle(), so that the
    // activity number itself is checked.
    screen = open<SandCastleView>(screens::createActivityScene(5));
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(runningClass(), "SandCastleView");
    EXPECT_EQ(screen->getTag(), 300);
    ASSERT_NE(coinpanel_sandCastleview, nullptr);
    EXPECT_EQ(coinpanel_sandCastleview->getParent(), screen);
    EXPECT_EQ(coinpanel_sandCastleview->getLocalZOrder(), 10);
    EXPECT_FALSE(nextButtonShown());
}

TEST_F(SandCastleTest, StateFieldsStartAtTheirInitialValues) {
    openCastle();
    EXPECT_EQ(screen->state.buildStep, View::BuildStep::Planks);
    // Loads are numbered from 1, and this number also picks the lump on the shovel.
    EXPECT_EQ(screen->state.loadCount, 1);
    EXPECT_EQ(screen->state.toyDoneCount, 0);
    // Progress counts down, so 255 means not yet rubbed. The value is untouched and exact in a
    // float, so a plain comparison is enough.
    for (const float progress : screen->state.toyProgress) EXPECT_EQ(progress, 255.0f);
    EXPECT_EQ(screen->state.hammerState, View::HammerState::Resting);
    EXPECT_EQ(screen->state.shovelState, View::ShovelState::NotOffered);
    EXPECT_EQ(screen->state.trayState, View::TrayState::NotTaken);
    // A design number is present before the child has picked one; castleChoice, not castleType,
    // tells whether a choice was made.
    EXPECT_EQ(screen->state.castleType, 1);
    EXPECT_EQ(screen->state.castleChoice, View::CastleChoice::None);
    EXPECT_EQ(screen->state.lastBox, 0);
    EXPECT_EQ(screen->state.selectedDecoration, 0);
}

TEST_F(SandCastleTest, ToolsWaitOffScreenAndStepNodesExistHidden) {
    openCastle();
    expectAt(screen->hammer, kHammerParked);
    expectAt(screen->bucket, kBucketParked);
    expectAt(screen->shovel, kShovelParked);
    expectAt(screen->tray, kTrayParked);
    expectAt(screen->castlePanel, kCastlePanelParked);
    expectAt(screen->decorationPanel, kDecorationPanelParked);
    for (const engine::Sprite* t : screen->thumbnails) EXPECT_EQ(t->getPositionX(), -300);
    for (const engine::Sprite* d : screen->decorationItems) EXPECT_EQ(d->getPositionX(), -300);
    // Nodes of many steps are gathered in one list, so that a single loop at the end can check
    // them and name the file of any that shows.
    std::vector<const engine::Sprite*> hidden{screen->sandPile,     screen->shells,   screen->hintHand,
                                              screen->doneButton,   screen->dropZone, screen->leftHitPoint,
                                              screen->rightHitPoint};
    // Planks, frame pieces, marks, nails and lumps are all numbered 1 to 4, so one loop serves
    // them.
    for (int n = 1; n <= 4; ++n) {
        for (const auto* node : {screen->planks[n], screen->framePieces[n], screen->leftMarks[n], screen->leftNails[n],
                                 screen->rightMarks[n], screen->rightNails[n], screen->lumps[n]}) {
            hidden.push_back(node);
        }
    }
    hidden.insert(hidden.end(), screen->moulds.begin(), screen->moulds.end());
    for (int d = 1; d <= kDesigns; ++d) {
        // Stops at the design's own number of pieces: the places after it hold null, which the
        // final loop would dereference.
        for (int p = 1; p <= kDesignTable[d].pieces; ++p) hidden.push_back(screen->castlePieces[d][p]);
    }
    hidden.insert(hidden.end(), screen->shadows.begin(), screen->shadows.end());
    for (const engine::Sprite* node : hidden) {
        SCOPED_TRACE(node->getFileName());
        EXPECT_FALSE(node->isVisible());
    }
}

TEST_F(SandCastleTest, EveryDesignHasItsPiecesAtItsCentre) {
    openCastle();
    for (int d = 1; d <= kDesigns; ++d) {
        SCOPED_TRACE(d);
        const auto& pieces = screen->castlePieces[d];
        // Runs to kMostPieces and not to the design's own count, so that the unused places are
        // checked as well.
        for (int p = 1; p <= kMostPieces; ++p) {
            SCOPED_TRACE(p);
            if (p > kDesignTable[d].pieces) {
                EXPECT_EQ(pieces[p], nullptr);
                // A null place has no file name or position to check.
                continue;
            }
            // An assertion and not an expectation, since the lines below use the pointer.
            ASSERT_NE(pieces[p], nullptr);
            EXPECT_EQ(pieces[p]->getFileName(),
                      "sand_casle_making_view_sand_casle_" + std::to_string(d) + "_" + std::to_string(p) + ".png");
            expectAt(pieces[p], kDesignTable[d].centre);
        }
    }
}

TEST_F(SandCastleTest, BoxesWaitTurnedAndBelowTheScreenWithTheirSand) {
    openCastle();
    for (int b = 1; b <= kBoxes; ++b) {
        SCOPED_TRACE(b);
        const engine::Sprite* box = screen->boxes[b];
        // A box waits 350 below the place where it will stand. For a place at height 120 that
        // gives 120 - 350 = -230.
        expectAt(box, kBoxPlaces[b] - Vec2{0, 350});
        EXPECT_EQ(box->getRotation(), 180);
        // Being moved down is not enough: the top edge of the box must also lie below the screen's
        // lower edge.
        EXPECT_LT(box->getBoundingBox().maxY(), 0);
        // The sand is a child of its box, so it moves and turns with it, and its place is given in
        // the box's own coordinates.
        EXPECT_EQ(screen->fillings[b]->getParent(), box);
        expectAt(screen->fillings[b], kFillingPlaces[b]);
    }
}

TEST_F(SandCastleTest, NodesDrawInTheOrderOfTheSceneWithTheHandAbove) {
    openCastle();
    const auto& children = screen->getChildren();
    // Finds a node by its address and gives its position in the list of children. A node that is
    // not a child gets the size of the list, so whatever is listed after it fails the comparison.
    const auto indexOf = [&children](const engine::Node* node) {
        return std::find_if(children.begin(), children.end(), [node](const auto& c) { return c.get() == node; }) -
               children.begin();
    };
    // Numbered groups are sampled, mostly by their first and last members. Planks and frame pieces
    // alternate by number: plank 1, piece 1, and so on to plank 4, piece 4. Marks and nails
    // alternate in the same way.
    const std::vector<const engine::Node*> order{screen->backdrop,
                                                 screen->sun,
                                                 screen->beach,
                                                 screen->bird,
                                                 screen->clouds[0],
                                                 screen->clouds[1],
                                                 screen->planks[1],
                                                 screen->framePieces[1],
                                                 screen->planks[4],
                                                 screen->framePieces[4],
                                                 screen->dropZone,
                                                 screen->hammer,
                                                 screen->leftMarks[1],
                                                 screen->leftNails[1],
                                                 screen->rightMarks[1],
                                                 screen->rightNails[1],
                                                 screen->rightNails[4],
                                                 screen->leftHitPoint,
                                                 screen->rightHitPoint,
                                                 screen->sandPile,
                                                 screen->bucket,
                                                 screen->shovel,
                                                 screen->shells,
                                                 screen->lumps[4],
                                                 screen->moulds[0],
                                                 screen->moulds[3],
                                                 screen->tray,
                                                 screen->castlePanel,
                                                 screen->thumbnails[5],
                                                 screen->shadows[1],
                                                 screen->shadows[5],
                                                 screen->castlePieces[5][8],
                                                 screen->boxes[1],
                                                 screen->boxes[6],
                                                 screen->doneButton,
                                                 screen->decorationPanel,
                                                 screen->decorationDownButton,
                                                 screen->decorationUpButton,
                                                 screen->decorationItems[10],
                                                 screen->hintHand,
                                                 coinpanel_sandCastleview};
    // Comparing neighbours is enough, as the order of the whole list follows from it. The index
    // printed on failure is that of the later node of the pair.
    for (std::size_t i = 1; i < order.size(); ++i) EXPECT_LT(indexOf(order[i - 1]), indexOf(order[i])) << i;
    // The hand gets its place from this z-order, above the nodes at 0 and below the coin panel at
    // 10.
    EXPECT_EQ(screen->hintHand->getLocalZOrder(), 1);
}

TEST_F(SandCastleTest, PlanksShowOneByOneWithASwishEachFromThreeSeconds) {
    openCastle();
    engine().advance(3.0);
    takeEffects();
    for (int p = 1; p <= kPlanks; ++p) {
        // Each plank is checked just before and just after its turn. From 3.0 s, steps of 0.3 s
        // bring the four planks at 3.3, 3.6, 3.9 and 4.2 s.
        EXPECT_FALSE(screen->planks[p]->isVisible()) << p;
        engine().advance(0.3);
        EXPECT_TRUE(screen->planks[p]->isVisible()) << p;
    }
    EXPECT_EQ(takeEffects(), std::vector<std::string>(4, "general_swish_2.mp3"));
}

TEST_F(SandCastleTest, AHiddenPlankIsHitBeforeItShowsAndIsNotShownLater) {
    openCastle();
    engine().advance(1);
    takeEffects();
    // At 1 s no plank shows yet, but a touch on the pile still counts: the hit test does not ask
    // whether the plank is visible.
    engine().tap(kPlankPiles[4]);
    EXPECT_EQ(takeEffects(), std::vector<std::string>{"tools_picked.mp3"});
    EXPECT_EQ(screen->planks[4]->getOpacity(), kUsed);
    waitForPlanks();
    // The used plank is passed over when the others come in, while its piece of the frame already
    // shows.
    EXPECT_FALSE(screen->planks[4]->isVisible());
    EXPECT_TRUE(screen->framePieces[4]->isVisible());
    for (int p = 1; p <= 3; ++p) EXPECT_TRUE(screen->planks[p]->isVisible()) << p;
}

TEST_F(SandCastleTest, APlankTappedWhileItsShowIsPendingStaysInTheFrame) {
    openCastle();
    // Unlike the test above, the tap comes after the planks have started to arrive, so the show of
    // plank 4 is already on its way and must not bring it back.
    engine().advance(3.1);  // planks come; plank 4 shows at 4.2 s
    engine().tap(kPlankPiles[4]);
    // 3.1 + 2 = 5.1 s, well past the 4.2 s at which the plank would have shown.
    engine().advance(2);
    EXPECT_FALSE(screen->planks[4]->isVisible());
    expectAt(screen->planks[4], kFramePlace);
}

TEST_F(SandCastleTest, RetappingAUsedPlankReplaysItsFlightWithoutCountingTwice) {
    openCastle();
    waitForPlanks();
    engine().tap(kPlankPiles[4]);
    // Gives the plank time to reach the frame, where the next tap looks for it.
    engine().advance(0.6);
    takeEffects();
    engine().tap(kFramePlace);  // the used plank, hidden in the frame
    EXPECT_EQ(takeEffects(), std::vector<std::string>{"tools_picked.mp3"});
    EXPECT_EQ(screen->state.buildStep, View::BuildStep::Planks);
    // The second tap must not use up another plank in place of the one it hit.
    for (int p = 1; p <= 3; ++p) EXPECT_EQ(screen->planks[p]->getOpacity(), kFresh) << p;
}

TEST_F(SandCastleTest, TheFourthPlankBringsTheHammerAndTheMarks) {
    openCastle();
    waitForPlanks();
    takeEffects();
    layPlanks();
    // The order matters: one pick-up sound for each plank, and the praise only after the fourth.
    EXPECT_EQ(takeEffects(), (std::vector<std::string>{"tools_picked.mp3", "tools_picked.mp3", "tools_picked.mp3",
                                                       "tools_picked.mp3", "Good.mp3"}));
    EXPECT_EQ(screen->state.buildStep, View::BuildStep::HammerOffered);
    for (int n = 1; n <= kNailsPerSide; ++n) {
        EXPECT_TRUE(mark(Side::Left, n)->isVisible());
        EXPECT_TRUE(mark(Side::Right, n)->isVisible());
    }
    for (const engine::Sprite* piece : screen->framePieces) EXPECT_TRUE(piece->isVisible());
    // The hammer travels in from its parked place, so it is looked for only after the time of its
    // way.
    engine().advance(1.5);
    expectAt(screen->hammer, kHammerOffered);
}

TEST_F(SandCastleTest, ANarrowPortraitWindowScalesEveryPlaceButNotTheBoxesDrop) {
    // 384 x 1024: fx = 384 / 768 = 0.5, fy = 1024 / 1024 = 1.
    engine::Director::instance().getOpenGLView()->setDesignResolutionSize(384, 1024,
                                                                          engine::ResolutionPolicy::ExactFit);
    openCastle();
    expectAt(screen->hammer, {600, 486});
    EXPECT_EQ(screen->hammer->getScaleX(), 0.5f);
    EXPECT_EQ(screen->hammer->getScaleY(), 1.0f);
    // The drop zone has a scale of 3 of its own, which the window factors multiply: 3 x 0.5 = 1.5
    // across and 3 x 1 = 3 up.
    EXPECT_EQ(screen->dropZone->getScaleX(), 1.5f);
    EXPECT_EQ(screen->dropZone->getScaleY(), 3.0f);
    expectAt(screen->boxes[1], {110, 120 - 350});
    expectAt(screen->boxes[6], {480, 184 - 350});
    EXPECT_EQ(screen->clouds[0]->getScaleX(), 1.0f);  // clouds keep their natural size
}

}  // namespace
}  // namespace sandcastle_testing
