// The building steps in their order: the planks come, the hint hand, the
// frame, the hammer and the sand tools, the castle choice, the pours and the
// finish, and the decoration panel's items and pages.
#include <algorithm>

#include "activities/sandcastle/sandcastle.h"
#include "app/sound_cues.h"
#include "engine/actions/composite_actions.h"
#include "engine/actions/instant_actions.h"
#include "engine/actions/move_actions.h"
#include "engine/actions/transform_actions.h"
#include "engine/audio/audio_engine.h"
#include "engine/scene/sprite.h"
#include "engine/widgets/particle_system.h"
#include "kit/bursts.h"
#include "kit/choreography.h"
#include "kit/coin_panal.h"
#include "kit/sprites.h"

using namespace sandcastle;

namespace {

// A jump with no displacement lands where it began, so the box is back exactly on its stop when
// the next move starts. Its two hops are 20 high whatever the screen factors, as the height is not
// scaled.
std::unique_ptr<engine::JumpBy> pourOnce() {
    return engine::JumpBy::create(kPourSeconds, {0, 0}, kPourHeight, kPourJumps);
}

}  // namespace

// Plank p is shown after p times 0.3 s, so plank 1 comes at 0.3 s and plank 4 at 1.2 s.
void SandCastleView::Tool_come() {
    if (state.buildStep != BuildStep::Planks) return;
    for (int p = 1; p <= kPlanks; ++p) {
        engine::Sprite* plank = planks[p];
        // A plank taken from its hidden place already lies in the frame.
        if (plank->getOpacity() == kFresh) plank->runAction(kit::showAfter(timing::kPlankStep * static_cast<float>(p)));
    }
    callEvery<&SandCastleView::anim_sound>(timing::kSwishInterval, timing::kSwishRepeats, timing::kSwishInterval);
    hintHand->runAction(kit::showAfter(timing::kHandShows));
    callAfter<&SandCastleView::Indicator_action>(timing::kFirstHint);
}

void SandCastleView::anim_sound() { app::playEffect(kSwish); }

// A step's hint is only wanted while its tool still waits to be taken.
bool SandCastleView::hintWanted() const {
    switch (state.buildStep) {
        case BuildStep::Planks:
            return true;
        case BuildStep::HammerOffered:
            // takeHammer leaves this step in the same call that sets Following, so Resting here
            // can only mean that the hammer has not been taken.
            return state.hammerState == HammerState::Resting;
        case BuildStep::HammerTaken:
            // While nails are being driven the shovel is still NotOffered, so this step gives no
            // hint until bringSandTools sets Ready.
            return state.shovelState == ShovelState::Ready;
        case BuildStep::Moulds:
            return state.trayState == TrayState::NotTaken;
    }
    return false;
}

// Runs from timers, so whether a hint is wanted is decided when the delay ends, not when it was
// booked. If the hammer is taken within 2 s of the last plank, the step is already HammerTaken
// with the shovel NotOffered, and the late call returns without showing the hand.
void SandCastleView::Indicator_action() {
    if (!hintWanted()) return;
    hintHand->setVisible(true);
    // The hints loop for ever, so the previous one must end here or two loops would move the same
    // hand.
    hintHand->stopAllActions();
    const float a = meanFactor();
    const auto slideForever = [this](const HintSlide& hint) {
        hintHand->setPosition(scaled(hint.from));
        hintHand->runAction(kit::forever(engine::Sequence::create(
            engine::MoveTo::create(hint.seconds, scaled(hint.to)), engine::Hide::create(),
            engine::MoveTo::create(timing::kHintReturn, scaled(hint.back)), engine::Show::create())));
    };
    switch (state.buildStep) {
        case BuildStep::Planks:
            hintHand->runAction(kit::forever(kit::pulse(timing::kHandPulseHalf, kHandRaised * a, a)));
            break;
        case BuildStep::HammerOffered:
            slideForever(kHammerHint);
            break;
        case BuildStep::HammerTaken:
            hintHand->setRotation(kShovelHintTurn);
            slideForever(kShovelHint);
            break;
        case BuildStep::Moulds:
            slideForever(kTrayHint);
            break;
    }
}

// Calls of Indicator_action that are already booked are not cancelled here. The caller must also
// change the state that hintWanted reads, or the hand would come back.
void SandCastleView::stopHint() {
    hintHand->setVisible(false);
    hintHand->stopAllActions();
}

