#include "screens/loading_screen_tovani.h"

#include <array>
#include <string>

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
#include "kit/sprites.h"
#include "screens/arrival_wait.h"
#include "screens/asset_groups.h"
#include "screens/hello_world.h"

namespace {

using engine::CallFunc;
using engine::DelayTime;
using engine::Hide;
using engine::RepeatForever;
using engine::Sequence;
using engine::Show;
using engine::Vec2;

constexpr Vec2 kCentre{512, 384};
constexpr float kSlowTick = 0.6f;
constexpr float kFastTick = 0.05f;
constexpr float kAdCheck = 1.0f;
constexpr float kStarInterval = 1.7f;
constexpr int kFullCount = 100;
constexpr int kEyesZ = 15;
constexpr int kStarBurstZ = 10;
constexpr const char* kTick = "progress_done";
constexpr const char* kAdCheckKey = "AdLoad";

std::unique_ptr<engine::RepeatForever> animationForever(std::vector<std::string> pictures, float delay) {
    return RepeatForever::create(engine::Animate::create(engine::Animation::fromPictures(pictures, delay)));
}

std::unique_ptr<engine::FiniteTimeAction> showOrHide(bool show) {
    if (show) return Show::create();
    return Hide::create();
}

}  // namespace

bool Loading_Screen_Tovani::init() {
    if (!Layer::init()) return false;
    winSize_ = engine::Director::instance().getWinSize();
    computeScaleFactors();
    addBedroom();
    addDream();
    addSleeper();
    addTitles();
    addProgress();
    app::startBackgroundMusicIfSilent();
    schedule(
        "Star_Particle_Method", [this](float dt) { Star_Particle_Method(dt); }, kStarInterval);
    enableSingleTouch(false);
    return true;
}

engine::Sprite* Loading_Screen_Tovani::addAt(const char* picture, Vec2 designPoint, int z) {
    return kit::addSprite(this, picture, {designPoint.x * sx, designPoint.y * sy}, sx, sy, z);
}

engine::Sprite* Loading_Screen_Tovani::addFull(const char* picture, int z) { return addAt(picture, kCentre, z); }

// Background, dark screen, sparkles, the bed and the clouds and rocket over it.
void Loading_Screen_Tovani::addBedroom() {
    addFull("bg.png");
    darkScreen_ = addFull("black_screen.png", 12);
    darkScreen_->runAction(Sequence::create(DelayTime::create(1.7f), Hide::create()));
    auto* sparkles = engine::ParticleSystem::create("motin.plist");
    sparkles->setPosition(519.99f * sx, 547.73f * sy);
    sparkles->setScale(sx, sy);
    sparkles->setVisible(false);
    sparkles->runAction(Sequence::create(DelayTime::create(1.8f), Show::create()));
    addChild(sparkles);
    sparkles_ = sparkles;
    addFull("kambal_back_path.png");
    addFull("character_body.png");
    addAt("clouds.png", {462.08f, 267.19f})->runAction(RepeatForever::create(engine::JumpBy::create(4, {0, 0}, 15, 2)));
    addAt("rocket.png", {680.72f, -30})
        ->runAction(RepeatForever::create(Sequence::create(
            DelayTime::create(1.9f), engine::MoveTo::create(2, {271.40f * sx, 431.92f * sy}), Hide::create())));
    addFull("book.png");
    addAt("star_down_ani_02.png", {506.01f, 314.12f});
}

// The dream: twinkling lights, planets and the small dragon.
void Loading_Screen_Tovani::addDream() {
    addLights();
    addPlanets();
    addAt("011_dragon_ani_01.png", {425.14f, 151.38f})
        ->runAction(animationForever(
            {"011_dragon_ani_04.png", "011_dragon_ani_01.png", "011_dragon_ani_02.png", "011_dragon_ani_01.png"},
            0.15f));
}

