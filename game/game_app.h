// The application object: launch, background and foreground, and the
// banner-and-music check every activity repeats each second.
#pragma once

#include "engine/scene/application.h"

namespace engine {
class Layer;
}

class GameApp : public engine::Application {
public:
    void initGLContextAttrs() override;
    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;

    // The banner-and-music check on an activity layer: restarts silent music
    // and, once the host reports a top banner, squeezes the layer below it.
    static void GetBannerHeight(engine::Layer* layer);
};
