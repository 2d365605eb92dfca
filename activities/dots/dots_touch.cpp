// Tracing: the pen follows the finger, the outline starts at dot 1, each move
// may reach the next dot in order, and the move back to dot 1 closes it.
#include "activities/dots/dots.h"

#include "engine/actions/composite_actions.h"
#include "engine/actions/instant_actions.h"
#include "engine/actions/transform_actions.h"
#include "engine/scene/sprite.h"
#include "engine/widgets/draw_node.h"
#include "kit/choreography.h"
#include "kit/sprites.h"

using namespace dots;

bool Connectdotsview::onTouchBegan(engine::Touch& touch, engine::Event&) {
    touchPoint = touchPointOf(touch);
    return true;
}

void Connectdotsview::onTouchMoved(engine::Touch& touch, engine::Event&) {
    touchPoint = touchPointOf(touch);
    followFinger();
    tryStart();
    if (state.traceState == TraceState::Tracing) traceTowardsNextDot();
}

// Lifting the finger keeps the progress: the next move goes on from the last dot.
void Connectdotsview::onTouchEnded(engine::Touch& touch, engine::Event&) { touchPoint = touchPointOf(touch); }

void Connectdotsview::followFinger() {
    if (state.penLocked != PenLock::Free) return;
    pen->setPosition(touchPoint);
    penTip->setPosition(touchPoint.x + kPenTipOffset.x * sx, touchPoint.y + kPenTipOffset.y * sy);
}

void Connectdotsview::tryStart() {
    if (state.traceState != TraceState::NotTracing || state.penLocked != PenLock::Free || !tipTouches(1)) return;
    app::playEffect(kDotSound);
    state.traceState = TraceState::Tracing;
    if (state.reachedDot == 0) {
        state.reachedDot = 1;
        circle_texture(0);
    }
}

bool Connectdotsview::tipTouches(int number) const { return kit::overlap(penTip, dotSprites[number]); }

void Connectdotsview::drawRubberBand(int fromDot) {
    rubberBand->clear();
    rubberBand->drawSegment(dotSprites[fromDot]->getPosition(), penTip->getPosition(), kSegmentRadius, kSegmentColour);
}

// Only the next dot in order is tested, and at most one is reached per move.
void Connectdotsview::traceTowardsNextDot() {
    const int k = state.reachedDot;
    if (k < 1 || k >= kOutlineClosed) return;
    drawRubberBand(k);
    if (k < kDotCount) {
        if (tipTouches(k + 1)) reachDot(k + 1);
    } else if (tipTouches(1)) {
        closeOutline();
    }
}

void Connectdotsview::reachDot(int number) {
    app::playEffect(kDotSound);
    lineLayer->drawSegment(dotSprites[number - 1]->getPosition(), dotSprites[number]->getPosition(), kSegmentRadius,
                           kSegmentColour);
    state.reachedDot = number;
    circle_texture(0);
    rubberBand->clear();
}

void Connectdotsview::closeOutline() {
    app::playEffect(kDotSound);
    pen->stopAllActions();
    state.reachedDot = kOutlineClosed;
    lineLayer->drawSegment(dotSprites[kDotCount]->getPosition(), dotSprites[1]->getPosition(), kSegmentRadius,
                           kSegmentColour);
    callAfter<&Connectdotsview::last_tatoo_creator>(timing::kCompletionDelay);
    state.penLocked = PenLock::Locked;
    rubberBand->clear();
}

void Connectdotsview::circle_texture(float) {
    for (engine::Sprite* d : dotSprites) d->stopAllActions();
    if (state.reachedDot < 0 || state.reachedDot >= kDotCount) return;
    const int target = state.reachedDot + 1;
    engine::Sprite* next = dotSprites[target];
    next->setVisible(true);
    if (target == 1) return;  // dot 1 keeps its picture and never pulses
    next->setTexture(target % 2 == 0 ? kEvenDot : kOddDot);
    next->runAction(kit::forever(kit::pulse(timing::kDotPulseStep, kDotPulseLarge, kDotPulseSmall)));
}
