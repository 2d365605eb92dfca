/*
 * Draws a picture, or a rectangle of one, as two triangles over the node's content size. Both
 * picture setters end in setSpriteFrame, which stores the frame and resizes the node to the
 * frame's rectangle; draw then maps that rectangle onto whatever content size the node has by
 * then.
 */
#include "engine/scene/sprite.h"

#include <array>

#include "engine/render/canvas.h"
#include "engine/resources/texture_cache.h"

namespace engine {

Sprite* Sprite::create() { return createAutoreleased<Sprite>(); }

Sprite* Sprite::create(std::string_view picture) {
    Sprite* sprite = create();
    if (sprite) sprite->setTexture(picture);
    return sprite;
}

Sprite* Sprite::createWithSpriteFrame(const SpriteFrame& frame) {
    Sprite* sprite = create();
    if (sprite) sprite->setSpriteFrame(frame);
    return sprite;
}

Sprite::Sprite() { setAnchorPoint({0.5f, 0.5f}); }

void Sprite::setTexture(std::string_view picture) { setSpriteFrame(SpriteFrame::wholePicture(picture)); }

void Sprite::setSpriteFrame(const SpriteFrame& frame) {
    // Compared before the assignment below overwrites the old frame.
    if (!(frame == frame_)) drawChanged();
    frame_ = frame;
    setContentSize(frame.rect.size);
}

void Sprite::draw(Canvas& canvas, const AffineTransform& world) const {
    const Size size = getContentSize();
    if (frame_.picture.empty() || size.width <= 0 || size.height <= 0) return;
    const auto picture = frame_.picture.size();
    if (!picture) return;
    Rect uv{frame_.rect.minX() / picture->width, frame_.rect.minY() / picture->height,
            frame_.rect.size.width / picture->width, frame_.rect.size.height / picture->height};
    // A flip starts at the far edge and runs back with a negative size: u from 0.25 with width 0.5
    // becomes 0.75 with width -0.5, so the quad itself stays put.
    if (flipX_) uv = Rect{uv.maxX(), uv.minY(), -uv.size.width, uv.size.height};
    if (flipY_) uv = Rect{uv.minX(), uv.maxY(), uv.size.width, -uv.size.height};
    const Color3B c = getColor();
    std::array<Vertex, 6> quad;
    appendQuad(quad, world, size, uv, Color4B{c.r, c.g, c.b, getOpacity()});
    canvas.drawTriangles(TextureRef::ofPicture(frame_.picture.id()), quad, BlendMode::Alpha);
}

}  // namespace engine
