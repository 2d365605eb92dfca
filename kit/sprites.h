// Placing and hit-testing sprites in design points, and numbered asset names:
// what every screen and activity builds its scene with.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/base/geometry.h"
#include "engine/ui/widget.h"

namespace engine {
class Node;
class Sprite;
namespace ui {
class Button;
}
}  // namespace engine

namespace kit {

// A sprite of `picture` at `at`, scaled (scaleX, scaleY), added at z `z`.
engine::Sprite* addSprite(engine::Node* parent, std::string_view picture, engine::Vec2 at, float scaleX = 1,
                          float scaleY = 1, int z = 0);
inline engine::Sprite* addSprite(engine::Node* parent, std::string_view picture, engine::Vec2 at, engine::Vec2 scale,
                                 int z = 0) {
    return addSprite(parent, picture, at, scale.x, scale.y, z);
}

// A button whose normal and pressed picture is `picture`, without a
// disabled one, at `at`, added to `parent`.
engine::ui::Button* addButton(engine::Node* parent, std::string_view picture, engine::Vec2 at,
                              engine::ui::Widget::TouchCallback onTouch);

// The asset name `pattern` with its "%d"s replaced, in turn, by the decimal
// numbers given ("frame_%d_photo_%d.png" with {2, 3}: "frame_2_photo_3.png").
std::string numberedName(std::string_view pattern, std::initializer_list<int> numbers);
inline std::string numberedName(std::string_view pattern, int n) { return numberedName(pattern, {n}); }

// Whether the touch point lies in the node's bounding box (edges included).
bool hits(const engine::Node* node, engine::Vec2 point);
// Whether the two nodes' bounding boxes meet (edges included).
bool overlap(const engine::Node* a, const engine::Node* b);

}  // namespace kit
