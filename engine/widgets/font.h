// TrueType fonts from the asset path, read with stb_truetype, cached per file
// name. A font is loaded once and kept for the life of the process (or until
// the cache is cleared), so labels hold plain pointers to it.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include <stb_truetype.h>

namespace engine {

struct Mask;

class Font {
public:
    // Null when the bytes are not a font stb_truetype can read.
    static std::unique_ptr<Font> fromBytes(std::string bytes);

    // Pixels per font unit for a font size: the size is the em height in
    // points (1 point = 1 pixel), as with other TrueType renderers.
    float scaleForSize(float size) const;
    // Vertical metrics in font units; descent is negative.
    int ascent() const { return ascent_; }
    int descent() const { return descent_; }
    int lineGap() const { return lineGap_; }

    int glyphIndex(char32_t codepoint) const;
    int advance(int glyph) const;
    int kerning(int left, int right) const;
    // Renders the glyph's coverage into `into` (max with what is there), with
    // the glyph's origin at (x + subpixel, baseline), rows down from the top.
    void renderGlyph(int glyph, float scale, int x, float subpixel, int baseline, Mask& into) const;

private:
    Font() = default;
    std::string bytes_;
    stbtt_fontinfo info_{};
    int ascent_ = 0, descent_ = 0, lineGap_ = 0;
};

class FontCache {
public:
    static FontCache& instance();
    // The named font, or null (with one warning per name) when it is missing,
    // too large or unreadable.
    const Font* font(std::string_view fileName);
    void clear() { fonts_.clear(); }

private:
    std::map<std::string, std::unique_ptr<Font>, std::less<>> fonts_;
};

}  // namespace engine
