// Opens the dress-up activity on the game fixture and drives it at the places
// a child would tap.
#pragma once

#include <string>
#include <vector>

#include "activities/dressup/dressup.h"
#include "activities/dressup/dressup_layout.h"
#include "engine/scene/sprite.h"
#include "tests/support/game_fixture.h"

namespace dressup_testing {

using namespace dressup;

// Where icon c waits once it has flown in.
inline engine::Vec2 iconPlace(int c) {
    return {90, static_cast<float>(kLooks[c].iconY)};
}
inline engine::Vec2 point(Place p) {
    return {static_cast<float>(p.x), static_cast<float>(p.y)};
}

class DressupTest : public testing_support::GameTest {
  protected:
    Dressup* openDressup() {
        screen = open<Dressup>(Dressup::createScene());
        return screen;
    }
    // Opens the scene and lets the last icon land (2.3 s), forgetting the sounds so far.
    Dressup* openWithIconsIn() {
        openDressup();
        engine().advance(2.4);
        takeEffects();
        return screen;
    }
    // Taps icon c and waits until the wardrobe has arrived and the icons take taps again.
    void openCategory(int c) {
        engine().tap(iconPlace(c));
        engine().advance(1.1);
    }
    void tapAt(const engine::Node* node) { engine().tap(node->getPosition()); }

    // Where the thumbnail is now, in design points.
    engine::Vec2 placeOf(int c, int item) const {
        return screen->thumbnails[c][item]->getPosition();
    }
    bool parked(const engine::Node* node) const { return node->getPositionX() >= 1100; }

    Dressup* screen = nullptr;
};

// Expects the node at the design point, within a hundredth of a point.
inline void expectAt(const engine::Node* node, engine::Vec2 expected) {
    EXPECT_NEAR(node->getPositionX(), expected.x, 0.01f);
    EXPECT_NEAR(node->getPositionY(), expected.y, 0.01f);
}

}  // namespace dressup_testing
