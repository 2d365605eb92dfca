/*
 * Draws a chosen share of a sprite's current frame. The setters clamp and store their values and
 * ask for a redraw, and draw() builds the geometry anew from them. The shape arrives as triangles
 * in unit coordinates, and each point is mapped twice: into the node's content size and into the
 * frame's texture rectangle. The content size is copied only in setSprite(), while frame, flips,
 * colour and opacity are read from the sprite on every draw.
 */
#include "engine/widgets/progress_timer.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "engine/render/canvas.h"
#include "engine/resources/texture_cache.h"
#include "engine/widgets/progress_shape.h"

namespace engine {
namespace {

// NaN is tested first because std::clamp would pass it through, all its comparisons being false.
float unitPart(float v) { return std::isnan(v) ? 0.0f : std::clamp(v, 0.0f, 1.0f); }

// The sprite's frame in texture coordinates, flips applied; nothing when
// its picture is missing.
std::optional<Rect> textureRect(const Sprite& sprite) {
    const SpriteFrame& frame = sprite.getSpriteFrame();
    if (frame.picture.empty()) return std::nullopt;
    const auto picture = frame.picture.size();
    if (!picture) return std::nullopt;
    Rect uv{frame.rect.minX() / picture->width, frame.rect.minY() / picture->height,
            frame.rect.size.width / picture->width, frame.rect.size.height / picture->height};
    // A flip starts at the far edge with a negative width: 0.25..0.5 becomes origin 0.5 and width
    // -0.25, so draw() walks the texture backwards. This needs minX() to return the stored origin
    // even then.
    if (sprite.isFlippedX()) uv = Rect{uv.maxX(), uv.minY(), -uv.size.width, uv.size.height};
    if (sprite.isFlippedY()) uv = Rect{uv.minX(), uv.maxY(), uv.size.width, -uv.size.height};
    return uv;
}

}  // namespace

ProgressTimer* ProgressTimer::create(Sprite* sprite) {
    ProgressTimer* timer = createAutoreleased<ProgressTimer>();
    if (timer) timer->setSprite(sprite);
    return timer;
}

ProgressTimer::ProgressTimer() { setAnchorPoint({0.5f, 0.5f}); }

void ProgressTimer::setSprite(Sprite* sprite) {
    sprite_ = sprite;
    drawChanged();
    setContentSize(sprite ? sprite->getContentSize() : Size{});
}

void ProgressTimer::setMidpoint(Vec2 midpoint) {
    midpoint_ = {unitPart(midpoint.x), unitPart(midpoint.y)};
    drawChanged();
}

void ProgressTimer::setBarChangeRate(Vec2 rate) {
    changeRate_ = {unitPart(rate.x), unitPart(rate.y)};
    drawChanged();
}

void ProgressTimer::setPercentage(float percentage) {
    const float clamped = std::isnan(percentage) ? 0.0f : std::clamp(percentage, 0.0f, 100.0f);
    // Comparing after the clamp means 120 on a full timer causes no redraw.
    if (clamped == percentage_) return;
    percentage_ = clamped;
    drawChanged();
}

void ProgressTimer::draw(Canvas& canvas, const AffineTransform& world) const {
    const Size size = getContentSize();
    if (!sprite_ || size.width <= 0 || size.height <= 0) return;
    const auto uv = textureRect(*sprite_);
    if (!uv) return;
    const float fraction = percentage_ / 100;
    const std::vector<Vec2> shape =
        type_ == Type::Bar ? barTriangles(fraction, midpoint_, changeRate_) : radialTriangles(fraction, midpoint_);
    if (shape.empty()) return;
    const Color3B c = sprite_->getColor();
    // The two opacities multiply and the fraction is cut off: 200 and 128 give 100.
    const Color4B colour{c.r, c.g, c.b, static_cast<std::uint8_t>(sprite_->getOpacity() * getOpacity() / 255)};
    std::vector<Vertex> vertices;
    vertices.reserve(shape.size());
    for (const Vec2& p : shape) {
        // Shape y runs up but texture v runs down, so p.y = 1 takes the frame's top edge.
        const Vec2 texture{uv->minX() + p.x * uv->size.width, uv->minY() + (1 - p.y) * uv->size.height};
        vertices.push_back(Vertex{world.apply(Vec2{p.x * size.width, p.y * size.height}), texture, colour});
    }
    canvas.drawTriangles(TextureRef::ofPicture(sprite_->getSpriteFrame().picture.id()), vertices, BlendMode::Alpha);
}

}  // namespace engine
