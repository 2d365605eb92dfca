/*
 * Paints a dimmed screen with a progress bar and a caption, back to front, so each layer covers
 * the one before. The caption is made once in the constructor; the rest is worked out from the
 * screen size and progress given to each paint.
 */
#include "platform/window/video_overlay.h"

#include <algorithm>
#include <array>

#include "engine/widgets/label.h"

namespace holiday {
namespace {

void fillRect(engine::Canvas& canvas, const engine::Rect& rect, engine::Color4B colour) {
    // Six vertices make the two triangles of the quad; the empty texture reference leaves just the
    // colour.
    std::array<engine::Vertex, 6> quad;
    engine::appendQuad(quad, engine::AffineTransform::translation(rect.minX(), rect.minY()), rect.size,
                       engine::Rect{0, 0, 1, 1}, colour);
    canvas.drawTriangles(engine::TextureRef{}, quad, engine::BlendMode::Alpha);
}

}  // namespace

VideoOverlay::VideoOverlay() : caption_(engine::Label::createWithTTF("Video playing", "arial.ttf", 40)) {
    if (caption_) {
        caption_->setTextColor({255, 255, 255, 255});
        caption_->enableOutline({0, 0, 0, 255}, 3);
    }
}

VideoOverlay::~VideoOverlay() = default;

engine::Rect VideoOverlay::barRect(engine::Size screen) {
    // Centred across, with its origin at 42% of the height: 420 on a screen 1000 high.
    return {(screen.width - kBarSize.width) / 2, screen.height * 0.42f, kBarSize.width, kBarSize.height};
}

void VideoOverlay::paint(engine::Canvas& canvas, engine::Size screen, double progress) const {
    fillRect(canvas, engine::Rect{0, 0, screen.width, screen.height}, kDim);
    const engine::Rect bar = barRect(screen);
    fillRect(canvas, bar, kBarBack);
    // Clamped so the fill stays within the bar; 0.25 fills a quarter of its width.
    const float done = static_cast<float>(std::clamp(progress, 0.0, 1.0));
    if (done > 0)
        fillRect(canvas, engine::Rect{bar.origin, engine::Size{bar.size.width * done, bar.size.height}}, kBarFill);
    if (caption_) {
        const engine::Size size = caption_->getContentSize();
        const float x = (screen.width - size.width) / 2, y = bar.maxY() + 30;
        caption_->draw(canvas, engine::AffineTransform::translation(x, y));
    }
}

}  // namespace holiday
