// The tent making screen's set-up: the camping scene with its ambient
// animation, the close-up of part 2, the part 3 sprites, the invisible hit
// markers, the hint hands and the particle systems, in the order they are
// added (the draw order among nodes of one z).
#include "activities/tent/tent.h"

#include "app/globals.h"
#include "app/sound_cues.h"
#include "engine/actions/animate.h"
#include "engine/actions/composite_actions.h"
#include "engine/actions/instant_actions.h"
#include "engine/actions/move_actions.h"
#include "engine/actions/transform_actions.h"
#include "engine/audio/audio_engine.h"
#include "engine/scene/sprite.h"
#include "engine/widgets/particle_system.h"
#include "kit/choreography.h"
#include "kit/coin_panal.h"
#include "kit/coin_panal_layout.h"
#include "kit/sprites.h"

using namespace tent;

namespace {

// Builds every node the tent activity plays with and leaves each in its starting state: on show,
// hidden, transparent or parked out of the way. init runs the set-up steps in a fixed order and
// opens the screen to touches only at the end. The nodes are kept in members, in arrays numbered
// from 1 to match the layout tables, and later steps of the play reveal or move them instead of
// creating new ones. Only the ambient animation and the hint hands' loops start running here.
constexpr int kActivityNumber = 4;

}  // namespace

bool Tent_Making_View::init() {
    // A failed prologue ends the set-up before any node of this screen is added. The panel is used
    // right after, so nothing that needs it may move above this line.
    if (!runActivityPrologue({kActivityNumber, false, false})) return false;
    panel()->moreButton->setPosition(coin_panal::shiftedRight(coin_panal_layout::kMoreAt));
    // Effects still sounding are cut before the welcome starts; the other way round, the welcome
    // itself would be silenced.
    engine::AudioEngine::instance().stopAllEffects();
    app::playEffect(kWelcomeSound);
    // The pointers these six calls fill start as nullptr, so they all run before touches are
    // enabled.
    addCampingScene();
    addCloseUp();
    addPart3();
    addMarkers();
    addHintHands();
    addParticleSystems();
    // Registered last and not swallowing: the panel above sees every touch too.
    enableSingleTouch(false);
    return true;
}

void Tent_Making_View::onKeyReleased(engine::KeyCode) { ToLevelScreen(); }

void Tent_Making_View::ToLevelScreen() { kit::openExitPopupOver(this); }

engine::Sprite* Tent_Making_View::addHint(engine::Vec2 at) {
    engine::Sprite* hand = addSprite(kHand, at);
    hand->setVisible(false);
    hand->setGlobalZOrder(kHintGlobalZ);
    return hand;
}

engine::ParticleSystem* Tent_Making_View::addHiddenParticles(std::string_view file, engine::Vec2 at) {
    // Unlike the sprites, a particle system does not come from addSprite, so it is placed, sized
    // and added to the layer by hand here. It stays hidden in the scene until a later action such
    // as showFor reveals it.
    engine::ParticleSystem* system = engine::ParticleSystem::create(file);
    system->setPosition(scaled(at));
    system->setScale(sx, sy);
    system->setVisible(false);
    system->setGlobalZOrder(kHintGlobalZ);
    addChild(system);
    return system;
}

void Tent_Making_View::addCampingScene() {
    campingBackground = addSprite(kCampingBackground, kCentre);
    bird = addSprite(kBirdFrame1, kBirdStart);
    tree = addSprite(kTree, kCentre);
    sceneTent = addSprite(kSceneTent, kCentre);
    girl = addSprite(kGirl, kGirlAt);
    girl->setScale(kGirlScale * sx, kGirlScale * sy);
    for (int c = 1; c <= kCloudCount; ++c) clouds[c] = addSprite(kCloud, kClouds[c].start);
    // Needs the bird and the clouds to exist already, since it runs actions on them.
    startAmbientAnimation();
    foldedTent = addSprite(kit::numberedName(kFoldedTentPattern, 1), kFoldedTentAt);
}

