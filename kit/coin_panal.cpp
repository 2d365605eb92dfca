#include "kit/coin_panal.h"

#include "app/globals.h"
#include "app/sound_cues.h"
#include "bridge/vantix.h"
#include "engine/actions/composite_actions.h"
#include "engine/actions/ease_actions.h"
#include "engine/actions/instant_actions.h"
#include "engine/actions/transform_actions.h"
#include "engine/scene/director.h"
#include "engine/scene/sprite.h"
#include "kit/navigation.h"

namespace {

constexpr float kNextParkedOffset = 1000;  // above the screen until Enter_Next_Btn

engine::Sprite* addButton(engine::Node* panel, const char* picture, engine::Vec2 at) {
    auto* sprite = engine::Sprite::create(picture);
    sprite->setPosition(at);
    panel->addChild(sprite);
    return sprite;
}

void pushScene(engine::Scene* scene) {
    if (scene != nullptr) engine::Director::instance().pushScene(scene);
}

}  // namespace

coin_panal* coin_panal::create() { return engine::createAutoreleased<coin_panal>(); }

bool coin_panal::init() {
    if (!Layer::init()) return false;
    const auto factors = kit::OrientationFactors::fromWindow();
    fx = factors.fx;
    fy = factors.fy;
    busyTimer = addButton(this, "next_button11.png", {20000, 20000});
    nextButton = addButton(this, "holiday_new_next_btn.png", {370 * fx, 705 * fy + kNextParkedOffset});
    levelButton = addButton(this, "holiday_level.png", {60 * fx, 705 * fy});
    playButton = addButton(this, "holiday_play.png", {170 * fx, 705 * fy});
    moreButton = addButton(this, "holiday_more.png", {280 * fx, 705 * fy});
    enableSingleTouch(false);
    return true;
}

void coin_panal::Enter_Next_Btn() { nextButton->setPosition(390 * fx, 705 * fy); }

bool coin_panal::onTouchBegan(engine::Touch& touch, engine::Event&) {
    touchPoint = touchPointOf(touch);
    auto hit = [this](const engine::Sprite* s) { return s->getBoundingBox().containsPoint(touchPoint); };
    if (hit(levelButton) && levelButton->getNumberOfRunningActions() == 0) {
        pressLevel();
    } else if (hit(playButton) && playButton->getNumberOfRunningActions() == 0) {
        pressPlay();
    } else if (hit(moreButton) && moreButton->getNumberOfRunningActions() == 0) {
        pressMore();
    } else if (hit(nextButton) && busyTimer->getNumberOfRunningActions() == 0) {
        pressNext();
    }
    return true;
}

void coin_panal::onTouchMoved(engine::Touch& touch, engine::Event&) { touchPoint = touchPointOf(touch); }
void coin_panal::onTouchEnded(engine::Touch& touch, engine::Event&) { touchPoint = touchPointOf(touch); }

void coin_panal::pressLevel() {
    app::playEffect(app::sounds::kButtonPress);
    levelButton->runAction(engine::Sequence::create(engine::EaseBackOut(engine::ScaleTo::create(0.2f, 1.1f)),
                                                    engine::EaseBackOut(engine::ScaleTo::create(0.2f, 1.0f)),
                                                    engine::CallFunc::create([this] { Replace_Level(); })));
}

void coin_panal::pressPlay() {
    app::playEffect(app::sounds::kButtonPress);
    playButton->runAction(
        engine::Sequence::create(engine::EaseBackOut(engine::ScaleTo::create(0.2f, 1.1f * fx, 1.1f * fy)),
                                 engine::EaseBackOut(engine::ScaleTo::create(0.2f, fx, fy)),
                                 engine::CallFunc::create([] { pushScene(kit::makeLevelPickerScene()); })));
}

void coin_panal::pressMore() {
    app::playEffect(app::sounds::kButtonPress);
    moreButton->runAction(engine::DelayTime::create(1));
    Vantix::showMoreApps();
}

void coin_panal::pressNext() {
    app::playEffect(app::sounds::kButtonPress);
    busyTimer->runAction(engine::DelayTime::create(2));
    nextButton->runAction(engine::Sequence::create(engine::EaseBackOut(engine::ScaleTo::create(0.2f, 1.0f, 0.9f)),
                                                   engine::EaseBackOut(engine::ScaleTo::create(1.0f, 1.0f)),
                                                   engine::CallFunc::create([this] { Replace_Next(); })));
}

void coin_panal::Replace_Level() {
    if (open_check == 0) pushScene(kit::makeExitPopupScene());
}

void coin_panal::Replace_Next() {
    nextButton->setOpacity(254);
    Which_View_Redirect = Which_View_Redirect == 7 ? 1 : Which_View_Redirect + 1;
    if (engine::Scene* loader = kit::makeLoaderScene()) engine::Director::instance().replaceScene(loader);
}
