// The steps of the repair: fitting a bolt, the end of the dust and of the
// paint, tooman opening the next step, the slide up to the seesaw and the
// seesaw's re-arming.
#include <utility>

#include "activities/slide/slide.h"
#include "app/globals.h"
#include "engine/actions/composite_actions.h"
#include "engine/actions/instant_actions.h"
#include "engine/actions/move_actions.h"
#include "engine/actions/transform_actions.h"
#include "engine/audio/audio_engine.h"
#include "engine/scene/layer.h"
#include "engine/scene/sprite.h"
#include "engine/widgets/particle_system.h"
#include "engine/widgets/progress_timer.h"
#include "kit/bursts.h"
#include "kit/choreography.h"
#include "kit/coin_panal.h"

using namespace slide;

namespace {

// Rotate and move together over one duration.
std::unique_ptr<engine::Spawn> turnAndMove(float degrees, engine::Vec2 to) {
    // Two of these in sequence last 2 * 1.0 = 2 s, the same as the tool's spin in fitBolt.
    return engine::Spawn::create(engine::RotateTo::create(timing::kBoltTurn, degrees),
                                 engine::MoveTo::create(timing::kBoltTurn, to));
}

std::unique_ptr<engine::Spawn> turnAndSquash(float degrees, float scaleX) {
    // The vertical scale goes to 1, so the bolt flattens only in width.
    return engine::Spawn::create(engine::RotateTo::create(timing::kBoltTurn, degrees),
                                 engine::ScaleTo::create(timing::kBoltTurn, scaleX, 1));
}

}  // namespace

// The tool spins the bolt in while wobbling on it; the loose bolt turns,
// flattens and goes, and the fitted bolt appears in its place.
void Sliderepaireview::fitBolt(int boltNumber) {
    // Expects a number from 1 to kBoltCount. The counters change before any animation starts, so
    // the rest of the code sees the bolt as fitted at once.
    const Bolt& bolt = kBolts[boltNumber];
    // Leaving BoltToolInHand frees the tool from the finger while it wobbles on the bolt.
    state.toolStage = ToolStage::BoltFitted;
    state.boltsFitted = boltNumber;
    // After bolt 1 this is still 0, one behind boltsFitted, until openNextBolt brings the two
    // level.
    state.boltStep = bolt.boltStepAfter;
    app::playEffect(sounds::kBoltsFit);
    engine::Sprite* loose = looseBolts[boltNumber];
    // Ends the endless pulse, which would fight the squash over the bolt's scale.
    loose->stopAllActions();
    boltToolInHand->setPosition(scaled(bolt.toolAt));
    boltToolInHand->runAction(
        engine::Spawn::create(engine::RotateTo::create(timing::kToolSpin, 180),
                              engine::Sequence::create(turnAndMove(2, scaled(bolt.firstWobble)),
                                                       turnAndMove(-2, scaled(bolt.secondWobble)))));
    // The two halves take 2 s before the hide, matching the delay after which the fitted bolt
    // shows.
    loose->runAction(engine::Sequence::create(turnAndSquash(5, 0.8f), turnAndSquash(-5, 0.6f), engine::Hide::create()));
    fittedBolts[boltNumber]->runAction(kit::showAfter(timing::kFittedBoltShows));
    if (bolt.armsSpray) markReadyAfter(panelSpray, timing::kAfterBolt);
    // At 3 s the 2 s animation is over, so tooman can move the tool away without cutting it short.
    callAfter<&Sliderepaireview::tooman>(timing::kAfterBolt);
    rendomsound();
}

void Sliderepaireview::finishDust() {
    state.toolStage = ToolStage::ColourToolFree;
    // Has to come before the sparkle and the sounds below: it stops all effects, including any
    // that had just been started.
    stopSprayLoop();
    sparkle();
    app::playEffect(app::sounds::kColoringSelected);
    rendomsound();
    sprayInHand->setPosition(scaled(kSprayHome));
    // Returns the marker's height to the start, so the painting does not continue from where the
    // dust ended.
    state.pointY = kMarkerStartY;
    panelSpray->setVisible(true);
    sprayInHand->setVisible(false);
    // The tool becomes ready after the same 1 s at which tooman starts its pulse, so the
    // invitation and the permission come together.
    markReadyAfter(panelColourTool, timing::kAfterDust);
    callAfter<&Sliderepaireview::tooman>(timing::kAfterDust);
}

void Sliderepaireview::finishPaint() {
    state.toolStage = ToolStage::PaintDone;
    colourToolInHand->setPosition(scaled(kColourToolPutBack));
    panelColourTool->setVisible(true);
    colourToolInHand->setVisible(false);
    sparkle();
    app::playEffect(sounds::kClapping);
    rendomsound();
    callAfter<&Sliderepaireview::tooman>(timing::kAfterPaint);
    // The coin panel is a global that may be null; the step ends normally without it.
    if (coinpanel_sliderepaireview != nullptr) coinpanel_sliderepaireview->Enter_Next_Btn();
}

// One timer callback serves all the steps and chooses by state. Bolts 1 and 2 lead to the next
// bolt, and bolt 3 closes the step and sets the count to 4, so calls after the dust or the paint
// skip the first check and act on toolStage alone.
void Sliderepaireview::tooman(float) {
    if (state.boltsFitted >= 1 && state.boltsFitted < kBoltCount) {
        openNextBolt();
    } else if (state.boltsFitted == kBoltCount) {
        closeBoltStep();
    }
    if (state.toolStage == ToolStage::PaintDone) {
        changeToPlayStage();
    } else if (state.toolStage == ToolStage::ColourToolFree) {
        offerColourTool();
    }
}