void Loading_Screen_Tovani::addLights() {
    static constexpr std::array<Vec2, 10> kLights = {{{380.22f, 329.09f},
                                                      {368.24f, 311.12f},
                                                      {399.19f, 338.08f},
                                                      {424.15f, 326.10f},
                                                      {368.24f, 284.16f},
                                                      {337.29f, 275.18f},
                                                      {378.22f, 182.33f},
                                                      {401.18f, 303.13f},
                                                      {450.10f, 298.14f},
                                                      {414.16f, 262.20f}}};
    // The two halves take turns every 2.5 s.
    for (std::size_t i = 0; i < kLights.size(); ++i) {
        const bool firstHalf = i < kLights.size() / 2;
        addAt("light_ani.png", kLights[i])
            ->runAction(RepeatForever::create(Sequence::create(DelayTime::create(2.5f), showOrHide(firstHalf),
                                                               DelayTime::create(2.5f), showOrHide(!firstHalf))));
    }
}

void Loading_Screen_Tovani::addPlanets() {
    using engine::RotateTo;
    addAt("planet_01.png", {571.90f, 331.09f})
        ->runAction(RepeatForever::create(Sequence::create(RotateTo::create(1, -10), RotateTo::create(1, 10))));
    addAt("planet_02.png", {339.29f, 221.27f})->runAction(RepeatForever::create(engine::RotateBy::create(3, 360)));
    addAt("planet_03.png", {560.92f, 209.29f})
        ->runAction(RepeatForever::create(Sequence::create(RotateTo::create(1, 10), RotateTo::create(1, -10))));
    addAt("planet_04.png", {593.87f, 176.34f})
        ->runAction(RepeatForever::create(
            Sequence::create(engine::JumpBy::create(0.5f, {0, 0}, 10, 2), DelayTime::create(0.5f))));
    addAt("planet_05.png", {449.10f, 317.11f});
}

// The blanket, the girl's face and eyes, and the lamp.
void Loading_Screen_Tovani::addSleeper() {
    addFull("kambal_top_path.png");
    addFull("character_face.png");
    addFull("black_screen_character_eye.png", kEyesZ);
    auto* darkBlink = addFull("black_screen_character_eye_close.png", kEyesZ);
    darkBlink->setVisible(false);
    darkBlink->runAction(Sequence::create(DelayTime::create(0.2f), Show::create(), DelayTime::create(0.4f),
                                          Hide::create(), DelayTime::create(0.4f), Show::create(),
                                          DelayTime::create(0.4f), Hide::create()));
    closedEyes_ = addFull("eyeclose.png", kEyesZ);
    closedEyes_->setVisible(false);
    addAt("light.png", {335.29f, 362.04f});
    addAt("light_on.png", {461.08f, 175.34f});
    addFull("light_hand.png");
}

// The swaying title, the stars and the big dragon.
void Loading_Screen_Tovani::addTitles() {
    using engine::ScaleTo;
    for (auto [picture, at] : {std::pair{"Loding_screen_Title_01.png", Vec2{473.07f, 259.21f}},
                               std::pair{"Loding_screen_Title_02.png", Vec2{462.08f, 213.28f}}}) {
        auto* title = addAt(picture, at);
        title->runAction(RepeatForever::create(
            Sequence::create(engine::RotateTo::create(0.5f, -2), engine::RotateTo::create(0.5f, 2))));
        title->runAction(Sequence::create(DelayTime::create(4), ScaleTo::create(0.5f, 0.9f, 0.9f),
                                          ScaleTo::create(0.5f, 0, 0.9f), ScaleTo::create(0.5f, 0.9f, 1)));
    }
    addAt("star_01.png", {363.25f, 193.31f});
    addAt("star_02.png", {535.96f, 297.14f});
    addAt("star_03.png", {440.12f, 300.14f});
    addAt("star_down_ani_01.png", {604.85f, 299.14f});
    std::vector<std::string> frames;
    for (int i : {1, 2, 3, 4, 5, 4, 3, 2, 1}) frames.push_back(kit::numberedName("02_dragon_ani_0%d.png", i));
    addAt("02_dragon_ani_01.png", {623.82f, 131.42f})->runAction(animationForever(frames, 0.1f));
}

