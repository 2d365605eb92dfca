#include "screens/play_area_new_screen.h"

#include "app/globals.h"
#include "app/saved_keys.h"
#include "app/sound_cues.h"
#include "bridge/vantix.h"
#include "engine/actions/composite_actions.h"
#include "engine/actions/transform_actions.h"
#include "engine/audio/audio_engine.h"
#include "engine/scene/director.h"
#include "engine/scene/sprite.h"
#include "engine/ui/button.h"
#include "kit/sprites.h"
#include "screens/tile_scroll.h"

namespace {

constexpr engine::Size kView{964, 500};
constexpr engine::Size kInner{552, 902};
constexpr screens::HandleTravel kHandle{508, 5, 229, 230, 508, 507};
constexpr engine::Vec2 kIconAdFrame{80, 99};
constexpr engine::Vec2 kIconAd{80, 114};
constexpr float kIconAdSize = 95;
constexpr int kIconAdFrameZ = 10;

constexpr screens::HostStep kTapHostCalls[] = {&Vantix::showBannerAdsTop, &Vantix::showInterstitialAds,
                                               &Vantix::hideIconAd, &Vantix::hideRectangleBanner};
constexpr screens::TileTapSteps kTap{screens::EffectsStop::OnEveryEvent, kTapHostCalls, false,
                                     screens::Opening::ReplaceWholeStack};

}  // namespace

bool PlayArea_NewScreen::init() {
    if (!Layer::init()) return false;
    Vantix::hideBannerAds();
    Vantix::removeVantixRewardListener();
    engine::AudioEngine::instance().pauseAllEffects();
    app::readLevelValues();
    const auto factors = kit::OrientationFactors::fromWindow();
    const float fx = factors.fx;
    const float fy = factors.fy;
    const float mean = factors.mean();
    kit::addSprite(this, "level_screen_bg_new.png", {512 * fx, 384 * fy}, mean, mean);
    kit::addSprite(this, "holiday_new_play_popup.png", {512 * fx, 384 * fy}, mean, mean);
    kit::addSprite(this, "holiday_scroll_line.png", {965 * fx, 368 * fy}, mean, mean);
    scrollHandle_ = kit::addSprite(this, "holiday_button.png", {965 * fx, kHandle.top * fy}, mean, mean);
    addTileGrid(mean);
    closeButton_ = kit::addButton(this, "holiday_close.png", {879 * fx, 634 * fy},
                                  [this](engine::Ref* sender, engine::ui::Widget::TouchEventType type) {
                                      CloseButton_OnButtonClick(sender, type);
                                  });
    moreGames_ = kit::addSprite(this, "holiday_more.png", {72 * fx, 695 * fy}, mean, mean);
    iconAdFrame_ =
        kit::addSprite(this, "ad_framenew.png", {700000 * fx, 89 * fy}, 0.9f * mean, 0.9f * mean, kIconAdFrameZ);
    iconAdFrame_->runAction(engine::RepeatForever::create(engine::Sequence::create(
        engine::ScaleTo::create(0.3f, 0.9f), engine::ScaleTo::create(0.3f, 0.85f), engine::DelayTime::create(0.5f))));
    showIconAdIfLoaded(fx, fy);
    enableSingleTouch(true);
    return true;
}

// Three columns, three rows; the bottom row holds only slot 4, at the left.
void PlayArea_NewScreen::addTileGrid(float mean) {
    const auto factors = kit::OrientationFactors::fromWindow();
    grid_ = screens::makeTileView(kView, kInner);
    grid_->setPosition(512 * factors.fx, 380 * factors.fy);
    grid_->setScale(mean);
    grid_->addEventListener(
        [this](engine::Ref* sender, engine::ui::ScrollView::EventType type) { color_testScroll(sender, type); });
    const float w = grid_->getInnerContainerSize().width;
    const float left = w / 2 - 230;
    const float centre = w / 2;
    const float right = w / 2 + 230;
    slots_ = {{{left, 752}, {right, 752}, {centre, 514}, {left, 276}, {right, 514}, {left, 514}, {centre, 752}}};
    const screens::TileStyle style{mean, {60 * factors.fx - 8, 178.18f * factors.fy + 25}, 0.85f * mean};
    tiles_ = screens::addActivityTiles(
        grid_, slots_, style,
        [this](engine::Ref* sender, engine::ui::Widget::TouchEventType type) { OnButtonClick(sender, type); });
    addChild(grid_);
    screens::arrangeLeastPlayedFirst(tiles_, slots_);
}

void PlayArea_NewScreen::showIconAdIfLoaded(float fx, float fy) {
    if (!Vantix::isIconADLoaded()) {
        Vantix::hideIconAd();
        return;
    }
    iconAdFrame_->setPosition(kIconAdFrame.x * fx, kIconAdFrame.y * fy);
    StoreiconadX = kIconAd.x;
    StoreiconadY = kIconAd.y;
    Vantix::showIconAd(StoreiconadX * fx, StoreiconadY * fy, kIconAdSize, kIconAdSize);
}

void PlayArea_NewScreen::color_testScroll(engine::Ref*, engine::ui::ScrollView::EventType) {
    scrollHandle_->setPositionY(kHandle.handleY(grid_->getScrolledPercentVertical()));
}

void PlayArea_NewScreen::OnButtonClick(engine::Ref* sender, engine::ui::Widget::TouchEventType type) {
    screens::runTileTap(kTap, busy_, sender, type);
}

// Back to the covered activity. Once only: a second pop would take the
// activity too (and with it, the app).
void PlayArea_NewScreen::CloseButton_OnButtonClick(engine::Ref*, engine::ui::Widget::TouchEventType type) {
    if (type != engine::ui::Widget::TouchEventType::ENDED || busy_) return;
    busy_ = true;
    engine::AudioEngine::instance().resumeAllEffects();
    engine::Director::instance().popScene();
    Vantix::showBannerAdsTop();
    Vantix::hideIconAd();
}

bool PlayArea_NewScreen::onTouchBegan(engine::Touch& touch, engine::Event&) {
    touchPoint_ = touchPointOf(touch);
    if (kit::hits(moreGames_, touchPoint_) && moreGames_->getNumberOfRunningActions() == 0) {
        moreGames_->runAction(engine::DelayTime::create(1));
        app::playEffect(app::sounds::kButtonTapNew);
        Vantix::showMoreApps();
    }
    return true;
}

void PlayArea_NewScreen::onTouchMoved(engine::Touch& touch, engine::Event&) { touchPoint_ = touchPointOf(touch); }
void PlayArea_NewScreen::onTouchEnded(engine::Touch& touch, engine::Event&) { touchPoint_ = touchPointOf(touch); }
