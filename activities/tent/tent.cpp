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
#include "screens/coin_panal.h"
#include "screens/screen_parts.h"

using namespace tent;

namespace {

constexpr int kLayerTag = 500;

std::unique_ptr<engine::RepeatForever> forever(std::unique_ptr<engine::ActionInterval> loop) {
    return engine::RepeatForever::create(std::move(loop));
}

}  // namespace

engine::Scene* Tent_Making_View::createScene() {
    return app::wrapInScene<Tent_Making_View>();
}

Tent_Making_View* Tent_Making_View::create() {
    return engine::createAutoreleased<Tent_Making_View>();
}

bool Tent_Making_View::init() {
    if (!runActivityPrologue({&coinpanel_tentmakingview, kLayerTag, false, false})) return false;
    const auto f = app::OrientationFactors::fromWindow();
    panel()->moreButton->setPosition(kMoreButtonX * f.fx + kPanelButtonShift, kPanelButtonY * f.fy);
    computeScaleFactors();
    engine::AudioEngine::instance().stopAllEffects();
    app::playEffect(kWelcomeSound);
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

void Tent_Making_View::onKeyReleased(engine::KeyCode) {
    ToLevelScreen();
}

void Tent_Making_View::ToLevelScreen() {
    app::openExitPopupOver(this);
}

engine::Sprite* Tent_Making_View::addSprite(std::string_view picture, engine::Vec2 at, int z) {
    return screens::addSprite(this, picture, scaled(at), sx, sy, z);
}

engine::Sprite* Tent_Making_View::addHint(engine::Vec2 at) {
    engine::Sprite* hand = addSprite(kHand, at);
    hand->setVisible(false);
    hand->setGlobalZOrder(kHintGlobalZ);
    return hand;
}

engine::ParticleSystem* Tent_Making_View::addHiddenParticles(std::string_view file, engine::Vec2 at) {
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
    for (std::size_t c = 0; c < kClouds.size(); ++c) clouds[c] = addSprite(kCloud, kClouds[c].start);
    startAmbientAnimation();
    foldedTent = addSprite(screens::numberedName(kFoldedTentPattern, 1), kFoldedTentAt);
}

void Tent_Making_View::startAmbientAnimation() {
    const auto flap = engine::Animation::fromPictures({std::string(kBirdFrame2), std::string(kBirdFrame1)},
                                                      timing::kBirdFrame);
    bird->runAction(forever(engine::Animate::create(flap)));
    bird->runAction(forever(engine::Sequence::create(
        engine::MoveTo::create(timing::kBirdFlight, scaled(kBirdGone)), engine::Hide::create(),
        engine::MoveTo::create(timing::kBirdReturn, scaled(kBirdStart)), engine::Show::create())));
    for (std::size_t c = 0; c < kClouds.size(); ++c) {
        const CloudDrift& drift = kClouds[c];
        clouds[c]->runAction(forever(engine::Sequence::create(
            engine::MoveTo::create(drift.drift, scaled(drift.far)), engine::Hide::create(),
            engine::MoveTo::create(timing::kCloudReturn, scaled(drift.restart)), engine::Show::create())));
    }
}

void Tent_Making_View::addCloseUp() {
    closeUpBackground = addSprite(kCloseUpBackground, kCentre);
    closeUpBackground->setOpacity(0);
    cloth = addSprite(kCloth, kClothAt);
    cloth->setOpacity(0);
    for (std::size_t b = 0; b < kCornerBars.size(); ++b) {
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
    for (int n = 1; n <= kPoleCount; ++n) leftRow.poles[indexOf(n)] = addSprite(kLeftPole, kPoleParked);
    for (int n = 1; n <= kPoleCount; ++n) {
        rightRow.poles[indexOf(n)] = addSprite(screens::numberedName(kRightPolePattern, n), kPoleParked);
    }
    for (const Side side : {Side::Left, Side::Right}) {
        const PoleSide& data = sideData(side);
        engine::Sprite* bar = addSprite(kRidgeBar, data.ridgeBarAt);
        bar->setAnchorPoint(kRidgeBarAnchor);
        bar->setRotation(data.ridgeBarRotation);
        bar->setScaleY(0);
        row(side).ridgeBar = bar;
    }
}

void Tent_Making_View::addPegsAndHammer() {
    for (std::size_t p = 0; p < kPegs.size(); ++p) pegs[p] = addSprite(kPeg, kPegs[p].parked, kPegZ);
    for (int n = 1; n <= kPegCount; ++n) {
        engine::Sprite* peg =
            addSprite(screens::numberedName(kStandingPegPattern, n), kPegs[indexOf(n)].standingAt, kPegZ);
        peg->setScale(kStandingPegScale * sx, kStandingPegScale * sy);
        peg->setVisible(false);
        standingPegs[indexOf(n)] = peg;
    }
    for (int n = 1; n <= kPegCount; ++n) {
        engine::Sprite* peg =
            addSprite(screens::numberedName(kDrivenPegPattern, n), kPegs[indexOf(n)].drivenAt, kPegZ);
        peg->setVisible(false);
        drivenPegs[indexOf(n)] = peg;
    }
    hammer = addSprite(kHammer, kHammerParked, kPegZ);
    hammer->setAnchorPoint(kHammerAnchor);
}

void Tent_Making_View::addPart3() {
    for (int s = 1; s <= kTentSteps; ++s) {
        tentSteps[indexOf(s)] = addSprite(screens::numberedName(kTentStepPattern, s), kTentStepAt);
        tentSteps[indexOf(s)]->setVisible(s == 1);
    }
    tentSteps[0]->setOpacity(0);
    for (int p = 1; p <= kPart3Pegs; ++p) {
        part3Pegs[indexOf(p)] = addSprite(screens::numberedName(kPart3PegPattern, p), kPart3PegsAt[indexOf(p)]);
        part3Pegs[indexOf(p)]->setOpacity(0);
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
    for (std::size_t t = 0; t < kTargets.size(); ++t) targets[t] = marker(kMarker, kTargets[t]);
    for (PoleRow* side : {&leftRow, &rightRow}) {
        for (engine::Sprite*& tip : side->tips) {
            tip = marker(kMarker, {});
            tip->setPosition(kFarAway);
        }
    }
    swipeStart = marker(kSwipeMarker, kSwipeStartAt);
    swipeEnd = marker(kSwipeMarker, kSwipeEndAt);
    swipeProbe = marker(kMarker, {});
    swipeProbe->setPosition(kProbeParked);
    bagTarget = marker(kMarker, kBagTargetAt);
}

void Tent_Making_View::addHintHands() {
    tapHint = addSprite(kHand, kTapHintAt);
    tapHint->runAction(forever(engine::Sequence::create(
        engine::DelayTime::create(timing::kTapHintBlink), engine::Hide::create(),
        engine::DelayTime::create(timing::kTapHintBlink), engine::Show::create())));
    for (const Side side : {Side::Left, Side::Right}) {
        const PoleSide& data = sideData(side);
        engine::Sprite* hand = addHint(kPoleHintHome);
        hand->runAction(forever(engine::Sequence::create(engine::MoveTo::create(data.hintSweep, scaled(data.hintSweepTo)),
                                                         engine::MoveTo::create(data.hintSweep, scaled(kPoleHintHome)))));
        row(side).hint = hand;
    }
    for (std::size_t p = 0; p < kPegs.size(); ++p) {
        engine::Sprite* hand = addHint(kPegs[p].hintAt);
        hand->setRotation(kPegs[p].hintRotation);
        hand->setScale(kPegHintScale * sx, kPegHintScale * sy);
        hand->runAction(forever(engine::Sequence::create(
            engine::ScaleTo::create(timing::kPegHintPulse, kPegHintPulseScale),
            engine::ScaleTo::create(timing::kPegHintPulse, kPegHintScale))));
        pegHints[p] = hand;
    }
    doorHint = addHint(kDoorHintAt);
    bagHint = addHint(kBagHintAt);
}

void Tent_Making_View::addParticleSystems() {
    unfoldStars = addHiddenParticles(kUnfoldStars, kUnfoldStarsAt);
    tentDoneBurst = addHiddenParticles(kTentDoneBurst, kTentDoneAt);
    polesDoneBurst = addHiddenParticles(kPolesDoneBurst, kPolesDoneAt);
    for (std::size_t p = 0; p < kPegs.size(); ++p) hammerBursts[p] = addHiddenParticles(kHammerBurst, kPegs[p].burstAt);
}

// ---- helpers

bool Tent_Making_View::touched(const engine::Node* node) const {
    return screens::hits(node, touchPoint);
}

bool Tent_Making_View::meet(const engine::Node* a, const engine::Node* b) {
    return a->getBoundingBox().intersectsRect(b->getBoundingBox());
}

void Tent_Making_View::after(std::string key, Member member, float delay) {
    scheduleOnce(std::move(key), [this, member](float dt) { (this->*member)(dt); }, delay);
}

// One timer that fires twice: a second scheduling under the same key would
// only move the first.
void Tent_Making_View::twice(std::string key, Member member, float first, float again) {
    schedule(std::move(key), [this, member](float dt) { (this->*member)(dt); }, again, 1, first);
}
