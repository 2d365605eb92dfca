// The device frame (pixels, y down) and the design resolution mapped onto it.
#pragma once

#include "engine/base/geometry.h"

namespace engine {

enum class ResolutionPolicy {
    ExactFit,  // stretch the design area over the whole frame on both axes
};

struct GLContextAttrs {
    int redBits = 8, greenBits = 8, blueBits = 8, alphaBits = 8;
    int depthBits = 24, stencilBits = 8;
    int multisamplingCount = 0;
};

class View {
public:
    explicit View(Size frameSize) : frameSize_(frameSize) {}

    Size getFrameSize() const { return frameSize_; }
    void setFrameSize(Size frame) { frameSize_ = frame; }
    void setDesignResolutionSize(float width, float height, ResolutionPolicy policy);
    bool hasDesignResolution() const { return designSize_.width > 0 && designSize_.height > 0; }
    Size getDesignResolutionSize() const { return designSize_; }
    // The window size in points: the design size once set, else the frame.
    Size getWinSize() const { return hasDesignResolution() ? designSize_ : frameSize_; }
    float getScaleX() const;
    float getScaleY() const;

    // Device pixels (origin top-left, y down) to design points (origin
    // bottom-left, y up), and back.
    Vec2 convertToGL(Vec2 devicePoint) const;
    Vec2 convertToUI(Vec2 designPoint) const;

private:
    Size frameSize_;
    Size designSize_;
    ResolutionPolicy policy_ = ResolutionPolicy::ExactFit;
};

}  // namespace engine