// ---- planks and hammer

void SandCastleView::usePlank(int plank) {
    app::playEffect(kToolPicked);
    engine::Sprite* wood = planks[plank];
    // Opacity doubles as the used flag: 254 looks like 255, but Tool_come and allPlanksUsed then
    // count the plank as taken. It must be set before the allPlanksUsed check below, or the last
    // plank would not count.
    wood->setOpacity(kUsed);
    // Also drops a pending show, which would bring it back in the frame.
    wood->stopAllActions();
    // Turn and flight run together for 0.5 s, then the plank hides just as the frame piece of the
    // same number shows in its place.
    wood->runAction(engine::Sequence::create(
        engine::Spawn::create(engine::RotateTo::create(timing::kPlankFlight, kPlankTurn),
                              engine::MoveTo::create(timing::kPlankFlight, scaled(kFramePlace))),
        engine::Hide::create()));
    framePieces[plank]->runAction(kit::showAfter(timing::kPlankFlight));
    if (!allPlanksUsed()) return;
    app::playEffect(kFrameDone);
    hintHand->stopAllActions();
    hintHand->setPosition(kHandAway);
    hammer->runAction(kit::moveAfter(timing::kHammerComesAfter, timing::kHammerComes, scaled(kHammerOffered)));
    for (int n = 1; n <= kNailsPerSide; ++n) {
        leftMarks[n]->setVisible(true);
        rightMarks[n]->setVisible(true);
    }
    // The step changes at once, though the hammer only arrives after 1 + 0.5 = 1.5 s; the hint
    // follows at 2 s, when there is something to point at.
    state.buildStep = BuildStep::HammerOffered;
    callAfter<&SandCastleView::Indicator_action>(timing::kHammerHint);
}

// True from the moment the last plank is tapped, while it may still be flying.
bool SandCastleView::allPlanksUsed() const {
    return std::none_of(planks.begin(), planks.end(),
                        [](const engine::Sprite* p) { return p->getOpacity() == kFresh; });
}

void SandCastleView::takeHammer() {
    app::playEffect(kToolPicked);
    state.buildStep = BuildStep::HammerTaken;
    stopHint();
    state.hammerState = HammerState::Following;
}

// A nail counts as driven at opacity 250 or below, on both sides alike; 251 to 255 still needs a
// blow.
bool SandCastleView::nailsRemain() const {
    const auto undriven = [](const engine::Sprite* nail) { return nail->getOpacity() > kDriven; };
    return std::any_of(leftNails.begin(), leftNails.end(), undriven) ||
           std::any_of(rightNails.begin(), rightNails.end(), undriven);
}

// Ends the rest after a blow: touch works again and the hammer follows the finger. Following is
// set before the nail check because bringSandTools must be able to replace it with AllNailed.
void SandCastleView::Touch_true() {
    resumeOwnTouch();
    state.hammerState = HammerState::Following;
    for (const unsigned blow : blows_) stopLoopedEffect(blow);
    blows_.clear();
    engine::AudioEngine::instance().stopAllEffects();
    if (nailsRemain()) return;
    bringSandTools();
}

void SandCastleView::bringSandTools() {
    // The hammer leaves sideways from whatever height it was left at, so only x is scaled; the
    // current y is already a screen position.
    hammer->runAction(engine::MoveTo::create(timing::kHammerLeaves, {kHammerParked.x * sx, hammer->getPositionY()}));
    bucket->runAction(kit::moveAfter(timing::kSandToolsComeAfter, timing::kSandToolsCome, scaled(kBucketOffered)));
    shovel->runAction(kit::moveAfter(timing::kSandToolsComeAfter, timing::kSandToolsCome, scaled(kShovelOffered)));
    // The lump shows at 2 s, the moment the shovel completes its 1 s wait and 1 s move.
    lumps[1]->runAction(kit::showAfter(timing::kFirstLumpShows));
    callAfter<&SandCastleView::Indicator_action>(timing::kShovelHint);
    state.hammerState = HammerState::AllNailed;
    state.shovelState = ShovelState::Ready;
}

void SandCastleView::takeShovel() {
    app::playEffect(kToolPicked);
    stopHint();
    state.shovelState = ShovelState::Following;
}

void SandCastleView::takeTray() {
    app::playEffect(kToolPicked);
    stopHint();
    state.trayState = TrayState::Following;
}

// ---- castle choice and pours

