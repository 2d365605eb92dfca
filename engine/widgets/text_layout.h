// Where the glyphs of a text go: UTF-8 decoding, advances with kerning, and
// the line boxes. Plain data, in pixels (= design points) at one font size.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Font;

// Invalid or cut-off UTF-8 sequences become U+FFFD.
std::u32string decodeUtf8(std::string_view text);

struct PlacedGlyph {
    int glyph = 0;
    float x = 0;  // pen position from the left of the line
    int line = 0;
};

struct TextLayout {
    std::vector<PlacedGlyph> glyphs;
    float scale = 0;        // pixels per font unit
    float ascent = 0;       // pixels above the baseline
    float lineHeight = 0;   // ascent - descent
    float lineAdvance = 0;  // from one baseline to the next: line height + line gap
    float width = 0;        // the widest line
    float height = 0;       // first line's height plus one advance per further line
    int lines = 0;
};

// Lines break at '\n' (a '\r' before it is dropped). Empty text has no lines
// and size 0 x 0.
TextLayout layoutText(const Font& font, std::string_view text, float size);

}  // namespace engine
