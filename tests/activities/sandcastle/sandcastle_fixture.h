// Opens the sand castle activity on the game fixture and plays its steps at
// the places a child's finger would touch.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "activities/sandcastle/sandcastle.h"
#include "activities/sandcastle/sandcastle_layout.h"
#include "app/globals.h"
#include "engine/scene/sprite.h"
#include "kit/coin_panal.h"
#include "kit/sprites.h"
#include "tests/activities/sandcastle/sandcastle_playthrough.h"
#include "tests/support/game_fixture.h"

namespace sandcastle_testing {

using namespace sandcastle;

using sandcastle_fingers::fingerOnMark;
using sandcastle_fingers::kDropFinger;
using sandcastle_fingers::kOverSeaAndSeahorse;
using sandcastle_fingers::kOverSquirrelAndTeddy;
// Off every target of the scene.
inline constexpr Vec2 kEmptySand{950, 450};

inline int count(const std::vector<std::string>& effects, std::string_view file) {
    return static_cast<int>(std::count(effects.begin(), effects.end(), file));
}

// Expects the node at the design point, within a hundredth of a point.
inline void expectAt(const engine::Node* node, Vec2 expected) {
    EXPECT_NEAR(node->getPositionX(), expected.x, 0.01f);
    EXPECT_NEAR(node->getPositionY(), expected.y, 0.01f);
}

class SandCastleTest : public testing_support::GameTest {
protected:
    using View = SandCastleView;

    SandCastleView* openCastle() {
        screen = open<SandCastleView>(SandCastleView::createScene());
        return screen;
    }
    void waitForPlanks() { engine().advance(4.3); }
    // Taps the pile four times, the topmost plank each time.
    void layPlanks() {
        for (int p = kPlanks; p >= 1; --p) engine().tap(kPlankPiles[p]);
        engine().advance(0.6);
    }
    // Waits for the hammer and takes it.
    void takeHammer() {
        engine().advance(1.6);
        engine().tap(kHammerOffered);
    }
    // One touch that puts the side's hit point on mark n, then the blow's second.
    void strike(Side side, int n) {
        const Vec2 finger = fingerOnMark(side, n);
        engine().touchDown(finger);
        engine().touchMove(finger);
        engine().touchUp(finger);
        engine().advance(1.05);
    }
    void nailFrame() {
        takeHammer();
        for (int n = 1; n <= kNailsPerSide; ++n) strike(Side::Left, n);
        for (int n = 1; n <= kNailsPerSide; ++n) strike(Side::Right, n);
    }
    // Waits for the bucket and shovel, then carries one load.
    void waitForShovel() { engine().advance(2.1); }
    void carryLoad() {
        engine().touchDown(kShovelOffered);
        engine().touchMove(kDropFinger);
        engine().touchUp(kDropFinger);
    }
    void shovelSand() {
        waitForShovel();
        for (int load = 1; load <= kLoads; ++load) carryLoad();
    }
    void takeTray() {
        engine().advance(2.6);
        engine().tap(kTrayOffered);
    }
    // One touch of `moves` moves that keeps the tray around `finger`.
    void rub(Vec2 finger, int moves) {
        engine().touchDown(finger);
        for (int i = 0; i < moves; ++i) engine().touchMove(finger + Vec2{static_cast<float>(i % 2), 0});
        engine().touchUp(finger);
    }
    void pressMoulds() {
        takeTray();
        rub(kOverSeaAndSeahorse, 100);
        rub(kOverSquirrelAndTeddy, 100);
    }
    // The stages in turn, from the opening: the frame laid, the frame
    // nailed, the sand in, and the castle choice with the thumbnails arrived.
    void buildToFrame() {
        openCastle();
        waitForPlanks();
        layPlanks();
    }
    void buildToNailed() {
        buildToFrame();
        nailFrame();
    }
    void buildToSand() {
        buildToNailed();
        shovelSand();
    }
    void buildToChoice() {
        buildToSand();
        pressMoulds();
        engine().advance(4.1);
        takeEffects();
    }
    void chooseAndConfirm(int design) {
        engine().tap(kThumbnailShown[design]);
        engine().tap(kDonePlace);
        engine().advance(1.8);
        takeEffects();
    }
    void pourBox(int box) { engine().tap(kBoxPlaces[box]); }
    void pourSet(int design) {
        for (int b = 1; b <= kBoxes; ++b) {
            if (boxInSet(design, b)) pourBox(b);
        }
    }
    // Builds and finishes a castle of design 1 and waits for the decorations.
    void buildAndFinish() {
        buildToChoice();
        chooseAndConfirm(1);
        pourSet(1);
        engine().advance(2.6);
        takeEffects();
    }

    bool nextButtonShown() const { return coinpanel_sandCastleview->nextButton->getPositionY() < 768; }
    engine::Sprite* nail(Side side, int n) const {
        return (side == Side::Left ? screen->leftNails : screen->rightNails)[n];
    }
    engine::Sprite* mark(Side side, int n) const {
        return (side == Side::Left ? screen->leftMarks : screen->rightMarks)[n];
    }
    int drivenNails() const {
        int driven = 0;
        for (int n = 1; n <= kNailsPerSide; ++n) {
            for (const Side side : {Side::Left, Side::Right}) driven += nail(side, n)->getOpacity() == kDriven ? 1 : 0;
        }
        return driven;
    }

    SandCastleView* screen = nullptr;
};

}  // namespace sandcastle_testing
