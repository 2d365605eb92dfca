// The whole activity as a child plays it: from the bolt tool to rocking the seesaw.
#include <gtest/gtest.h>

#include "engine/scene/layer.h"
#include "kit/coin_panal.h"
#include "kit/coin_panal_layout.h"
#include "tests/activities/slide/slide_fixture.h"

namespace slide_testing {
namespace {

// The effects with every praise word as "praise".
std::vector<std::string> withPraise(std::vector<std::string> files) {
    for (std::string& f : files) {
        if (isPraise(f)) f = "praise";
    }
    return files;
}

using Sounds = std::vector<std::string>;

TEST_F(SlideTest, AChildRepairsTheSlideAndRocksTheSeesaw) {
    openSlide();

    // Three bolts, each straight from where the finger is.
    dragToBolt(kBoltToolPanel, 1);
    EXPECT_EQ(withPraise(sounds()), (Sounds{"tools_picked.mp3", "bolts_fit.mp3", "praise"}));
    for (int n = 2; n <= kBoltCount; ++n) {
        engine().advance(timing::kAfterBolt + 0.05);
        dragToBolt(kEmptySky, n);
        EXPECT_EQ(withPraise(sounds()), (Sounds{"bolts_fit.mp3", "praise"})) << n;
    }
    engine().advance(timing::kAfterBolt + 0.05);
    EXPECT_EQ(withPraise(sounds()), (Sounds{"coloring_selected.mp3", "praise"}));

    // The dust, in two goes.
    rub(kSprayPanel, 120);
    EXPECT_EQ(sounds(), (Sounds{"tools_picked.mp3", "cleaningSpray.mp3", "tool_back_to_place.mp3"}));
    rub(kSprayPanel, kStepsToFinish - 120);
    EXPECT_EQ(withPraise(sounds()),
              (Sounds{"tools_picked.mp3", "cleaningSpray.mp3", "coloring_selected.mp3", "praise"}));
    EXPECT_EQ(screen->slideDust->getOpacity(), 0);

    // The colour, once its tool pulses.
    engine().advance(timing::kAfterDust + 0.05);
    rub(kColourPanel, kStepsToFinish);
    EXPECT_EQ(withPraise(sounds()), (Sounds{"tools_picked.mp3", "Claping.mp3", "praise"}));
    EXPECT_EQ(screen->slideColour->getOpacity(), 253);
    expectAt(coinpanel_sliderepaireview->nextButton, coin_panal_layout::kNextAt);

    // The seesaw.
    engine().advance(timing::kAfterPaint + timing::kHintHandsShow + 0.05);
    EXPECT_EQ(screen->state.toolStage, ToolStage::PlayStage);
    tapNode(screen->standingGirl1);
    tapNode(screen->standingGirl2);
    EXPECT_TRUE(sounds().empty());
    tapNode(screen->seatedGirl1);
    engine().advance(timing::kRearm);
    tapNode(screen->seatedGirl2);
    engine().advance(timing::kRearm);
    EXPECT_EQ(withPraise(sounds()), (Sounds{"general_click.mp3", "praise", "general_click.mp3", "praise"}));
    EXPECT_FLOAT_EQ(screen->seesawPlank->getRotationSkewY(), 10);
    for (const engine::Sprite* hand : screen->hintHands) EXPECT_FALSE(hand->isVisible());
    EXPECT_FALSE(sprayLoopLive());
}

}  // namespace
}  // namespace slide_testing
