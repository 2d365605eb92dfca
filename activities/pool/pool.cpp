/*
 * Sets up the pool screen with its tools parked or hidden, then starts the first move. init runs
 * the activity prologue, adds the sprites from back to front, and only then starts actions,
 * because these run on sprites the add methods made. When the net lands, hanpointer checks
 * state.poolStage before it sends the first hint hand out. flyAfter gives a tool the same kind of
 * flight, with charcome or chargoback as its sound.
 */
#include "activities/pool/pool.h"

#include "engine/actions/composite_actions.h"
#include "engine/actions/instant_actions.h"
#include "engine/actions/move_actions.h"
#include "engine/audio/audio_engine.h"
#include "engine/scene/sprite.h"
#include "engine/widgets/particle_system.h"
#include "kit/choreography.h"
#include "kit/sprites.h"

using namespace pool;

namespace {

constexpr int kActivityNumber = 2;

}  // namespace

bool Swimingpool::init() {
    if (!runActivityPrologue({kActivityNumber, false})) return false;
    addPool();
    addNetAndBin();
    addWaterTools();
    addToyPanel();
    startHintBobbing();
    startOpening();
    return true;
}

// Every sprite sits at z 0 in the layer, so the order of adding is the draw order.

namespace {

engine::Sprite* hidden(engine::Sprite* sprite) {
    sprite->setVisible(false);
    return sprite;
}

}  // namespace

void Swimingpool::addPool() {
    background = addSprite(kBackground, kScreenCentre);
    dirtyWater = addSprite(kDirtyWater, kDirtyWaterPlace);
    dirtyWater->setAnchorPoint(kDirtyWaterAnchor);
    for (int n = 1; n <= kLeafCount; ++n) leaves[n] = addSprite(kit::numberedName(kLeafPattern, n), kLeafPlaces[n]);
    netThumb = addSprite(kNetThumb, kNetThumbParked);
    hintHand1 = hidden(addSprite(kHintHand, kHand1Place));
}

void Swimingpool::addNetAndBin() {
    binBack = addSprite(kBinBack, kBinParked);
    binFront = addSprite(kBinFront, kBinParked);
    // The net's three sprites share one place and anchor so that they overlay each other. The
    // leaves are children of netFront and move with it; netBack, added later, draws over them.
    netFront = hidden(addSprite(kNetFront, kNetPlace));
    netFront->setAnchorPoint(kNetAnchor);
    for (int n = 1; n <= kLeafCount; ++n) {
        // Place and scale are relative to netFront, so sx and sy are not applied here.
        const float scale = kNetLeafScales[n];
        netLeaves[n] =
            hidden(kit::addSprite(netFront, kit::numberedName(kLeafPattern, n), kNetLeafPlaces[n], scale, scale));
    }
    netBack = hidden(addSprite(kNetBack, kNetPlace));
    netBack->setAnchorPoint(kNetAnchor);
    netHead = hidden(kit::addSprite(this, kNetHead, scaled(kNetPlace)));
    netHead->setAnchorPoint(kNetAnchor);
}

void Swimingpool::addWaterTools() {
    drainTap = addSprite(kDrainTap, parked(kDrainTapPlace));
    drainPipe = addSprite(kDrainPipe, parked(kDrainPipePlace));
    cleanWater = addSprite(kCleanWater, kCleanWaterPlace);
    cleanWater->setAnchorPoint(kCleanWaterAnchor);
    // At scale 0 the water covers no area; raising the scale spreads it out from the anchor set
    // above.
    cleanWater->setScale(0);
    hose = addSprite(kHose, parked(kHosePlace));
    fillTap = addSprite(kFillTap, parked(kFillTapPlace));
    hintHand2 = hidden(addSprite(kHintHand, kHand2Place));
    hintHand3 = hidden(addSprite(kHintHand, kHand3Place));
    pumpSpray = engine::ParticleSystem::create(kPumpSpray);
    pumpSpray->setPosition(scaled(kPumpSprayPlace));
    pumpSpray->setVisible(false);
    // A duration of -1 keeps the emitter running without end.
    pumpSpray->setDuration(-1);
    addChild(pumpSpray, kPumpSprayZ);
}

void Swimingpool::addToyPanel() {
    toyPanel = addSprite(kToyPanel, parked(kPanelPlace));
    downButton = addSprite(kDownButton, parked(kDownButtonPlace));
    upButton = addSprite(kUpButton, parked(kUpButtonPlace));
    for (int toy = 1; toy <= kToyCount; ++toy) {
        panelToys[toy] = addSprite(kit::numberedName(kPanelToyPattern, toy), {kParkedX, kPanelToyYs[toy]});
    }
    // A second loop, so that every pool toy draws above all the panel toys.
    for (int toy = 1; toy <= kToyCount; ++toy) {
        poolToys[toy] = hidden(addSprite(kit::numberedName(kPoolToyPattern, toy), kPoolToyPlaces[toy]));
    }
}

// The hands bob whether shown or not, so showing one later needs no new action.
void Swimingpool::startHintBobbing() {
    // Each jump ends at the hand's own starting position, so repeating it causes no drift.
    // hintHand1 is left out because hanpointer moves it along a path.
    for (engine::Sprite* hand : {hintHand2, hintHand3}) {
        hand->runAction(kit::forever(engine::JumpTo::create(timing::kHandBob, hand->getPosition(), kHandBobHeight, 1)));
    }
}

void Swimingpool::startOpening() {
    netThumb->runAction(kit::after(timing::kNetArrivalDelay,
                                   engine::Spawn::create(engine::MoveTo::create(timing::kToolFlight, scaled(kNetPlace)),
                                                         engine::CallFunc::create([this] { charcome(); })),
                                   engine::CallFunc::create([this] { hanpointer(1); })));
}

// The sound belongs to the spawn, so it starts with the movement and not with the delay. With
// praise set, rendomsound follows once the tool has landed.
void Swimingpool::flyAfter(engine::Node* tool, float delay, engine::Vec2 place, Flight flight, bool praise) {
    auto move = engine::Spawn::create(
        engine::MoveTo::create(timing::kToolFlight, scaled(place)),
        engine::CallFunc::create([this, flight] { flight == Flight::In ? charcome() : chargoback(); }));
    if (praise) {
        tool->runAction(kit::after(delay, std::move(move), engine::CallFunc::create([this] { rendomsound(); })));
    } else {
        tool->runAction(kit::after(delay, std::move(move)));
    }
}

void Swimingpool::charcome() { app::playEffect(app::sounds::kToolFlyIn); }

void Swimingpool::chargoback() {
    // This silences every effect, so the tool's own sound has to be played last or it would be cut
    // off too.
    engine::AudioEngine::instance().stopAllEffects();
    stopLoopedEffect(pouringLoop_);
    pouringLoop_ = 0;
    app::playEffect(app::sounds::kToolBackToPlace);
}

// A net taken while it was still flying in has no use for the hint: started
// then, the hand would travel over the whole play.
void Swimingpool::hanpointer(int which) {
    if (which != 1 || state.poolStage != PoolStage::NetWaiting) return;
    // The hand hides before the trip back, so the player sees it move only towards the pool.
    hintHand1->runAction(kit::forever(engine::Sequence::create(
        engine::Show::create(), engine::MoveTo::create(timing::kHandToPool, scaled(kHand1Target)),
        engine::Hide::create(), engine::MoveTo::create(timing::kHandBack, scaled(kHand1Place)))));
}