void Tent_Making_View::startAmbientAnimation() {
    const auto flap =
        engine::Animation::fromPictures({std::string(kBirdFrame2), std::string(kBirdFrame1)}, timing::kBirdFrame);
    // Two endless actions run side by side on the bird: this one changes its picture, the next its
    // position. They stay independent, so the wings keep their rhythm whatever the flight is
    // doing.
    bird->runAction(kit::forever(engine::Animate::create(flap)));
    // The way back is flown hidden. Each round ends at kBirdStart, where the next begins, so the
    // loop has no visible jump.
    bird->runAction(kit::forever(engine::Sequence::create(
        engine::MoveTo::create(timing::kBirdFlight, scaled(kBirdGone)), engine::Hide::create(),
        engine::MoveTo::create(timing::kBirdReturn, scaled(kBirdStart)), engine::Show::create())));
    for (int c = 1; c <= kCloudCount; ++c) {
        const CloudDrift& drift = kClouds[c];
        // Only the first drift leaves from the cloud's start point; later ones leave from restart.
        // Both take the same time, so a longer way from restart means a faster cloud.
        clouds[c]->runAction(kit::forever(engine::Sequence::create(
            engine::MoveTo::create(drift.drift, scaled(drift.far)), engine::Hide::create(),
            engine::MoveTo::create(timing::kCloudReturn, scaled(drift.restart)), engine::Show::create())));
    }
}

void Tent_Making_View::addCloseUp() {
    closeUpBackground = addSprite(kCloseUpBackground, kCentre);
    // Transparent but still visible, so raising the opacity is enough to bring it in. The corner
    // bars and the raised cloth are switched off by visibility instead and need an explicit show.
    closeUpBackground->setOpacity(0);
    cloth = addSprite(kCloth, kClothAt);
    cloth->setOpacity(0);
    for (int b = 1; b <= kCornerBarCount; ++b) {
        cornerBars[b] = addSprite(kCornerBar, kCornerBars[b].at);
        cornerBars[b]->setRotation(kCornerBars[b].rotation);
        cornerBars[b]->setVisible(false);
    }
    raisedCloth = addSprite(kRaisedCloth, kClothAt);
    raisedCloth->setVisible(false);
    addPoles();
    addPegsAndHammer();
}

void Tent_Making_View::addPoles() {
    // The left poles share one picture, while each right pole has its own numbered one. All wait
    // at the same parked point.
    for (int n = 1; n <= kPoleCount; ++n) leftRow.poles[n] = addSprite(kLeftPole, kPoleParked);
    for (int n = 1; n <= kPoleCount; ++n) {
        rightRow.poles[n] = addSprite(kit::numberedName(kRightPolePattern, n), kPoleParked);
    }
    for (const Side side : {Side::Left, Side::Right}) {
        const PoleSide& data = sideData(side);
        engine::Sprite* bar = addSprite(kRidgeBar, data.ridgeBarAt);
        bar->setAnchorPoint(kRidgeBarAnchor);
        bar->setRotation(data.ridgeBarRotation);
        // Zero height makes the bar invisible without hiding it. As the scale rises it grows out
        // from its anchor: at half scale, half its length shows.
        bar->setScaleY(0);
        row(side).ridgeBar = bar;
    }
}

void Tent_Making_View::addPegsAndHammer() {
    // Each peg has three sprites under one number: loose, standing and driven, with only the loose
    // one visible at first. Separate loops keep each form in one layer; a single loop would put
    // peg 2's loose sprite above peg 1's driven one.
    for (int n = 1; n <= kPegCount; ++n) pegs[n] = addSprite(kPeg, kPegs[n].parked, kPegZ);
    for (int n = 1; n <= kPegCount; ++n) {
        engine::Sprite* peg = addSprite(kit::numberedName(kStandingPegPattern, n), kPegs[n].standingAt, kPegZ);
        peg->setScale(kStandingPegScale * sx, kStandingPegScale * sy);
        peg->setVisible(false);
        standingPegs[n] = peg;
    }
    for (int n = 1; n <= kPegCount; ++n) {
        engine::Sprite* peg = addSprite(kit::numberedName(kDrivenPegPattern, n), kPegs[n].drivenAt, kPegZ);
        peg->setVisible(false);
        drivenPegs[n] = peg;
    }
    // Added last at kPegZ, so the hammer is drawn over the pegs. Its position and rotation refer
    // to the anchor set next.
    hammer = addSprite(kHammer, kHammerParked, kPegZ);
    hammer->setAnchorPoint(kHammerAnchor);
}

