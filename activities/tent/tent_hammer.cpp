// The pegs: their arrival and settling into the holes; the hammer: its
// arrival after the last peg and the stroke that drives each peg in.
#include "activities/tent/tent.h"

#include "engine/actions/composite_actions.h"
#include "engine/actions/ease_actions.h"
#include "engine/actions/instant_actions.h"
#include "engine/actions/move_actions.h"
#include "engine/actions/transform_actions.h"
#include "engine/scene/sprite.h"
#include "engine/widgets/particle_system.h"
#include "kit/choreography.h"

using namespace tent;

// ---- pegs

void Tent_Making_View::Spikes_Come(float) {
    // The starts are staggered by each peg's arrivalDelay and every slide takes 0.5 s, so peg 4
    // (delay 0.75) is the last to reach its home, 1.25 s after the call.
    for (int n = 1; n <= kPegCount; ++n) {
        pegs[n]->runAction(kit::after(kPegs[n].arrivalDelay, engine::EaseBackOut(engine::MoveTo::create(
                                                                 timing::kPegArrival, scaled(kPegs[n].home)))));
    }
}

void Tent_Making_View::placePeg(int n) {
    const PegData& data = kPegs[n];
    // The peg counts as placed at once, while its settling still runs.
    state.pegState[n] = PegState::Placed;
    callForEachEvent<&Tent_Making_View::SpikeFit_Sound>(cue::kSpikeFit.delay);
    pegHints[n]->setVisible(false);
    // Turn, move and shrink run side by side for the same 0.5 s, then the loose peg hides. The
    // standing peg appears after that same kPegSettle, so the two pictures change over without a
    // gap or an overlap; the hit sound's delay is also 0.5 s.
    pegs[n]->runAction(engine::Sequence::create(
        engine::Spawn::create(engine::RotateBy::create(timing::kPegSettle, data.spin),
                              engine::MoveTo::create(timing::kPegSettle, scaled(data.placedAt)),
                              engine::ScaleTo::create(timing::kPegSettle, kPlacedPegScale)),
        engine::Hide::create()));
    standingPegs[n]->runAction(kit::showAfter(timing::kPegSettle));
}

void Tent_Making_View::bringHammer() {
    hammer->runAction(kit::after(timing::kHammerComesDelay, engine::EaseBackOut(engine::MoveTo::create(
                                                                timing::kHammerComes, scaled(kHammerRest)))));
}

// ---- hammer strokes

void Tent_Making_View::HammerVar3_Method(float) { state.hammerStep = 3; }
// These set fixed values instead of adding: 6 is three steps for each of two finished pegs, which
// is the waiting step of peg 3.
void Tent_Making_View::HammerVar6_Method(float) { state.hammerStep = 6; }
void Tent_Making_View::HammerVar9_Method(float) { state.hammerStep = 9; }

void Tent_Making_View::strike(int n) {
    // Expects the step to stand at held and moves it to stroke running: 1 to 2 for peg 1, 10 to 11
    // for peg 4.
    state.hammerStep += 1;
    // The sound delays follow the turn times in strokeOf: 0.1 s of approach, then 0.5 + 0.08 s per
    // blow, so the blows land at 0.68, 1.26 and 1.84 s. Retiming the stroke means retiming these
    // cues.
    callForEachEvent<&Tent_Making_View::Hammer1_Sound>(cue::kHammer1.delay);
    callForEachEvent<&Tent_Making_View::Hammer2_Sound>(cue::kHammer2.delay);
    callForEachEvent<&Tent_Making_View::Hammer3_Sound>(cue::kHammer3.delay);
    pegHints[n]->setVisible(false);
    hammer->runAction(strokeOf(n));
    // The swap to the driven picture comes at 0.7 s, just after the first blow lands.
    standingPegs[n]->runAction(kit::hideAfter(timing::kPegSwap));
    drivenPegs[n]->runAction(kit::showAfter(timing::kPegSwap));
    hammerBursts[n]->runAction(kit::showFor(timing::kHammerBurstDelay, timing::kBurstShown));
    strikeExtras(n);
}

// Three blows: a swing back, then three quick hits each followed by a slow
// lift; the closing turn, the way back to the rest place and, after the
// last peg, the way out.
std::unique_ptr<engine::FiniteTimeAction> Tent_Making_View::strokeOf(int n) const {
    const Stroke& stroke = kStrokes[n];
    engine::FiniteActions steps;
    steps.push_back(engine::MoveTo::create(timing::kStrikeMove, scaled(stroke.strikeAt)));
    for (std::size_t t = 0; t < stroke.turns->size(); ++t) {
        steps.push_back(engine::RotateBy::create(kStrikeTurnTimes[t], (*stroke.turns)[t]));
    }
    steps.push_back(engine::DelayTime::create(timing::kStrikePause));
    // Turns A add up to +5 degrees and B to -45. A stroke that does not close upright keeps its
    // remainder; its zero turn merely holds the hammer for the same 0.5 s.
    if (stroke.closesUpright) {
        steps.push_back(engine::RotateTo::create(timing::kStrikeClose, 0));
    } else {
        steps.push_back(engine::RotateBy::create(timing::kStrikeClose, 0));
    }
    steps.push_back(engine::MoveTo::create(timing::kHammerGoHome, scaled(kHammerRest)));
    // The hammer is back at rest 3.84 s into the stroke. Only then may it leave, which ends at
    // 5.34 s.
    if (stroke.leavesAfter) {
        steps.push_back(engine::DelayTime::create(timing::kHammerLeaveDelay));
        steps.push_back(engine::EaseBackIn(engine::MoveTo::create(timing::kHammerLeave, scaled(kHammerParked))));
    }
    return engine::Sequence::create(std::move(steps));
}

void Tent_Making_View::strikeExtras(int n) {
    switch (n) {
        case 1:
            // The next peg opens at 4.2 s, after the hammer's return at 3.84 s.
            callAfter<&Tent_Making_View::HammerVar3_Method>(timing::kNextPegReady);
            break;
        case 2:
            callAfter<&Tent_Making_View::HammerVar6_Method>(timing::kNextPegReady);
            callAfter<&Tent_Making_View::Good_Job_Sound>(cue::kGoodJob.delay);
            break;
        case 3:
            callAfter<&Tent_Making_View::HammerVar9_Method>(timing::kNextPegReady);
            break;
        default:
            // Peg 4 has no further waiting step, so hammerStep stays at 11. The view changes at
            // 5.7 s, once the hammer has left.
            callAfter<&Tent_Making_View::Tent_FinalView_Change2>(timing::kFinalViewChange);
            callAfter<&Tent_Making_View::DoneTent_HiddenDefault>(timing::kSwipeArmed);
            callAfter<&Tent_Making_View::Gotskills_Sound>(cue::kGotSkills.delay);
            foldedTent->runAction(
                engine::Sequence::create(engine::Hide::create(), engine::MoveTo::create(timing::kPark, kGoneForGood)));
            state.finaleReady = FinaleState::Ready;
            break;
    }
}
