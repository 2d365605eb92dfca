#include "platform/window/frame_renderer.h"

#include "engine/base/log.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "platform/window/scene_painter.h"
#include "platform/window/video_overlay.h"

namespace holiday {

FrameRenderer::FrameRenderer(SDL_Renderer* renderer, std::function<SDL_Surface*()> softwareTarget)
    : renderer_(renderer), softwareTarget_(std::move(softwareTarget)), textures_(renderer), canvas_(renderer, textures_) {}

FrameRenderer::~FrameRenderer() = default;

PixelMapping FrameRenderer::mapping() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return PixelMapping{engine::Director::instance().getWinSize(),
                        engine::Size{static_cast<float>(w), static_cast<float>(h)}};
}

std::size_t FrameRenderer::render(const engine::Node* root, std::optional<double> videoProgress) {
    const PixelMapping map = mapping();
    canvas_.begin(map, softwareTarget_ ? softwareTarget_() : nullptr);
    canvas_.clearBeforeFirstDraw();
    if (map.design.width <= 0 || map.design.height <= 0) {
        canvas_.finishFrame();
        return 0;
    }
    const std::size_t painted = root != nullptr ? paintTree(root, canvas_) : 0;
    canvas_.finishFrame();
    if (videoProgress) {
        if (!overlay_) overlay_ = std::make_unique<VideoOverlay>();
        canvas_.begin(map, softwareTarget_ ? softwareTarget_() : nullptr);
        overlay_->paint(canvas_, map.design, *videoProgress);
    }
    textures_.endFrame();
    return painted;
}

std::size_t FrameRenderer::renderRunningScene(std::optional<double> videoProgress) {
    return render(engine::Director::instance().getRunningScene(), videoProgress);
}

engine::Image FrameRenderer::capture() const {
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0 || w <= 0 || h <= 0) return {};
    engine::Image image{w, h, std::vector<std::uint8_t>(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4)};
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, image.rgba.data(), w * 4) != 0) {
        engine::logWarning(std::string("cannot read the frame back: ") + SDL_GetError());
        return {};
    }
    // The screen is opaque whatever a window's back buffer keeps in alpha.
    for (std::size_t i = 3; i < image.rgba.size(); i += 4) image.rgba[i] = 255;
    return image;
}

}  // namespace holiday
