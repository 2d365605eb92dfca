#include "app/game_app.h"

#include "app/globals.h"
#include "app/sound_cues.h"
#include "bridge/vantix.h"
#include "engine/scene/director.h"
#include "engine/scene/layer.h"
#include "screens/loading_screen_tovani.h"

namespace {

constexpr float kDesignWidth = 1024;
constexpr float kDesignHeight = 768;
constexpr engine::Size kDefaultFrame{1024, 768};

}  // namespace

void GameApp::initGLContextAttrs() {
    setGLContextAttrs(engine::GLContextAttrs{8, 8, 8, 8, 24, 8, 0});
}

bool GameApp::applicationDidFinishLaunching() {
    engine::Director& director = engine::Director::instance();
    if (director.getOpenGLView() == nullptr) director.setOpenGLView(std::make_unique<engine::View>(kDefaultFrame));
    // Still the device frame here: the design size is not set yet.
    ResolutionSize = director.getWinSize();
    Device_Resosultion_Height = ResolutionSize.height;
    director.getOpenGLView()->setDesignResolutionSize(kDesignWidth, kDesignHeight, engine::ResolutionPolicy::ExactFit);
    director.setDisplayStats(false);
    director.setAnimationInterval(1.0 / 60);
    director.runWithScene(Loading_Screen_Tovani::createScene());
    return true;
}

void GameApp::applicationDidEnterBackground() { engine::Director::instance().stopAnimation(); }

void GameApp::applicationWillEnterForeground() { engine::Director::instance().startAnimation(); }

void GameApp::GetBannerHeight(engine::Layer* layer) {
    app::startBackgroundMusicIfSilent();
    if (layer == nullptr || layer->getScaleY() != 1.0f) return;
    layer->setAnchorPoint({0.5f, 0.0f});
    const int banner = Vantix::getBannerHeight();
    // A height that is negative or does not leave any screen below it is not
    // a banner; neither is anything on a device whose height is unknown.
    if (banner <= 0 || Device_Resosultion_Height <= 0 || static_cast<float>(banner) >= Device_Resosultion_Height) return;
    layer->setScaleY(1.0f - static_cast<float>(banner) / Device_Resosultion_Height);
}
