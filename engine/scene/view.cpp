/*
 * Converts between device pixels and design points with a separate scale for each axis, flipping y
 * at the frame height. A 1920x1080 frame with a 960x540 design has scale 2, so device (200, 80)
 * becomes design (100, 500).
 */
#include "engine/scene/view.h"

namespace engine {

void View::setDesignResolutionSize(float width, float height, ResolutionPolicy policy) {
    designSize_ = {width, height};
    policy_ = policy;
}

float View::getScaleX() const {
    const Size win = getWinSize();
    return win.width > 0 ? frameSize_.width / win.width : 1;
}

float View::getScaleY() const {
    const Size win = getWinSize();
    return win.height > 0 ? frameSize_.height / win.height : 1;
}

Vec2 View::convertToGL(Vec2 devicePoint) const {
    return {devicePoint.x / getScaleX(), (frameSize_.height - devicePoint.y) / getScaleY()};
}

Vec2 View::convertToUI(Vec2 designPoint) const {
    return {designPoint.x * getScaleX(), frameSize_.height - designPoint.y * getScaleY()};
}

}  // namespace engine
