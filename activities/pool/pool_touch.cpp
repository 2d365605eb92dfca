// Touches of the pool cleaning activity: paging the toy panel, taking the
// net, the two taps, placing toys, and steering the net over leaves and bin.
#include <algorithm>

#include "activities/pool/pool.h"
#include "engine/actions/composite_actions.h"
#include "engine/actions/instant_actions.h"
#include "engine/actions/move_actions.h"
#include "engine/scene/sprite.h"
#include "kit/bursts.h"
#include "kit/choreography.h"
#include "kit/sprites.h"

using namespace pool;

// Each test looks at one node where it is now, independently of the others;
// parked nodes are off screen and cannot be hit.
bool Swimingpool::onTouchBegan(engine::Touch& touch, engine::Event&) {
    touchPoint = touchPointOf(touch);
    if (hits(downButton)) showLowerPage();
    if (hits(upButton)) showUpperPage();
    if (state.poolStage == PoolStage::NetWaiting && hits(netThumb)) takeNet();
    if (hits(drainTap) && state.poolStage == PoolStage::LeavesDone) drain();
    if (hits(fillTap) && state.poolStage == PoolStage::Drained) fill();
    for (int toy = 1; toy <= kToyCount; ++toy) {
        if (hits(panelToys[toy]) && panelToys[toy]->getOpacity() >= kFreshToyOpacity) placeToy(toy);
    }
    return true;
}

void Swimingpool::onTouchMoved(engine::Touch& touch, engine::Event&) {
    touchPoint = touchPointOf(touch);
    if (state.poolStage != PoolStage::NetInHand) return;
    steerNet();
    catchLeaves();
    if (kit::overlap(netHead, binFront)) emptyNet();
}

// The net stays where it is until the next drag.
void Swimingpool::onTouchEnded(engine::Touch& touch, engine::Event&) { touchPoint = touchPointOf(touch); }

bool Swimingpool::hits(const engine::Node* node) const { return kit::hits(node, touchPoint); }

namespace {

void slideTo(engine::Node* node, engine::Vec2 to, float duration) {
    node->runAction(engine::MoveTo::create(duration, to));
}

}  // namespace

// A page tap ends the moves of the one before: left running, a slower move
// in would bring the other page back on screen beside this one.
void Swimingpool::stopPageMoves() {
    for (engine::Sprite* toy : panelToys) toy->stopAllActions();
    downButton->stopAllActions();
    upButton->stopAllActions();
}

void Swimingpool::showLowerPage() {
    app::playEffect(app::sounds::kGeneralClick);
    stopPageMoves();
    slideTo(downButton, scaled(parked(kDownButtonPlace)), timing::kPageLeave);
    for (int toy = 1; toy <= kToyCount; ++toy) {
        const bool goes = onFirstPage(toy);
        slideTo(panelToys[toy], scaled({goes ? kParkedX : kPanelToyX, kPanelToyYs[toy]}),
                goes ? timing::kPageLeave : timing::kPageArrive);
    }
    slideTo(upButton, scaled(kUpButtonPlace), timing::kPageArrive);
}

void Swimingpool::showUpperPage() {
    app::playEffect(app::sounds::kGeneralClick);
    stopPageMoves();
    slideTo(upButton, scaled(parked(kUpButtonPlace)), timing::kPageLeave);
    slideTo(downButton, scaled(kDownButtonPlace), timing::kPageArrive);
    for (int toy = 1; toy <= kToyCount; ++toy) {
        const bool arrives = onFirstPage(toy);
        slideTo(panelToys[toy], scaled({arrives ? kPanelToyX : kParkedX, kPanelToyYs[toy]}),
                arrives ? timing::kPageArrive : timing::kPageLeave);
    }
}

void Swimingpool::takeNet() {
    for (engine::Sprite* bin : {binBack, binFront}) {
        bin->runAction(engine::Spawn::create(engine::MoveTo::create(timing::kToolFlight, scaled(kBinPlace)),
                                             engine::CallFunc::create([this] { charcome(); })));
    }
    netFront->setVisible(true);
    netBack->setVisible(true);
    netThumb->setVisible(false);
    hintHand1->stopAllActions();
    hintHand1->setVisible(false);
    state.poolStage = PoolStage::NetInHand;
}

