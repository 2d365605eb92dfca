// Opens the dress-up activity on the game fixture and drives it at the places
// a child would tap.
#pragma once

#include <string>
#include <vector>

#include "activities/dressup/dressup.h"
#include "activities/dressup/dressup_layout.h"
#include "app/globals.h"
#include "engine/scene/sprite.h"
#include "tests/support/game_fixture.h"

namespace dressup_testing {

using namespace dressup;

// Where icon c waits once it has flown in.
inline engine::Vec2 iconPlace(int c) { return {90, static_cast<float>(kLooks[c].iconY)}; }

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
    bool parked(const engine::Node* node) const { return node->getPositionX() >= 1100; }

    Dressup* screen = nullptr;
};

// The unlock popup's buttons when it is open.
inline constexpr engine::Vec2 kWatch{414, 210};
inline constexpr engine::Vec2 kClose{660, 560};

// Scenes with a loaded video reported: items 3 to 10 are locked.
class DressupUnlock : public DressupTest {
protected:
    void SetUp() override {
        DressupTest::SetUp();
        LockManage = true;
    }
    // Opens the category and taps its locked item 3 (slot 3 of the first page).
    void tapLockedItem(int category) {
        openCategory(category);
        takeEffects();
        engine().tap(thirdSlot(category));
    }
    static engine::Vec2 thirdSlot(int category) {
        if (category == kCloth) return kClothSlots[3];
        return {category == kHat ? 925.0f : 928.0f, 355};
    }
    void waitForPopup() { engine().advance(0.55); }
    bool popupOpen() const {
        return screen->locks.popup().layer->isVisible() && screen->locks.popup().layer->getScaleX() == 1.0f;
    }
    bool popupClosed() const { return screen->locks.popup().layer->getScaleX() == 0.0f; }
};

// Expects the node at the design point, within a hundredth of a point.
inline void expectAt(const engine::Node* node, engine::Vec2 expected) {
    EXPECT_NEAR(node->getPositionX(), expected.x, 0.01f);
    EXPECT_NEAR(node->getPositionY(), expected.y, 0.01f);
}

}  // namespace dressup_testing
