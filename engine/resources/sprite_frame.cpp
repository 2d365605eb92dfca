/*
 * Builds frames and animations from names: a name registered in the cache gives its stored frame,
 * any other is taken as a picture file and framed whole.
 */
#include "engine/resources/sprite_frame.h"

#include "engine/resources/texture_cache.h"

namespace engine {

SpriteFrame SpriteFrame::wholePicture(std::string_view picture) {
    PictureHandle handle(picture);
    // Read before the handle is moved into the frame.
    const Size size = handle.size().value_or(Size{});
    return SpriteFrame{std::move(handle), Rect{0, 0, size.width, size.height}};
}

SpriteFrameCache& SpriteFrameCache::instance() {
    static SpriteFrameCache cache;
    return cache;
}

void SpriteFrameCache::addSpriteFrame(std::string name, SpriteFrame frame) {
    // A name added again replaces its earlier frame.
    frames_.insert_or_assign(std::move(name), std::move(frame));
}

SpriteFrame SpriteFrameCache::getSpriteFrame(std::string_view name) const {
    auto it = frames_.find(name);
    // The fallback frame is not stored, so a frame registered later under this name takes effect
    // on the next call.
    return it != frames_.end() ? it->second : SpriteFrame::wholePicture(name);
}

Animation Animation::fromPictures(const std::vector<std::string>& pictures, float delayPerUnit) {
    Animation animation;
    animation.delayPerUnit = delayPerUnit;
    for (const auto& p : pictures) animation.frames.push_back(SpriteFrameCache::instance().getSpriteFrame(p));
    return animation;
}

}  // namespace engine
