/*
 * Creates sprites and buttons already placed in their parent, builds numbered file names and tests
 * bounding boxes.
 */
#include "kit/sprites.h"

#include "engine/scene/sprite.h"
#include "engine/ui/button.h"

namespace kit {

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
    if (onTouch) button->addTouchEventListener(std::move(onTouch));
    parent->addChild(button);
    return button;
}

// Scans once from left to right, stepping over the "d" after each replacement. When the numbers
// run out, a remaining "%d" is copied as it stands: "a_%d_%d.png" with {2} gives "a_2_%d.png".
// Numbers left over are ignored.
std::string numberedName(std::string_view pattern, std::initializer_list<int> numbers) {
    std::string name;
    auto next = numbers.begin();
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern.compare(i, 2, "%d") == 0 && next != numbers.end()) {
            name += std::to_string(*next++);
            ++i;
        } else {
            name += pattern[i];
        }
    }
    return name;
}

// The box is in the space of the node's parent, so `point` must be too. A null node is never hit,
// but a hidden one can be.
bool hits(const engine::Node* node, engine::Vec2 point) {
    return node != nullptr && node->getBoundingBox().containsPoint(point);
}

// Both nodes must exist, and the answer means something only when their parents share one space.
bool overlap(const engine::Node* a, const engine::Node* b) {
    return a->getBoundingBox().intersectsRect(b->getBoundingBox());
}

}  // namespace kit
