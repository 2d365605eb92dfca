// Tent making as a child plays it: tap the folded tent, push each pole that
// comes into its corner of the cloth (left side first), drag each peg into
// its hole, strike each peg with the hammer, then swipe the door open and
// drag the sleeping bag in, which brings the next button.
#include <algorithm>

#include "activities/tent/tent.h"
#include "engine/scene/sprite.h"
#include "tests/activities/playthrough.h"
#include "tests/activities/tent/tent_playthrough.h"

namespace playthrough {
namespace {

using namespace tent;
using Tent = Tent_Making_View;

using tent_fingers::kLeftPush;
using tent_fingers::kRightPush;
using tent_fingers::kStrikeAt;
using tent_fingers::kSwipeFrom;
using tent_fingers::kSwipeTo;
// The hammer is held this far inside its box from where it stands.
constexpr engine::Vec2 kHammerGrip{35.4f, 28.8f};

Gesture pushPoles(const Tent& tent) {
    for (const Side side : {Side::Left, Side::Right}) {
        const auto& states = side == Side::Left ? tent.state.leftPoleState : tent.state.rightPoleState;
        const auto& poles = side == Side::Left ? tent.leftRow.poles : tent.rightRow.poles;
        for (int n = 1; n <= kPoleCount; ++n) {
            if (states[n] == PoleState::PushedIn) continue;
            // The next pole comes a few seconds after the last went in.
            if (states[n] != PoleState::AtHome || !standsReady(tent, poles[n])) return wait(0.5);
            return drag(placeOf(tent, poles[n]), side == Side::Left ? kLeftPush : kRightPush);
        }
    }
    return {};
}

Gesture placePegs(const Tent& tent) {
    for (int n = 1; n <= kPegCount; ++n) {
        if (tent.state.pegState[n] != PegState::AtHome) continue;
        if (!standsReady(tent, tent.pegs[n])) return wait(0.5);
        return drag(placeOf(tent, tent.pegs[n]), kTargets[kPegs[n].hole]);
    }
    return wait(0.5);
}

// Each peg waits its turn: the hammer is taken only between strokes.
Gesture hammerPegs(const Tent& tent) {
    const bool between = tent.state.hammerStep % kHammerStepsPerPeg == kHammerWaiting;
    if (!between || !standsReady(tent, tent.hammer)) return wait(0.5);
    return drag(placeOf(tent, tent.hammer) + kHammerGrip, kStrikeAt[tent.state.hammerStep / kHammerStepsPerPeg + 1]);
}

Gesture finale(const Tent& tent) {
    if (tent.state.bagState == BagState::Placed) return {};
    if (tent.state.doorState == DoorState::Armed) return drag(kSwipeFrom, kSwipeTo);
    if (tent.state.doorState == DoorState::Open && standsReady(tent, tent.sleepingBag))
        return drag(placeOf(tent, tent.sleepingBag), kBagTargetAt);
    return wait(0.5);
}

bool allPegsPlaced(const Tent& tent) {
    return std::all_of(tent.state.pegState.begin(), tent.state.pegState.end(),
                       [](PegState s) { return s == PegState::AllPlaced; });
}

Gesture next(const kit::ActivityScreen& screen, Choices&) {
    const auto& tent = static_cast<const Tent&>(screen);
    if (tent.state.clothOpened == ClothState::Folded)
        return tent.foldedTent->isVisible() ? tap(placeOf(tent, tent.foldedTent)) : wait(0.5);
    if (Gesture poles = pushPoles(tent); !poles.empty()) return poles;
    if (!allPegsPlaced(tent)) return placePegs(tent);
    // The last stroke readies the finale.
    return tent.state.finaleReady == FinaleState::Ready ? finale(tent) : hammerPegs(tent);
}

}  // namespace

const PlayThrough kTentPlayThrough{"Tent_Making_View", &next, &nextButtonShown};

}  // namespace playthrough
