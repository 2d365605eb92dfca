// Part 1 (the folded tent unfolds into the close-up) and the eight poles:
// their arrivals, the push in of each, and what the fourth of a side starts.
#include <string>
#include <vector>

#include "activities/tent/tent.h"
#include "app/sound_cues.h"
#include "engine/actions/animate.h"
#include "engine/actions/composite_actions.h"
#include "engine/actions/ease_actions.h"
#include "engine/actions/fade_actions.h"
#include "engine/actions/instant_actions.h"
#include "engine/actions/move_actions.h"
#include "engine/actions/transform_actions.h"
#include "engine/scene/sprite.h"
#include "engine/widgets/particle_system.h"
#include "kit/choreography.h"
#include "kit/sprites.h"

using namespace tent;

namespace {

// The pending "show again" of a pole hint, so that it can be called off.
constexpr int kPendingHintTag = 4100;

// Builds the names of pictures 1 to 4 from the pattern; at 0.1 s each the unfolding lasts 0.4 s,
// which is also when the stars appear.
engine::Animation unfoldFrames() {
    std::vector<std::string> frames;
    for (int f = 1; f <= kFoldedTentFrames; ++f) frames.push_back(kit::numberedName(kFoldedTentPattern, f));
    return engine::Animation::fromPictures(frames, timing::kFoldedTentFrame);
}

}  // namespace

// ---- part 1

void Tent_Making_View::unfold() {
    state.clothOpened = ClothState::Opened;
    app::playEffect(app::sounds::kButtonPress);
    callAfter<&Tent_Making_View::Nice_Sound>(cue::kNice.delay);
    callForEachEvent<&Tent_Making_View::Success_Sound>(cue::kSuccessOnTap.delay);
    // The blink would only go on far off screen.
    tapHint->stopAllActions();
    // Hidden first, so that the short move away is not seen.
    tapHint->runAction(
        engine::Sequence::create(engine::Hide::create(), engine::MoveTo::create(timing::kPark, kOffScreen)));
    // Two separate actions run on the folded tent at once: the frames play from the start, while
    // the fade waits 2 s.
    foldedTent->runAction(engine::Animate::create(unfoldFrames()));
    foldedTent->runAction(kit::fadeOutAfter(timing::kCampingFadeDelay, timing::kCampingFade));
    unfoldStars->runAction(kit::showFor(timing::kStarsDelay, timing::kStarsShown));
    campingBackground->runAction(kit::fadeOutAfter(timing::kCampingFadeDelay, timing::kCampingFade));
    // The girl's steps add up to the common fade delay: 0.2 s wait, 0.5 s jump and 1.3 s pause
    // make 2 s, so she fades together with the background. Changing one of these times needs a
    // matching change in another.
    girl->runAction(kit::after(
        timing::kGirlJumpDelay, engine::JumpTo::create(timing::kGirlJump, scaled(kGirlJumpTo), kGirlJumpHeight, 1),
        engine::DelayTime::create(timing::kGirlFadeDelay), engine::FadeOut::create(timing::kCampingFade)));
    // The close-up fades in over the same second in which the camping scene fades out. For the
    // raised cloth this brings up the opacity; pushIn separately turns on its visibility.
    for (engine::Sprite* part : {closeUpBackground, cloth, raisedCloth}) {
        part->runAction(kit::fadeInAfter(timing::kCampingFadeDelay, timing::kCampingFade));
    }
    // At 3 s the cross-fade (2 s delay, 1 s fade) is over and the first pole may come.
    callAfter<&Tent_Making_View::Stick_InClothLeft1_Come>(timing::kFirstPole);
}

// ---- arrivals

