// The slide repair screen's touch handlers: the seesaw taps first, then
// taking the tools from the panel, using them while the finger moves, and
// putting them back when it lifts.
#include <algorithm>

#include "activities/slide/slide.h"
#include "engine/actions/move_actions.h"
#include "engine/actions/transform_actions.h"
#include "engine/scene/sprite.h"
#include "engine/widgets/progress_timer.h"
#include "kit/sprites.h"

using namespace slide;

namespace {

// Turns one finger's begin, move and lift into play on the repair screen. A touch first seats the
// girls or rocks the seesaw, or picks up a tool, and from then on state.toolStage decides what the
// finger does. Taking a tool moves the stage to its in-hand value, moves work only in that value,
// and the lift returns it to the value the take test looks for, so a tool can be taken again.
// Counts and levels live in state, so work done before a lift is kept.
std::uint8_t opacityOf(float level) {
    // The clamp has to come before the narrowing cast: a level stepped just below zero might give
    // -3, which would wrap to 253 and show the sprite almost opaque. Clamped, it gives 0.
    return static_cast<std::uint8_t>(std::clamp(static_cast<int>(level * kOpacityPerLevel), 0, 255));
}

}  // namespace

// Every branch is its own test, in this order; the touch is always claimed.
bool Sliderepaireview::onTouchBegan(engine::Touch& touch, engine::Event&) {
    touchPoint = touchPointOf(touch);
    // The opacity doubles as the record of who still stands. seatGirl changes it to kSeatedMark,
    // so a second tap on the same girl fails this test.
    if (kit::hits(standingGirl1, touchPoint) && standingGirl1->getOpacity() == kStandingOpacity) {
        seatGirl(standingGirl1, seatedGirl1, hintHands[1]);
    }
    if (kit::hits(standingGirl2, touchPoint) && standingGirl2->getOpacity() == kStandingOpacity) {
        seatGirl(standingGirl2, seatedGirl2, hintHands[2]);
    }
    // Seating the second girl makes both seats Ready before this line runs, so the same touch also
    // rocks the seesaw if it hits a seated girl.
    if (kit::hits(seatedGirl1, touchPoint) && state.seatReady1 == Seat::Ready) {
        rockSeesaw(state.seatReady1, kRockFromGirl1, hintHands[3]);
    }
    if (kit::hits(seatedGirl2, touchPoint) && state.seatReady2 == Seat::Ready) {
        rockSeesaw(state.seatReady2, kRockFromGirl2, nullptr);
    }
    if (kit::hits(panelBoltTool, touchPoint) && state.toolStage == ToolStage::BoltToolFree) takeBoltTool();
    // The stage alone does not free the spray; its tag must be kToolReady as well. Since each take
    // changes toolStage at once, one touch cannot pick up two tools even where their panel
    // pictures overlap.
    if (kit::hits(panelSpray, touchPoint) && state.toolStage == ToolStage::BoltFitted &&
        panelSpray->getTag() == kToolReady) {
        takeSpray();
    }
    if (kit::hits(panelColourTool, touchPoint) && state.toolStage == ToolStage::ColourToolFree &&
        panelColourTool->getTag() == kToolReady) {
        takeColourTool();
    }
    return true;
}

// Hint hand 3 points at seated girl 1, so it comes once both girls sit.
void Sliderepaireview::seatGirl(engine::Sprite* standing, engine::Sprite* seated, engine::Sprite* hand) {
    standing->setOpacity(kSeatedMark);
    seated->setVisible(true);
    standing->setVisible(false);
    hand->stopAllActions();
    hand->setVisible(false);
    // Runs on both calls but passes only on the second: after the first, the other girl still has
    // her standing opacity. The mark must therefore be set before this test.
    if (standingGirl1->getOpacity() <= kSeatedMark && standingGirl2->getOpacity() <= kSeatedMark) {
        state.seatReady1 = Seat::Ready;
        state.seatReady2 = Seat::Ready;
        hintHands[3]->setVisible(true);
    }
}

void Sliderepaireview::rockSeesaw(Seat& seatReady, const Rock& rock, engine::Sprite* handToHide) {
    // The seat is a reference into state, so this locks only the tapped girl. The other seat keeps
    // its value and can still start a rock of its own.
    seatReady = Seat::Rocking;
    app::playEffect(app::sounds::kGeneralClick);
    // Plank and girls share one duration and one Rock, so they reach matching end positions
    // together. A new end angle for the plank needs new seat positions too.
    seesawPlank->runAction(engine::RotateTo::create(timing::kRock, 0, rock.plankSkewY));
    seatedGirl1->runAction(engine::MoveTo::create(timing::kRock, scaled(rock.seatedGirl1)));
    seatedGirl2->runAction(engine::MoveTo::create(timing::kRock, scaled(rock.seatedGirl2)));
    callAfter<&Sliderepaireview::charmange>(timing::kRearm);
    if (handToHide != nullptr) handToHide->setVisible(false);
    rendomsound();
}

// Shows the bolt that is next to fit (the first one only before any fits).
void Sliderepaireview::takeBoltTool() {
    panelBoltTool->stopAllActions();
    app::playEffect(sounds::kToolsPicked);
    boltToolInHand->setVisible(true);
    panelBoltTool->setVisible(false);
    // With two bolts fitted this asks for bolt 3. The count is kept when the tool is put back, so
    // taking it again shows the same bolt.
    showLooseBolt(state.boltsFitted + 1);
    state.toolStage = ToolStage::BoltToolInHand;
}

