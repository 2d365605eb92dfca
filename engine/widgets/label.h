// A line (or lines, split at '\n') of text in a TrueType font from the asset
// path. Its content size is the size of the text picture: the font's real
// advances, kerning and line metrics, plus room for the outline, bold stroke,
// italic slant and shadow that are on (see text_picture.h). The picture is
// rendered once per change of text or style, when it is first drawn.
//
// Bad input: a missing font warns once per file and gives a 0 x 0 label that
// draws nothing; a size that is not a positive number does the same; sizes
// and outline widths past their limits are clamped; a shadow offset that is
// not finite counts as (0, 0).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/base/geometry.h"
#include "engine/resources/texture_cache.h"
#include "engine/scene/node.h"
#include "engine/widgets/text_picture.h"

namespace engine {

class Font;

class Label : public Node {
public:
    static constexpr float kMaxFontSize = 512;
    static constexpr int kMaxOutlineWidth = 32;
    // Pictures larger than this many pixels are not rendered (the size stays).
    static constexpr std::int64_t kMaxPicturePixels = std::int64_t{4096} * 1024;

    static Label* createWithTTF(std::string_view text, std::string_view fontFile, float fontSize);
    Label();
    const char* typeName() const override { return "Label"; }

    void setString(std::string_view text);
    const std::string& getString() const { return text_; }
    const std::string& getFontFile() const { return fontFile_; }
    float getFontSize() const { return style_.fontSize; }
    bool hasFont() const { return font_ != nullptr; }

    void setTextColor(Color4B colour);
    Color4B getTextColor() const { return style_.color; }
    // A width of 0 or less turns the outline off.
    void enableOutline(Color4B colour, int width);
    bool isOutlineEnabled() const { return style_.outlineWidth > 0; }
    Color4B getOutlineColor() const { return style_.outlineColor; }
    int getOutlineWidth() const { return style_.outlineWidth; }
    void enableShadow(Color4B colour = {0, 0, 0, 255}, Size offset = {2, -2});
    bool isShadowEnabled() const { return style_.shadow; }
    Color4B getShadowColor() const { return style_.shadowColor; }
    Size getShadowOffset() const { return {style_.shadowOffset.x, style_.shadowOffset.y}; }
    void enableBold();
    bool isBold() const { return style_.bold; }
    void enableItalics();
    bool isItalics() const { return style_.italics; }
    // Outline, shadow, bold and italics off.
    void disableEffects();

    // The rendered text picture, or null when there is nothing to show.
    const Image* getPicture() const;
    // Changes whenever the picture's pixels do; unique across labels.
    std::uint64_t getPictureVersion() const { return version_; }

    void draw(Canvas& canvas, const AffineTransform& world) const override;

private:
    void configure(std::string_view text, std::string_view fontFile, float fontSize);
    // Lays the text out again, resizes the node and marks the picture stale.
    void refresh();

    std::string text_;
    std::string fontFile_;
    const Font* font_ = nullptr;
    TextStyle style_;
    TextPictureBox box_;
    bool drawable_ = false;
    std::uint64_t version_ = 0;
    mutable Image picture_;
    mutable std::uint64_t pictureVersion_ = 0;
};

}  // namespace engine