// The bar slides in from the left, then the loading starts.
void Loading_Screen_Tovani::addProgress() {
    progressBar_ = kit::addSprite(this, "Load_progressBar_back.png", {-512 * sx, 246 * sy});
    progressBar_->runAction(Sequence::create(engine::EaseBackInOut(engine::MoveTo::create(0.5f, {542 * sx, 96 * sy})),
                                             CallFunc::create([this] { startLoading(); })));
    progressFill_ = engine::ProgressTimer::create(engine::Sprite::create("Load_progress_bar.png"));
    progressFill_->setType(engine::ProgressTimer::Type::Bar);
    progressFill_->setMidpoint({0, 0.5f});
    progressFill_->setBarChangeRate({1, 0});
    progressFill_->setPercentage(0);
    progressFill_->setPosition(542 * sx, 96 * sy);
    progressFill_->setScale(sx, sy);
    addChild(progressFill_);
    countLabel_ = engine::Label::createWithTTF("0%", "arial.ttf", 40);
    countLabel_->setPosition(525.39f * sx, 45 * sy);
    countLabel_->setScale(0);
    countLabel_->setTextColor({255, 0, 0, 255});
    countLabel_->enableBold();
    countLabel_->enableShadow({0, 0, 0, 255}, {2, -2});
    countLabel_->enableItalics();
    countLabel_->enableOutline({255, 255, 0, 255}, 5);
    addChild(countLabel_);
}

bool Loading_Screen_Tovani::onTouchBegan(engine::Touch&, engine::Event&) { return true; }

void Loading_Screen_Tovani::startLoading() {
    schedule(
        kTick, [this](float dt) { progress_done(dt); }, kSlowTick);
    schedule(
        kAdCheckKey, [this](float dt) { AdLoad(dt); }, kAdCheck);
}

void Loading_Screen_Tovani::AdLoad(float) {
    if (!Vantix::isInterstitalADLoaded()) return;
    unschedule(kTick);
    unschedule(kAdCheckKey);
    schedule(
        kTick, [this](float dt) { progress_done(dt); }, kFastTick);
}

void Loading_Screen_Tovani::progress_done(float) {
    ++count_;
    progressFill_->setPercentage(static_cast<float>(count_));
    countLabel_->setScale(1);
    countLabel_->setString(std::to_string(count_));
    if (count_ >= kFullCount) finishLoading();
}

void Loading_Screen_Tovani::finishLoading() {
    unschedule(kTick);
    unschedule(kAdCheckKey);
    countLabel_->runAction(engine::ScaleTo::create(0.5f, 0));
    countLabel_->setVisible(false);
    AdSponsor::AppOpenMethod();
    app::recordCompletedStart();
    screens::openWhenArrived(std::array{screens::kMainMenuGroup},
                             [] { engine::Director::instance().replaceScene(HelloWorld::createScene()); });
}

void Loading_Screen_Tovani::Star_Particle_Method(float) {
    auto* burst = engine::ParticleSystem::create("motin2.plist");
    burst->setPosition(397.19f * sx, 309.12f * sy);
    burst->setScale(sx, sy);
    burst->setAutoRemoveOnFinish(true);  // a spent burst leaves, so a long splash does not pile them up
    addChild(burst, kStarBurstZ);
    // The first burst starts the blinking; the opacity marks that it has.
    if (closedEyes_->getOpacity() != 255) return;
    closedEyes_->setOpacity(254);
    closedEyes_->runAction(RepeatForever::create(Sequence::create(
        DelayTime::create(0.5f), Show::create(), DelayTime::create(0.4f), Hide::create(), DelayTime::create(0.4f),
        Show::create(), DelayTime::create(0.4f), Hide::create(), DelayTime::create(0.5f))));
}
