/*
 * Builds the level picker and routes its input. init() quiets the banner, the reward listener and
 * the sound effects, then adds the pictures, the tile grid, the close button and the icon ad, in
 * an order that later steps depend on. Tile taps go to the shared runTileTap with the steps in
 * kTap, while close pops the scene and resumes the effects. Both paths share busy_, and scrolling
 * the grid moves the handle.
 */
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
#include "kit/choreography.h"
#include "kit/sprites.h"
#include "screens/play_area_new_screen_layout.h"
#include "screens/tile_scroll.h"

using namespace play_area_new_screen_layout;

namespace {

constexpr screens::HostStep kTapHostCalls[] = {&Vantix::showBannerAdsTop, &Vantix::showInterstitialAds,
                                               &Vantix::hideIconAd, &Vantix::hideRectangleBanner};
constexpr screens::TileTapSteps kTap{screens::EffectsStop::OnEveryEvent, kTapHostCalls, false,
                                     screens::Opening::ReplaceWholeStack};

}  // namespace

bool PlayArea_NewScreen::init() {
    // Leaves before any host or audio call, so a failed base init changes neither ads nor sound.
    if (!Layer::init()) return false;
    Vantix::hideBannerAds();
    Vantix::removeVantixRewardListener();
    engine::AudioEngine::instance().pauseAllEffects();
    app::readLevelValues();
    const auto factors = kit::OrientationFactors::fromWindow();
    const float fx = factors.fx;
    const float fy = factors.fy;
    const float mean = factors.mean();
    // Places stretch separately along each axis, while pictures take one mean for both scales and
    // so keep their proportions. With fx 1.2 and fy 1, kCentre (512, 384) lands at (614.4, 384).
    const auto place = [fx, fy](engine::Vec2 at) { return engine::Vec2{at.x * fx, at.y * fy}; };
    kit::addSprite(this, kBackground, place(kCentre), mean, mean);
    kit::addSprite(this, kPopup, place(kCentre), mean, mean);
    kit::addSprite(this, kScrollLine, place(kScrollLineAt), mean, mean);
    // Must exist before addTileGrid attaches the scroll listener, because color_testScroll uses
    // the handle without a null check.
    scrollHandle_ = kit::addSprite(this, kScrollHandle, place({kScrollHandleX, kHandle.top}), mean, mean);
    addTileGrid(mean);
    closeButton_ = kit::addButton(this, kClose, place(kCloseAt),
                                  [this](engine::Ref* sender, engine::ui::Widget::TouchEventType type) {
                                      CloseButton_OnButtonClick(sender, type);
                                  });
    moreGames_ = kit::addSprite(this, kMoreGames, place(kMoreGamesAt), mean, mean);
    const float frameScale = kIconAdFrameScale * mean;
    iconAdFrame_ =
        kit::addSprite(this, kIconAdFramePicture, place(kIconAdFrameWaiting), frameScale, frameScale, kIconAdFrameZ);
    // One round takes 1.1 s: 0.3 to scale 0.9, 0.3 to scale 0.85, then 0.5 of rest. It runs even
    // while the frame waits out of view.
    iconAdFrame_->runAction(kit::forever(engine::Sequence::create(
        engine::ScaleTo::create(kIconAdFramePulse, kIconAdFrameScale),
        engine::ScaleTo::create(kIconAdFramePulse, kIconAdFrameSmall), engine::DelayTime::create(kIconAdFrameRest))));
    showIconAdIfLoaded(fx, fy);
    enableSingleTouch(true);
    return true;
}

// Three columns, three rows; the bottom row holds only slot 4, at the left.
void PlayArea_NewScreen::addTileGrid(float mean) {
    const auto factors = kit::OrientationFactors::fromWindow();
    grid_ = screens::makeTileView(kView, kInner);
    grid_->setPosition(kGridAt.x * factors.fx, kGridAt.y * factors.fy);
    grid_->setScale(mean);
    grid_->addEventListener(
        [this](engine::Ref* sender, engine::ui::ScrollView::EventType type) { color_testScroll(sender, type); });
    // Read back from the view because the content is widened to it: kInner asks for 552 but the
    // view is 964 wide, so the columns stand at 252, 482 and 712.
    const float w = grid_->getInnerContainerSize().width;
    const float left = w / 2 - kColumnStep;
    const float centre = w / 2;
    const float right = w / 2 + kColumnStep;
    slots_ = {{{left, kTopRowY},
               {right, kTopRowY},
               {centre, kMiddleRowY},
               {left, kBottomRowY},
               {right, kMiddleRowY},
               {left, kMiddleRowY},
               {centre, kTopRowY}}};
    // The NEW tag's nudge is added after the factors, so it stays the same in both orientations.
    // With both factors at 1 the tag sits at (52, 203.18).
    const screens::TileStyle style{
        mean,
        {kTileNewTagX * factors.fx + kTileNewTagNudge.x, kTileNewTagY * factors.fy + kTileNewTagNudge.y},
        kTileNewTagScale * mean};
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
    // Stored in design units; the factors are applied only in the call to the host.
    StoreiconadX = kIconAd.x;
    StoreiconadY = kIconAd.y;
    Vantix::showIconAd(StoreiconadX * fx, StoreiconadY * fy, kIconAdSize, kIconAdSize);
}

// The event type is ignored: the handle is worked out afresh from the current percent, so repeated
// or skipped events cannot make it drift.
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
    // The one-second delay action serves as the button's busy mark: while it runs, the action
    // count is not 0 and further taps on the picture are ignored.
    if (kit::hits(moreGames_, touchPoint_) && moreGames_->getNumberOfRunningActions() == 0) {
        moreGames_->runAction(engine::DelayTime::create(kMoreGamesBusy));
        app::playEffect(app::sounds::kButtonTapNew);
        Vantix::showMoreApps();
    }
    return true;
}

void PlayArea_NewScreen::onTouchMoved(engine::Touch& touch, engine::Event&) { touchPoint_ = touchPointOf(touch); }
void PlayArea_NewScreen::onTouchEnded(engine::Touch& touch, engine::Event&) { touchPoint_ = touchPointOf(touch); }
