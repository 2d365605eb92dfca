/*
 * Builds the picture story layer by layer in init, then lets timers and actions carry it. The end
 * of the bar's slide calls startLoading, which starts the count and a poll for the interstitial;
 * AdLoad swaps the slow count for a fast one, and the count's end leads through finishLoading to
 * the main menu. Star bursts run on a timer of their own, and the first of them sets the closed
 * eyes blinking. Pictures of equal z draw in the order they are added, so the order of the add
 * steps is part of the look.
 */
#include "screens/loading_screen_tovani.h"

#include <string>
#include <vector>

#include "app/saved_keys.h"
#include "app/sound_cues.h"
#include "bridge/ad_sponsor.h"
#include "bridge/vantix.h"
#include "engine/actions/animate.h"
#include "engine/actions/composite_actions.h"
#include "engine/actions/ease_actions.h"
#include "engine/actions/instant_actions.h"
#include "engine/actions/move_actions.h"
#include "engine/actions/transform_actions.h"
#include "engine/scene/director.h"
#include "engine/scene/sprite.h"
#include "engine/widgets/label.h"
#include "engine/widgets/particle_system.h"
#include "engine/widgets/progress_timer.h"
#include "kit/choreography.h"
#include "kit/sprites.h"
#include "screens/arrival_wait.h"
#include "screens/asset_groups.h"
#include "screens/hello_world.h"
#include "screens/loading_screen_tovani_layout.h"

using namespace loading_screen_tovani_layout;

namespace {

using engine::DelayTime;
using engine::Hide;
using engine::Sequence;
using engine::Show;

// Takes any container whose items convert to strings, which lets the fixed picture arrays and the
// built list of dragon names share it.
template <typename Pictures>
std::unique_ptr<engine::RepeatForever> animationForever(const Pictures& pictures, float delay) {
    const std::vector<std::string> frames(pictures.begin(), pictures.end());
    return kit::forever(engine::Animate::create(engine::Animation::fromPictures(frames, delay)));
}

// Show and Hide are different types; returning their common base lets addLights choose between
// them at run time.
std::unique_ptr<engine::FiniteTimeAction> showOrHide(bool show) {
    if (show) return Show::create();
    return Hide::create();
}

// Both angles are absolute, so the swing cannot drift. With -10 and 10 the first second turns from
// rest to -10, and each later one covers 20 degrees.
std::unique_ptr<engine::RepeatForever> rocking(float from, float to) {
    return kit::forever(
        Sequence::create(engine::RotateTo::create(kPlanetRock, from), engine::RotateTo::create(kPlanetRock, to)));
}

}  // namespace

bool Loading_Screen_Tovani::init() {
    if (!Layer::init()) return false;
    winSize_ = engine::Director::instance().getWinSize();
    // Has to come before the add steps, since they place their pictures through the scale factors.
    computeScaleFactors();
    addBedroom();
    addDream();
    addSleeper();
    addTitles();
    addProgress();
    app::startBackgroundMusicIfSilent();
    callEvery<&Loading_Screen_Tovani::Star_Particle_Method>(kStarInterval);
    enableSingleTouch(false);
    return true;
}

engine::Sprite* Loading_Screen_Tovani::addFull(std::string_view picture, int z) {
    return addSprite(picture, kCentre, z);
}

// Background, dark screen, sparkles, the bed and the clouds and rocket over it.
void Loading_Screen_Tovani::addBedroom() {
    addFull(kBackground);
    // At z 12 it covers the z 0 layers and the star bursts at 10, but not the eyes at 15. It goes
    // at 1.7 seconds, just before the sparkles show at 1.8.
    darkScreen_ = addFull(kDarkScreen, kDarkScreenZ);
    darkScreen_->runAction(kit::hideAfter(kDarkScreenGoes));
    auto* sparkles = engine::ParticleSystem::create(kSparkles);
    sparkles->setPosition(scaled(kSparklesAt));
    sparkles->setScale(sx, sy);
    sparkles->setVisible(false);
    sparkles->runAction(kit::showAfter(kSparklesShow));
    addChild(sparkles);
    sparkles_ = sparkles;
    addFull(kBlanketBack);
    addFull(kBody);
    // A jump with no displacement lands where it began, so the clouds bob in place, 4 / 2 = 2
    // seconds a bob.
    addSprite(kClouds, kCloudsAt)
        ->runAction(kit::forever(engine::JumpBy::create(kCloudsBob, {0, 0}, kCloudsBobHeight, kCloudsBobs)));
    addSprite(kRocket, kRocketStart)
        ->runAction(kit::forever(
            kit::after(kRocketWait, engine::MoveTo::create(kRocketFlight, scaled(kRocketGone)), Hide::create())));
    addFull(kBook);
    addSprite(kFallingStar, kFallingStarAt);
}