void Tent_Making_View::Stick_InClothLeft1_Come(float) { poleComes(Side::Left, 1); }
// Each pole has its own member because callAfter takes the member as a template argument, which
// leaves no room for a side or a number.
void Tent_Making_View::Stick_InClothLeft2_Come(float) { poleComes(Side::Left, 2); }
void Tent_Making_View::Stick_InClothLeft3_Come(float) { poleComes(Side::Left, 3); }
void Tent_Making_View::Stick_InClothLeft4_Come(float) { poleComes(Side::Left, 4); }
void Tent_Making_View::Stick_InClothRight1_Come(float) { poleComes(Side::Right, 1); }
void Tent_Making_View::Stick_InClothRight2_Come(float) { poleComes(Side::Right, 2); }
void Tent_Making_View::Stick_InClothRight3_Come(float) { poleComes(Side::Right, 3); }
void Tent_Making_View::Stick_InClothRight4_Come(float) { poleComes(Side::Right, 4); }

// All poles of both sides share one home place, so they must come one at a time; the next is
// called only from the push in of the one before.
void Tent_Making_View::poleComes(Side side, int n) {
    row(side).poles[n]->runAction(engine::EaseBackOut(engine::MoveTo::create(timing::kPoleArrival, scaled(kPoleHome))));
}

// The pole that comes after pole n of a side (n = 1 to 3).
void Tent_Making_View::callNextPole(Side side, int n) {
    // The choice is spelled out case by case because a template argument cannot be worked out from
    // n at run time. Pole 4 must not get here: the default case would send for it again.
    const bool left = side == Side::Left;
    switch (n) {
        case 1:
            left ? callAfter<&Tent_Making_View::Stick_InClothLeft2_Come>(timing::kNextPole)
                 : callAfter<&Tent_Making_View::Stick_InClothRight2_Come>(timing::kNextPole);
            break;
        case 2:
            left ? callAfter<&Tent_Making_View::Stick_InClothLeft3_Come>(timing::kNextPole)
                 : callAfter<&Tent_Making_View::Stick_InClothRight3_Come>(timing::kNextPole);
            break;
        default:
            left ? callAfter<&Tent_Making_View::Stick_InClothLeft4_Come>(timing::kNextPole)
                 : callAfter<&Tent_Making_View::Stick_InClothRight4_Come>(timing::kNextPole);
            break;
    }
}

// ---- push in

void Tent_Making_View::pushIn(Side side, int n) {
    PoleRow& sideRow = row(side);
    // Sounds at 1.1 s and again at 2.4 s, during the second and the last leg of the pole's path.
    callForEachEvent<&Tent_Making_View::StickINCloth_Sound>(cue::kStickInCloth.delay, 1, cue::kStickInCloth.again);
    poleState(side)[n] = PoleState::PushedIn;
    // The pole drops to 0 while the raised cloth goes to 10 below, so it slides in underneath the
    // cloth.
    sideRow.poles[n]->setLocalZOrder(0);
    raisedCloth->setVisible(true);
    runPolePath(side, n);
    // Takes the tip marker away from the target, since this pole is done with it.
    sideRow.tips[n]->setPosition(kOffScreen);
    // The last right pole leaves early because pushInLastRight sets its own z-orders and grows the
    // ridge bar itself; going on would raise the layers again and start a second growth.
    if (side == Side::Right && n == kPoleCount) {
        pushInLastRight();
        return;
    }
    raisedCloth->setLocalZOrder(kRaisedClothPushedZ);
    if (side == Side::Left) {
        leftRow.ridgeBar->setLocalZOrder(kLeftRidgeLeftPushedZ);
    } else {
        leftRow.ridgeBar->setLocalZOrder(kLeftRidgeRightPushedZ);
        rightRow.ridgeBar->setLocalZOrder(kRightRidgeZ);
    }
    growRidgeBar(side, n);
    // The left side is finished after the bar's last growth, so no left hint is planned and no
    // further left pole is called.
    if (side == Side::Left && n == kPoleCount) {
        pushInLastLeft();
        return;
    }
    sideRow.hint->setVisible(false);
    // The next pole starts after 3 s and slides for 1 s, so the hint returns at 4 s, just as that
    // pole reaches its home.
    showHintLater(sideRow.hint, timing::kPoleHintAgain);
    callNextPole(side, n);
}

