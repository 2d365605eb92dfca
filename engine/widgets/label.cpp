/*
 * Shows text as one textured quad. Each change of text or style goes through refresh, which
 * measures the layout at once, so the content size is right immediately, and takes a new version
 * number. The costly rendering waits until getPicture finds that the stored picture's version is
 * behind. draw asks for the picture only after checking that the quad can show.
 */
#include "engine/widgets/label.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/base/log.h"
#include "engine/render/canvas.h"
#include "engine/widgets/font.h"
#include "engine/widgets/text_layout.h"

namespace engine {
namespace {

// Starts at 1, so a label's initial pictureVersion_ of 0 never matches a refreshed version. The
// counter is shared because the number also travels in the TextureRef, where two labels must not
// look alike.
std::uint64_t nextPictureVersion() {
    static std::uint64_t counter = 0;
    return ++counter;
}

// Returns 0 for an unusable size, which refresh takes as nothing to measure; the label then has
// size 0 x 0.
float validFontSize(float size, std::string_view fontFile) {
    if (!std::isfinite(size) || size <= 0) {
        warnOnce("label-size:" + std::string(fontFile),
                 "label font size must be a positive number; the label stays empty");
        return 0;
    }
    if (size > Label::kMaxFontSize) {
        warnOnce("label-size-cap",
                 "label font size clamped to " + std::to_string(static_cast<int>(Label::kMaxFontSize)));
        return Label::kMaxFontSize;
    }
    return size;
}

}  // namespace

Label* Label::createWithTTF(std::string_view text, std::string_view fontFile, float fontSize) {
    Label* label = createAutoreleased<Label>();
    if (label) label->configure(text, fontFile, fontSize);
    return label;
}

Label::Label() { setAnchorPoint({0.5f, 0.5f}); }

void Label::configure(std::string_view text, std::string_view fontFile, float fontSize) {
    text_ = text;
    fontFile_ = fontFile;
    style_.fontSize = validFontSize(fontSize, fontFile);
    font_ = FontCache::instance().font(fontFile);
    refresh();
}

void Label::refresh() {
    drawChanged();
    version_ = nextPictureVersion();
    drawable_ = false;
    box_ = {};
    if (font_ != nullptr && style_.fontSize > 0)
        box_ = measureTextPicture(layoutText(*font_, text_, style_.fontSize), style_);
    // Set before the pixel limit is tested, so a text too large to render still takes up its room
    // in a layout.
    setContentSize({static_cast<float>(box_.width), static_cast<float>(box_.height)});
    // 64 bits: a long text's width times its height passes what 32 bits hold.
    const std::int64_t pixels = std::int64_t{box_.width} * box_.height;
    // The limit is 4096 x 1024 = 4194304 pixels: a box of 8192 x 512 is still drawn, one of 8192 x
    // 513 is not.
    if (pixels > kMaxPicturePixels) {
        warnOnce("label-picture-cap", "label text too large to render; it keeps its size but draws nothing");
        return;
    }
    drawable_ = pixels > 0;
}

void Label::setString(std::string_view text) {
    if (text == text_) return;
    text_ = text;
    refresh();
}

void Label::setTextColor(Color4B colour) {
    if (colour == style_.color) return;
    style_.color = colour;
    refresh();
}

void Label::enableOutline(Color4B colour, int width) {
    style_.outlineColor = colour;
    style_.outlineWidth = std::clamp(width, 0, kMaxOutlineWidth);
    refresh();
}

void Label::enableShadow(Color4B colour, Size offset) {
    // Each part is handled by itself: (NaN, 300) becomes (0, 256). The bound keeps the shadow from
    // inflating the picture without limit.
    const auto finite = [](float v) { return std::isfinite(v) ? std::clamp(v, -256.0f, 256.0f) : 0.0f; };
    style_.shadow = true;
    style_.shadowColor = colour;
    style_.shadowOffset = {finite(offset.width), finite(offset.height)};
    refresh();
}

void Label::enableBold() {
    style_.bold = true;
    refresh();
}

void Label::enableItalics() {
    style_.italics = true;
    refresh();
}

void Label::disableEffects() {
    style_.outlineWidth = 0;
    style_.shadow = false;
    style_.bold = false;
    style_.italics = false;
    refresh();
}

// The pointer leads to the label's own picture_, so it must not outlive the label, and its pixels
// are replaced by the first call after a change. font_ needs no test here, since drawable_ is true
// only when a font gave a box with pixels.
const Image* Label::getPicture() const {
    if (!drawable_) return nullptr;
    // Several changes between two draws cost just one rendering.
    if (pictureVersion_ != version_) {
        picture_ = renderTextPicture(*font_, layoutText(*font_, text_, style_.fontSize), style_, box_);
        pictureVersion_ = version_;
    }
    return &picture_;
}

void Label::draw(Canvas& canvas, const AffineTransform& world) const {
    // The node's colour and opacity go into the vertices, not the picture, so fading or tinting a
    // label does not render its text again.
    const Color3B c = getColor();
    std::array<Vertex, 6> quad;
    appendQuad(quad, world, getContentSize(), Rect{0, 0, 1, 1}, Color4B{c.r, c.g, c.b, getOpacity()});
    // Rendering the text costs milliseconds with an outline: not for a label that cannot show.
    if (showsNothing(quad)) return;
    const Image* picture = getPicture();
    if (picture == nullptr) return;
    // picture_ keeps its address when its pixels change; the version is what tells the new content
    // from the old.
    TextureRef texture{TextureRef::Kind::Image, {}, picture, version_};
    canvas.drawTriangles(texture, quad, BlendMode::Alpha);
}

}  // namespace engine
