// The dragged tools and the decoration: the tray pressing the moulds, the
// hammer driving the nails, the shovel carrying the sand, and the decoration
// dropped on the castle.
#include <algorithm>

#include "activities/sandcastle/sandcastle.h"
#include "app/sound_cues.h"
#include "engine/actions/composite_actions.h"
#include "engine/actions/ease_actions.h"
#include "engine/actions/instant_actions.h"
#include "engine/actions/move_actions.h"
#include "engine/actions/transform_actions.h"
#include "engine/scene/sprite.h"
#include "kit/choreography.h"
#include "kit/sprites.h"

using namespace sandcastle;

// ---- decoration

void SandCastleView::dragDecoration() { placedDecorations[state.selectedDecoration]->setPosition(touchPoint); }

// The shadow of design 1 is the drop area whatever design was built.
void SandCastleView::dropDecoration() {
    // The hidden or shown sprite keeps the place of its last drag. The selection is not cleared
    // here, so a later move can drag the same decoration again.
    engine::Sprite* decoration = placedDecorations[state.selectedDecoration];
    decoration->setVisible(kit::overlap(decoration, shadows[1]));
}

// ---- tray and moulds

void SandCastleView::rubMoulds() {
    tray->setPosition(touchPoint);
    // One move rubs each mould the tray overlaps, not just the nearest. A mould stops reacting
    // once its progress has fallen to kRubbable or lower.
    for (std::size_t m = 0; m < kMoulds; ++m) {
        if (kit::overlap(tray, moulds[m]) && state.toyProgress[m] > kRubbable) rubMould(m);
    }
    // Once every mould is pressed: a mould leaves after its first completion
    // event, so waiting for all of them could wait for ever.
    if (state.trayState == TrayState::Following && allMouldsPressed()) endMouldStage();
}

// Progress counts down by kRubStep per rub. A mould above kRubbable can be rubbed again after it
// is finished, so everything below the early return may run more than once for one mould.
void SandCastleView::rubMould(std::size_t m) {
    const Mould& look = kMouldTable[m];
    engine::Sprite* toy = moulds[m];
    state.toyProgress[m] -= kRubStep;
    // This picture is set again on later rubs too; when the mould is finished, picture 3 replaces
    // it within the same call.
    if (state.toyProgress[m] < kStageTwoBelow) toy->setTexture(kit::numberedName(look.picturePattern, 2));
    if (state.toyProgress[m] >= kStageThreeBelow) return;
    toy->setTexture(kit::numberedName(look.picturePattern, 3));
    app::playEffect(look.praise);
    // The burst takes the mould's position before the jump starts; on a repeated completion that
    // is wherever its flight has brought it.
    addBurst(kMouldBurst, toy->getPosition());
    // A new jump replaces the one still under way.
    toy->stopAllActions();
    // The jump aims at the fixed home place, so a restarted flight still passes through home
    // before it slides out sideways at home height.
    toy->runAction(engine::Sequence::create(
        engine::Spawn::create(engine::JumpTo::create(timing::kMouldJump, scaled(look.home), kMouldJumpHeight, 1),
                              engine::RotateTo::create(timing::kMouldJump, kMouldSpin)),
        engine::MoveTo::create(timing::kMouldLeaves, scaled({kMouldLeaveX, look.home.y}))));
    // Counts completion events, not moulds: one mould finished twice adds two. That is why
    // allMouldsPressed reads the progress values instead.
    ++state.toyDoneCount;
}

bool SandCastleView::allMouldsPressed() const {
    // The test is the exact opposite of the early return in rubMould and has to change together
    // with it.
    return std::all_of(state.toyProgress.begin(), state.toyProgress.end(),
                       [](float p) { return p < kStageThreeBelow; });
}

void SandCastleView::endMouldStage() {
    // Leaving Following stops onTouchMoved from calling rubMoulds, so the delayed arrivals below
    // are started once and the tray no longer follows the finger.
    state.trayState = TrayState::AllDone;
    tray->runAction(kit::after(timing::kTrayLeavesAfter,
                               engine::EaseBackInOut(engine::MoveTo::create(timing::kTrayLeaves, scaled(kTrayGone)))));
    // The arrivals of the panel, the thumbnails and the Done button share one tag, set on the
    // running action and not on the node.
    castlePanel
        ->runAction(kit::moveAfter(timing::kCastlePanelAfter, timing::kCastlePanelComes, scaled(kCastlePanelShown)))
        ->setTag(kChoiceArrivalTag);
    for (int d = 1; d <= kDesigns; ++d) {
        thumbnails[d]
            ->runAction(kit::moveAfter(timing::kThumbnailsAfter, timing::kThumbnailsCome, scaled(kThumbnailShown[d])))
            ->setTag(kChoiceArrivalTag);
    }
    doneButton->runAction(kit::showAfter(timing::kDoneShows))->setTag(kChoiceArrivalTag);
}

// ---- hammer and nails

