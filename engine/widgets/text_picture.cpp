/*
 * Sizes and draws the picture of a styled text from a layout made beforehand. Measuring adds room
 * for stroke, slant and shadow to the text box; rendering derives the same margins again, so its
 * box must come from measuring the same layout and style. Lines are merged into one coverage mask,
 * which is thickened for bold, widened again for the outline, and only then coloured into the
 * image.
 */
#include "engine/widgets/text_picture.h"

#include <algorithm>
#include <cmath>

#include "engine/widgets/font.h"
#include "engine/widgets/text_layout.h"
#include "engine/widgets/text_mask.h"

namespace engine {
namespace {

int ceilToInt(float v) { return static_cast<int>(std::ceil(v)); }
int roundToInt(float v) { return static_cast<int>(std::lround(v)); }
int italicRoom(const TextLayout& layout, const TextStyle& style) {
    return style.italics ? ceilToInt(kItalicSlope * layout.lineHeight) : 0;
}
int strokeRoom(const TextStyle& style) {
    return (style.bold ? boldStrokeWidth(style.fontSize) : 0) + style.outlineWidth;
}
// The shadow offset in picture pixels, rows down.
int shadowDx(const TextStyle& style) { return style.shadow ? roundToInt(style.shadowOffset.x) : 0; }
// Negated because the style's y points up: the default offset of -2 gives 2 rows down.
int shadowDy(const TextStyle& style) { return style.shadow ? -roundToInt(style.shadowOffset.y) : 0; }

Mask renderLine(const Font& font, const TextLayout& layout, int line, int width, int slant) {
    Mask mask(width + slant, ceilToInt(layout.lineHeight));
    const int baseline = roundToInt(layout.ascent);
    for (const PlacedGlyph& g : layout.glyphs) {
        if (g.line != line) continue;
        // Floor keeps the subpixel part in [0, 1) even left of the origin: -0.25 gives -1 and
        // 0.75.
        const int whole = static_cast<int>(std::floor(g.x));
        font.renderGlyph(g.glyph, layout.scale, whole, g.x - static_cast<float>(whole), baseline, mask);
    }
    return slant > 0 ? shear(mask, kItalicSlope) : mask;
}

}  // namespace

// Size 36 gives 1.5, rounded to 2; tiny sizes still get 1.
int boldStrokeWidth(float fontSize) { return std::max(1, roundToInt(fontSize / 24)); }

TextPictureBox measureTextPicture(const TextLayout& layout, const TextStyle& style) {
    if (layout.lines == 0) return {};
    const int stroke = strokeRoom(style);
    const int dx = shadowDx(style), dy = shadowDy(style);
    TextPictureBox box;
    box.width = ceilToInt(layout.width) + italicRoom(layout, style) + 2 * stroke + std::abs(dx);
    box.height = ceilToInt(layout.height) + 2 * stroke + std::abs(dy);
    // A shadow falling left or up moves the text instead: dx = -3 puts it 3 pixels further right,
    // so the shadow starts at column 0.
    box.textX = stroke + std::max(0, -dx);
    box.textY = stroke + std::max(0, -dy);
    return box;
}

Image renderTextPicture(const Font& font, const TextLayout& layout, const TextStyle& style, const TextPictureBox& box) {
    Image image{
        box.width, box.height,
        std::vector<std::uint8_t>(static_cast<std::size_t>(box.width) * static_cast<std::size_t>(box.height) * 4, 0)};
    // Glyphs go into the place of the unshadowed text; the shadow is the same
    // silhouette painted again at its offset.
    const int dx = shadowDx(style), dy = shadowDy(style);
    Mask body(box.width - std::abs(dx), box.height - std::abs(dy));
    const int slant = italicRoom(layout, style);
    const int stroke = strokeRoom(style);
    for (int line = 0; line < layout.lines; ++line) {
        const Mask lineMask = renderLine(font, layout, line, ceilToInt(layout.width), slant);
        // Rounding the product, not the advance, stops drift: an advance of 20.4 puts lines at 0,
        // 20, 41 and 61.
        body.maxWith(lineMask, stroke, stroke + roundToInt(static_cast<float>(line) * layout.lineAdvance));
    }
    // Dilation keeps the mask's size, so it spreads into the stroke margin left around the lines.
    if (style.bold) body = dilate(body, boldStrokeWidth(style.fontSize));
    const Mask outline = style.outlineWidth > 0 ? dilate(body, style.outlineWidth) : Mask{};
    const Mask& silhouette = style.outlineWidth > 0 ? outline : body;
    const int bodyX = std::max(0, -dx), bodyY = std::max(0, -dy);
    // Painted back to front: the fill must come last to cover the outline's inside.
    if (style.shadow) paint(image, silhouette, style.shadowColor, bodyX + dx, bodyY + dy);
    if (style.outlineWidth > 0) paint(image, outline, style.outlineColor, bodyX, bodyY);
    paint(image, body, style.color, bodyX, bodyY);
    return image;
}

}  // namespace engine
