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
#include "kit/sprites.h"
#include "screens/arrival_wait.h"
#include "screens/asset_groups.h"
#include "screens/level_screen_scroll_new.h"

namespace {

using engine::DelayTime;
using engine::MoveTo;
using engine::RepeatForever;
using engine::ScaleTo;
using engine::Sequence;
using engine::Vec2;

constexpr Vec2 kIconAdFrame{814, 86};
constexpr Vec2 kIconAd{814, 96};
constexpr float kIconAdSize = 95;

}  // namespace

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

engine::Sprite* HelloWorld::addAt(const char* picture, Vec2 designPoint) {
    return kit::addSprite(this, picture, {designPoint.x * sx, designPoint.y * sy}, sx, sy);
}

void HelloWorld::addScenery() {
    addAt("main_screen_bg.png", {512, 384});
    addAt("main_screen_girl.png", {164.57f, 292.15f});
    playButton_ = addAt("main_screen_play_button.png", {1200, 233});
    playButton_->runAction(engine::EaseBackInOut(MoveTo::create(1.0f, {403 * sx, 233 * sy})));
    playButton_->runAction(RepeatForever::create(
        Sequence::create(engine::SkewTo::create(0.5f, 3, 3), engine::SkewTo::create(0.5f, -3, -3))));
    bird_ = addAt("main_screen_bird_1.png", {1024, 640});
    bird_->runAction(RepeatForever::create(engine::Animate::create(
        engine::Animation::fromPictures({"main_screen_bird_2.png", "main_screen_bird_1.png"}, 0.2f))));
    bird_->runAction(
        RepeatForever::create(Sequence::create(MoveTo::create(7, {-300 * sx, 640 * sy}), engine::Hide::create(),
                                               MoveTo::create(1, {1024 * sx, 640 * sy}), engine::Show::create())));
    title_ = addAt("main_screen_tittle.png", {547, 522});
    const Vec2 titleAt{547 * sx, 522 * sy};
    title_->runAction(RepeatForever::create(
        Sequence::create(engine::JumpTo::create(2, titleAt, 30, 2),
                         engine::EaseBounceOut(MoveTo::create(1.5f, titleAt)), ScaleTo::create(0.3f, 0.9f, 1.1f),
                         ScaleTo::create(0.3f, 1.1f, 0.9f), ScaleTo::create(0.3f, 1, 1), DelayTime::create(0.5f))));
}

// Each toy waves in its own grid.
void HelloWorld::addToys() {
    static constexpr std::array<Vec2, 4> kToys = {{{656, 266}, {865, 231}, {949, 325}, {772, 380}}};
    for (std::size_t i = 0; i < kToys.size(); ++i) {
        auto* grid = engine::NodeGrid::create();
        addChild(grid);
        kit::addSprite(grid, kit::numberedName("main_screen_toyes_%d.png", static_cast<int>(i + 1)),
                       {kToys[i].x * sx, kToys[i].y * sy}, sx, sy);
        grid->runAction(RepeatForever::create(engine::Waves3D::create(50, {15, 10}, 10, 20)));
    }
}

void HelloWorld::addButtons() {
    moreGames_ = kit::addSprite(this, "more_games_sweety.png", {516 * sx, 79 * sy}, 1.5f * sx, 1.5f * sy);
    moreGames_->runAction(
        RepeatForever::create(Sequence::create(ScaleTo::create(0.5f, 1.5f), ScaleTo::create(0.5f, 1.4f))));
}

void HelloWorld::showIconAdIfLoaded() {
    if (!Vantix::isIconADLoaded()) {
        Vantix::hideIconAd();
        return;
    }
    iconAdFrame_ = addAt("ad_framenew.png", kIconAdFrame);
    const auto factors = kit::OrientationFactors::fromWindow();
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
    if (kit::hits(playButton_, touchPoint_) && leaving_ == 0) {
        Vantix::hideIconAd();
        leaving_ = 1;
        app::playEffect(app::sounds::kItemChoose);
        screens::openWhenArrived(std::array{screens::kTileScreensGroup}, [] {
            engine::Director::instance().replaceScene(LevelScreenScrollNew::createScene());
        });
    }
    return true;
}

void HelloWorld::onTouchMoved(engine::Touch& touch, engine::Event&) { touchPoint_ = touchPointOf(touch); }
void HelloWorld::onTouchEnded(engine::Touch& touch, engine::Event&) { touchPoint_ = touchPointOf(touch); }

void HelloWorld::onKeyReleased(engine::KeyCode) { engine::Director::instance().end(); }
