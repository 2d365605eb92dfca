// A frame in memory drawn by SDL's software renderer. It needs no display
// and no SDL_Init, so screenshots, pixel tests and the render benchmark run
// on machines without one (CI included).
#pragma once

#include <memory>

#include "platform/window/frame_renderer.h"
#include "platform/window/sdl_handles.h"

namespace holiday {

class OffscreenRenderer {
public:
    // Null when SDL cannot make the surface or renderer (with a warning).
    // Without `drawDirectly` every picture goes through SDL's renderer, none
    // through the affine rasteriser (for comparing the two).
    static std::unique_ptr<OffscreenRenderer> create(int width, int height, bool drawDirectly = true);

    FrameRenderer& frames() { return *frames_; }
    // Carries out everything queued so far, so the pixels are in the surface
    // (reading them back does this too).
    void flush();
    int width() const { return surface_->w; }
    int height() const { return surface_->h; }

private:
    OffscreenRenderer(SurfacePtr surface, RendererPtr renderer, bool drawDirectly);

    SurfacePtr surface_;
    RendererPtr renderer_;
    std::unique_ptr<FrameRenderer> frames_;
};

}  // namespace holiday
