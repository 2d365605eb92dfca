#include "screens/loading_screen.h"

#include <cstdio>

#include "app/globals.h"
#include "app/saved_keys.h"
#include "bridge/ad_sponsor.h"
#include "bridge/vantix.h"
#include "bridge/vtx_native_jni.h"
#include "engine/actions/animate.h"
#include "engine/actions/composite_actions.h"
#include "engine/actions/ease_actions.h"
#include "engine/actions/instant_actions.h"
#include "engine/actions/move_actions.h"
#include "engine/scene/director.h"
#include "engine/scene/sprite.h"
#include "engine/widgets/label.h"
#include "engine/widgets/progress_timer.h"
#include "kit/sprites.h"
#include "screens/activity_launcher.h"

namespace {

constexpr float kFillStartDelay = 1.0f;
constexpr float kFillTick = 0.08f;
constexpr float kRateAfterPercent = 50;
constexpr const char* kTick = "progress_done";

constexpr screens::HostStep kTapHostCalls[] = {&Vantix::showInterstitialAds, &Vantix::showBannerAdsTop,
                                               &Vantix::hideIconAd, &Vantix::hideRectangleBanner,
                                               &VTXNativeJNI::hideNativeAds};
constexpr screens::TileTapSteps kTap{screens::EffectsStop::OnAccepted, kTapHostCalls, true,
                                     screens::Opening::ReplaceRunning};

// "  7%", " 52%", "100%": no decimals, right-aligned in three characters.
std::string percentText(float percent) {
    char text[16];
    std::snprintf(text, sizeof text, "%3.0f%%", static_cast<double>(percent));
    return text;
}

}  // namespace

engine::Scene* Loading_Screen::scene() { return kit::wrapInScene<Loading_Screen>(); }

bool Loading_Screen::init() {
    if (!Layer::init()) return false;
    winSize_ = engine::Director::instance().getWinSize();
    Vantix::hideBannerAds();
    Vantix::showInterstitialAds();
    VTXNativeJNI::showNativeAds();
    Vantix::removeVantixRewardListener();
    rateAsked_ = false;
    const auto factors = kit::OrientationFactors::fromWindow();
    addProgress(factors.fx, factors.fy);
    scheduleOnce(
        "progressbar_fill_start", [this](float dt) { progressbar_fill_start(dt); }, kFillStartDelay);
    app::readLevelValues();
    column_ = screens::addTileColumn(
        this, [this](engine::Ref* sender, engine::ui::Widget::TouchEventType type) { OnButtonClick(sender, type); });
    enableSingleTouch(true);
    return true;
}

void Loading_Screen::addProgress(float fx, float fy) {
    kit::addSprite(this, "lodloading_bg.png", {512 * fx, 384 * fy}, fx, fy);
    progressFrame_ = kit::addSprite(this, "SV_progress_bar_01.png", {542 * fx, -139 * fy}, 0.6f, 0.9f);
    progressFrame_->runAction(
        engine::Sequence::create(engine::DelayTime::create(0.5f),
                                 engine::EaseElasticInOut(engine::MoveTo::create(0.2f, {592 * fx, 227 * fy}), 0.3f)));
    progressFill_ = engine::ProgressTimer::create(engine::Sprite::create("SV_progress_bar_02.png"));
    progressFill_->setType(engine::ProgressTimer::Type::Bar);
    progressFill_->setMidpoint({0, 1});
    progressFill_->setBarChangeRate({1, 0});
    progressFill_->setPercentage(0);
    const engine::Size frame = progressFrame_->getContentSize();
    progressFill_->setPosition(frame.width / 2, frame.height / 2);
    progressFill_->setScale(fx, fy);
    progressFrame_->addChild(progressFill_);
    loadingText_ = kit::addSprite(this, "SV_loading_01.png", {594 * fx, 274 * fy}, 0.8f, 0.8f);
    loadingText_->setVisible(false);
    loadingText_->runAction(engine::Sequence::create(engine::DelayTime::create(0.5f), engine::Show::create()));
    loadingText_->runAction(engine::RepeatForever::create(engine::Animate::create(engine::Animation::fromPictures(
        {"SV_loading_01.png", "SV_loading_02.png", "SV_loading_03.png", "SV_loading_04.png"}, 0.3f))));
    moreGames_ = kit::addSprite(this, "more_games_sweety.png", {570 * fx, 70 * fy}, 1.5f, 1.5f);
    moreGames_->setVisible(true);
    percentLabel_ = engine::Label::createWithTTF("0%", "arial.ttf", 50);
    percentLabel_->setTextColor({255, 255, 255, 255});
    percentLabel_->setPosition(585 * fx, 176 * fy);
    addChild(percentLabel_);
}

void Loading_Screen::progressbar_fill_start(float) {
    schedule(
        kTick, [this](float dt) { progress_done(dt); }, kFillTick);
}

void Loading_Screen::progress_done(float) {
    const float percent = progressFill_->getPercentage();
    if (percent > kRateAfterPercent && RateUsManage && !rateAsked_) {
        rateAsked_ = true;
        AdSponsor::RateGame();
    }
    if (percent < 100) {
        progressFill_->setPercentage(percent + 1);
        percentLabel_->setString(percentText(percent + 1));
        return;
    }
    percentLabel_->setVisible(false);
    unschedule(kTick);
    scheduleOnce(
        "Open_Level", [this](float dt) { Open_Level(dt); }, 0);
}

void Loading_Screen::Open_Level(float) {
    Vantix::hideRectangleBanner();
    Vantix::showBannerAdsTop();
    Vantix::hideIconAd();
    VTXNativeJNI::hideNativeAds();
    app::countLevelPlay();
    // Once the activity is on its way no tile may open a second one; with
    // nothing to open, the tiles remain the way out.
    busy_ = screens::openActivity(Which_View_Redirect, screens::Opening::ReplaceRunning);
}

void Loading_Screen::OnButtonClick(engine::Ref* sender, engine::ui::Widget::TouchEventType type) {
    screens::runTileTap(kTap, busy_, sender, type);
}

bool Loading_Screen::onTouchBegan(engine::Touch& touch, engine::Event&) {
    const engine::Vec2 point = engine::Director::instance().convertToGL(touch.getLocationInView());
    if (kit::hits(moreGames_, point)) Vantix::showMoreApps();
    return true;
}
