#include "game/game_app.h"

#include "app/globals.h"
#include "engine/input/event_dispatcher.h"
#include "engine/scene/director.h"
#include "game/wiring.h"
#include "kit/banner_check.h"
#include "screens/loading_screen_tovani.h"

namespace {

constexpr float kDesignWidth = 1024;
constexpr float kDesignHeight = 768;
constexpr engine::Size kDefaultFrame{1024, 768};

}  // namespace

void GameApp::initGLContextAttrs() { setGLContextAttrs(engine::GLContextAttrs{8, 8, 8, 8, 24, 8, 0}); }

bool GameApp::applicationDidFinishLaunching() {
    game::wireUp();
    engine::Director& director = engine::Director::instance();
    // A view that is already set is kept; the default frame serves only when there is none.
    if (director.getOpenGLView() == nullptr) director.setOpenGLView(std::make_unique<engine::View>(kDefaultFrame));
    // Still the device frame here: the design size is not set yet.
    ResolutionSize = director.getWinSize();
    // Kept in globals because the director's size is about to change to the design size.
    Device_Resosultion_Height = ResolutionSize.height;
    director.getOpenGLView()->setDesignResolutionSize(kDesignWidth, kDesignHeight, engine::ResolutionPolicy::ExactFit);
    director.setDisplayStats(false);
    director.setAnimationInterval(1.0 / 60);
    director.runWithScene(Loading_Screen_Tovani::createScene());
    return true;
}

// A finger on the screen when the app leaves is let go of first (the system
// cancels it on a phone): what it was dragging is dropped while the game
// still runs, not left in mid-air until the child comes back.
void GameApp::applicationDidEnterBackground() {
    engine::Director& director = engine::Director::instance();
    director.eventDispatcher().cancelTouch();
    director.stopAnimation();
}

void GameApp::applicationWillEnterForeground() { engine::Director::instance().startAnimation(); }

void GameApp::GetBannerHeight(engine::Layer* layer) { kit::checkBannerAndMusic(layer); }
