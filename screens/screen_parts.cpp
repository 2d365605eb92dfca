/*
 * Small builders that create a sprite or button, place it and hang it on its parent, plus a
 * picture-name filler and a null-tolerant hit test.
 */
#include "screens/screen_parts.h"

#include "engine/scene/sprite.h"
#include "engine/ui/button.h"

namespace screens {

engine::Sprite* addSprite(engine::Node* parent, std::string_view picture, engine::Vec2 at, float scaleX, float scaleY,
                          int z) {
    auto* sprite = engine::Sprite::create(picture);
    sprite->setPosition(at);
    sprite->setScale(scaleX, scaleY);
    parent->addChild(sprite, z);
    return sprite;
}

engine::ui::Button* addButton(engine::Node* parent, std::string_view picture, engine::Vec2 at,
                              engine::ui::Widget::TouchCallback onTouch) {
    auto* button = engine::ui::Button::create(picture, picture);
    button->setPosition(at);
    // An empty callback registers no listener at all.
    if (onTouch) button->addTouchEventListener(std::move(onTouch));
    parent->addChild(button);
    return button;
}

// Fills in only the first %d, and a pattern without one comes back unchanged: "photo_%d.png" with
// 4 gives "photo_4.png".
std::string numberedName(std::string_view pattern, int n) {
    std::string name(pattern);
    if (const auto at = name.find("%d"); at != std::string::npos) name.replace(at, 2, std::to_string(n));
    return name;
}

bool hits(const engine::Node* node, engine::Vec2 point) {
    return node != nullptr && node->getBoundingBox().containsPoint(point);
}

}  // namespace screens
