// The host activity side of the bridge: static calls into the Java host
// activity class. A layer by descent only; nothing creates one. Main thread only.
#pragma once

#include <string>
#include <string_view>

#include "engine/scene/layer.h"

class AdSponsor : public engine::Layer {
public:
    static void RateGame();
    static void AppOpenMethod();
    // Any bytes may come in; they reach Java as text, invalid UTF-8 as U+FFFD.
    static void setFirebaseEvent(std::string_view name);
    static void showSponsorAds();
    static void showVideoSponsorAds();
    // The host's label for level n; empty when it has none.
    static std::string Show_Level_No(int n);
};
