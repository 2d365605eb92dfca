// The native-ad helper side of the bridge. A layer by descent only; nothing
// creates one. Main thread only.
#pragma once

#include "engine/scene/layer.h"

class VTXNativeJNI : public engine::Layer {
public:
    static void showNativeAds();
    static void hideNativeAds();
};
