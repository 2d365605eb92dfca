/*
 * Lays out the panel in one pass from init, scaling design points by the window's orientation
 * factors, and from then on reacts to events. Scroll events from the tile view move the handle
 * beside it, while touches on the tiles go to the shared tap routine with this screen's host
 * calls. The handle has to exist before the view is built, because the scroll callback uses it
 * without a null check.
 */
#include "screens/level_screen_scroll_new.h"

#include "app/saved_keys.h"
#include "bridge/vantix.h"
#include "bridge/vtx_native_jni.h"
#include "engine/actions/composite_actions.h"
#include "engine/actions/instant_actions.h"
#include "engine/scene/sprite.h"
#include "kit/choreography.h"
#include "kit/sprites.h"
#include "screens/level_screen_scroll_new_layout.h"
#include "screens/tile_scroll.h"

using namespace level_screen_scroll_new_layout;

namespace {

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
    // Each axis scales on its own: with fx 1.5 and fy 1.25 the background's design point 512, 384
    // lands at 768, 480.
    const auto place = [fx, fy](engine::Vec2 at) { return engine::Vec2{at.x * fx, at.y * fy}; };
    kit::addSprite(this, kBackground, place(kBackgroundAt), factors.mean(), factors.mean());
    app::readLevelValues();
    kit::addSprite(this, kFrame, place(kFrameAt), fx, fy);
    kit::addSprite(this, kScrollLine, place(kScrollLineAt));
    scrollHandle_ = kit::addSprite(this, kScrollHandle, place({kScrollHandleX, kHandle.top}));
    addScrollView(fx, fy);
    enableSingleTouch(true);
    return true;
}

// Opens at the bottom of the list and glides up to tiles 1 and 2.
void LevelScreenScrollNew::addScrollView(float fx, float fy) {
    scrollView_ = screens::makeTileView(kView, kInner);
    scrollView_->setPosition(kViewAt.x * fx, kViewAt.y * fy);
    scrollView_->addEventListener(
        [this](engine::Ref* sender, engine::ui::ScrollView::EventType type) { color_testScroll(sender, type); });
    // Inner y 0 lines up the bottom edges: of the 1264 units of content, the 821-high view then
    // hides the top 443, which the glide below uncovers.
    scrollView_->setInnerContainerPosition({scrollView_->getInnerContainerPosition().x, 0});
    scrollView_->runAction(
        kit::after(kGlideDelay, engine::CallFunc::create([this] { scrollView_->scrollToTop(kGlide, false); })));
    // The view is 645 wide, so its middle is 322.5 and the columns stand at 227.5 and 477.5.
    const float left = kView.width / 2 - kLeftOfMiddle;
    const float right = kView.width / 2 + kRightOfMiddle;
    // Left then right, row by row; the seventh slot stands alone on the left of the last row. The
    // array's length is kActivityCount, so a change there needs a matching change to this list.
    const std::array<engine::Vec2, screens::kActivityCount> slots = {{{left, kRowYs[0]},
                                                                      {right, kRowYs[0]},
                                                                      {left, kRowYs[1]},
                                                                      {right, kRowYs[1]},
                                                                      {left, kRowYs[2]},
                                                                      {right, kRowYs[2]},
                                                                      {left, kRowYs[3]}}};
    tiles_ = screens::addActivityTiles(
        scrollView_, slots, kTileStyle,
        [this](engine::Ref* sender, engine::ui::Widget::TouchEventType type) { OnButtonClick(sender, type); });
    addChild(scrollView_);
}

// Reads the position back from the view and ignores the event type, so any scroll event leaves the
// handle at the view's current percentage.
void LevelScreenScrollNew::color_testScroll(engine::Ref*, engine::ui::ScrollView::EventType) {
    scrollHandle_->setPositionY(kHandle.handleY(scrollView_->getScrolledPercentVertical()));
}

void LevelScreenScrollNew::OnButtonClick(engine::Ref* sender, engine::ui::Widget::TouchEventType type) {
    screens::runTileTap(kTap, busy_, sender, type);
}

// Returning true claims the touch; without it the moved and ended calls would not follow.
bool LevelScreenScrollNew::onTouchBegan(engine::Touch& touch, engine::Event&) {
    touchPoint_ = touchPointOf(touch);
    return true;
}

void LevelScreenScrollNew::onTouchMoved(engine::Touch& touch, engine::Event&) { touchPoint_ = touchPointOf(touch); }
void LevelScreenScrollNew::onTouchEnded(engine::Touch& touch, engine::Event&) { touchPoint_ = touchPointOf(touch); }
