#include "kit/banner_check.h"

#include "app/globals.h"
#include "app/sound_cues.h"
#include "bridge/vantix.h"
#include "engine/scene/layer.h"

namespace kit {

void checkBannerAndMusic(engine::Layer* layer) {
    app::startBackgroundMusicIfSilent();
    if (layer == nullptr || layer->getScaleY() != 1.0f) return;
    layer->setAnchorPoint({0.5f, 0.0f});
    const int banner = Vantix::getBannerHeight();
    // A height that is negative or does not leave any screen below it is not
    // a banner; neither is anything on a device whose height is unknown.
    if (banner <= 0 || Device_Resosultion_Height <= 0 || static_cast<float>(banner) >= Device_Resosultion_Height)
        return;
    layer->setScaleY(1.0f - static_cast<float>(banner) / Device_Resosultion_Height);
}

}  // namespace kit
