/*
 * Shows the exit question with its buttons and a column of activity tiles, and undoes the pause
 * when the player leaves. It lives in one of two ways, told apart by pushed_: in a scene of its
 * own, or as a layer on top of an activity. Yes, No and the tiles share busy_, so the first one
 * accepted shuts out the others. open_check is 1 while the popup is up and goes back to 0 on each
 * of these ways out.
 */
#include "screens/exit_popup_ad_view.h"

#include "app/globals.h"
#include "app/saved_keys.h"
#include "bridge/vantix.h"
#include "engine/audio/audio_engine.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "engine/scene/sprite.h"
#include "engine/ui/button.h"
#include "kit/sprites.h"
#include "screens/activity_launcher.h"
#include "screens/exit_popup_ad_view_layout.h"
#include "screens/level_screen_scroll_new.h"

using namespace exit_popup_ad_view_layout;

namespace {

using TouchType = engine::ui::Widget::TouchEventType;

constexpr screens::HostStep kTapHostCalls[] = {&Vantix::showInterstitialAds, &Vantix::showBannerAdsTop,
                                               &Vantix::hideIconAd, &Vantix::hideRectangleBanner};
// In field order: effects stop once a tap is accepted, the host calls come after the play is
// counted, and the whole scene stack is replaced, so that no covered activity stays beneath the
// new one.
constexpr screens::TileTapSteps kTap{screens::EffectsStop::OnAccepted, kTapHostCalls, true,
                                     screens::Opening::ReplaceWholeStack};

}  // namespace

engine::Scene* Exit_PopUp_Ad_View::scene() {
    engine::Scene* scene = engine::Scene::create();
    if (scene == nullptr) return nullptr;
    if (auto* popup = create()) {
        // Set only after create() has run init(), so init() cannot use pushed_ to tell the two
        // ways apart.
        popup->pushed_ = true;
        scene->addChild(popup);
    }
    return scene;
}

bool Exit_PopUp_Ad_View::init() {
    if (!Layer::init()) return false;
    winSize_ = engine::Director::instance().getWinSize();
    computeScaleFactors();
    const auto factors = kit::OrientationFactors::fromWindow();
    fx_ = factors.fx;
    fy_ = factors.fy;
    open_check = 1;
    engine::AudioEngine::instance().pauseBackgroundMusic();
    Vantix::removeVantixRewardListener();
    Vantix::hideIconAd();
    Vantix::hideBannerAds();
    Vantix::showRectangleBanner(static_cast<Vantix::rectangleBannerPostion>(kBannerSlot));
    kit::addSprite(this, kBackground, place(kBackgroundAt), fx_, fy_);
    // A full-screen button without a callback: it takes every touch no
    // button above it takes, so nothing under the popup reacts.
    touchBlocker_ = kit::addButton(this, kTouchBlocker, {winSize_.width / 2, winSize_.height / 2}, nullptr);
    // Narrower than the other pictures: with fx_ at 1 the width scale is 0.9, while the height
    // follows fy_ alone.
    question_ = kit::addSprite(this, kQuestion, place(kQuestionAt), kQuestionWidth * fx_, fy_);
    addButtons();
    // Has to come before the column is built, since the shared tiles take their NEW tags and their
    // order from LevelValue.
    app::readLevelValues();
    column_ =
        screens::addTileColumn(this, [this](engine::Ref* sender, TouchType type) { OnButtonClick(sender, type); });
    enableSingleTouch(false);
    return true;
}

// Each axis has its own factor: with fx_ 0.5 and fy_ 1, the point (512, 384) lands at (256, 384).
engine::Vec2 Exit_PopUp_Ad_View::place(engine::Vec2 design) const { return {design.x * fx_, design.y * fy_}; }

void Exit_PopUp_Ad_View::addButtons() {
    yes_ = kit::addButton(this, kYes, place(kYesAt),
                          [this](engine::Ref* sender, TouchType type) { Yes_touchEvent(sender, type); });
    no_ = kit::addButton(this, kNo, place(kNoAt),
                         [this](engine::Ref* sender, TouchType type) { No_touchEvent(sender, type); });
    more_ = kit::addButton(this, kMore, place(kMoreAt),
                           [this](engine::Ref* sender, TouchType type) { More_touchEvent(sender, type); });
}

void Exit_PopUp_Ad_View::resumeCoveredGame() const { engine::Director::instance().resume(); }

void Exit_PopUp_Ad_View::Yes_touchEvent(engine::Ref*, TouchType type) {
    // Acts on the press, not the release, unlike the tiles, which wait for the touch to end.
    if (type != TouchType::BEGAN || busy_) return;
    busy_ = true;
    open_check = 0;
    Vantix::showInterstitialAds();
    Vantix::hideRectangleBanner();
    Vantix::hideBannerAds();
    Vantix::hideIconAd();
    // The scene change waits for the next frame, so this popup still exists for the resume that
    // follows.
    screens::openScene(LevelScreenScrollNew::createScene(), screens::Opening::ReplaceWholeStack);
    resumeCoveredGame();
}

void Exit_PopUp_Ad_View::No_touchEvent(engine::Ref*, TouchType type) {
    if (type != TouchType::BEGAN || busy_) return;
    busy_ = true;
    Vantix::hideRectangleBanner();
    Vantix::showBannerAdsTop();
    Vantix::hideIconAd();
    open_check = 0;
    removeAllChildren();
    engine::AudioEngine::instance().resumeAllEffects();
    // A pushed popup is the whole scene, so popping it uncovers the activity. The layer steps
    // further down are for the other case only.
    if (pushed_) {
        engine::Director::instance().popScene();
        return;
    }
    // Over a paused activity: the popup goes and the activity carries on
    // where it was; its own check brings the music back.
    resumeCoveredGame();
    retain();
    autorelease();  // alive until the frame ends: this call is still inside it
    removeFromParent();
}

void Exit_PopUp_Ad_View::More_touchEvent(engine::Ref*, TouchType type) {
    // Leaves busy_ alone: looking at more apps is not a way out, so the popup stays usable and the
    // button can be pressed again.
    if (type == TouchType::BEGAN) Vantix::showMoreApps();
}

void Exit_PopUp_Ad_View::OnButtonClick(engine::Ref* sender, TouchType type) {
    // busy_ goes in by reference, so an accepted tile also locks Yes and No, and either of those
    // locks the tiles. Refused touches return false and leave the game paused.
    if (screens::runTileTap(kTap, busy_, sender, type)) resumeCoveredGame();
}

bool Exit_PopUp_Ad_View::onTouchBegan(engine::Touch& touch, engine::Event&) {
    touchPoint_ = touchPointOf(touch);
    return true;
}

void Exit_PopUp_Ad_View::onTouchMoved(engine::Touch& touch, engine::Event&) { touchPoint_ = touchPointOf(touch); }
void Exit_PopUp_Ad_View::onTouchEnded(engine::Touch& touch, engine::Event&) { touchPoint_ = touchPointOf(touch); }
