// The slide repair scene as it opens: the two stages, every node's parent and
// place, the starting state and the prologue.
#include <gtest/gtest.h>

#include "engine/scene/layer.h"
#include "engine/widgets/progress_timer.h"
#include "kit/coin_panal.h"
#include "tests/activities/slide/slide_fixture.h"

namespace slide_testing {
namespace {

// Pins down how the slide repair activity looks and what its state holds before any finger touches
// it. Each test opens the screen with openSlide and then reads the nodes and state through
// `screen`, so that call has to come first. Parents, pictures, places and visibility of the single
// sprites come from one table that runs as a parametrised test, one row to a test. The numbered
// bolts and hint hands are walked in loops instead. Where something is animated, the test steps
// the engine clock by a fixed time or number of frames and compares the pose with the one due at
// that moment.
TEST_F(SlideTest, TheActivityOpensWithItsPanelTagAndNoNextButtonYet) {
    openSlide();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(runningClass(), "Sliderepaireview");
    EXPECT_EQ(screen->getTag(), 350);
    ASSERT_NE(coinpanel_sliderepaireview, nullptr);
    EXPECT_EQ(coinpanel_sliderepaireview->getParent(), screen);
    EXPECT_EQ(coinpanel_sliderepaireview->getLocalZOrder(), 10);
    // The background is centred at 512, 384, so the screen is 768 high and a button above that
    // waits beyond the top edge.
    EXPECT_GT(coinpanel_sliderepaireview->nextButton->getPositionY(), 768);
    EXPECT_TRUE(screen->isKeypadEnabled());
}

// The starting numbers tie in with the pictures: dustLevel 255 and colorLevel 0 equal the
// opacities of the dust and colour sprites, and pointY 281 is the height at which the progress
// marker is placed. Changing one side alone would make the first rub jump.
TEST_F(SlideTest, TheStateStartsAtTheFirstStep) {
    openSlide();
    EXPECT_EQ(screen->state.toolStage, ToolStage::BoltToolFree);
    EXPECT_EQ(screen->state.boltsFitted, 0);
    EXPECT_EQ(screen->state.boltStep, 0);
    EXPECT_EQ(screen->state.dustCount, 1);
    EXPECT_FLOAT_EQ(screen->state.dustLevel, 255);
    EXPECT_EQ(screen->state.colorCount, 1);
    EXPECT_FLOAT_EQ(screen->state.colorLevel, 0);
    EXPECT_FLOAT_EQ(screen->state.pointY, 281);
    EXPECT_EQ(screen->state.seatReady1, Seat::Waiting);
    EXPECT_EQ(screen->state.seatReady2, Seat::Waiting);
}

// One row of the placement table. The sprite is a pointer to member because the table is built
// before a screen exists; the test applies it to the screen it has just opened.
struct Placement {
    const char* name;
    engine::Sprite* Sliderepaireview::*sprite;
    const char* picture;
    // The order matters: the value is used as an index into the parents array of the test, so
    // Repair is 0, Play is 1 and Screen is 2.
    enum Parent { Repair, Play, Screen } parent;
    // Measured in the parent's coordinates, so a row on the play stage is shifted further by that
    // layer's own place.
    engine::Vec2 at;
    bool visible;
};

class SlidePlacement : public SlideTest, public ::testing::WithParamInterface<Placement> {};

// Stops at a null sprite with ASSERT_NE, since the lines after it read through the pointer.
TEST_P(SlidePlacement, EachSpriteSitsOnItsStageAtItsPlace) {
    const Placement& p = GetParam();
    openSlide();
    const engine::Sprite* sprite = screen->*p.sprite;
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getFileName(), p.picture);
    // Listed in the order of Placement::Parent. A row marked Play picks index 1, the play layer; a
    // new parent has to be added at the same position in both.
    const engine::Node* parents[] = {screen->repairLayer, screen->playLayer, screen};
    EXPECT_EQ(sprite->getParent(), parents[p.parent]);
    expectAt(sprite, p.at);
    EXPECT_EQ(sprite->isVisible(), p.visible);
}

using S = Sliderepaireview;
// The names in the first column become test names, so they must be unique and free of spaces. A
// row with `visible` false is still checked for parent and place: the seated girls, for example,
// already sit at heights 366 and 351 while hidden, so seating them needs no move.
INSTANTIATE_TEST_SUITE_P(
    Sprites, SlidePlacement,
    ::testing::Values(
        Placement{"RepairBackground",
                  &S::repairBackground,
                  "slider_repair_view_bg_1.png",
                  Placement::Repair,
                  {512, 384},
                  true},
        Placement{"ToolPanel", &S::toolPanel, "slider_repair_view_slide_panel.png", Placement::Repair, {68, 327}, true},
        Placement{"Slide", &S::slidePicture, "slider_repair_view_slide.png", Placement::Repair, {492, 356}, true},
        Placement{
            "SlideColour", &S::slideColour, "slider_repair_view_slide_color.png", Placement::Repair, {492, 356}, true},
        Placement{"SlideDust", &S::slideDust, "slider_repair_view_slide_dust.png", Placement::Repair, {492, 356}, true},
        Placement{"PanelBoltTool",
                  &S::panelBoltTool,
                  "slider_repair_view_slide_panel_tool_2.png",
                  Placement::Repair,
                  {69, 504},
                  true},
        Placement{"PanelSpray",
                  &S::panelSpray,
                  "slider_repair_view_slide_panel_tool_3.png",
                  Placement::Repair,
                  {75, 359},
                  true},
        Placement{"PanelColourTool",
                  &S::panelColourTool,
                  "slider_repair_view_slide_panel_tool_1.png",
                  Placement::Repair,
                  {63, 192},
                  true},
        Placement{"BoltToolInHand",
                  &S::boltToolInHand,
                  "slider_repair_view_slide_panel_tool_2.png",
                  Placement::Repair,
                  {69, 504},
                  false},
        Placement{"SprayInHand",
                  &S::sprayInHand,
                  "slider_repair_view_slide_use_tool_3.png",
                  Placement::Repair,
                  {75, 359},
                  false},
        Placement{"ColourToolInHand",
                  &S::colourToolInHand,
                  "slider_repair_view_slide_use_tool_1.png",
                  Placement::Screen,
                  {63, 192},
                  false},
        Placement{"ProgressBack", &S::progressBack, "progress_bar_back (1).png", Placement::Repair, {1200, 406}, true},
        Placement{"ProgressMarker", &S::progressMarker, "progress_bar_point.png", Placement::Repair, {967, 281}, false},
        Placement{
            "PlayBackground", &S::playBackground, "slider_repair_view_bg_2.png", Placement::Play, {512, -384}, true},
        Placement{"SeesawBack", &S::seesawBack, "seesaw_back.png", Placement::Screen, {510, -384}, true},
        Placement{"SeesawPlank", &S::seesawPlank, "seesaw_front.png", Placement::Screen, {510, -384}, true},
        Placement{"StandingGirl1",
                  &S::standingGirl1,
                  "slider_repair_view_bg_2_girl_1.png",
                  Placement::Screen,
                  {224, -384},
                  true},
        Placement{"StandingGirl2",
                  &S::standingGirl2,
                  "slider_repair_view_bg_2_girl_2.png",
                  Placement::Screen,
                  {773, -384},
                  true},
        Placement{"SeatedGirl1", &S::seatedGirl1, "seesaw_girl_1.png", Placement::Screen, {153, 366}, false},
        Placement{"SeatedGirl2", &S::seatedGirl2, "seesaw_girl_2.png", Placement::Screen, {868, 351}, false}),
    [](const auto& test) { return std::string(test.param.name); });

// The layer's -384 adds to the -384 of its background, which puts the centre of that picture at
// -768 on the screen. The seesaw and the girls hang directly on the screen, so for them -384 is
// the whole offset.
TEST_F(SlideTest, TheStagesAreStackedWithThePlayStageWaitingBelow) {
    openSlide();
    EXPECT_EQ(screen->repairLayer->getParent(), screen);
    EXPECT_EQ(screen->playLayer->getParent(), screen);
    expectAt(screen->repairLayer, {0, 0});
    expectAt(screen->playLayer, {0, -384});
    // Both pictures count as visible in the placement table. Only opacity tells them apart: the
    // colour starts fully transparent and the dust fully opaque over the same spot.
    EXPECT_EQ(screen->slideColour->getOpacity(), 0);
    EXPECT_EQ(screen->slideDust->getOpacity(), 255);
}

// The pulse takes one second: down to 0.8 after half of it and back to 1.0 at the end. The tag is
// what marks the other two tools as not ready, and the spray has no action running.
TEST_F(SlideTest, OnlyThePanelBoltToolPulsesAndTheOtherToolsAreNotReady) {
    openSlide();
    EXPECT_EQ(screen->panelBoltTool->getNumberOfRunningActions(), 1u);
    engine().advance(0.5);
    EXPECT_NEAR(screen->panelBoltTool->getScaleX(), 0.8f, 0.01f);
    engine().advance(0.5);
    EXPECT_NEAR(screen->panelBoltTool->getScaleX(), 1.0f, 0.01f);
    EXPECT_EQ(screen->panelSpray->getTag(), kToolNotReady);
    EXPECT_EQ(screen->panelColourTool->getTag(), kToolNotReady);
    EXPECT_EQ(screen->panelSpray->getNumberOfRunningActions(), 0u);
}

// Bolts are numbered from 1 in the sprite tables and in kBolts alike, so the loop runs from 1 up
// to and including kBoltCount.
TEST_F(SlideTest, TheThirdBoltIsSmallerAndEveryBoltStartsHidden) {
    openSlide();
    for (int n = 1; n <= kBoltCount; ++n) {
        for (const engine::Sprite* bolt : {screen->fittedBolts[n], screen->looseBolts[n]}) {
            EXPECT_EQ(bolt->getParent(), screen->repairLayer);
            EXPECT_FALSE(bolt->isVisible());
            // Only bolt 3 is scaled down, and its fitted and loose pictures share the 0.8, so the
            // swap from one to the other does not change its size.
            EXPECT_FLOAT_EQ(bolt->getScaleX(), n == 3 ? 0.8f : 1.0f);
        }
        EXPECT_EQ(screen->fittedBolts[n]->getFileName(), "slider_repair_view_slide_bolt.png");
        EXPECT_EQ(screen->looseBolts[n]->getFileName(), "slider_repair_view_slide_bolt_2.png");
        expectAt(screen->fittedBolts[n], kBolts[n].fitted);
        expectAt(screen->looseBolts[n], kBolts[n].loose);
    }
    // The loop compares the sprites with kBolts, which the scene may share, so a wrong entry there
    // could pass. This one place is written out as numbers to catch that.
    expectAt(screen->looseBolts[3], {659, 484});
}

// A change rate of 0, 1 lets only the height grow with the percentage, and the midpoint's y of 0
// fixes the bottom edge while it does.
TEST_F(SlideTest, TheProgressBarFillsFromTheBottomAndTheMarkerDrawsAboveIt) {
    openSlide();
    const engine::ProgressTimer* bar = screen->progressBar;
    EXPECT_EQ(bar->getParent(), screen);
    EXPECT_EQ(bar->getSprite()->getFileName(), "progress_bar_front (1).png");
    EXPECT_EQ(bar->getType(), engine::ProgressTimer::Type::Bar);
    EXPECT_EQ(bar->getMidpoint(), (engine::Vec2{1, 0}));
    EXPECT_EQ(bar->getBarChangeRate(), (engine::Vec2{0, 1}));
    EXPECT_EQ(bar->getAnchorPoint(), (engine::Vec2{0.1f, 0}));
    EXPECT_FLOAT_EQ(bar->getScaleX(), 1);
    EXPECT_FLOAT_EQ(bar->getPercentage(), 0);
    expectAt(bar, {941, 220});
    // The marker is a child of the repair layer and the bar a child of the screen, so their local
    // orders are not compared with each other. The marker's global order is what lifts it, one
    // above the bar's local order.
    EXPECT_FLOAT_EQ(screen->progressMarker->getGlobalZOrder(), static_cast<float>(bar->getLocalZOrder() + 1));
}

// The hands are numbered from 1 but the array of places from 0, hence n - 1. The bob already runs
// while a hand is hidden, so showing it later needs only the visibility.
TEST_F(SlideTest, HintHandsPointDownAndBobInPlaceWhileHidden) {
    openSlide();
    const engine::Vec2 places[] = {{225, 569}, {778, 566}, {158, 586}};
    for (int n = 1; n <= kHintHandCount; ++n) {
        const engine::Sprite* hand = screen->hintHands[n];
        const engine::Vec2 place = places[n - 1];
        EXPECT_EQ(hand->getFileName(), "build_sand_castle_baground_hand.png");
        EXPECT_EQ(hand->getParent(), screen);
        EXPECT_EQ(hand->getLocalZOrder(), 1);
        EXPECT_TRUE(hand->isFlippedY());
        EXPECT_FALSE(hand->isVisible());
        // Opening ran one frame of the bob: a little above its place.
        EXPECT_FLOAT_EQ(hand->getPositionX(), place.x);
        EXPECT_GT(hand->getPositionY(), place.y);
        EXPECT_LT(hand->getPositionY(), place.y + 20);
    }
    // Two jumps of 20 points in 0.45 s (27 frames): the top of the first at frame 7.
    engine().frames(6);
    // One frame from opening and six here make seven. A jump lasts 13.5 frames and peaks at 6.75,
    // so at frame 7 the height is about 19.97 of the 20 points, inside the tolerance.
    EXPECT_NEAR(screen->hintHands[1]->getPositionY(), 569 + 20, 0.1f);
    // 1 + 6 + 20 = 27 frames, the end of the second jump, where the hand is back exactly at its
    // place.
    engine().frames(20);
    expectAt(screen->hintHands[1], places[0]);
}

}  // namespace
}  // namespace slide_testing
