// The picture of a styled text: its size and its pixels. The picture holds
// the text box plus room for the effects: the outline and bold strokes on
// every side, the italic slant on the right, and the shadow offset on the side
// the shadow falls to. A label's content size is this picture's size.
#pragma once

#include "engine/base/geometry.h"
#include "engine/resources/texture_cache.h"

namespace engine {

class Font;
struct TextLayout;

struct TextStyle {
    float fontSize = 0;
    Color4B color{255, 255, 255, 255};
    int outlineWidth = 0;  // 0: no outline
    Color4B outlineColor{0, 0, 0, 255};
    bool shadow = false;
    Color4B shadowColor{0, 0, 0, 255};
    Vec2 shadowOffset{2, -2};  // points, y up
    bool bold = false;
    bool italics = false;
};

// Horizontal slant of italics: about 11 degrees.
inline constexpr float kItalicSlope = 0.2f;

struct TextPictureBox {
    int width = 0;
    int height = 0;
    int textX = 0;  // top-left corner of the text box in the picture, rows down
    int textY = 0;
};

int boldStrokeWidth(float fontSize);
TextPictureBox measureTextPicture(const TextLayout& layout, const TextStyle& style);
Image renderTextPicture(const Font& font, const TextLayout& layout, const TextStyle& style, const TextPictureBox& box);

}  // namespace engine
