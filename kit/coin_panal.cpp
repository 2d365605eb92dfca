/*
 * Runs a row of picture buttons that hit-tests its own touches and leads to other scenes. A touch
 * is turned into a point in the panel's space and tested against the buttons in turn; a press
 * plays a sound and starts an action on a node. That running action is also the lock that keeps a
 * second press out. Level, play and next change the scene only when their bounce has ended,
 * through factories that may give null.
 */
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
#include "kit/coin_panal_layout.h"
#include "kit/navigation.h"
#include "kit/sprites.h"

using namespace coin_panal_layout;

namespace {

// An entry of the navigation table that is not filled in gives null; the press then just bounces
// and the scene stays.
void pushScene(engine::Scene* scene) {
    if (scene != nullptr) engine::Director::instance().pushScene(scene);
}

}  // namespace

// The factors are read first because `place` multiplies by them. The raise of the next button is
// added after that scaling, so with fy = 1 it waits at y = 705 + 1000 = 1705.
bool coin_panal::init() {
    if (!Layer::init()) return false;
    const auto factors = kit::OrientationFactors::fromWindow();
    fx = factors.fx;
    fy = factors.fy;
    busyTimer = kit::addSprite(this, kBusyTimerPicture, kBusyTimerAt);
    nextButton = kit::addSprite(this, kNextPicture, place(kNextWaitingAt) + engine::Vec2{0, kNextWaitingRaise});
    levelButton = kit::addSprite(this, kLevelPicture, place(kLevelAt));
    playButton = kit::addSprite(this, kPlayPicture, place(kPlayAt));
    moreButton = kit::addSprite(this, kMorePicture, place(kMoreAt));
    enableSingleTouch(false);
    return true;
}

engine::Vec2 coin_panal::place(engine::Vec2 design) const { return {design.x * fx, design.y * fy}; }

// Static, so it reads the window's factors afresh instead of using a panel's fx and fy. The shift
// is added after scaling and stays the same at any window size.
engine::Vec2 coin_panal::shiftedRight(engine::Vec2 design) {
    const auto f = kit::OrientationFactors::fromWindow();
    return {design.x * f.fx + kShiftRight, design.y * f.fy};
}

void coin_panal::Enter_Next_Btn() { nextButton->setPosition(place(kNextAt)); }

// A busy button fails its own test and the touch falls through to the next one. Level, play and
// more are locked by their own actions, next by the delay on busyTimer. Returning true keeps the
// touch, so its moves and its end still arrive and update touchPoint.
bool coin_panal::onTouchBegan(engine::Touch& touch, engine::Event&) {
    touchPoint = touchPointOf(touch);
    auto hit = [this](const engine::Sprite* s) { return kit::hits(s, touchPoint); };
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

// The scene is asked for in the last step, after two steps of 0.2 seconds; until then the running
// sequence keeps the button locked.
void coin_panal::pressLevel() {
    app::playEffect(app::sounds::kButtonPress);
    levelButton->runAction(
        engine::Sequence::create(engine::EaseBackOut(engine::ScaleTo::create(kPressStep, kPressScale)),
                                 engine::EaseBackOut(engine::ScaleTo::create(kPressStep, 1.0f)),
                                 engine::CallFunc::create([this] { Replace_Level(); })));
}

void coin_panal::pressPlay() {
    app::playEffect(app::sounds::kButtonPress);
    playButton->runAction(engine::Sequence::create(
        engine::EaseBackOut(engine::ScaleTo::create(kPressStep, kPressScale * fx, kPressScale * fy)),
        engine::EaseBackOut(engine::ScaleTo::create(kPressStep, fx, fy)),
        engine::CallFunc::create([] { pushScene(kit::makeLevelPickerScene()); })));
}

// There is no bounce here: the delay changes nothing on screen and only keeps the button busy for
// a second.
void coin_panal::pressMore() {
    app::playEffect(app::sounds::kButtonPress);
    moreButton->runAction(engine::DelayTime::create(kMoreBusy));
    Vantix::showMoreApps();
}

// The lock outlasts the animation: the bounce takes 0.2 + 1.0 = 1.2 seconds, the delay on
// busyTimer 2.
void coin_panal::pressNext() {
    app::playEffect(app::sounds::kButtonPress);
    busyTimer->runAction(engine::DelayTime::create(kNextBusy));
    nextButton->runAction(
        engine::Sequence::create(engine::EaseBackOut(engine::ScaleTo::create(kPressStep, 1.0f, kNextPressSquash)),
                                 engine::EaseBackOut(engine::ScaleTo::create(kNextPressSettle, 1.0f)),
                                 engine::CallFunc::create([this] { Replace_Next(); })));
}

void coin_panal::Replace_Level() {
    if (open_check == 0) pushScene(kit::makeExitPopupScene());
}

// The number runs from 1 to 7 and wraps: 6 becomes 7, 7 becomes 1. It is stepped before the loader
// scene is made, so code run by that factory already sees the new number. It stays stepped even
// when there is no loader to switch to.
void coin_panal::Replace_Next() {
    nextButton->setOpacity(kNextPressedOpacity);
    Which_View_Redirect = Which_View_Redirect == 7 ? 1 : Which_View_Redirect + 1;
    if (engine::Scene* loader = kit::makeLoaderScene()) engine::Director::instance().replaceScene(loader);
}