void Sliderepaireview::takeSpray() {
    app::playEffect(sounds::kToolsPicked);
    // onTouchEnded stops this loop only in its SprayInHand case. Code that leaves that stage while
    // the finger is still down has to stop the sound itself.
    startSprayLoop();
    panelSpray->stopAllActions();
    sprayInHand->setVisible(true);
    panelSpray->setVisible(false);
    progressBack->setPosition(scaled(kProgressBackShown));
    progressMarker->setVisible(true);
    state.toolStage = ToolStage::SprayInHand;
}

void Sliderepaireview::takeColourTool() {
    app::playEffect(sounds::kToolsPicked);
    panelColourTool->stopAllActions();
    colourToolInHand->setVisible(true);
    panelColourTool->setVisible(false);
    progressBack->setPosition(scaled(kProgressBackShown));
    progressBack->setVisible(true);
    progressBar->setPercentage(0);
    progressMarker->setVisible(true);
    progressMarker->setPosition(scaled({kMarkerX, kMarkerStartY}));
    state.toolStage = ToolStage::ColourToolInHand;
}

void Sliderepaireview::onTouchMoved(engine::Touch& touch, engine::Event&) {
    touchPoint = touchPointOf(touch);
    // Once boltStep has passed kBoltCount the tool no longer follows the finger, even if the stage
    // still says it is held.
    if (state.toolStage == ToolStage::BoltToolInHand && state.boltStep <= kBoltCount) moveBoltTool();
    if (state.toolStage == ToolStage::SprayInHand) spray();
    if (state.toolStage == ToolStage::ColourToolInHand) paint();
}

// Only the bolt whose turn it is fits; the others let the tool pass.
void Sliderepaireview::moveBoltTool() {
    boltToolInHand->setPosition(touchPoint);
    for (int n = 1; n <= kBoltCount; ++n) {
        const Bolt& bolt = kBolts[n];
        // Overlap is not enough: both counters must equal the number of bolts this one expects
        // before it, which enforces the fitting order. Returning right after the fit keeps one
        // move to one bolt, as advanced counters could otherwise match the next bolt in the same
        // loop.
        if (kit::overlap(boltToolInHand, looseBolts[n]) && state.boltsFitted == bolt.fittedBefore &&
            state.boltStep == bolt.fittedBefore) {
            fitBolt(n);
            return;
        }
    }
}

void Sliderepaireview::spray() {
    sprayInHand->setPosition(touchPoint);
    // Progress is counted in move events that overlap the dust, not in time or distance, so a
    // finger held still cleans nothing. The level falls as the count rises, and the dust fades
    // with it.
    if (kit::overlap(sprayInHand, slideDust)) {
        state.dustLevel -= kLevelStep;
        state.dustCount += 1;
        setProgress(state.dustCount);
        moveMarkerUp();
        slideDust->setOpacity(opacityOf(state.dustLevel));
    }
    // An exact match works because the count rises by one per move and cannot jump over
    // kCountDone. A larger step would need a different test.
    if (state.dustCount == kCountDone) finishDust();
}

void Sliderepaireview::paint() {
    colourToolInHand->setPosition(touchPoint);
    if (kit::overlap(colourToolInHand, slideColour)) {
        // The reverse of spray: the level rises, so the colour fades in rather than out.
        state.colorLevel += kLevelStep;
        state.colorCount += 1;
        setProgress(state.colorCount);
        slideColour->setOpacity(opacityOf(state.colorLevel));
        moveMarkerUp();
    }
    if (state.colorCount == kCountDone) finishPaint();
}

void Sliderepaireview::onTouchEnded(engine::Touch& touch, engine::Event&) {
    touchPoint = touchPointOf(touch);
    switch (state.toolStage) {
        case ToolStage::BoltToolInHand:
            app::playEffect(app::sounds::kToolBackToPlace);
            boltToolInHand->setPosition(scaled(kBoltToolHome));
            panelBoltTool->setVisible(true);
            boltToolInHand->setVisible(false);
            state.toolStage = ToolStage::BoltToolFree;
            break;
        case ToolStage::SprayInHand:
            stopSprayLoop();
            app::playEffect(app::sounds::kToolBackToPlace);
            sprayInHand->setPosition(scaled(kSprayHome));
            panelSpray->setVisible(true);
            sprayInHand->setVisible(false);
            // BoltFitted is the stage onTouchBegan requires for the spray, so this makes it
            // available again. dustCount is left alone and the next spraying goes on from there.
            state.toolStage = ToolStage::BoltFitted;
            break;
        case ToolStage::ColourToolInHand:
            app::playEffect(app::sounds::kToolBackToPlace);
            colourToolInHand->setPosition(scaled(kColourToolPutBack));
            panelColourTool->setVisible(true);
            colourToolInHand->setVisible(false);
            state.toolStage = ToolStage::ColourToolFree;
            break;
        // No tool is in hand in the other stages, so lifting after a plain tap on a girl changes
        // nothing.
        default:
            break;
    }
}
