#include "kit/banner_check.h"

#include <string>

#include "app/globals.h"
#include "app/sound_cues.h"
#include "bridge/vantix.h"
#include "engine/base/log.h"
#include "engine/scene/layer.h"

namespace kit {

void checkBannerAndMusic(engine::Layer* layer) {
    app::startBackgroundMusicIfSilent();
    if (layer == nullptr || layer->getScaleY() != 1.0f) return;
    layer->setAnchorPoint({0.5f, 0.0f});
    const int banner = Vantix::getBannerHeight();
    // Nothing is a banner on a device whose height is unknown, and neither is
    // a height that is negative or taller than a banner can plausibly be: it
    // would squeeze the activity out of sight for its whole life.
    if (banner <= 0 || Device_Resosultion_Height <= 0) return;
    if (static_cast<float>(banner) > Device_Resosultion_Height * kMaxBannerShare) {
        engine::warnOnce("banner-too-tall", "a banner height of " + std::to_string(banner) + " on a screen " +
                                                std::to_string(static_cast<int>(Device_Resosultion_Height)) +
                                                " tall is more than a quarter of it; taken as no banner");
        return;
    }
    layer->setScaleY(1.0f - static_cast<float>(banner) / Device_Resosultion_Height);
}

}  // namespace kit
