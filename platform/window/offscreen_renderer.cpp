/*
 * Stacks a FrameRenderer on a software renderer on a 32-bit ARGB surface, built in that order
 * because each draws through a raw pointer to the one below.
 */
#include "platform/window/offscreen_renderer.h"

#include <string>

#include "engine/base/log.h"

namespace holiday {

std::unique_ptr<OffscreenRenderer> OffscreenRenderer::create(int width, int height, bool drawDirectly) {
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!surface) {
        engine::logWarning(std::string("cannot make an off-screen frame: ") + SDL_GetError());
        return nullptr;
    }
    // The renderer keeps drawing into this surface, so the surface must outlive it. Moving the
    // handles later leaves the surface at the same address.
    RendererPtr renderer(SDL_CreateSoftwareRenderer(surface.get()));
    if (!renderer) {
        engine::logWarning(std::string("cannot make the software renderer: ") + SDL_GetError());
        return nullptr;
    }
    // The constructor is private, so std::make_unique could not call it.
    return std::unique_ptr<OffscreenRenderer>(
        new OffscreenRenderer(std::move(surface), std::move(renderer), drawDirectly));
}

// The textures go before the renderer that made them.
OffscreenRenderer::OffscreenRenderer(SurfacePtr surface, RendererPtr renderer, bool drawDirectly)
    : surface_(std::move(surface)),
      renderer_(std::move(renderer)),
      frames_(std::make_unique<FrameRenderer>(
          renderer_.get(), [surface = surface_.get(), drawDirectly] { return drawDirectly ? surface : nullptr; })) {}

void OffscreenRenderer::flush() { SDL_RenderFlush(renderer_.get()); }

}  // namespace holiday