// Hands over from the left side to the right. The first right pole starts at 4 s and arrives at 5
// s, when the right hint appears; corner bars 1 and 2 show at 3 s, as the last left pole hides.
void Tent_Making_View::pushInLastLeft() {
    cancelPendingHint(leftRow.hint);
    leftRow.hint->setVisible(false);
    callAfter<&Tent_Making_View::Stick_InClothRight1_Come>(timing::kFirstRightPole);
    for (const int b : {1, 2}) cornerBars[b]->runAction(kit::showAfter(timing::kCornerBarsShow));
    showHintLater(rightRow.hint, timing::kRightHintFirst);
    callAfter<&Tent_Making_View::Welldone_Sound>(cue::kWelldone.delay);
}

void Tent_Making_View::pushInLastRight() {
    cancelPendingHint(rightRow.hint);
    rightRow.hint->setVisible(false);
    callForEachEvent<&Tent_Making_View::Success_Sound>(cue::kSuccessOnPoles.delay);
    // The burst is moved into place before it is shown: 1 s of moving and 2 s of waiting put it at
    // 3 s, together with the success sound, and it is gone at 4 s when the pegs come.
    polesDoneBurst->runAction(
        engine::Sequence::create(engine::MoveTo::create(timing::kPolesDoneMove, scaled(kPolesDoneTo)),
                                 kit::showFor(timing::kPolesDoneDelay, timing::kBurstShown)));
    // Undoes the z-orders of 10 to 20 given during the pushes, which brings the cloth and bars
    // below kPegZ (15).
    for (engine::Node* part : {cloth, raisedCloth, leftRow.ridgeBar, rightRow.ridgeBar}) part->setLocalZOrder(0);
    growRidgeBar(Side::Right, kPoleCount);
    for (const int b : {3, 4}) cornerBars[b]->runAction(kit::showAfter(timing::kCornerBarsShow));
    callAfter<&Tent_Making_View::Amazing_Sound>(cue::kAmazing.delay);
    callAfter<&Tent_Making_View::Spikes_Come>(timing::kPegsComeAfterPoles);
}

// Every leg is a move to a fixed place, so the pole joins the path from wherever it was let go.
// The legs take 1 + 0.5 + 0.5 + 1 = 3 s, and the pole hides at the end.
void Tent_Making_View::runPolePath(Side side, int n) {
    engine::FiniteActions steps;
    for (const PathStep& step : sideData(side).path)
        steps.push_back(engine::MoveTo::create(step.seconds, scaled(step.to)));
    steps.push_back(engine::Hide::create());
    row(side).poles[n]->runAction(engine::Sequence::create(std::move(steps)));
}

void Tent_Making_View::growRidgeBar(Side side, int n) {
    // The cast keeps the division from being a whole-number one, which would give 0 for poles 1 to
    // 3. The heights are 0.25, 0.5, 0.75 and 1, set as absolute scales, and the growth ends at 3 s
    // along with the pole's path.
    const float height = static_cast<float>(n) / kPoleCount;
    row(side).ridgeBar->runAction(
        kit::after(timing::kRidgeGrowDelay, engine::ScaleTo::create(timing::kRidgeGrow, 1, height)));
}

// ---- pole hints

void Tent_Making_View::showHintLater(engine::Sprite* hint, float delay) {
    // Dropping the earlier wait first keeps at most one pending per hint, so a single stop by tag
    // is enough to call it off.
    cancelPendingHint(hint);
    auto pending = kit::showAfter(delay);
    pending->setTag(kPendingHintTag);
    hint->runAction(std::move(pending));
}

// Called off when the next pole of the side is taken and when the side is done,
// so a hint never shows over a held pole nor after its last pole.
void Tent_Making_View::cancelPendingHint(engine::Sprite* hint) { hint->stopActionByTag(kPendingHintTag); }
