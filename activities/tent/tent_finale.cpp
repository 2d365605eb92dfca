// Part 3: back to the camping scene with the pitched tent, the door swiped
// open, the sleeping bag brought in, and the way on to the next activity.
#include "activities/tent/tent.h"

#include "app/sound_cues.h"
#include "engine/actions/composite_actions.h"
#include "engine/actions/ease_actions.h"
#include "engine/actions/fade_actions.h"
#include "engine/actions/instant_actions.h"
#include "engine/actions/move_actions.h"
#include "engine/actions/transform_actions.h"
#include "engine/scene/sprite.h"
#include "engine/widgets/particle_system.h"
#include "kit/bursts.h"
#include "kit/choreography.h"
#include "kit/coin_panal.h"
#include "kit/coin_panal_layout.h"

using namespace tent;

namespace {

// `sweeps` times: show, slide to `to`, hide, slide back to `from`.
std::unique_ptr<engine::Repeat> sweepHint(engine::Vec2 from, engine::Vec2 to, float there, float back, int sweeps) {
    // `from` is used only for the way back, so the hand must already be there when the first sweep
    // starts. Show opens each round and Hide comes before the return, which leaves the hand hidden
    // at `from` after the last one. `sweeps` must not be negative, as the cast would turn it into
    // a huge count.
    return engine::Repeat::create(engine::Sequence::create(engine::Show::create(), engine::MoveTo::create(there, to),
                                                           engine::Hide::create(), engine::MoveTo::create(back, from)),
                                  static_cast<unsigned>(sweeps));
}

}  // namespace

void Tent_Making_View::Tent_FinalView_Change2(float) {
    std::vector<engine::Node*> closeUp{cloth, raisedCloth, leftRow.ridgeBar, rightRow.ridgeBar, foldedTent};
    closeUp.insert(closeUp.end(), cornerBars.begin(), cornerBars.end());
    closeUp.insert(closeUp.end(), pegs.begin(), pegs.end());
    closeUp.insert(closeUp.end(), standingPegs.begin(), standingPegs.end());
    closeUp.insert(closeUp.end(), drivenPegs.begin(), drivenPegs.end());
    // The targets are never drawn, so the fade means nothing to them; they are listed for the
    // move, which takes their hit areas out of the play.
    closeUp.insert(closeUp.end(), targets.begin(), targets.end());
    closeUp.push_back(closeUpBackground);
    for (engine::Node* part : closeUp) {
        // Fading first keeps the move out of sight; reversed, the pieces would be seen sliding
        // off. Each part gets a sequence of its own because a running action belongs to one node.
        part->runAction(engine::Sequence::create(engine::FadeOut::create(timing::kFadeAway),
                                                 engine::MoveTo::create(timing::kPark, kGoneForGood)));
    }
    campingBackground->runAction(kit::fadeInAfter(timing::kFadeInDelay, timing::kFadeIn));
    girl->setLocalZOrder(kFinaleGirlZ);
    // Size and place change before the fade, so a girl who is transparent at this point appears
    // already in her final pose.
    girl->runAction(engine::Sequence::create(engine::ScaleTo::create(timing::kGirlFinaleMove, kGirlScale),
                                             engine::MoveTo::create(timing::kGirlFinaleMove, scaled(kGirlFinaleAt)),
                                             engine::DelayTime::create(timing::kGirlFinaleDelay),
                                             engine::FadeIn::create(timing::kFadeIn)));
    // These have been visible but transparent since addPart3. They use the same delay and fade
    // time as the background, so the scene comes up as one picture.
    for (engine::Sprite* part : {tentSteps[kDoorClosedStep], part3Pegs[1], part3Pegs[2]}) {
        part->runAction(kit::fadeInAfter(timing::kFadeInDelay, timing::kFadeIn));
    }
    startDoorHint();
}

