// The banner-and-music check every activity repeats each second: restarts
// silent music and, once the host reports a top banner, squeezes the layer
// below it. `GameApp::GetBannerHeight` is this check under its own name.
#pragma once

namespace engine {
class Layer;
}

namespace kit {

// The tallest top banner the squeeze follows, as a share of the screen's
// height; a taller answer is no banner.
inline constexpr float kMaxBannerShare = 0.25f;

void checkBannerAndMusic(engine::Layer* layer);

}  // namespace kit
