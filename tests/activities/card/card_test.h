// The card making screen under test: open it, open the card, switch
// categories and turn pages the way a player does, in design points.
#pragma once

#include <string>
#include <vector>

#include "activities/card/card.h"
#include "activities/card/card_layout.h"
#include "tests/support/game_fixture.h"

namespace engine {
class Node;
class ParticleSystem;
}  // namespace engine

namespace card_testing {

class CardTest : public testing_support::GameTest {
protected:
    Cardmakingview* openScreen();
    // The two opening taps, then the wait until every icon has flown in.
    void openTheCard();
    // Taps a category icon and waits until the switch has ended.
    void switchTo(int category);
    // Taps a page button of the row on display and waits out the guard.
    void turnPage(bool next);

    static engine::Vec2 thumbnailAt(int category, int item);
    static engine::Vec2 iconAt(int category);

    engine::Sprite* thumbnail(int category, int item) const;
    engine::Sprite* badge(int category, int item) const;
    // Items of the row (1-based) whose thumbnail is at full scale.
    std::vector<int> shownItems(int category) const;
    // Items of the row whose badge is at scale 1 and visible.
    std::vector<int> visibleBadges(int category) const;
    std::vector<int> lockedItems(int category) const;
    // Particle bursts now in the screen, newest last.
    std::vector<engine::ParticleSystem*> bursts() const;
    static bool isPraise(const std::string& effect);

    Cardmakingview* card = nullptr;
};

}  // namespace card_testing
