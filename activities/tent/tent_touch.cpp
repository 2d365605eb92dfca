// Touch handling of the tent making screen. Each handler runs its tests in
// a fixed order, each on its own: a touch can take, drag or let go of
// whatever it matches; touches that match nothing are claimed and ignored.
#include "activities/tent/tent.h"

#include "app/sound_cues.h"
#include "engine/actions/composite_actions.h"
#include "engine/actions/instant_actions.h"
#include "engine/actions/move_actions.h"
#include "engine/actions/transform_actions.h"
#include "engine/scene/sprite.h"
#include "kit/sprites.h"

using namespace tent;

namespace {

constexpr std::array<Side, 2> kSides{Side::Left, Side::Right};

// Which peg (1 to 4) the hammer cycle is at, and where in its three steps.
int hammerPeg(int step) { return step / kHammerStepsPerPeg + 1; }
// A step number packs peg and phase together: with three steps per peg, step 4 is peg 4 / 3 + 1 =
// 2 in phase 4 % 3 = 1.
int hammerPhase(int step) { return step % kHammerStepsPerPeg; }

}  // namespace

bool Tent_Making_View::onTouchBegan(engine::Touch& touch, engine::Event&) {
    touchPoint = touchPointOf(touch);
    tapFoldedTent();
    for (const Side side : kSides) {
        for (int n = 1; n <= kPoleCount; ++n) takePole(side, n);
    }
    for (int n = 1; n <= kPegCount; ++n) takePeg(n);
    takeHammer();
    takeBag();
    return true;
}

void Tent_Making_View::onTouchMoved(engine::Touch& touch, engine::Event&) {
    touchPoint = touchPointOf(touch);
    for (const Side side : kSides) {
        for (int n = 1; n <= kPoleCount; ++n) dragPole(side, n);
    }
    for (int n = 1; n <= kPegCount; ++n) dragPeg(n);
    dragHammer();
    swipeDoor();
    dragBag();
}

void Tent_Making_View::onTouchEnded(engine::Touch& touch, engine::Event&) {
    touchPoint = touchPointOf(touch);
    resetDoorSwipe();
    for (const Side side : kSides) {
        for (int n = 1; n <= kPoleCount; ++n) releasePole(side, n);
    }
    for (int n = 1; n <= kPegCount; ++n) releasePeg(n);
    // Runs after the releases and only when a touch ends, so the last peg's praise and the hammer
    // wait until the finger lifts.
    checkAllPegsPlaced();
    releaseHammer();
    releaseBag();
}

// ---- part 1

void Tent_Making_View::tapFoldedTent() {
    if (state.clothOpened != ClothState::Folded || !touched(foldedTent)) return;
    unfold();
}

// ---- poles

// Whatever is taken stops sliding (arriving or going home), so it stays
// under the finger from the first move on.
void Tent_Making_View::takePole(Side side, int n) {
    // A reference into the state, so the assignment to held below changes the stored pole state
    // itself.
    PoleState& held = poleState(side)[n];
    engine::Sprite* pole = row(side).poles[n];
    if (held != PoleState::AtHome || !touched(pole)) return;
    const PoleSide& data = sideData(side);
    app::playEffect(kTakeSound);
    cancelPendingHint(row(side).hint);
    row(side).hint->setVisible(false);
    held = PoleState::Held;
    // Must come before the turn is started, since it would stop that action as well.
    pole->stopAllActions();
    pole->runAction(engine::RotateTo::create(timing::kPoleTurn, data.heldRotation));
    pole->setLocalZOrder(data.heldZ);
    // The first pole leaves the cloth and ridge bar as they are; each later one resets the cloth's
    // order and that of its own side's bar.
    if (n == 1) return;
    raisedCloth->setLocalZOrder(0);
    if (side == Side::Left) {
        leftRow.ridgeBar->setLocalZOrder(0);
    } else {
        rightRow.ridgeBar->setLocalZOrder(kRightRidgeZ);
    }
}

// The tip is a sprite of its own, so it is moved along at the side's offset. It is the tip, not
// the whole pole, that must meet the target, and the pole goes in during the drag without waiting
// for the finger to lift.
void Tent_Making_View::dragPole(Side side, int n) {
    if (poleState(side)[n] != PoleState::Held) return;
    engine::Sprite* tip = row(side).tips[n];
    row(side).poles[n]->setPosition(touchPoint);
    tip->setPosition(touchPoint + sideData(side).tipOffset);
    if (kit::overlap(tip, targets[sideData(side).target])) pushIn(side, n);
}

void Tent_Making_View::releasePole(Side side, int n) {
    PoleState& held = poleState(side)[n];
    if (held != PoleState::Held) return;
    engine::Sprite* pole = row(side).poles[n];
    app::playEffect(kThrowSound);
    row(side).hint->setVisible(true);
    pole->setLocalZOrder(sideData(side).releasedZ);
    // The pole counts as AtHome before it has slid back, so it can be caught on the way; takePole
    // then stops the slide.
    held = PoleState::AtHome;
    // The sequence turns the pole back to 0 first and moves it afterwards. Both sides and all pole
    // numbers share the one home position.
    pole->runAction(engine::Sequence::create(engine::RotateTo::create(timing::kPoleTurn, 0),
                                             engine::MoveTo::create(timing::kPoleGoHome, scaled(kPoleHome))));
}

// ---- pegs

void Tent_Making_View::takePeg(int n) {
    PegState& held = state.pegState[n];
    engine::Sprite* peg = pegs[n];
    if (held != PegState::AtHome || !touched(peg)) return;
    app::playEffect(kTakeSound);
    held = PegState::Held;
    peg->stopAllActions();
    // The reverse of the poles: a peg's hint shows while the peg is held and is hidden on release,
    // whereas a pole's hint is hidden while the pole is held.
    pegHints[n]->setVisible(true);
}

