// The banner-and-music check every activity repeats each second: restarts
// silent music and, once the host reports a top banner, squeezes the layer
// below it. `GameApp::GetBannerHeight` is this check under its own name.
#pragma once

namespace engine {
class Layer;
}

namespace kit {

void checkBannerAndMusic(engine::Layer* layer);

}  // namespace kit
