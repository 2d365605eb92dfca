/*
 * Turns UTF-8 text into glyphs with pen positions and line numbers, plus the size of the whole
 * block. The text is decoded to code points first, then walked once with a pen that moves by
 * kerning and advance and returns to 0 at each line break. Font units are multiplied by the
 * layout's scale as they are used, so all results are in pixels.
 */
#include "engine/widgets/text_layout.h"

#include <algorithm>

#include "engine/widgets/font.h"

namespace engine {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Length of the sequence a lead byte starts, 0 when it cannot start one.
int sequenceLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    // 0xC0 and 0xC1 could only start overlong forms of ASCII, so leaving them out here means the
    // overlong test in decodeUtf8 needs no two-byte case.
    if (lead >= 0xC2 && lead <= 0xDF) return 2;
    if (lead >= 0xE0 && lead <= 0xEF) return 3;
    if (lead >= 0xF0 && lead <= 0xF4) return 4;
    return 0;
}

}  // namespace

std::u32string decodeUtf8(std::string_view text) {
    std::u32string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const int length = sequenceLength(lead);
        if (length == 0 || i + static_cast<std::size_t>(length) > text.size()) {
            out.push_back(kReplacement);
            ++i;
            continue;
        }
        // The mask strips the length bits from the lead byte. For E2 82 AC the length is 3 and the
        // mask 0x0F, leaving 0x2; the next bytes add 0x02 and 0x2C, giving 0x20AC.
        char32_t cp = length == 1 ? lead : lead & (0x7F >> length);
        bool valid = true;
        for (int k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
            if ((next & 0xC0) != 0x80) valid = false;
            cp = (cp << 6) | (next & 0x3F);
        }
        // Overlong forms, surrogates and values past U+10FFFF are not characters.
        const bool overlong = (length == 3 && cp < 0x800) || (length == 4 && cp < 0x10000);
        if (!valid || overlong || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
            out.push_back(kReplacement);
            // Only the lead byte is skipped, so a good character right after a broken sequence is
            // still decoded; stray continuation bytes then each give their own replacement.
            ++i;
            continue;
        }
        out.push_back(cp);
        i += static_cast<std::size_t>(length);
    }
    return out;
}

TextLayout layoutText(const Font& font, std::string_view text, float size) {
    TextLayout layout;
    layout.scale = font.scaleForSize(size);
    layout.ascent = static_cast<float>(font.ascent()) * layout.scale;
    layout.lineHeight = static_cast<float>(font.ascent() - font.descent()) * layout.scale;
    layout.lineAdvance = layout.lineHeight + static_cast<float>(font.lineGap()) * layout.scale;
    // The font metrics above are filled in even for empty text; only the lines and the size stay
    // 0.
    if (text.empty()) return layout;

    layout.lines = 1;
    float pen = 0;
    int previous = -1;
    for (const char32_t cp : decodeUtf8(text)) {
        if (cp == U'\r') continue;
        if (cp == U'\n') {
            layout.width = std::max(layout.width, pen);
            pen = 0;
            // No kerning across a line break: -1 marks that the next glyph has no left neighbour.
            previous = -1;
            ++layout.lines;
            continue;
        }
        const int glyph = font.glyphIndex(cp);
        // Kerning moves the pen before the glyph is placed, so the stored x already includes it.
        if (previous >= 0) pen += static_cast<float>(font.kerning(previous, glyph)) * layout.scale;
        layout.glyphs.push_back(PlacedGlyph{glyph, pen, layout.lines - 1});
        pen += static_cast<float>(font.advance(glyph)) * layout.scale;
        previous = glyph;
    }
    layout.width = std::max(layout.width, pen);
    // With a line height of 20 and an advance of 24, three lines are 20 + 2 * 24 = 68 high; the
    // gap after the last line is not counted.
    layout.height = layout.lineHeight + static_cast<float>(layout.lines - 1) * layout.lineAdvance;
    return layout;
}

}  // namespace engine
