#include "kit/activity_screen.h"

#include <algorithm>
#include <string>

#include "app/globals.h"
#include "app/sound_cues.h"
#include "bridge/vantix.h"
#include "engine/actions/instant_actions.h"
#include "engine/audio/audio_engine.h"
#include "engine/input/event_dispatcher.h"
#include "engine/scene/director.h"
#include "kit/activity_table.h"
#include "kit/banner_check.h"
#include "kit/choreography.h"
#include "kit/coin_panal.h"
#include "kit/navigation.h"
#include "kit/popup_order.h"
#include "kit/video_locks.h"

namespace kit {
namespace {

constexpr int kPanelZ = 10;
constexpr int kExitPopupZ = 100;

}  // namespace

ActivityScreen::~ActivityScreen() {
    auto& audio = engine::AudioEngine::instance();
    for (const unsigned id : liveLoops()) audio.stopEffect(id);
}

bool ActivityScreen::runActivityPrologue(const ActivitySetup& setup) {
    const ActivityRow* row = findActivity(setup.activity);
    if (row == nullptr || !Layer::init()) return false;
    panel_ = coin_panal::create();
    if (row->panelGlobal != nullptr) *row->panelGlobal = panel_;
    addChild(panel_, kPanelZ);
    if (setup.nextButtonAtSetup && panel_ != nullptr) panel_->Enter_Next_Btn();
    Vantix::hideRectangleBanner();
    Vantix::removeVantixRewardListener();
    checkBannerAndMusic(this);
    runAction(kit::forever(kit::after(1, engine::CallFunc::create([this] { checkBannerAndMusic(this); }))));
    setTag(row->layerTag);
    computeScaleFactors();
    setKeypadEnabled(true);
    if (setup.touchAtSetup) enableSingleTouch(true);
    return true;
}

void ActivityScreen::onKeyReleased(engine::KeyCode) {
    if (open_check != 0) return;
    endTouchUnderWay();
    // With the director paused an open unlock popup could never shrink away,
    // and its backdrop would take every touch meant for the exit popup.
    if (locks_ != nullptr) locks_->putAwayPopup();
    openExitPopupOver(this);
}

void ActivityScreen::onEnter() {
    Screen::onEnter();
    auto& audio = engine::AudioEngine::instance();
    for (const unsigned id : liveLoops()) audio.resumeEffect(id);
}

// Covered by a pushed popup or picker, or replaced: the loops hold still.
void ActivityScreen::onExit() {
    auto& audio = engine::AudioEngine::instance();
    for (const unsigned id : liveLoops()) audio.pauseEffect(id);
    Screen::onExit();
}

unsigned ActivityScreen::playLoopedEffect(std::string_view file) {
    const unsigned id = engine::AudioEngine::instance().playEffect(file, true);
    // Id 0 means nothing plays, so it is not kept.
    if (id != 0) loops_.push_back(id);
    return id;
}

void ActivityScreen::armEventTimer(const std::string& key, TimerCallback call, float delay, unsigned repeat,
                                   float interval) {
    schedule(key + "#" + std::to_string(++eventTimers_), std::move(call), interval, repeat, delay);
}

// A loop already ended with all effects is not stopped again.
void ActivityScreen::stopLoopedEffect(unsigned id) {
    const auto it = std::find(loops_.begin(), loops_.end(), id);
    if (it == loops_.end()) return;
    loops_.erase(it);
    auto& audio = engine::AudioEngine::instance();
    if (audio.isLoopLive(id)) audio.stopEffect(id);
}

const std::vector<unsigned>& ActivityScreen::liveLoops() const {
    const auto& audio = engine::AudioEngine::instance();
    std::erase_if(loops_, [&audio](unsigned id) { return !audio.isLoopLive(id); });
    return loops_;
}

// A finger held down since before the popup is let go of first, while the
// activity still runs: it ends what the touch started (a tool goes home, its
// loop stops, a drag is dropped), and the rest of that touch goes nowhere.
void endTouchUnderWay() { engine::Director::instance().eventDispatcher().cancelTouch(); }

void openExitPopupOver(Screen* activity) {
    if (open_check != 0) return;
    endTouchUnderWay();
    auto& audio = engine::AudioEngine::instance();
    audio.pauseAllEffects();
    audio.pauseBackgroundMusic();
    engine::Director::instance().pause();
    app::playEffect(app::sounds::kButtonTapNew);
    engine::Layer* popup = makeExitPopupLayer();
    if (popup == nullptr) return;
    drawAbove(popup, kExitPopupGlobalZ);
    activity->addChild(popup, kExitPopupZ);
}

}  // namespace kit
