/*
 * Runs the loader as a chain of timed steps: init queues one call to progressbar_fill_start, which
 * starts progress_done repeating, and progress_done queues Open_Level once the bar is full. The
 * bar's own percentage is the counter, so no separate count is kept. The tile column works beside
 * this chain and sends its touches through the shared tap routine, with busy_ passed along.
 */
#include "screens/loading_screen.h"

#include <cstdio>
#include <string>
#include <vector>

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
#include "kit/choreography.h"
#include "kit/sprites.h"
#include "screens/activity_launcher.h"
#include "screens/loading_screen_layout.h"

using namespace loading_screen_layout;

namespace {

// Open_Level makes four of these calls itself; showInterstitialAds is the one it leaves out.
constexpr screens::HostStep kTapHostCalls[] = {&Vantix::showInterstitialAds, &Vantix::showBannerAdsTop,
                                               &Vantix::hideIconAd, &Vantix::hideRectangleBanner,
                                               &VTXNativeJNI::hideNativeAds};
constexpr screens::TileTapSteps kTap{screens::EffectsStop::OnAccepted, kTapHostCalls, true,
                                     screens::Opening::ReplaceRunning};

// "  7%", " 52%", "100%": no decimals, right-aligned in three characters.
std::string percentText(float percent) {
    char text[16];
    static_cast<void>(std::snprintf(text, sizeof text, "%3.0f%%", static_cast<double>(percent)));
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
    callAfter<&Loading_Screen::progressbar_fill_start>(kFillStartDelay);
    app::readLevelValues();
    column_ = screens::addTileColumn(
        this, [this](engine::Ref* sender, engine::ui::Widget::TouchEventType type) { OnButtonClick(sender, type); });
    enableSingleTouch(true);
    return true;
}

void Loading_Screen::addProgress(float fx, float fy) {
    const auto place = [fx, fy](engine::Vec2 at) { return engine::Vec2{at.x * fx, at.y * fy}; };
    kit::addSprite(this, kBackground, place(kBackgroundAt), fx, fy);
    progressFrame_ = kit::addSprite(this, kFrame, place(kFrameStart), kFrameScale);
    progressFrame_->runAction(kit::after(
        kFrameDelay,
        engine::EaseElasticInOut(engine::MoveTo::create(kFrameSpring, place(kFrameAt)), kFrameSpringPeriod)));
    progressFill_ = engine::ProgressTimer::create(engine::Sprite::create(kFill));
    progressFill_->setType(engine::ProgressTimer::Type::Bar);
    // Midpoint x 0 with a change rate of 1, 0 grows the bar from its left edge, in width only.
    progressFill_->setMidpoint(kFillMidpoint);
    progressFill_->setBarChangeRate(kFillChangeRate);
    progressFill_->setPercentage(0);
    const engine::Size frame = progressFrame_->getContentSize();
    // The fill is the frame's child, so its place is in the frame's own units and it rides along
    // with the spring. Its scale multiplies with the frame's 0.6 by 0.9.
    progressFill_->setPosition(frame.width / 2, frame.height / 2);
    progressFill_->setScale(fx, fy);
    progressFrame_->addChild(progressFill_);
    loadingText_ = kit::addSprite(this, kLoadingText, place(kLoadingTextAt), kLoadingTextScale, kLoadingTextScale);
    loadingText_->setVisible(false);
    loadingText_->runAction(kit::showAfter(kLoadingTextShows));
    // Runs beside the delayed show above, so the four pictures already turn while the text is
    // hidden; a round takes 4 x 0.3 = 1.2 seconds.
    const std::vector<std::string> frames(kLoadingTextFrames.begin(), kLoadingTextFrames.end());
    loadingText_->runAction(
        kit::forever(engine::Animate::create(engine::Animation::fromPictures(frames, kLoadingTextFrame))));
    moreGames_ = kit::addSprite(this, kMoreGames, place(kMoreGamesAt), kMoreGamesScale, kMoreGamesScale);
    moreGames_->setVisible(true);
    percentLabel_ = engine::Label::createWithTTF("0%", kPercentFont, kPercentSize);
    percentLabel_->setTextColor(kPercentColour);
    percentLabel_->setPosition(place(kPercentAt));
    addChild(percentLabel_);
}

void Loading_Screen::progressbar_fill_start(float) { callEvery<&Loading_Screen::progress_done>(kFillTick); }

// A tick adds one point, so 100 ticks fill the bar and one more finds it full: 1 + 101 x 0.08 is
// about 9.1 seconds from init to Open_Level.
void Loading_Screen::progress_done(float) {
    const float percent = progressFill_->getPercentage();
    // The test is strict, so the first tick that can ask is the one that reads 51. rateAsked_
    // keeps the ticks after it from asking again.
    if (percent > kRateAfterPercent && RateUsManage && !rateAsked_) {
        rateAsked_ = true;
        AdSponsor::RateGame();
    }
    if (percent < kFullPercent) {
        progressFill_->setPercentage(percent + 1);
        percentLabel_->setString(percentText(percent + 1));
        return;
    }
    percentLabel_->setVisible(false);
    // Stopping the repeat keeps a later tick from queueing Open_Level a second time.
    stopCalling<&Loading_Screen::progress_done>();
    callAfter<&Loading_Screen::Open_Level>(0);
}

void Loading_Screen::Open_Level(float) {
    Vantix::hideRectangleBanner();
    Vantix::showBannerAdsTop();
    Vantix::hideIconAd();
    VTXNativeJNI::hideNativeAds();
    // Comes before the opening is tried, so the call is made even when openActivity then returns
    // false.
    app::countLevelPlay();
    // Once the activity is on its way no tile may open a second one; with
    // nothing to open, the tiles remain the way out.
    busy_ = screens::openActivity(Which_View_Redirect, screens::Opening::ReplaceRunning);
}

void Loading_Screen::OnButtonClick(engine::Ref* sender, engine::ui::Widget::TouchEventType type) {
    screens::runTileTap(kTap, busy_, sender, type);
}

bool Loading_Screen::onTouchBegan(engine::Touch& touch, engine::Event&) {
    // Touches arrive in view coordinates with y running down, while the scene's y runs up, so the
    // point is converted before the badge is tested.
    const engine::Vec2 point = engine::Director::instance().convertToGL(touch.getLocationInView());
    if (kit::hits(moreGames_, point)) Vantix::showMoreApps();
    return true;
}