// The dream: twinkling lights, planets and the small dragon.
void Loading_Screen_Tovani::addDream() {
    addLights();
    addPlanets();
    addSprite(kSmallDragon, kSmallDragonAt)->runAction(animationForever(kSmallDragonFrames, kSmallDragonFrame));
}

void Loading_Screen_Tovani::addLights() {
    for (std::size_t i = 0; i < kLights.size(); ++i) {
        // Lights 0 to 4 show first and 5 to 9 hide first. All ten are lit until 2.5 seconds; then
        // the second five go dark, at 5 seconds the halves swap, and from there one half is lit at
        // a time.
        const bool firstHalf = i < kLights.size() / 2;
        addSprite(kLight, kLights[i])
            ->runAction(kit::forever(
                kit::after(kLightTurn, showOrHide(firstHalf), DelayTime::create(kLightTurn), showOrHide(!firstHalf))));
    }
}

void Loading_Screen_Tovani::addPlanets() {
    addSprite(kPlanet1.picture, kPlanet1.at)->runAction(rocking(kPlanet1.from, kPlanet1.to));
    // A relative turn, so each repeat adds another full circle; an absolute turn to 360 would have
    // nowhere to go after the first round.
    addSprite(kPlanet2, kPlanet2At)->runAction(kit::forever(engine::RotateBy::create(kPlanet2Turn, 360)));
    addSprite(kPlanet3.picture, kPlanet3.at)->runAction(rocking(kPlanet3.from, kPlanet3.to));
    addSprite(kPlanet4, kPlanet4At)
        ->runAction(kit::forever(
            Sequence::create(engine::JumpBy::create(kPlanet4Hops, {0, 0}, kPlanet4HopHeight, kPlanet4HopCount),
                             DelayTime::create(kPlanet4Rest))));
    addSprite(kPlanet5, kPlanet5At);
}

// The blanket, the girl's face and eyes, and the lamp.
void Loading_Screen_Tovani::addSleeper() {
    addFull(kBlanketTop);
    addFull(kFace);
    addFull(kDarkEyes, kEyesZ);
    auto* darkBlink = addFull(kDarkBlink, kEyesZ);
    darkBlink->setVisible(false);
    // Plays once: shown at 0.2 seconds, hidden at 0.6, shown at 1.0 and hidden at 1.4, so it is
    // over before the dark screen goes at 1.7.
    darkBlink->runAction(kit::after(kDarkBlinkStart, Show::create(), DelayTime::create(kBlinkStep), Hide::create(),
                                    DelayTime::create(kBlinkStep), Show::create(), DelayTime::create(kBlinkStep),
                                    Hide::create()));
    closedEyes_ = addFull(kClosedEyes, kEyesZ);
    closedEyes_->setVisible(false);
    addSprite(kLamp, kLampAt);
    addSprite(kLampLight, kLampLightAt);
    addFull(kHand);
}

// The swaying title, the stars and the big dragon.
void Loading_Screen_Tovani::addTitles() {
    using engine::ScaleTo;
    for (const Title& part : kTitles) {
        auto* title = addSprite(part.picture, part.at);
        // Sway and flip run side by side without disturbing each other, as one changes only the
        // rotation and the other only the scale.
        title->runAction(kit::forever(Sequence::create(engine::RotateTo::create(kTitleSway, -kTitleSwayAngle),
                                                       engine::RotateTo::create(kTitleSway, kTitleSwayAngle))));
        title->runAction(kit::after(kTitleFlipDelay, ScaleTo::create(kTitleFlipStep, kTitleFlip, kTitleFlip),
                                    ScaleTo::create(kTitleFlipStep, 0, kTitleFlip),
                                    ScaleTo::create(kTitleFlipStep, kTitleFlip, 1)));
    }
    for (const Title& star : kStars) addSprite(star.picture, star.at);
    std::vector<std::string> frames;
    frames.reserve(kBigDragonFrames.size());
    // The numbers climb from 1 to 5 and back, so the loop has no jump; picture 1 both ends and
    // starts a round and so stays for two frames, 0.2 seconds.
    for (int i : kBigDragonFrames) frames.push_back(kit::numberedName(kBigDragonFramePattern, i));
    addSprite(kBigDragon, kBigDragonAt)->runAction(animationForever(frames, kBigDragonFrame));
}

