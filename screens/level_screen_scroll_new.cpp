#include "screens/level_screen_scroll_new.h"

#include "app/saved_keys.h"
#include "bridge/vantix.h"
#include "bridge/vtx_native_jni.h"
#include "engine/actions/composite_actions.h"
#include "engine/actions/instant_actions.h"
#include "engine/scene/sprite.h"
#include "kit/sprites.h"
#include "screens/tile_scroll.h"

namespace {

constexpr engine::Size kView{645, 821};
constexpr engine::Size kInner{650, 1264};
constexpr screens::TileStyle kTileStyle{1, {49, 208}, 0.8f};
constexpr screens::HandleTravel kHandle{476, 3, 194, 193, 477, 476};

constexpr screens::HostStep kTapHostCalls[] = {&Vantix::showBannerAdsTop, &Vantix::showInterstitialAds,
                                               &Vantix::hideIconAd, &Vantix::hideRectangleBanner,
                                               &VTXNativeJNI::hideNativeAds};
constexpr screens::TileTapSteps kTap{screens::EffectsStop::None, kTapHostCalls, false,
                                     screens::Opening::ReplaceRunning};

}  // namespace

bool LevelScreenScrollNew::init() {
    if (!Layer::init()) return false;
    Vantix::hideIconAd();
    Vantix::hideBannerAds();
    Vantix::removeVantixRewardListener();
    VTXNativeJNI::showNativeAds();
    const auto factors = kit::OrientationFactors::fromWindow();
    const float fx = factors.fx;
    const float fy = factors.fy;
    kit::addSprite(this, "level_screen_bg_new.png", {512 * fx, 384 * fy}, factors.mean(), factors.mean());
    app::readLevelValues();
    kit::addSprite(this, "holiday_new_pop-up.png", {730 * fx, 320 * fy}, fx, fy);
    kit::addSprite(this, "holiday_scroll_line.png", {1005 * fx, 335 * fy});
    scrollHandle_ = kit::addSprite(this, "holiday_button.png", {1005 * fx, kHandle.top * fy});
    addScrollView(fx, fy);
    enableSingleTouch(true);
    return true;
}

// Opens at the bottom of the list and glides up to tiles 1 and 2.
void LevelScreenScrollNew::addScrollView(float fx, float fy) {
    scrollView_ = screens::makeTileView(kView, kInner);
    scrollView_->setPosition(700 * fx, 270 * fy);
    scrollView_->addEventListener(
        [this](engine::Ref* sender, engine::ui::ScrollView::EventType type) { color_testScroll(sender, type); });
    scrollView_->setInnerContainerPosition({scrollView_->getInnerContainerPosition().x, 0});
    scrollView_->runAction(engine::Sequence::create(
        engine::DelayTime::create(0.3f), engine::CallFunc::create([this] { scrollView_->scrollToTop(1.0f, false); })));
    const float left = kView.width / 2 - 95;
    const float right = kView.width / 2 + 155;
    const std::array<engine::Vec2, screens::kActivityCount> slots = {
        {{left, 1134}, {right, 1134}, {left, 873}, {right, 873}, {left, 612}, {right, 612}, {left, 351}}};
    tiles_ = screens::addActivityTiles(
        scrollView_, slots, kTileStyle,
        [this](engine::Ref* sender, engine::ui::Widget::TouchEventType type) { OnButtonClick(sender, type); });
    addChild(scrollView_);
}

void LevelScreenScrollNew::color_testScroll(engine::Ref*, engine::ui::ScrollView::EventType) {
    scrollHandle_->setPositionY(kHandle.handleY(scrollView_->getScrolledPercentVertical()));
}

void LevelScreenScrollNew::OnButtonClick(engine::Ref* sender, engine::ui::Widget::TouchEventType type) {
    screens::runTileTap(kTap, busy_, sender, type);
}

bool LevelScreenScrollNew::onTouchBegan(engine::Touch& touch, engine::Event&) {
    touchPoint_ = touchPointOf(touch);
    return true;
}

void LevelScreenScrollNew::onTouchMoved(engine::Touch& touch, engine::Event&) { touchPoint_ = touchPointOf(touch); }
void LevelScreenScrollNew::onTouchEnded(engine::Touch& touch, engine::Event&) { touchPoint_ = touchPointOf(touch); }
