// Opens the pool cleaning activity on the game fixture and plays it with the
// finger where a child would put it, step by step.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "activities/pool/pool.h"
#include "activities/pool/pool_layout.h"
#include "app/globals.h"
#include "engine/scene/sprite.h"
#include "tests/activities/pool/pool_playthrough.h"
#include "tests/support/game_fixture.h"

namespace pool_testing {

using namespace pool;

using pool_fingers::kFingerOverBin;
using pool_fingers::kFingerOverLeaf;
inline constexpr engine::Vec2 kFingerAwayFromBin{400, 300};

// A point of a node sliding in from the right that a finger on the screen reaches.
inline engine::Vec2 onScreenPartOf(const engine::Node* node) {
    return {std::min(node->getPositionX(), 1014.0f), node->getPositionY()};
}

inline engine::Vec2 panelToyPlace(int toy) { return {kPanelToyX, kPanelToyYs[toy]}; }

class PoolTest : public testing_support::GameTest {
protected:
    Swimingpool* openPool() {
        screen = open<Swimingpool>(Swimingpool::createScene());
        return screen;
    }
    // Opens the scene and waits until the net has flown in (1.5 s).
    Swimingpool* openWithNetIn() {
        openPool();
        engine().advance(1.6);
        takeEffects();
        return screen;
    }
    // Touches the net and waits until the bins have landed; the finger stays down.
    void takeNet() {
        engine().touchDown(kNetPlace);
        engine().advance(0.55);
    }
    void moveFinger(engine::Vec2 to) { engine().touchMove(to); }
    void catchLeaf(int leaf) { moveFinger(kFingerOverLeaf[leaf]); }
    void catchAllLeaves() {
        for (int n = 1; n <= kLeafCount; ++n) catchLeaf(n);
    }
    // Empties the net, then drags over the bin once more, which ends the stage.
    void cleanAllLeaves() {
        takeNet();
        catchAllLeaves();
        moveFinger(kFingerOverBin);
        moveFinger(kFingerOverBin + engine::Vec2{5, 5});
        engine().touchUp(kFingerOverBin);
    }
    // Up to the moment the drain tap is in place (3.5 s after the last move over the bin).
    void readyToDrain() {
        openWithNetIn();
        cleanAllLeaves();
        engine().advance(3.6);
        takeEffects();
    }
    void readyToFill() {
        readyToDrain();
        engine().tap(kDrainTapPlace);
        engine().advance(7.6);
        takeEffects();
    }
    // Fills and waits until the down button has arrived (9 s).
    void filledWithPanelIn() {
        readyToFill();
        engine().tap(kFillTapPlace);
        engine().advance(9.05);
        takeEffects();
    }

    // Whether a looped effect has been started and not stopped.
    bool loopStillPlaying() { return !audio().liveLoops().empty(); }
    // Effects played since the last take that are not praise words.
    std::vector<std::string> takeNonPraiseEffects();

    static bool offScreen(const engine::Node* node) { return node->getPositionX() >= 1100; }

    Swimingpool* screen = nullptr;
};

inline bool isPraise(const std::string& effect) {
    return std::find(app::kPraiseSounds.begin(), app::kPraiseSounds.end(), effect) != app::kPraiseSounds.end();
}

inline std::vector<std::string> PoolTest::takeNonPraiseEffects() {
    std::vector<std::string> kept;
    for (std::string& effect : takeEffects()) {
        if (!isPraise(effect)) kept.push_back(std::move(effect));
    }
    return kept;
}

inline void expectAt(const engine::Node* node, engine::Vec2 expected) {
    EXPECT_NEAR(node->getPositionX(), expected.x, 0.01f);
    EXPECT_NEAR(node->getPositionY(), expected.y, 0.01f);
}

}  // namespace pool_testing
