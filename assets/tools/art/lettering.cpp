/*
 * Draws one line of text as large as its box allows, with a shadow, an outline, a rim and coloured
 * letters. The text is first measured at a reference size, the final size follows from those
 * measures, and the letter paths are then rebuilt for each layer from back to front. Outlines go
 * down for all letters before any colour, so no letter's rim covers its neighbour's face.
 */
#include "assets/tools/art/lettering.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

namespace assets::art {
namespace {

struct Glyph {
    std::string text;
    double x = 0, advance = 0;
};

}  // namespace

void logoText(cairo_t* cr, const LabelFont& font, std::string_view text, Box box, const Lettering& l) {
    // An empty colour list must stop here, because the letters later pick a colour by remainder of
    // its size.
    if (text.empty() || l.colours.empty()) return;
    constexpr double kRef = 100;
    font.use(cr, kRef);
    std::vector<Glyph> glyphs;
    double width = 0;
    // One char makes one glyph, so the text must consist of single-byte characters.
    for (char c : text) {
        Glyph g{std::string(1, c)};
        cairo_text_extents_t ext;
        cairo_text_extents(cr, g.text.c_str(), &ext);
        g.x = width;
        g.advance = ext.x_advance;
        width += ext.x_advance;
        glyphs.push_back(g);
    }
    cairo_text_extents_t ink;
    cairo_text_extents(cr, std::string(text).c_str(), &ink);
    // Room around the letters' ink for the rim, the outline, the bounce and
    // the shadow, all in shares of the letter size.
    const double around = 0.16 + l.bounce + 0.04;
    // The tighter direction wins. With a 400 by 100 box, a width of 300, ink 70 high and a bounce
    // of 0.06, the width allows 113.6 and the height 78.1, so the size is 78.1.
    const double size = std::min(box.w / (width / kRef + 2 * around), box.h / (ink.height / kRef + 2 * around + 0.06));
    const double scale = size / kRef;
    font.use(cr, size);
    const double left = box.cx() - width * scale / 2;
    const double baseline = box.cy() - (ink.y_bearing + ink.height / 2) * scale - size * 0.03;
    const double rimWidth = size * 0.2, inkWidth = size * 0.12;
    const double shadeFrom = baseline + ink.y_bearing * scale * 0.42;

    auto letterPath = [&](std::size_t i) {
        const Glyph& g = glyphs[i];
        const double lift = (i % 2 == 0 ? -1 : 1) * l.bounce * size;
        const double lean = (i % 3 == 0 ? -1 : (i % 3 == 1 ? 1 : 0)) * l.tilt * std::numbers::pi / 180;
        const double cx = left + (g.x + g.advance / 2) * scale;
        cairo_save(cr);
        cairo_translate(cr, cx, baseline + lift);
        cairo_rotate(cr, lean);
        // Starting half an advance to the left makes the letter lean about the middle of its
        // baseline.
        cairo_move_to(cr, -g.advance * scale / 2, 0);
        cairo_text_path(cr, g.text.c_str());
        cairo_restore(cr);
    };
    auto allLetters = [&] {
        cairo_new_path(cr);
        for (std::size_t i = 0; i < glyphs.size(); ++i) letterPath(i);
    };
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // A drop shadow, the white rim, then the ink outline.
    cairo_save(cr);
    cairo_translate(cr, size * 0.03, size * 0.06);
    allLetters();
    setColour(cr, withAlpha(l.ink, 0.5));
    cairo_set_line_width(cr, rimWidth + inkWidth);
    cairo_stroke_preserve(cr);
    cairo_fill(cr);
    cairo_restore(cr);
    allLetters();
    setColour(cr, l.ink);
    cairo_set_line_width(cr, rimWidth + inkWidth);
    cairo_stroke(cr);
    allLetters();
    setColour(cr, l.rim);
    // Strokes straddle the letter's edge, so the narrower rim leaves 0.06 of the size showing as
    // ink outside it.
    cairo_set_line_width(cr, rimWidth);
    cairo_stroke(cr);
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
        // A skipped space still uses up its turn in the colours.
        if (glyphs[i].text == " ") continue;
        const Colour colour = l.colours[i % l.colours.size()];
        cairo_new_path(cr);
        letterPath(i);
        setColour(cr, colour);
        cairo_fill_preserve(cr);
        // The lower part of each letter a shade deeper: simple, flat shading.
        cairo_save(cr);
        cairo_clip(cr);
        cairo_rectangle(cr, box.x, shadeFrom, box.w, box.h);
        setColour(cr, shadeOf(colour));
        cairo_fill(cr);
        cairo_restore(cr);
    }
}

}  // namespace assets::art
