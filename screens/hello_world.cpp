/*
 * Puts up the main menu, starts its endless animations and turns touches into actions. The play
 * button and the badge are plain sprites, so onTouchBegan tests the touch point against them
 * itself. Play goes through openWhenArrived, which may call back at once or many frames later, and
 * leaving_ keeps it from starting twice. Pictures, places and timings come from the layout header,
 * in design points that are scaled here.
 */
#include "screens/hello_world.h"

#include <array>
#include <string>

#include "app/globals.h"
#include "app/sound_cues.h"
#include "bridge/vantix.h"
#include "engine/actions/animate.h"
#include "engine/actions/composite_actions.h"
#include "engine/actions/ease_actions.h"
#include "engine/actions/instant_actions.h"
#include "engine/actions/move_actions.h"
#include "engine/actions/transform_actions.h"
#include "engine/scene/director.h"
#include "engine/scene/sprite.h"
#include "engine/widgets/node_grid.h"
#include "engine/widgets/waves3d.h"
#include "kit/choreography.h"
#include "kit/sprites.h"
#include "screens/arrival_wait.h"
#include "screens/asset_groups.h"
#include "screens/hello_world_layout.h"
#include "screens/level_screen_scroll_new.h"

using namespace hello_world_layout;

bool HelloWorld::init() {
    if (!Layer::init()) return false;
    setKeypadEnabled(true);
    Vantix::hideRectangleBanner();
    Vantix::hideBannerAds();
    Vantix::removeVantixRewardListener();
    computeScaleFactors();
    enableSingleTouch(true);
    addScenery();
    addToys();
    addButtons();
    showIconAdIfLoaded();
    return true;
}

void HelloWorld::addScenery() {
    addSprite(kBackground, kBackgroundAt);
    addSprite(kGirl, kGirlAt);
    playButton_ = addSprite(kPlayButton, kPlayButtonStart);
    // Slide and sway run side by side, which works because one changes the position and the other
    // the skew. The slide goes from x 1200 to 403 in 1 second.
    playButton_->runAction(engine::EaseBackInOut(engine::MoveTo::create(kPlayButtonSlide, scaled(kPlayButtonAt))));
    playButton_->runAction(kit::forever(
        engine::Sequence::create(engine::SkewTo::create(kPlayButtonSway, kPlayButtonSkew, kPlayButtonSkew),
                                 engine::SkewTo::create(kPlayButtonSway, -kPlayButtonSkew, -kPlayButtonSkew))));
    bird_ = addSprite(kBirdFrame1, kBirdStart);
    bird_->runAction(kit::forever(engine::Animate::create(
        engine::Animation::fromPictures({std::string(kBirdFrame2), std::string(kBirdFrame1)}, kBirdFrame))));
    // One round lasts 8 seconds: 7 flying from x 1024 to -300, then 1 going back while hidden.
    // Show comes last, so the return is not seen. The wing flap above is a separate action and
    // keeps its own 0.2 second beat.
    bird_->runAction(kit::forever(
        engine::Sequence::create(engine::MoveTo::create(kBirdFlight, scaled(kBirdGone)), engine::Hide::create(),
                                 engine::MoveTo::create(kBirdReturn, scaled(kBirdStart)), engine::Show::create())));
    title_ = addSprite(kTitle, kTitleAt);
    const engine::Vec2 titleAt = scaled(kTitleAt);
    // The steps follow one another and add up to 4.9 seconds a round: 2 jumping, 1.5 bouncing,
    // three of 0.3 squashing and 0.5 resting. The jump ends where it began, so repeats do not
    // drift.
    title_->runAction(kit::forever(engine::Sequence::create(
        engine::JumpTo::create(kTitleJumps, titleAt, kTitleJumpHeight, kTitleJumpCount),
        engine::EaseBounceOut(engine::MoveTo::create(kTitleBounce, titleAt)),
        engine::ScaleTo::create(kTitleSquashStep, kTitleSquash, kTitleStretch),
        engine::ScaleTo::create(kTitleSquashStep, kTitleStretch, kTitleSquash),
        engine::ScaleTo::create(kTitleSquashStep, 1, 1), engine::DelayTime::create(kTitleRest))));
}

// Each toy waves in its own grid.
void HelloWorld::addToys() {
    for (std::size_t i = 0; i < kToys.size(); ++i) {
        auto* grid = engine::NodeGrid::create();
        addChild(grid);
        // Pictures count from 1 and places from 0: i = 0 puts main_screen_toyes_1.png at (656,
        // 266).
        addSprite(grid, kit::numberedName(kToyPattern, static_cast<int>(i + 1)), kToys[i]);
        grid->runAction(kit::forever(
            engine::Waves3D::create(kToyWaves.seconds, kToyWaves.grid, kToyWaves.waves, kToyWaves.amplitude)));
    }
}

void HelloWorld::addButtons() {
    moreGames_ = kit::addSprite(this, kMoreGames, scaled(kMoreGamesAt), kMoreGamesScale * sx, kMoreGamesScale * sy);
    moreGames_->runAction(kit::forever(kit::pulse(kMoreGamesPulse, kMoreGamesScale, kMoreGamesSmall)));
}

void HelloWorld::showIconAdIfLoaded() {
    // With no ad loaded the frame is not made either, so iconAdFrame() returns null in that case.
    if (!Vantix::isIconADLoaded()) {
        Vantix::hideIconAd();
        return;
    }
    iconAdFrame_ = addSprite(kIconAdFramePicture, kIconAdFrame);
    const auto factors = kit::OrientationFactors::fromWindow();
    // The host draws the ad in window points, so its place takes the orientation factors, unlike
    // the frame sprite, which addSprite places. The two globals below keep the design values, 814
    // and 96, without any factor.
    Vantix::showIconAd(kIconAd.x * factors.fx, kIconAd.y * factors.fy, kIconAdSize, kIconAdSize);
    StoreiconadX = kIconAd.x;
    StoreiconadY = kIconAd.y;
}

bool HelloWorld::onTouchBegan(engine::Touch& touch, engine::Event&) {
    touchPoint_ = touchPointOf(touch);
    if (kit::hits(moreGames_, touchPoint_)) {
        app::playEffect(app::sounds::kButtonPress);
        Vantix::showMoreApps();
    }
    // leaving_ is not reset in this class, so further taps on play do nothing, even while the
    // files are still on their way.
    if (kit::hits(playButton_, touchPoint_) && leaving_ == 0) {
        Vantix::hideIconAd();
        leaving_ = 1;
        app::playEffect(app::sounds::kItemChoose);
        // The callback captures nothing, so it does not depend on this menu still being there when
        // it runs. The level list is created inside it, and so only after its pictures have come.
        screens::openWhenArrived(std::array{screens::kTileScreensGroup}, [] {
            engine::Director::instance().replaceScene(LevelScreenScrollNew::createScene());
        });
    }
    // Claims the touch even when it hit nothing, so that its moves and its end are reported here
    // too and touchPoint_ stays current.
    return true;
}

void HelloWorld::onTouchMoved(engine::Touch& touch, engine::Event&) { touchPoint_ = touchPointOf(touch); }
void HelloWorld::onTouchEnded(engine::Touch& touch, engine::Event&) { touchPoint_ = touchPointOf(touch); }

void HelloWorld::onKeyReleased(engine::KeyCode) { engine::Director::instance().end(); }