// The bar slides in from the left, then the loading starts.
void Loading_Screen_Tovani::addProgress() {
    progressBar_ = kit::addSprite(this, kBarBack, scaled(kBarStart));
    // The callback sits behind the slide in the sequence, so counting cannot begin before the bar
    // has arrived, and by then the fill and label made below exist.
    progressBar_->runAction(Sequence::create(engine::EaseBackInOut(engine::MoveTo::create(kBarSlide, scaled(kBarAt))),
                                             engine::CallFunc::create([this] { startLoading(); })));
    progressFill_ = engine::ProgressTimer::create(engine::Sprite::create(kBarFill));
    progressFill_->setType(engine::ProgressTimer::Type::Bar);
    progressFill_->setMidpoint(kFillMidpoint);
    progressFill_->setBarChangeRate(kFillChangeRate);
    progressFill_->setPercentage(0);
    // Placed at the bar's final spot, not attached to the moving bar; at 0 percent there is
    // nothing of it to see during the slide.
    progressFill_->setPosition(scaled(kBarAt));
    progressFill_->setScale(sx, sy);
    addChild(progressFill_);
    countLabel_ = engine::Label::createWithTTF("0%", kCountFont, kCountSize);
    countLabel_->setPosition(scaled(kCountAt));
    // Scale 0 keeps the label out of sight until the first progress_done sets it to 1.
    countLabel_->setScale(0);
    countLabel_->setTextColor(kCountColour);
    countLabel_->enableBold();
    countLabel_->enableShadow(kCountShadow, kCountShadowOffset);
    countLabel_->enableItalics();
    countLabel_->enableOutline(kCountOutline, kCountOutlineWidth);
    addChild(countLabel_);
}

// Claims the touch and does nothing with it, so a tap does not cut the splash short.
bool Loading_Screen_Tovani::onTouchBegan(engine::Touch&, engine::Event&) { return true; }

void Loading_Screen_Tovani::startLoading() {
    callEvery<&Loading_Screen_Tovani::progress_done>(kSlowTick);
    callEvery<&Loading_Screen_Tovani::AdLoad>(kAdCheck);
}

// Restarts the same callback at the fast pace, once. With no interstitial the count takes 100 x
// 0.6 = 60 seconds; with one ready at the first check, a slow tick has passed and the other 99
// need about 5 seconds more.
void Loading_Screen_Tovani::AdLoad(float) {
    if (!Vantix::isInterstitalADLoaded()) return;
    stopCalling<&Loading_Screen_Tovani::progress_done>();
    stopCalling<&Loading_Screen_Tovani::AdLoad>();
    callEvery<&Loading_Screen_Tovani::progress_done>(kFastTick);
}

void Loading_Screen_Tovani::progress_done(float) {
    ++count_;
    progressFill_->setPercentage(static_cast<float>(count_));
    countLabel_->setScale(1);
    countLabel_->setString(std::to_string(count_));
    if (count_ >= kFullCount) finishLoading();
}

void Loading_Screen_Tovani::finishLoading() {
    // Both timers stop first: the screen may stay up while the menu's assets arrive, and another
    // tick would count past 100 and finish again.
    stopCalling<&Loading_Screen_Tovani::progress_done>();
    stopCalling<&Loading_Screen_Tovani::AdLoad>();
    countLabel_->runAction(engine::ScaleTo::create(kCountShrink, 0));
    countLabel_->setVisible(false);
    AdSponsor::AppOpenMethod();
    app::recordCompletedStart();
    // The menu scene is created inside the callback, so nothing of it is built until
    // openWhenArrived makes the call.
    screens::openWhenArrived(std::array{screens::kMainMenuGroup},
                             [] { engine::Director::instance().replaceScene(HelloWorld::createScene()); });
}

void Loading_Screen_Tovani::Star_Particle_Method(float) {
    auto* burst = engine::ParticleSystem::create(kStarBurst);
    burst->setPosition(scaled(kStarBurstAt));
    burst->setScale(sx, sy);
    burst->setAutoRemoveOnFinish(true);  // a spent burst leaves, so a long splash does not pile them up
    addChild(burst, kStarBurstZ);
    // The first burst starts the blinking; the opacity marks that it has.
    if (closedEyes_->getOpacity() != 255) return;
    // 254 looks the same as 255 but fails the test above, so later bursts, 1.7 seconds apart, do
    // not stack further endless blinks on the eyes.
    closedEyes_->setOpacity(kBlinkingOpacity);
    // One round lasts 0.5 + 3 x 0.4 + 0.5 = 2.2 seconds; the rest and the next start delay
    // together keep the eyes open for a full second between double blinks.
    closedEyes_->runAction(kit::forever(kit::after(
        kEyesBlinkStart, Show::create(), DelayTime::create(kBlinkStep), Hide::create(), DelayTime::create(kBlinkStep),
        Show::create(), DelayTime::create(kBlinkStep), Hide::create(), DelayTime::create(kEyesBlinkRest))));
}
