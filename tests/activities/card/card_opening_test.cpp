// The two-tap opening, recorded in the table card's opacity.
#include <string>
#include <vector>

#include "engine/scene/director.h"
#include "engine/scene/sprite.h"
#include "tests/activities/card/card_test.h"

using namespace card_layout;
using Effects = std::vector<std::string>;

namespace card_testing {
namespace {

// The table card's opacity doubles as the progress marker of the opening: 255 untouched, 245 after
// the first tap, 240 after the second. The first tap also hides the card, so the player does not
// see these small changes.
TEST_F(CardTest, TheFirstTapDropsTheClosedCardIn) {
    openScreen();
    // Discards the sounds recorded while the screen opened, so that the list compared after the
    // tap holds the tap's own.
    takeEffects();
    engine().tap(kTableCardAt);
    EXPECT_EQ(card->tableCard->getOpacity(), 245);
    EXPECT_FALSE(card->tableCard->isVisible());
    EXPECT_FALSE(card->hintHand1->isVisible());
    EXPECT_EQ(card->hintHand1->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(takeEffects(), (Effects{"general_click.mp3", "tool_fly_in.mp3"}));
    engine().advance(0.5);
    EXPECT_EQ(card->closedCard->getPosition(), engine::Vec2(470, 364));
    // The second hint comes later than the landing: the card is in place at 0.5 s, the hint is
    // still hidden then and shows by 1.0 s.
    EXPECT_FALSE(card->hintHand2->isVisible());
    engine().advance(0.5);
    EXPECT_TRUE(card->hintHand2->isVisible());
}

TEST_F(CardTest, TheSecondTapOpensTheCardAndFliesTheIconsIn) {
    openScreen();
    engine().tap(kTableCardAt);
    // The closed card reaches its landing point within 0.5 s, so 0.6 s leaves a small margin
    // before the tap aimed there.
    engine().advance(0.6);
    takeEffects();
    engine().tap(kClosedCardDropped);
    EXPECT_EQ(card->tableCard->getOpacity(), 240);
    EXPECT_FALSE(card->closedCard->isVisible());
    EXPECT_FALSE(card->hintHand2->isVisible());
    EXPECT_EQ(card->hintHand2->getNumberOfRunningActions(), 0u);
    for (const engine::Sprite* shown :
         {card->cardShadow, card->openCard, card->openCardShadow, card->cardFlowers, card->cardText, card->cardClipArt,
          card->frameBack, card->framePhoto, card->cardFrame, card->openCardCaption}) {
        EXPECT_TRUE(shown->isVisible()) << shown->getFileName();
    }
    EXPECT_EQ(takeEffects(), (Effects{"general_click.mp3", "tool_fly_in.mp3"}));
    engine().advance(0.5);
    EXPECT_EQ(card->girl->getPosition(), engine::Vec2(1200, 302));
    // The icons leave one after the other, 0.2 s apart, each with its sound.
    engine().advance(0.55);
    // One sound by 1.05 s after the tap means that one icon has left. The frame icon still waits
    // at its starting place, x = 1200.
    EXPECT_EQ(takeEffects(), (Effects{"tool_fly_in.mp3"}));
    EXPECT_EQ(card->categoryIcons[kFrame]->getPosition(), engine::Vec2(1200, 490));
    engine().advance(1.5);
    // Five more sounds by 2.55 s make six departures. At 0.2 s apart they span 1.0 s, which leaves
    // the last icon time to arrive.
    EXPECT_EQ(takeEffects(), Effects(5, "tool_fly_in.mp3"));
    for (int category = 1; category <= kCategoryCount; ++category) {
        EXPECT_EQ(card->categoryIcons[category]->getPosition(), iconAt(category));
        EXPECT_FLOAT_EQ(card->categoryIcons[category]->getRotation(), 360);
    }
}

TEST_F(CardTest, OpeningTapsOutOfOrderDoNothing) {
    openScreen();
    takeEffects();
    engine().tap(kClosedCardDropped + engine::Vec2(-100, 0));  // where the closed card will land, not yet there
    EXPECT_EQ(card->tableCard->getOpacity(), 255);
    engine().tap(kTableCardAt);
    engine().advance(0.6);
    takeEffects();
    engine().tap(kTableCardAt + engine::Vec2(100, 0));  // the table card again: it has had its tap
    EXPECT_EQ(card->tableCard->getOpacity(), 245);
    // An empty list shows that the tap was ignored outright, without even a click.
    EXPECT_TRUE(takeEffects().empty());
    engine().tap(kClosedCardDropped);
    engine().advance(0.6);
    takeEffects();
    engine().tap(kClosedCardDropped);  // the closed card again: the card is open
    engine().tap(kTableCardAt);
    EXPECT_EQ(card->tableCard->getOpacity(), 240);
    EXPECT_TRUE(takeEffects().empty());
}

TEST_F(CardTest, BackKeyPausesTheGameUnderTheExitPopup) {
    openScreen();
    engine().pressKey();
    const engine::Node* popup =
        engine().find([](const engine::Node& n) { return n.className() == "Exit_PopUp_Ad_View"; });
    // Ends the test here when no popup is found, because the lines below dereference the pointer.
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getParent(), card);
    EXPECT_EQ(popup->getLocalZOrder(), 100);
    EXPECT_TRUE(engine::Director::instance().isPaused());
}

}  // namespace
}  // namespace card_testing