// The tool stays in hand at its panel place and jumps to the finger on the next move.
void Sliderepaireview::openNextBolt() {
    showLooseBolt(state.boltsFitted + 1);
    state.toolStage = ToolStage::BoltToolInHand;
    boltToolInHand->setPosition(scaled(kBoltToolHome));
    // Both counters now equal the next bolt's fittedBefore: after bolt 1 both are 1, as bolt 2
    // requires.
    state.boltStep = state.boltsFitted;
}

void Sliderepaireview::closeBoltStep() {
    // The value 10 matches no bolt's fittedBefore, so no bolt can be fitted again.
    state.boltStep = kAllBoltsIn;
    state.toolStage = ToolStage::BoltFitted;
    // The pulse is added without stopping the spray's other actions, because the ready mark
    // started by fitBolt is due at the same 3 s and would be cancelled.
    panelSpray->runAction(takeMePulse());
    for (engine::Sprite* loose : looseBolts) loose->setVisible(false);
    boltToolInHand->setPosition(scaled(kBoltToolHome));
    sparkle();
    app::playEffect(app::sounds::kColoringSelected);
    rendomsound();
    // A count of 4 lies outside both bolt branches of tooman; left at 3, the next call would close
    // the step again and undo the tool stage.
    state.boltsFitted = kBoltStepClosed;
}

// The colour tool invites the take; taking it shows the tool and the bar.
void Sliderepaireview::offerColourTool() {
    panelColourTool->runAction(takeMePulse());
    progressBack->setVisible(false);
    progressBar->setPercentage(0);
    progressMarker->setVisible(false);
    progressMarker->setPosition(scaled({kMarkerX, kMarkerStartY}));
}

void Sliderepaireview::changeToPlayStage() {
    progressBack->setVisible(false);
    // The bar is a child of the screen and does not leave with the repair layer, so it is emptied
    // here.
    progressBar->setPercentage(0);
    progressMarker->setVisible(false);
    // The delays stagger the 1 s slides: the play layer starts at 0.2 s, the repair layer at 0.5
    // s, the seesaw at 1.5 s and the girls at 2.5 s. The girls stand still at 3.5 s, just when the
    // hands appear.
    repairLayer->runAction(kit::moveAfter(timing::kRepairLeaves, timing::kSlide, scaled(kRepairLayerLeft)));
    playLayer->runAction(kit::moveAfter(timing::kPlayArrives, timing::kSlide, scaled(kPlayLayerShown)));
    seesawPlank->runAction(kit::moveAfter(timing::kSeesawArrives, timing::kSlide, scaled(kSeesawShown)));
    seesawBack->runAction(kit::moveAfter(timing::kSeesawArrives, timing::kSlide, scaled(kSeesawShown)));
    standingGirl1->runAction(kit::moveAfter(timing::kGirlsArrive, timing::kSlide, scaled(kStandingGirl1Shown)));
    standingGirl2->runAction(kit::moveAfter(timing::kGirlsArrive, timing::kSlide, scaled(kStandingGirl2Shown)));
    // Hand 3 is left hidden, since it points at a seated girl and nobody is seated yet.
    for (int n : {1, 2}) hintHands[n]->runAction(kit::showAfter(timing::kHintHandsShow));
    state.toolStage = ToolStage::PlayStage;
}

void Sliderepaireview::charmange(float) {
    // Both sides are armed together, whichever one was tapped.
    state.seatReady1 = Seat::Ready;
    state.seatReady2 = Seat::Ready;
}

// Whole percents only: every second step moves the bar.
void Sliderepaireview::setProgress(int count) {
    // Integer division drops the half: counts 2 and 3 both give 1 percent, 199 gives 99 and 200
    // gives 100.
    const int percent = count / 2;
    progressBar->setPercentage(static_cast<float>(percent));
}

void Sliderepaireview::moveMarkerUp() {
    // The height is kept in design points and scaled only when placed. From 281, 199 calls of 1.6
    // each lead to 599.4.
    state.pointY += kMarkerStep;
    progressMarker->setPosition(scaled({kMarkerX, state.pointY}));
}

void Sliderepaireview::showLooseBolt(int boltNumber) {
    engine::Sprite* loose = looseBolts[boltNumber];
    // Clears earlier actions so that pulses do not pile up on one bolt.
    loose->stopAllActions();
    loose->setVisible(true);
    loose->runAction(takeMePulse());
}

// Only one id is kept, so a second start without a stop between them would lose track of the first
// loop.
void Sliderepaireview::startSprayLoop() { sprayLoop_ = playLoopedEffect(sounds::kSpray); }

// Putting the spray down stops all the effects, its loop with them.
void Sliderepaireview::stopSprayLoop() {
    stopLoopedEffect(sprayLoop_);
    sprayLoop_ = 0;
    engine::AudioEngine::instance().stopAllEffects();
}

void Sliderepaireview::sparkle() {
    // The limited duration makes the burst stop emitting after 1 s.
    kit::addBurst(this, kSparkle, scaled(kScreenCentre))->setDuration(timing::kSparkle);
}

void Sliderepaireview::markReadyAfter(engine::Node* tool, float seconds) {
    // The callback runs as the tool's own action and captures a plain pointer to it, so it relies
    // on the node that runs it.
    tool->runAction(kit::after(seconds, engine::CallFunc::create([tool] { tool->setTag(kToolReady); })));
}