void SandCastleView::swingHammer() {
    hammer->setPosition(touchPoint);
    // The touch point is already in screen units, while the offsets are design points and need the
    // scale factors.
    leftHitPoint->setPosition(touchPoint + engine::Vec2{kLeftHitOffset.x * sx, kLeftHitOffset.y * sy});
    rightHitPoint->setPosition(touchPoint + engine::Vec2{kRightHitOffset.x * sx, kRightHitOffset.y * sy});
    for (int n = 1; n <= kNailsPerSide; ++n) {
        // Opacity doubles as the record of a driven nail: strike sets it to kDriven, so the same
        // nail cannot be struck twice, even while it is still waiting to appear.
        if (kit::overlap(leftHitPoint, leftMarks[n]) && leftNails[n]->getOpacity() > kDriven) {
            strike(Side::Left, n);
        }
    }
    // The right side is tested even if a left nail was just struck. The hit points stay at the
    // finger, so one move can drive several nails, and the last strike decides the hammer's pose.
    for (int n = 1; n <= kNailsPerSide; ++n) {
        if (kit::overlap(rightHitPoint, rightMarks[n]) && rightNails[n]->getOpacity() > kDriven) {
            strike(Side::Right, n);
        }
    }
}

void SandCastleView::strike(Side side, int nail) {
    const bool left = side == Side::Left;
    engine::Sprite* mark = (left ? leftMarks : rightMarks)[nail];
    engine::Sprite* driven = (left ? leftNails : rightNails)[nail];
    const Blow& blow = left ? kLeftBlow : kRightBlow;
    // A result of 0 is not kept; other ids are collected because each blow starts a looped sound
    // of its own.
    if (const unsigned ringing = playLoopedEffect(kBlowSound); ringing != 0) blows_.push_back(ringing);
    driven->setOpacity(kDriven);
    hammer->setFlippedX(blow.mirrored);
    // The hammer leaves the finger and is placed against the nail, so the swing lines up wherever
    // the overlap was found.
    hammer->setPosition(driven->getPosition() + engine::Vec2{blow.hammerOffset.x * sx, blow.hammerOffset.y * sy});
    // Ends an earlier swing, which would otherwise turn the hammer at the same time as this one.
    hammer->stopAllActions();
    hammer->runAction(engine::Sequence::create(engine::RotateTo::create(timing::kSwingStep, blow.swing[0]),
                                               engine::RotateTo::create(timing::kSwingStep, blow.swing[1]),
                                               engine::RotateTo::create(timing::kSwingStep, blow.swing[2]),
                                               engine::RotateTo::create(timing::kSwingStep, blow.swing[3])));
    // Mark and nail use the same delay, so one replaces the other.
    mark->runAction(kit::hideAfter(timing::kNailShows));
    driven->runAction(kit::showAfter(timing::kNailShows));
    // Resting keeps further moves out of swingHammer, so the hammer is not pulled off the nail
    // during the blow.
    state.hammerState = HammerState::Resting;
    pauseOwnTouch();
    callAfter<&SandCastleView::Touch_true>(timing::kBlowRest);
}

// ---- shovel and sand

void SandCastleView::carryShovel() {
    shovel->setPosition(touchPoint);
    // The load number picks the lump, and the lump, not the shovel, has to reach the drop zone.
    engine::Sprite* lump = lumps[state.loadCount];
    lump->setPosition(shovel->getPosition() + kLumpOnShovel);
    if (kit::overlap(lump, dropZone)) deliverLoad();
}

void SandCastleView::deliverLoad() {
    // Remembered first: the fourth load moves state.loadCount on to kSandIn.
    const int load = state.loadCount;
    // The first load only reveals the pile with the picture it already has; load 3, for example,
    // switches it to picture 3.
    if (load == 1) {
        sandPile->setVisible(true);
    } else {
        sandPile->setTexture(kit::numberedName(kSandPilePattern, load));
        app::playEffect(kSandPoured);
    }
    if (load == kLoads) {
        // Puts the shovel back in its place first, so that its exit starts there and not at the
        // finger.
        shovel->setPosition(scaled(kShovelOffered));
        shovel->runAction(kit::after(timing::kSandToolsLeaveAfter, engine::EaseBackInOut(engine::MoveTo::create(
                                                                       timing::kSandToolsLeave, scaled(kShovelGone)))));
        bucket->runAction(kit::after(timing::kSandToolsLeaveAfter, engine::EaseBackInOut(engine::MoveTo::create(
                                                                       timing::kSandToolsLeave, scaled(kBucketGone)))));
        shells->runAction(kit::showAfter(timing::kShellsShow));
        for (engine::Sprite* toy : moulds) toy->runAction(kit::showAfter(timing::kMouldsShow));
        state.buildStep = BuildStep::Moulds;
        tray->runAction(kit::moveAfter(timing::kTrayComesAfter, timing::kTrayComes, scaled(kTrayOffered)));
        callAfter<&SandCastleView::Indicator_action>(timing::kTrayHint);
        state.loadCount = kSandIn;
    }
    lumps[load]->setVisible(false);
    shovel->setPosition(scaled(kShovelOffered));
    // After load 1 this shows lump 2. The last load has no successor, and the limit keeps the
    // index within the lumps.
    if (state.loadCount < kLoads) lumps[state.loadCount + 1]->setVisible(true);
    // The shovel no longer follows the finger; the player has to touch it again for the next load.
    state.shovelState = ShovelState::Ready;
    ++state.loadCount;
}