void Tent_Making_View::addPart3() {
    for (int s = 1; s <= kTentSteps; ++s) {
        tentSteps[s] = addSprite(kit::numberedName(kTentStepPattern, s), kTentStepAt);
        // Only the closed-door picture is left visible, and it is made transparent below.
        // Tent_FinalView_Change2 brings it in with a fade, which would show nothing on a hidden
        // node; the door and bag steps show the others.
        tentSteps[s]->setVisible(s == kDoorClosedStep);
    }
    tentSteps[kDoorClosedStep]->setOpacity(0);
    for (int p = 1; p <= kPart3Pegs; ++p) {
        part3Pegs[p] = addSprite(kit::numberedName(kPart3PegPattern, p), kPart3PegsAt[p]);
        part3Pegs[p]->setOpacity(0);
    }
    sleepingBag = addSprite(kSleepingBag, kBagParked, kBagZ);
}

// Markers are never drawn; their boxes are the hit areas of the play.
void Tent_Making_View::addMarkers() {
    auto marker = [this](std::string_view picture, engine::Vec2 at) {
        engine::Sprite* sprite = addSprite(picture, at);
        sprite->setVisible(false);
        return sprite;
    };
    for (int t = 1; t <= kTargetCount; ++t) targets[t] = marker(kMarker, kTargets[t]);
    for (PoleRow* side : {&leftRow, &rightRow}) {
        // The reference to the pointer matters: a plain copy would leave the array in the row
        // empty.
        for (engine::Sprite*& tip : side->tips) {
            tip = marker(kMarker, {});
            // kOffScreen is set directly, without scaled(), as it is in openDoor.
            tip->setPosition(kOffScreen);
        }
    }
    swipeStart = marker(kSwipeMarker, kSwipeStartAt);
    swipeEnd = marker(kSwipeMarker, kSwipeEndAt);
    swipeProbe = marker(kMarker, {});
    swipeProbe->setPosition(kProbeParked);
    bagTarget = marker(kMarker, kBagTargetAt);
}

void Tent_Making_View::addHintHands() {
    // Made with addSprite and not addHint, so this hand is visible from the start. It is on for
    // one blink time and off for the next.
    tapHint = addSprite(kHand, kTapHintAt);
    tapHint->runAction(
        kit::forever(kit::after(timing::kTapHintBlink, engine::Hide::create(),
                                engine::DelayTime::create(timing::kTapHintBlink), engine::Show::create())));
    for (const Side side : {Side::Left, Side::Right}) {
        const PoleSide& data = sideData(side);
        engine::Sprite* hand = addHint(kPoleHintHome);
        // The sweep runs from now on, even while the hand is hidden, so showing it later needs no
        // new action. It goes out and back in equal times and ends at home, ready to repeat.
        hand->runAction(
            kit::forever(engine::Sequence::create(engine::MoveTo::create(data.hintSweep, scaled(data.hintSweepTo)),
                                                  engine::MoveTo::create(data.hintSweep, scaled(kPoleHintHome)))));
        row(side).hint = hand;
    }
    for (int n = 1; n <= kPegCount; ++n) {
        engine::Sprite* hand = addHint(kPegs[n].hintAt);
        hand->setRotation(kPegs[n].hintRotation);
        hand->setScale(kPegHintScale * sx, kPegHintScale * sy);
        hand->runAction(kit::forever(kit::pulse(timing::kPegHintPulse, kPegHintPulseScale, kPegHintScale)));
        pegHints[n] = hand;
    }
    doorHint = addHint(kDoorHintAt);
    bagHint = addHint(kBagHintAt);
}

void Tent_Making_View::addParticleSystems() {
    unfoldStars = addHiddenParticles(kUnfoldStars, kUnfoldStarsAt);
    tentDoneBurst = addHiddenParticles(kTentDoneBurst, kTentDoneAt);
    polesDoneBurst = addHiddenParticles(kPolesDoneBurst, kPolesDoneAt);
    // One burst for each peg, already in its place, so a strike has only to show the one with its
    // number.
    for (int n = 1; n <= kPegCount; ++n) hammerBursts[n] = addHiddenParticles(kHammerBurst, kPegs[n].burstAt);
}

// ---- helpers

bool Tent_Making_View::touched(const engine::Node* node) const { return kit::hits(node, touchPoint); }