void Tent_Making_View::dragPeg(int n) {
    if (state.pegState[n] != PegState::Held) return;
    engine::Sprite* peg = pegs[n];
    peg->setPosition(touchPoint);
    // Each peg is tested against its own hole only, so dragging it over another peg's hole does
    // nothing.
    if (kit::overlap(peg, targets[kPegs[n].hole])) placePeg(n);
}

void Tent_Making_View::releasePeg(int n) {
    PegState& held = state.pegState[n];
    if (held != PegState::Held) return;
    app::playEffect(kThrowSound);
    pegHints[n]->setVisible(false);
    pegs[n]->runAction(engine::MoveTo::create(timing::kPegGoHome, scaled(kPegs[n].home)));
    held = PegState::AtHome;
}

// One peg in any state but Placed ends the check. Once all are placed they move on to AllPlaced,
// which fails the same test at the next touch end, so the praise and the hammer are started once
// only.
void Tent_Making_View::checkAllPegsPlaced() {
    for (const PegState peg : state.pegState) {
        if (peg != PegState::Placed) return;
    }
    state.pegState.fill(PegState::AllPlaced);
    callAfter<&Tent_Making_View::Perfect_Sound>(cue::kPerfect.delay);
    bringHammer();
}

// ---- hammer

void Tent_Making_View::takeHammer() {
    // The upper limit is needed because the phases repeat for ever: with three steps for each of
    // four pegs, step 12 would be phase 0 again, but of a fifth peg.
    if (hammerPhase(state.hammerStep) != kHammerWaiting || state.hammerStep > kLastHammerStep || !touched(hammer))
        return;
    app::playEffect(kToolSound);
    hammer->stopAllActions();
    pegHints[hammerPeg(state.hammerStep)]->setVisible(true);
    // One step on is the held phase of the same peg; releaseHammer takes this step back.
    state.hammerStep += 1;
}

void Tent_Making_View::dragHammer() {
    if (hammerPhase(state.hammerStep) != kHammerHeld) return;
    const int n = hammerPeg(state.hammerStep);
    hammer->setPosition(touchPoint);
    // The hammer is tested against the driven peg of the current cycle, so the pegs have to be
    // struck in number order.
    if (kit::overlap(hammer, drivenPegs[n])) strike(n);
}

// Let go over the last peg, the hammer stays where it is: the next drag
// picks it up again wherever the finger is.
void Tent_Making_View::releaseHammer() {
    if (hammerPhase(state.hammerStep) != kHammerHeld || hammerPeg(state.hammerStep) == kPegCount) return;
    app::playEffect(kThrowSound);
    pegHints[hammerPeg(state.hammerStep)]->setVisible(false);
    hammer->runAction(engine::MoveTo::create(timing::kHammerGoHome, scaled(kHammerRest)));
    // Back to waiting for the same peg: let go at step 4, the hammer returns to step 3, which is
    // still peg 2 but in phase 0.
    state.hammerStep -= 1;
}

// ---- part 3: the door swipe and the sleeping bag

void Tent_Making_View::swipeDoor() {
    // One move event runs one branch at most, so even a drag that covers both markers at once
    // needs two events: the first to start the swipe, a later one to open the door.
    if (state.finaleReady != FinaleState::Ready) return;
    if (state.doorState == DoorState::Armed) {
        swipeProbe->setPosition(touchPoint);
        // Any drag while Armed sends the hint away, even one that misses the start marker. The
        // earlier move is stopped first, or each touch event would add another to it.
        doorHint->stopAllActions();
        doorHint->setVisible(false);
        doorHint->runAction(engine::MoveTo::create(timing::kDoorHintLeave, kOffScreen));
        if (kit::overlap(swipeProbe, swipeStart)) state.doorState = DoorState::SwipeStarted;
    } else if (state.doorState == DoorState::SwipeStarted) {
        swipeProbe->setPosition(touchPoint);
        if (kit::overlap(swipeProbe, swipeEnd)) openDoor();
    }
}

// The swipe must go from the start marker to the end marker in one drag.
void Tent_Making_View::resetDoorSwipe() {
    // Relies on the order of the DoorState values: all that come after SwipeStarted are left
    // alone, so lifting a finger later cannot arm the door again. SwipeStarted and whatever comes
    // before it go back to Armed.
    if (state.doorState > DoorState::SwipeStarted) return;
    state.doorState = DoorState::Armed;
    swipeProbe->setPosition(kProbeParked);
}

void Tent_Making_View::takeBag() {
    // The finale state is not asked here; the bag's own state alone decides whether it can be
    // taken.
    if (state.bagState != BagState::AtHome || !touched(sleepingBag)) return;
    app::playEffect(kToolSound);
    state.bagState = BagState::Held;
    sleepingBag->stopAllActions();
    bagHint->stopAllActions();
    bagHint->setVisible(false);
    bagHint->runAction(engine::MoveTo::create(timing::kPark, kGoneForGood));
}

void Tent_Making_View::dragBag() {
    if (state.bagState != BagState::Held) return;
    sleepingBag->setPosition(touchPoint);
    if (kit::overlap(sleepingBag, bagTarget)) placeBag();
}

void Tent_Making_View::releaseBag() {
    if (state.bagState != BagState::Held) return;
    app::playEffect(kThrowSound);
    sleepingBag->runAction(engine::MoveTo::create(timing::kBagGoHome, scaled(kBagHome)));
    // As with poles and pegs, the state changes at once while the slide is still running, so the
    // bag can be taken again in mid-flight.
    state.bagState = BagState::AtHome;
}