void SandCastleView::chooseDesign(int design) {
    // Thumbnails still leaving after done would reopen a confirmed choice.
    if (state.castleChoice == CastleChoice::Confirmed) return;
    app::playEffect(kChoosing);
    state.castleType = design;
    state.castleChoice = CastleChoice::Chosen;
    // The child may change designs freely until confirming, so all shadows are hidden first and
    // only the latest choice keeps one.
    for (engine::Sprite* shadow : shadows) shadow->setVisible(false);
    const float a = meanFactor();
    thumbnails[design]->runAction(kit::pulse(timing::kThumbnailPulseHalf, kThumbnailPulse * a, a));
    shadows[design]->setVisible(true);
}

// A design may be confirmed while the choice is still coming in: what is
// left of its arrival would bring the done button (pulsing, of no more use)
// or the thumbnails back on screen after they have gone.
void SandCastleView::confirmDesign() {
    // Stopping by tag instead of stopping everything leaves the pulse of a just chosen thumbnail
    // running.
    castlePanel->stopActionByTag(kChoiceArrivalTag);
    for (engine::Sprite* thumbnail : thumbnails) thumbnail->stopActionByTag(kChoiceArrivalTag);
    doneButton->stopActionByTag(kChoiceArrivalTag);
    // The delay follows the box number, not its rank in the set: design 3 uses boxes 1, 2, 3 and
    // 5, which start at 0.2, 0.4, 0.6 and 1.0 s.
    for (int b = 1; b <= kBoxes; ++b) {
        if (!boxInSet(state.castleType, b)) continue;
        engine::Sprite* box = boxes[b];
        // The target is worked out from where the box is now, so this must run once, while the
        // boxes still wait below. kBoxDrop is added unscaled, as it is when they are lowered.
        box->runAction(kit::moveAfter(timing::kBoxRiseStep * static_cast<float>(b), timing::kBoxRise,
                                      {box->getPositionX(), box->getPositionY() + kBoxDrop}));
    }
    castlePanel->runAction(engine::MoveTo::create(timing::kChoiceLeaves, scaled(kCastlePanelParked)));
    for (int d = 1; d <= kDesigns; ++d) {
        thumbnails[d]->runAction(
            engine::MoveTo::create(timing::kChoiceLeaves, scaled({kParkedX, kThumbnailParkedY[d]})));
    }
    doneButton->setVisible(false);
    // From here chooseDesign refuses changes, so castleType stays the same for all the pours that
    // follow.
    state.castleChoice = CastleChoice::Confirmed;
}

namespace {

// Move to the first stop, turn, pour; pour again at every further stop but
// the last, which is off screen.
std::unique_ptr<engine::Sequence> pourPath(const Pour& pour, engine::Vec2 factors) {
    const auto to = [factors](const Stop& stop) {
        return engine::MoveTo::create(stop.seconds, {stop.at.x * factors.x, stop.at.y * factors.y});
    };
    // Unused slots at the end of the array have 0 seconds, so this counts the real stops. A row
    // needs at least one, as stopCount - 1 would wrap round at zero.
    const auto stopCount = static_cast<std::size_t>(
        std::count_if(pour.stops.begin(), pour.stops.end(), [](const Stop& s) { return s.seconds > 0; }));
    engine::FiniteActions steps;
    steps.push_back(to(pour.stops[0]));
    steps.push_back(engine::RotateTo::create(kTurnSeconds, kBoxTurn));
    steps.push_back(pourOnce());
    // With two stops the loop does not run: the box pours once and leaves. Comparing s + 1 avoids
    // subtracting from an unsigned count.
    for (std::size_t s = 1; s + 1 < stopCount; ++s) {
        steps.push_back(to(pour.stops[s]));
        steps.push_back(pourOnce());
    }
    steps.push_back(to(pour.stops[stopCount - 1]));
    return engine::Sequence::create(std::move(steps));
}

}  // namespace

