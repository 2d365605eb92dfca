/*
 * Loads TrueType files through stb_truetype, answers metric queries in font units and renders
 * glyph coverage into a Mask. FontCache::font reads a file once and passes its bytes to
 * Font::fromBytes, which checks the table directory before stb parses it. Callers multiply the
 * metrics by scaleForSize to get pixels.
 */
#include "engine/widgets/font.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/base/log.h"
#include "engine/resources/file_utils.h"
#include "engine/widgets/text_mask.h"

namespace engine {
namespace {

constexpr std::size_t kMaxFontBytes = std::size_t{32} * 1024 * 1024;

const unsigned char* bytesOf(const std::string& s) { return reinterpret_cast<const unsigned char*>(s.data()); }

// Font files store numbers high byte first. The caller must make sure that four bytes exist at
// `at`.
std::uint32_t readU32(const std::string& s, std::size_t at) {
    const unsigned char* p = bytesOf(s) + at;
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
}

// stb_truetype trusts the file; a cut-off font would make it read past the
// end. Every table the directory lists must lie inside the bytes.
bool tablesFit(const std::string& s, std::size_t offset) {
    // The directory is a 12-byte header with the table count at byte 4, then 16 bytes per table,
    // holding its start at byte 8 and its length at byte 12. Ten tables at offset 0 need 12 + 160
    // = 172 bytes.
    if (offset + 12 > s.size()) return false;
    const std::size_t tables = (std::size_t{bytesOf(s)[offset + 4]} << 8) | bytesOf(s)[offset + 5];
    if (tables == 0 || offset + 12 + tables * 16 > s.size()) return false;
    for (std::size_t i = 0; i < tables; ++i) {
        const std::size_t entry = offset + 12 + i * 16;
        // Held in 64 bits so that the sum of two 32-bit values cannot wrap round and pass the
        // test.
        const std::uint64_t start = readU32(s, entry + 8), length = readU32(s, entry + 12);
        if (start + length > s.size()) return false;
    }
    return true;
}

}  // namespace

std::unique_ptr<Font> Font::fromBytes(std::string bytes) {
    std::unique_ptr<Font> font(new Font);
    // The bytes must reach their final place before stb sees them: info_ keeps a pointer into
    // them, so bytes_ must not change or move afterwards.
    font->bytes_ = std::move(bytes);
    const unsigned char* data = bytesOf(font->bytes_);
    // Too short for even a table directory: stb would read past the end.
    if (font->bytes_.size() < 12 || stbtt_GetNumberOfFonts(data) < 1) return nullptr;
    // A font collection holds several fonts; the first one is used.
    const int offset = stbtt_GetFontOffsetForIndex(data, 0);
    if (offset < 0 || !tablesFit(font->bytes_, static_cast<std::size_t>(offset))) return nullptr;
    if (stbtt_InitFont(&font->info_, data, offset) == 0) return nullptr;
    stbtt_GetFontVMetrics(&font->info_, &font->ascent_, &font->descent_, &font->lineGap_);
    if (font->ascent_ - font->descent_ <= 0) return nullptr;
    return font;
}

float Font::scaleForSize(float size) const { return stbtt_ScaleForMappingEmToPixels(&info_, size); }

// A character the font lacks gives glyph 0, the font's missing-glyph shape.
int Font::glyphIndex(char32_t codepoint) const { return stbtt_FindGlyphIndex(&info_, static_cast<int>(codepoint)); }

int Font::advance(int glyph) const {
    int advance = 0, leftBearing = 0;
    stbtt_GetGlyphHMetrics(&info_, glyph, &advance, &leftBearing);
    return advance;
}

int Font::kerning(int left, int right) const { return stbtt_GetGlyphKernAdvance(&info_, left, right); }

void Font::renderGlyph(int glyph, float scale, int x, float subpixel, int baseline, Mask& into) const {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    stbtt_GetGlyphBitmapBoxSubpixel(&info_, glyph, scale, scale, subpixel, 0, &x0, &y0, &x1, &y1);
    const int w = x1 - x0, h = y1 - y0;
    // Glyphs without an outline, such as the space, have an empty box and leave the mask as it is.
    if (w <= 0 || h <= 0) return;
    std::vector<unsigned char> pixels(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
    stbtt_MakeGlyphBitmapSubpixel(&info_, pixels.data(), w, h, w, scale, scale, subpixel, 0, glyph);
    // The box is relative to the glyph's origin with y pointing down, so y0 is negative for parts
    // above the baseline.
    into.maxWith(pixels.data(), w, h, x + x0, baseline + y0);
}

FontCache& FontCache::instance() {
    static FontCache cache;
    return cache;
}

const Font* FontCache::font(std::string_view fileName) {
    auto it = fonts_.find(fileName);
    if (it != fonts_.end()) return it->second.get();
    std::unique_ptr<Font> font;
    if (auto bytes = FileUtils::instance().readFile(fileName, kMaxFontBytes)) font = Font::fromBytes(std::move(*bytes));
    if (!font) {
        warnOnce("font:" + std::string(fileName),
                 "font \"" + std::string(fileName) + "\" is missing or unreadable; its labels stay empty");
    }
    // A failed load is stored as null too, so the file is not read again until clear(). Clearing
    // also destroys the fonts, which ends the life of each pointer handed out before.
    return fonts_.emplace(std::string(fileName), std::move(font)).first->second.get();
}

}  // namespace engine
