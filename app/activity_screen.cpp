/*
 * Sets up the layer of an activity and, on a key release, freezes the game under the exit popup. A
 * failed base init ends the prologue before anything is built. Otherwise the panel comes first and
 * touch last. The popup is held back while open_check is not 0; this code reads that flag but does
 * not set it.
 */
#include "app/activity_screen.h"

#include "app/game_app.h"
#include "app/globals.h"
#include "app/sound_cues.h"
#include "bridge/vantix.h"
#include "engine/actions/composite_actions.h"
#include "engine/actions/instant_actions.h"
#include "engine/audio/audio_engine.h"
#include "engine/scene/director.h"
#include "screens/coin_panal.h"
#include "screens/exit_popup_ad_view.h"

namespace app {
namespace {

constexpr int kPanelZ = 10;
constexpr int kExitPopupZ = 100;

}  // namespace

bool ActivityScreen::runActivityPrologue(const ActivitySetup& setup) {
    if (!Layer::init()) return false;
    panel_ = coin_panal::create();
    if (setup.panelGlobal != nullptr) *setup.panelGlobal = panel_;
    addChild(panel_, kPanelZ);
    if (setup.nextButtonAtSetup && panel_ != nullptr) panel_->Enter_Next_Btn();
    Vantix::hideRectangleBanner();
    Vantix::removeVantixRewardListener();
    GameApp::GetBannerHeight(this);
    // Repeats the call above every second, which also restarts the music if it has stopped.
    runAction(engine::RepeatForever::create(engine::Sequence::create(
        engine::DelayTime::create(1), engine::CallFunc::create([this] { GameApp::GetBannerHeight(this); }))));
    setTag(setup.layerTag);
    computeScaleFactors();
    setKeypadEnabled(true);
    if (setup.touchAtSetup) enableSingleTouch(true);
    return true;
}

void ActivityScreen::onKeyReleased(engine::KeyCode) { openExitPopupOver(this); }

void openExitPopupOver(engine::Layer* activity) {
    if (open_check != 0) return;
    auto& audio = engine::AudioEngine::instance();
    // Paused before the tap sound is played, so that the tap itself is not paused.
    audio.pauseAllEffects();
    audio.pauseBackgroundMusic();
    engine::Director::instance().pause();
    playEffect(sounds::kButtonTapNew);
    activity->addChild(Exit_PopUp_Ad_View::create(), kExitPopupZ);
}

}  // namespace app