void SandCastleView::pourBox(int box) {
    app::playEffect(kToolPicked);
    // Recorded even when the tap is refused below, so lastBox means tapped, not poured.
    state.lastBox = box;
    engine::Sprite* sandBox = boxes[box];
    const Pour* pour = pourOf(state.castleType, box);
    if (pour == nullptr || sandBox->getOpacity() != kFresh) return;
    // Marked before the set is checked, so this box counts as used and a second tap on it does
    // nothing.
    sandBox->setOpacity(kUsed);
    sandBox->runAction(pourPath(*pour, {sx, sy}));
    const auto& pieces = castlePieces[state.castleType];
    // Delays run from the tap and match the ends of the pours. For design 1, box 3, the first
    // move, turn and pour take 1 + 0.5 + 0.5 = 2 s and each further move and pour 1 s, giving the
    // cues 2, 3 and 4. Slots with piece 0 are padding.
    for (const PieceCue& cue : pour->pieces) {
        if (cue.piece == 0) continue;
        pieces[cue.piece]->runAction(kit::showAfter(cue.delay));
    }
    // Only the box that completes the set finishes the castle, once.
    if (designSetUsed()) finishCastle();
}

// Boxes outside the set stay fresh for good, so they must be skipped: design 3 would otherwise
// wait for boxes 4 and 6. A box counts once tapped, so the finish can start while the last one is
// still pouring.
bool SandCastleView::designSetUsed() const {
    for (int b = 1; b <= kBoxes; ++b) {
        if (boxInSet(state.castleType, b) && boxes[b]->getOpacity() == kFresh) return false;
    }
    return true;
}

void SandCastleView::finishCastle() {
    app::playEffect(kCheer);
    panel()->Enter_Next_Btn();
    addBurst(kFinishBurst, scaled(kFinishBurstPlace));
    decorationPanel->runAction(
        kit::moveAfter(timing::kDecorationPanelAfter, timing::kDecorationPanelComes, scaled(kDecorationPanelShown)));
    // Only page 1 comes in, with the down button that leads to page 2. The items start at 2 s,
    // after the panel has settled at 1.5 s.
    for (int i = 1; i <= kDecorationsPerPage; ++i) {
        decorationItems[i]->runAction(
            kit::moveAfter(timing::kDecorationsAfter, timing::kDecorationsCome, scaled(kDecorationShown[i])));
    }
    decorationDownButton->runAction(
        kit::moveAfter(timing::kDecorationsAfter, timing::kDecorationsCome, scaled(kDownButtonShown)));
}

void SandCastleView::addBurst(std::string_view plist, engine::Vec2 at) {
    // Over the scene's pictures but under the hint hand, like the decorations.
    kit::addBurst(this, plist, at, 0)->setScale(sx, sy);
}

// ---- decorations

void SandCastleView::placeDecoration(int decoration) {
    app::playEffect(kMagicalStars);
    state.selectedDecoration = decoration;
    // A reference to the slot, so the assignment below stores the new sprite there. The slot holds
    // only the latest of its kind; an earlier visible one stays in the scene without it.
    engine::Sprite*& placed = placedDecorations[decoration];
    // One dropped away from the castle is gone for the child; shown ones stay.
    if (placed != nullptr && !placed->isVisible()) placed->removeFromParent();
    placed = kit::addSprite(this, kit::numberedName(kDecorationPattern, decoration), touchPoint, sx, sy);
}

// The page must be 1 or 2. For page 2, items 1 to 5 jump off screen at once while 6 to 10 slide in
// over 1 s.
void SandCastleView::showDecorationPage(int page) {
    app::playEffect(kChoosing);
    // Moves still running (the panel's arrival, the other page) would bring
    // both pages on screen at once.
    for (engine::Sprite* item : decorationItems) item->stopAllActions();
    decorationDownButton->stopAllActions();
    decorationUpButton->stopAllActions();
    for (int i = 1; i <= kDecorations; ++i) {
        engine::Sprite* item = decorationItems[i];
        if (pageOf(i) == page) {
            item->runAction(engine::MoveTo::create(timing::kPageTurn, scaled(kDecorationShown[i])));
        } else {
            // Parking at the left edge also gives the item its starting point for the slide when
            // its page is next opened.
            item->setPosition(scaled({kParkedX, kDecorationParkedY[i]}));
        }
    }
    const bool second = page == 2;
    engine::Sprite* leaving = second ? decorationDownButton : decorationUpButton;
    engine::Sprite* coming = second ? decorationUpButton : decorationDownButton;
    // The button that opened this page goes and the one leading back comes, so only one of them is
    // on offer at a time.
    leaving->setPosition(scaled({kParkedX, second ? kDownButtonY : kUpButtonY}));
    coming->runAction(engine::MoveTo::create(timing::kPageTurn, scaled(second ? kUpButtonShown : kDownButtonShown)));
}
