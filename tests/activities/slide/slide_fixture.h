// Opens the slide repair activity on the game fixture and plays it with the
// finger at the places a child would touch.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "activities/slide/slide.h"
#include "activities/slide/slide_layout.h"
#include "app/globals.h"
#include "app/sound_cues.h"
#include "engine/scene/sprite.h"
#include "tests/activities/slide/slide_playthrough.h"
#include "tests/support/game_fixture.h"

namespace slide_testing {

using namespace slide;

// The panel tools where they rest.
inline constexpr engine::Vec2 kBoltToolPanel = kBoltToolHome;
inline constexpr engine::Vec2 kSprayPanel = kSprayHome;
inline constexpr engine::Vec2 kColourPanel = kColourToolHome;
using slide_fingers::kOnSlideA;
using slide_fingers::kOnSlideB;
// Away from every tool, bolt and girl.
inline constexpr engine::Vec2 kEmptySky{600, 200};
// The cleaning and painting steps that finish the work.
inline constexpr int kStepsToFinish = kCountDone - kCountStart;

inline engine::Vec2 looseBoltPlace(int boltNumber) { return kBolts[boltNumber].loose; }

inline bool isPraise(const std::string& file) {
    return std::find(app::kPraiseSounds.begin(), app::kPraiseSounds.end(), file) != app::kPraiseSounds.end();
}

inline void expectAt(const engine::Node* node, engine::Vec2 expected) {
    EXPECT_NEAR(node->getPositionX(), expected.x, 0.01f);
    EXPECT_NEAR(node->getPositionY(), expected.y, 0.01f);
}

class SlideTest : public testing_support::GameTest {
protected:
    Sliderepaireview* openSlide() {
        screen = open<Sliderepaireview>(Sliderepaireview::createScene());
        sounds();
        return screen;
    }

    // Effect files since the last call.
    std::vector<std::string> sounds() { return takeEffects(); }
    // Whether the spray's loop has not been stopped (it may be paused).
    bool sprayLoopLive() { return hasSpray(audio().liveLoops()); }
    bool sprayLoopSounds() { return hasSpray(audio().playingLoops()); }

    // Drags the bolt tool from `from` to loose bolt n, then lifts.
    void dragToBolt(engine::Vec2 from, int boltNumber) { engine().drag(from, looseBoltPlace(boltNumber), 20); }
    // Touches down at `from`, moves straight onto loose bolt n in one move, lifts.
    void jumpToBolt(engine::Vec2 from, int boltNumber) {
        engine().touchDown(from);
        engine().touchMove(looseBoltPlace(boltNumber));
        engine().touchUp(looseBoltPlace(boltNumber));
    }
    // Takes the bolt tool and fits all three bolts, each 3 s apart, until the spray is ready.
    void fitAllBolts() {
        dragToBolt(kBoltToolPanel, 1);
        for (int n = 2; n <= kBoltCount; ++n) {
            engine().advance(timing::kAfterBolt + 0.05);
            dragToBolt(kEmptySky, n);
        }
        engine().advance(timing::kAfterBolt + 0.05);
    }
    // Touches down at `from` and rubs the slide `steps` times; lifts unless told not to.
    void rub(engine::Vec2 from, int steps, bool lift = true) {
        engine().touchDown(from);
        for (int i = 0; i < steps; ++i) engine().touchMove(i % 2 == 0 ? kOnSlideA : kOnSlideB);
        if (lift) engine().touchUp(kOnSlideA);
    }
    // Sprays the dust off and waits until the colour tool may be taken.
    void cleanDust() {
        rub(kSprayPanel, kStepsToFinish);
        engine().advance(timing::kAfterDust + 0.05);
    }
    void repairSlide() {
        fitAllBolts();
        cleanDust();
        rub(kColourPanel, kStepsToFinish);
    }
    // Repairs the slide and waits until the seesaw has come and the hint hands show.
    void reachSeesaw() {
        repairSlide();
        engine().advance(timing::kAfterPaint + timing::kHintHandsShow + 0.05);
        sounds();
    }
    void tapNode(const engine::Node* node) { engine().tap(node->getPosition()); }

    Sliderepaireview* screen = nullptr;

private:
    static bool hasSpray(const std::vector<std::string>& loops) {
        return std::find(loops.begin(), loops.end(), sounds::kSpray) != loops.end();
    }
};

}  // namespace slide_testing
