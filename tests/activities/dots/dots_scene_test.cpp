// The connect-the-dots scene as it opens: its nodes in drawing order, the
// state members, the panel's buttons, the basket sliding in, the thinking
// popup and the pulsing pen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/globals.h"
#include "engine/audio/recording_audio_backend.h"
#include "kit/coin_panal.h"
#include "kit/coin_panal_layout.h"
#include "kit/sprites.h"
#include "screens/activity_launcher.h"
#include "tests/activities/dots/dots_fixture.h"

namespace dots_testing {
namespace {

// Sprites are identified by picture file and other nodes by type name, which is why the two draw
// nodes appear as plain "DrawNode" in the expected list.
std::string pictureOf(const engine::Node* node) {
    const auto* sprite = dynamic_cast<const engine::Sprite*>(node);
    if (sprite != nullptr) return sprite->getFileName();
    return node->typeName();
}

// Counts from 1 up to and including count, matching the picture numbering: a count of 10 gives
// names 1 to 10, with no 0.
std::vector<std::string> numbered(std::string_view pattern, int count) {
    std::vector<std::string> names;
    for (int n = 1; n <= count; ++n) names.push_back(kit::numberedName(pattern, n));
    return names;
}

// The launcher must hand out this screen for number 1 and hang the panel on it. The panel's order
// of 10 keeps it above the screen's other children, which all sit at 0.
TEST_F(DotsTest, ActivityOneIsConnectTheDotsWithItsTagAndPanel) {
    screen = open<Connectdotsview>(screens::createActivityScene(1));
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(runningClass(), "Connectdotsview");
    EXPECT_EQ(screen->getTag(), 150);
    ASSERT_NE(coinpanel_connectdotsview, nullptr);
    EXPECT_EQ(coinpanel_connectdotsview->getParent(), screen);
    EXPECT_EQ(coinpanel_connectdotsview->getLocalZOrder(), 10);
}

// Siblings with equal z-order are told apart only by their place in the child list, so this list
// is the layering itself. Adding a node or moving one in the scene means editing the same position
// here.
TEST_F(DotsTest, NodesAreAddedInDrawingOrder) {
    openDots();
    std::vector<std::string> expected{"connect_the_dots_bg.png", "connect_the_dots_girl.png",
                                      "conectview_basket_back.png"};
    auto append = [&expected](const std::vector<std::string>& more) {
        expected.insert(expected.end(), more.begin(), more.end());
    };
    append(numbered("connect_the_dots_popup_shape_%d.png", 10));
    append({"conectview_basket_front.png", "connect_the_dots_popup.png", "connect_the_dots_board_shadow.png",
            "connect_the_dots_board.png"});
    append(numbered("connect_the_dots_shape_%d_line.png", 10));
    append({"DrawNode", "DrawNode"});
    // All fourteen dots open with the same picture. The even ones change to the second dot picture
    // only when they become the next target.
    append(std::vector<std::string>(14, "conectview_dots_1.png"));
    append({"conectview_pen.png", "conectview_dots_1.png"});
    append(numbered("connect_the_dots_shape_%d.png", 10));
    append(numbered("connect_the_dots_popup_shape_%d.png", 10));

    std::vector<std::string> actual;
    for (const auto& child : screen->getChildren()) {
        // The panel is left out because its order is 10. Everything else must be at 0, or the list
        // would no longer tell what covers what.
        if (child.get() == coinpanel_connectdotsview) continue;
        actual.push_back(pictureOf(child.get()));
        EXPECT_EQ(child->getLocalZOrder(), 0);
    }
    EXPECT_EQ(actual, expected);
    EXPECT_EQ(screen->lineLayer->getLineWidth(), 2);
    EXPECT_EQ(screen->rubberBand->getLineWidth(), 2);
}

// All ten shapes are created and placed up front, so moving to another shape is a matter of
// visibility. Only the outline of shape 1 may show, while every finished, basket and popup picture
// stays hidden.
TEST_F(DotsTest, OnlyTheFirstOutlineDotOneAndThePenShowAtFirst) {
    openDots();
    for (int s = 1; s <= kShapeCount; ++s) {
        SCOPED_TRACE(s);
        EXPECT_EQ(screen->linePictures[s]->isVisible(), s == 1);
        EXPECT_FALSE(screen->finishedShapes[s]->isVisible());
        EXPECT_FALSE(screen->basketShapes[s]->isVisible());
        EXPECT_FALSE(screen->popupThumbnails[s]->isVisible());
        expectAt(screen->linePictures[s], shapeOf(s).board);
        expectAt(screen->finishedShapes[s], shapeOf(s).board);
        expectAt(screen->basketShapes[s], shapeOf(s).basket);
        expectAt(screen->popupThumbnails[s], shapeOf(s).thumbnail);
    }
    EXPECT_FLOAT_EQ(screen->basketShapes[7]->getRotation(), 90);
    EXPECT_FLOAT_EQ(screen->basketShapes[10]->getRotation(), -110);
    for (int d = 1; d <= kDotCount; ++d) {
        EXPECT_EQ(screen->dotSprites[d]->isVisible(), d == 1) << d;
        expectAt(screen->dotSprites[d], dotPlace(1, d));
    }
    EXPECT_TRUE(screen->pen->isVisible());
    // The opening places are fixed numbers: the tip starts 38.9 above the pen, while a pen that
    // follows a finger has its tip 41 above. Don't derive one from the other.
    expectAt(screen->pen, {622.8f, 463.9f});
    EXPECT_FALSE(screen->penTip->isVisible());
    expectAt(screen->penTip, {617.8f, 502.8f});
    EXPECT_LT(screen->thinkingPopup->getScaleX(), 0.05f);  // one frame into its growth
    // Both basket pieces wait beyond the left edge at the same point, so front and back stay
    // aligned when they slide in.
    expectAt(screen->basketBack, {-300, 123});
    expectAt(screen->basketFront, {-300, 123});
}

// A reachedDot of 0 means that not even dot 1 has been touched. The counter already stands at 2
// while shape 1 is on the board.
TEST_F(DotsTest, StateMembersStartAtTheirInitialValues) {
    openDots();
    EXPECT_EQ(screen->state.traceState, TraceState::NotTracing);
    EXPECT_EQ(screen->state.reachedDot, 0);
    EXPECT_EQ(screen->state.nextShapeCounter, 2);
    EXPECT_EQ(screen->state.penLocked, PenLock::Free);
}

TEST_F(DotsTest, MoreAndNextStandFiveHundredTwentyRightOfThePanelsPlaces) {
    openDots();
    expectAt(coinpanel_connectdotsview->moreButton, coin_panal::shiftedRight(coin_panal_layout::kMoreAt));
    expectAt(coinpanel_connectdotsview->nextButton, coin_panal::shiftedRight(coin_panal_layout::kNextAt));
    // Starts from a known value, so that the 2 read after the tap on the next button shows a real
    // change.
    Which_View_Redirect = 1;
    engine().tap(coin_panal::shiftedRight(coin_panal_layout::kMoreAt));
    EXPECT_EQ(takeHostCalls().back(), "moreApps");
    engine().tap(coin_panal::shiftedRight(coin_panal_layout::kNextAt));
    engine().advance(1.3);
    EXPECT_EQ(Which_View_Redirect, 2);
    EXPECT_EQ(runningClass(), "Loading_Screen");
}

// At 1.1 s the basket is still outside the screen, and at 2.3 s it has landed at x 266. Each piece
// runs its own sequence with its own sounds, so both files are heard twice.
TEST_F(DotsTest, BothBasketPiecesSlideInAndEachPlaysTheBasketSounds) {
    openDots();
    engine().advance(1.1);
    EXPECT_LT(screen->basketBack->getPositionX(), -299);
    engine().advance(1.2);
    expectAt(screen->basketBack, {266, 123});
    expectAt(screen->basketFront, {266, 123});
    // The timed events are needed here because the test compares when sounds start. Events of
    // another kind than an effect are skipped.
    const auto events = audio().takeEvents();
    std::vector<double> away;
    std::vector<double> in;
    for (const auto& event : events) {
        const auto* effect = std::get_if<engine::EffectEvent>(&event.what);
        if (effect == nullptr) continue;
        if (effect->file == "tool_back_to_place.mp3") away.push_back(event.t);
        if (effect->file == "tool_fly_in.mp3") in.push_back(event.t);
    }
    ASSERT_EQ(away.size(), 2u);
    ASSERT_EQ(in.size(), 2u);
    // The two pieces must sound at exactly the same moment, whereas the 1.2 s between the two
    // sounds is allowed a small tolerance.
    EXPECT_EQ(away[0], away[1]);
    EXPECT_EQ(in[0], in[1]);
    EXPECT_NEAR(in[0] - away[0], 1.2, 0.02);
}

// The checks at 0.9 s and 1.1 s bracket the one-second mark: before it the popup is still without
// its thumbnail, after it the popup is at full scale and the thumbnail shows.
TEST_F(DotsTest, ThePopupGrowsWithItsSoundAndShowsShapeOneAfterASecond) {
    openDots();
    EXPECT_EQ(count(takeEffects(), "pop_up_open.mp3"), 1);
    engine().advance(0.9);
    EXPECT_FALSE(screen->popupThumbnails[1]->isVisible());
    EXPECT_GT(screen->thinkingPopup->getScaleX(), 0.5f);
    engine().advance(0.2);
    EXPECT_TRUE(screen->popupThumbnails[1]->isVisible());
    EXPECT_EQ(screen->thinkingPopup->getScaleX(), 1);
    EXPECT_EQ(screen->thinkingPopup->getScaleY(), 1);
}

// One pulse lasts a second, half down to 0.8 and half back to 1.0. The last wait covers ten whole
// pulses and a half, so the pen must be at 0.8 again; a relative scaling would have drifted by
// then.
TEST_F(DotsTest, ThePenPulsesBetweenAbsoluteScalesForever) {
    openDots();
    engine().advance(0.5);
    EXPECT_NEAR(screen->pen->getScaleX(), 0.8f, 0.02f);
    engine().advance(0.5);
    EXPECT_NEAR(screen->pen->getScaleX(), 1.0f, 0.02f);
    engine().advance(10.5);
    EXPECT_NEAR(screen->pen->getScaleX(), 0.8f, 0.02f);
}

// Opening the popup does not lift the finger, so moves keep arriving from a touch that began
// before it. Without the block, the move onto dot 2 would raise reachedDot to 2 and leave a
// segment.
TEST_F(DotsTest, AFingerHeldDownWhileTheExitPopupOpensDrawsNothingUnderIt) {
    openDots();
    engine().touchDown(fingerOnDot(1, 1));
    engine().touchMove(fingerOnDot(1, 1));
    ASSERT_EQ(screen->state.reachedDot, 1);
    engine().pressKey();
    ASSERT_EQ(open_check, 1);
    const engine::Vec2 penBefore = screen->pen->getPosition();
    engine().touchMove(fingerOnDot(1, 2));
    EXPECT_EQ(screen->state.reachedDot, 1);
    EXPECT_EQ(lineSegments(), 0u);
    expectAt(screen->pen, penBefore);
    engine().touchUp(fingerOnDot(1, 2));
}

}  // namespace
}  // namespace dots_testing