void Swimingpool::placeToy(int toy) {
    app::playEffect(app::sounds::kGeneralClick);
    kit::addBurst(this, kToyBurst, poolToys[toy]->getPosition());
    app::playEffect(app::sounds::kColoringSelected);
    rendomsound();
    panelToys[toy]->setOpacity(kUsedToyOpacity);
    poolToys[toy]->setVisible(true);
    ++state.toysPlaced;
    if (state.toysPlaced == kToyCount) clearToyPanel();
}

// Moves still running would carry a cleared part back on screen.
void Swimingpool::clearToyPanel() {
    for (engine::Sprite* toy : panelToys) {
        toy->stopAllActions();
        toy->setOpacity(0);
        toy->setScale(0);
        toy->setPosition(kClearedPlace);
    }
    for (engine::Sprite* part : {downButton, upButton, toyPanel}) {
        part->stopAllActions();
        part->setPosition(kClearedPlace);
    }
}

void Swimingpool::steerNet() {
    netFront->setPosition(touchPoint);
    netBack->setPosition(touchPoint);
    netHead->setPosition(touchPoint + engine::Vec2{kNetHeadOffset.x * sx, kNetHeadOffset.y * sy});
}

void Swimingpool::catchLeaves() {
    const engine::Rect area = netHead->getBoundingBox();
    for (int n = 1; n <= kLeafCount; ++n) {
        if (!area.intersectsRect(leaves[n]->getBoundingBox()) || state.leafState[n] != LeafState::InPool) continue;
        leaves[n]->setVisible(false);
        netLeaves[n]->setVisible(true);
        state.leafState[n] = LeafState::InNet;
        state.binSoundPlayed = BinSound::NotPlayed;
        if (n == kPraisedLeaf) rendomsound();
    }
}

// The stage moves on with the first drag over the bin after the last leaf
// went in, not with the drag that emptied it.
void Swimingpool::emptyNet() {
    binFront->setGlobalZOrder(kBinFrontGlobalZ);
    netFront->setGlobalZOrder(kNetFrontGlobalZ);
    netFront->setPosition(scaled(kNetOverBin));
    netBack->setPosition(scaled(kNetOverBin));
    const bool allInBin =
        std::all_of(state.leafState.begin(), state.leafState.end(), [](LeafState s) { return s == LeafState::InBin; });
    if (allInBin) sendNetAndBinsAway();
    if (state.binSoundPlayed == BinSound::NotPlayed) {
        app::playEffect(sounds::kBinEmptied);
        state.binSoundPlayed = BinSound::Played;
    }
    const engine::Vec2 drop{sx * touchPoint.x + kLeafDropOffset.x, sy * touchPoint.y + kLeafDropOffset.y};
    for (int n = 1; n <= kLeafCount; ++n) {
        if (state.leafState[n] != LeafState::InNet) continue;
        netLeaves[n]->stopAllActions();
        netLeaves[n]->runAction(
            engine::Sequence::create(engine::MoveTo::create(timing::kLeafDrop, drop), engine::Hide::create()));
        state.leafState[n] = LeafState::InBin;
    }
}

void Swimingpool::sendNetAndBinsAway() {
    for (engine::Sprite* net : {netFront, netBack}) {
        net->runAction(kit::hideAfter(timing::kNetLeaves));
    }
    for (engine::Sprite* bin : {binBack, binFront}) flyAfter(bin, timing::kBinsLeave, kBinParked, Flight::Back);
    flyAfter(drainPipe, timing::kDrainArrives, kDrainPipePlace, Flight::In);
    hintHand2->runAction(kit::showAfter(timing::kHand2Shows));
    flyAfter(drainTap, timing::kDrainArrives, kDrainTapPlace, Flight::In);
    state.poolStage = PoolStage::LeavesDone;
}
