// Opens the tent making activity on the game fixture and plays it the way a
// child's finger would, step by step, at the places the pictures show.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "activities/tent/tent.h"
#include "activities/tent/tent_layout.h"
#include "engine/audio/recording_audio_backend.h"
#include "engine/scene/sprite.h"
#include "tests/activities/tent/tent_playthrough.h"
#include "tests/support/game_fixture.h"

namespace tent_testing {

using namespace tent;

// Where the finger goes.
inline constexpr engine::Vec2 kTapTent{543, 220};
inline constexpr engine::Vec2 kPoleGrip{170, 377};
using tent_fingers::kLeftPush;
using tent_fingers::kRightPush;
inline constexpr engine::Vec2 kHammerGrip{220, 310};
using tent_fingers::kStrikeAt;
using tent_fingers::kSwipeFrom;
using tent_fingers::kSwipeTo;
inline constexpr engine::Vec2 kBagGrip{210, 137};
inline constexpr engine::Vec2 kBagDrop{526, 260};

using Nodes = std::vector<const engine::Node*>;
template <typename State>
using States = std::vector<State>;

// A state table (poles or pegs 1 to 4) as a list, to compare whole.
template <typename State>
States<State> states(const kit::ByNumber<State, 4>& table) {
    return {table.begin(), table.end()};
}
inline constexpr PoleState kHome = PoleState::AtHome;
inline constexpr PoleState kIn = PoleState::PushedIn;
inline constexpr PegState kAll = PegState::AllPlaced;

inline engine::Vec2 pegHome(int n) { return kPegs[n].home; }
inline engine::Vec2 pegHole(int n) { return kTargets[kPegs[n].hole]; }

struct TimedEffect {
    double t;
    std::string file;
    bool operator==(const TimedEffect&) const = default;
};

class TentTest : public testing_support::GameTest {
protected:
    Tent_Making_View* openTent() {
        screen = open<Tent_Making_View>(Tent_Making_View::createScene());
        return screen;
    }

    // Taps the folded tent and waits until left pole 1 has arrived.
    void unfold() {
        engine().tap(kTapTent);
        engine().advance(4.1);
    }
    engine::Vec2 pushPlace(Side side) const { return side == Side::Left ? kLeftPush : kRightPush; }
    // Drags pole n of the side in and waits until the next pole has arrived.
    void pushIn(Side side, int n) {
        engine().drag(kPoleGrip, pushPlace(side));
        engine().advance(side == Side::Left && n == kPoleCount ? 5.1 : 4.1);
    }
    // Takes the arrived pole of the side and pushes it in with one move;
    // returns the time of that move.
    double pushNow(Side side) {
        engine().touchDown(kPoleGrip);
        const double at = engine().time();
        engine().touchMove(pushPlace(side));
        engine().touchUp(pushPlace(side));
        return at;
    }
    // All eight poles, then waits until the pegs are home.
    void pitchPoles() {
        for (const Side side : {Side::Left, Side::Right}) {
            for (int n = 1; n <= kPoleCount; ++n) pushIn(side, n);
        }
        engine().advance(1.5);
    }
    void placePeg(int n) { engine().drag(pegHome(n), pegHole(n)); }
    // All four pegs; the last touch up brings the hammer in, which takes 2 s.
    void placePegs() {
        for (int n = 1; n <= kPegCount; ++n) placePeg(n);
        engine().advance(2.1);
    }
    void strike(int n) { engine().drag(kHammerGrip, kStrikeAt[n]); }
    // Strokes pegs 1 to `last`, each time waiting until the next may be taken.
    void hammerPegs(int last) {
        for (int n = 1; n <= last; ++n) {
            strike(n);
            engine().advance(4.3);
        }
    }
    // From the start to the armed door swipe in the camping scene.
    void playToTheDoor() {
        openTent();
        unfold();
        pitchPoles();
        placePegs();
        hammerPegs(kPegCount - 1);
        strike(kPegCount);
        engine().advance(7);
    }
    void swipeDoor() {
        engine().drag(kSwipeFrom, kSwipeTo);
        engine().advance(2);  // the bag slides in
    }

    std::vector<TimedEffect> takeTimedEffects() {
        std::vector<TimedEffect> effects;
        for (const auto& event : audio().takeEvents()) {
            if (const auto* effect = std::get_if<engine::EffectEvent>(&event.what)) {
                effects.push_back({event.t, effect->file});
            }
        }
        return effects;
    }
    // Times (from `from`) at which `file` played among the effects taken.
    static std::vector<double> timesOf(const std::vector<TimedEffect>& effects, std::string_view file, double from) {
        std::vector<double> times;
        for (const TimedEffect& e : effects) {
            if (e.file == file) times.push_back(e.t - from);
        }
        return times;
    }

    Tent_Making_View* screen = nullptr;
};

inline void expectAt(const engine::Node* node, engine::Vec2 expected) {
    EXPECT_NEAR(node->getPositionX(), expected.x, 0.01f);
    EXPECT_NEAR(node->getPositionY(), expected.y, 0.01f);
}

// Whether the node shows: visible and not transparent.
inline bool shows(const engine::Node* node) { return node->isVisible() && node->getOpacity() > 0; }

}  // namespace tent_testing