// A door already swiped open (the swipe is live before this change) needs no hint.
void Tent_Making_View::startDoorHint() {
    doorHint->stopAllActions();
    if (state.doorState == DoorState::Open) return;
    // The first move takes the hand to the point where sweepHint expects it to start.
    doorHint->runAction(
        engine::Sequence::create(engine::MoveTo::create(timing::kDoorHintMove, scaled(kDoorHintAt)),
                                 sweepHint(scaled(kDoorHintAt), scaled(kDoorHintTop), timing::kDoorHintMove,
                                           timing::kDoorHintMove, kDoorHintSweeps)));
}

// Arms the swipe, unless the door is open already: an open door stays open.
void Tent_Making_View::DoneTent_HiddenDefault(float) {
    if (state.doorState != DoorState::Open) state.doorState = DoorState::Armed;
}

void Tent_Making_View::openDoor() {
    // Both startDoorHint and DoneTent_HiddenDefault test for Open, so if either runs after the
    // swipe it neither brings the hint back nor arms the door again.
    state.doorState = DoorState::Open;
    // The sweep contains a Show, so hiding the hand without stopping it first would let the next
    // round reveal it again.
    doorHint->stopAllActions();
    doorHint->setVisible(false);
    doorHint->runAction(engine::MoveTo::create(timing::kDoorHintLeave, kOffScreen));
    // The three pictures are timed separately, all from this moment: the second appears as the
    // first hides, but the third does not wait for the second to end. Changing one of these times
    // means checking the others, or the door may blink or show two pictures at once.
    tentSteps[kDoorClosedStep]->runAction(kit::hideAfter(timing::kDoorStep1Hide));
    tentSteps[kDoorOpeningStep]->runAction(kit::showFor(timing::kDoorStep1Hide, timing::kDoorStep2Shown));
    tentSteps[kDoorOpenStep]->runAction(kit::showAfter(timing::kDoorStep3Show));
    callAfter<&Tent_Making_View::Wow_Sound>(cue::kWow.delay);
    // The bag waits at its parked place until now. The easing carries it a little past kBagHome
    // before it settles.
    sleepingBag->runAction(kit::after(
        timing::kBagComesDelay, engine::EaseBackOut(engine::MoveTo::create(timing::kBagComes, scaled(kBagHome)))));
    // addHint left this hand hidden at kBagHintAt, so it already stands where the sweep has to
    // begin.
    bagHint->runAction(
        kit::after(timing::kBagHintDelay, sweepHint(scaled(kBagHintAt), scaled(kBagHintTo), timing::kBagHintSweep,
                                                    timing::kBagHintBack, kBagHintSweeps)));
}

void Tent_Making_View::placeBag() {
    state.bagState = BagState::Placed;
    callForEachEvent<&Tent_Making_View::Success_Sound>(cue::kSuccessOnBag.delay, 1, cue::kSuccessOnBag.again);
    callAfter<&Tent_Making_View::ViewEnd_Sound>(cue::kViewEnd.delay);
    tentDoneBurst->runAction(kit::showFor(timing::kTentDoneDelay, timing::kBurstShown));
    // Hidden before it moves, so the bag vanishes where it was dropped and its trip to kBagGone is
    // not seen.
    sleepingBag->runAction(
        engine::Sequence::create(engine::Hide::create(), engine::MoveTo::create(timing::kPark, kBagGone)));
    // The open tent goes at once, but the one with the bag inside waits for kFinishedTentDelay;
    // neither is on show in between.
    tentSteps[kDoorOpenStep]->setVisible(false);
    tentSteps[kBagInsideStep]->runAction(kit::showAfter(timing::kFinishedTentDelay));
    app::playEffect(kCheerSound);
    bringPanelNextButton();
    addPaperBurst();
}

void Tent_Making_View::bringPanelNextButton() {
    // The button already belongs to the panel and is only moved into place, as init does with
    // moreButton.
    panel()->nextButton->setPosition(coin_panal::shiftedRight(coin_panal_layout::kNextAt));
}

// The paper falls from the top edge once and then removes itself.
void Tent_Making_View::addPaperBurst() { kit::addBurst(this, kPaperBurst, scaled(kPaperBurstAt))->setScale(sx, sy); }
