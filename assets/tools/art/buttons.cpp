/*
 * Paints whole buttons with cairo from the back to the front: body, gloss, rim, icon, then word,
 * each covering what lies below. The two button functions pick the body's shape and divide the
 * space inside it, and share the body and icon painters. Sizes follow from the box, so a button
 * keeps its proportions at different picture sizes. Changes to the transform are undone before
 * returning, but the colour and line width set for the rim remain in the context.
 */
#include "assets/tools/art/buttons.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "assets/tools/shapes.h"

namespace assets::art {

void buttonBody(cairo_t* cr, const Path& shape, Colour colour, double line) {
    Look l = look(colour, line);
    l.shadeDepth = 0.2;
    draw(cr, shape, l);
    const Box box = extentsOf(cr, shape);
    // The clip keeps the gloss inside shapes that curve away from the box's corners. For a 200 x
    // 100 box at the origin the band starts at (24, 10), is 152 x 26 and has a radius of 13, half
    // its height, which makes its ends round.
    clipped(cr, shape, [&] {
        fill(cr, rounded({box.x + box.w * 0.12, box.y + box.h * 0.1, box.w * 0.76, box.h * 0.26}, box.h * 0.13),
             withAlpha(highlightOf(colour), 0.6));
    });
    // The white rim just inside the outline.
    cairo_save(cr);
    cairo_translate(cr, box.cx(), box.cy());
    const double inset = line * 2.2;
    cairo_scale(cr, (box.w - 2 * inset) / box.w, (box.h - 2 * inset) / box.h);
    cairo_translate(cr, -box.cx(), -box.cy());
    cairo_new_path(cr);
    shape(cr);
    // The path survives the restore, but the scale does not: stroking afterwards gives the rim the
    // same width all round instead of one squeezed by the unequal factors.
    cairo_restore(cr);
    setColour(cr, Colour{1, 1, 1, 0.75});
    cairo_set_line_width(cr, std::max(1.2, line * 0.8));
    cairo_stroke(cr);
}

void drawIcon(cairo_t* cr, Icon icon, Point c, double size, Colour button) {
    // Half the side: icon points are given as fractions of it from the centre, so about -1 to 1
    // spans the square. The outline is size / 14 but at least 1.5, which takes over below size 21.
    const double s = size / 2;
    const Look white{rgb(0xffffff), rgb(0xe8e4f0), inkOf(button), std::max(1.5, size / 14), 0.1, false};
    switch (icon) {
        case Icon::None:
            return;
        case Icon::Play:
            draw(cr,
                 smooth({{c.x - s * 0.55, c.y - s * 0.75}, {c.x + s * 0.85, c.y}, {c.x - s * 0.55, c.y + s * 0.75}}),
                 white);
            return;
        case Icon::Next:
            draw(cr,
                 polygon({{c.x - s * 0.8, c.y - s * 0.28},
                          {c.x + s * 0.05, c.y - s * 0.28},
                          {c.x + s * 0.05, c.y - s * 0.7},
                          {c.x + s * 0.85, c.y},
                          {c.x + s * 0.05, c.y + s * 0.7},
                          {c.x + s * 0.05, c.y + s * 0.28},
                          {c.x - s * 0.8, c.y + s * 0.28}}),
                 white);
            return;
        case Icon::Levels:
            // The squares start at -0.8 and 0.1 of s and are 0.7 wide, which leaves a gap of 0.2
            // and ends at 0.8, so the group is centred.
            for (int row = 0; row < 2; ++row)
                for (int col = 0; col < 2; ++col)
                    draw(cr,
                         rounded({c.x - s * 0.8 + col * s * 0.9, c.y - s * 0.8 + row * s * 0.9, s * 0.7, s * 0.7},
                                 s * 0.15),
                         white);
            return;
        case Icon::More:
            for (int i = -1; i <= 1; ++i) draw(cr, circle({c.x + i * s * 0.62, c.y}, s * 0.24), white);
            return;
        case Icon::Yes:
            // The outline is a wider ink stroke under the white one, showing (0.42 - 0.26) / 2 =
            // 0.08 of s on each side.
            stroke(cr,
                   polygon({{c.x - s * 0.7, c.y}, {c.x - s * 0.15, c.y + s * 0.55}, {c.x + s * 0.75, c.y - s * 0.6}}),
                   inkOf(button), s * 0.42);
            stroke(cr,
                   polygon({{c.x - s * 0.7, c.y}, {c.x - s * 0.15, c.y + s * 0.55}, {c.x + s * 0.75, c.y - s * 0.6}}),
                   rgb(0xffffff), s * 0.26);
            return;
        case Icon::No:
        case Icon::Close:
            // Both ink bars go down before either white one; done bar by bar, the second bar's ink
            // would cut through the first one's white.
            for (int k : {-1, 1}) {
                stroke(cr, polygon({{c.x - s * 0.6, c.y - k * s * 0.6}, {c.x + s * 0.6, c.y + k * s * 0.6}}),
                       inkOf(button), s * 0.42);
            }
            for (int k : {-1, 1}) {
                stroke(cr, polygon({{c.x - s * 0.6, c.y - k * s * 0.6}, {c.x + s * 0.6, c.y + k * s * 0.6}}),
                       rgb(0xffffff), s * 0.26);
            }
            return;
        case Icon::Up:
        case Icon::Down: {
            // The next arrow turned to point up or down.
            cairo_save(cr);
            cairo_translate(cr, c.x, c.y);
            // With y pointing down a positive angle turns clockwise, so the right-pointing arrow
            // goes up with a negative quarter turn. The centre is already moved to the origin,
            // hence {0, 0} in the nested call.
            cairo_rotate(cr, (icon == Icon::Up ? -0.5 : 0.5) * std::numbers::pi);
            drawIcon(cr, Icon::Next, {0, 0}, size, button);
            cairo_restore(cr);
            return;
        }
        case Icon::Watch:
            draw(cr, rounded({c.x - s * 0.85, c.y - s * 0.55, s * 1.15, s * 1.1}, s * 0.2), white);
            draw(cr,
                 polygon({{c.x + s * 0.3, c.y - s * 0.1},
                          {c.x + s * 0.85, c.y - s * 0.5},
                          {c.x + s * 0.85, c.y + s * 0.5},
                          {c.x + s * 0.3, c.y + s * 0.1}}),
                 white);
            return;
    }
}

void wordButton(cairo_t* cr, const LabelFont& font, Box box, Colour colour, std::string_view word, Icon icon,
                bool round) {
    const double line = lineFor(std::min(box.w, box.h) * 1.6);
    // The inset leaves room inside the box for the outline around the body.
    const Box body = box.inset(line);
    const Path shape = round ? ellipse({body.cx(), body.cy()}, body.w / 2, body.h / 2)
                             : rounded(body, std::min(body.h / 2, body.w / 2));
    buttonBody(cr, shape, colour, line);
    const Box inside = body.inset(std::min(body.w, body.h) * 0.16);
    if (word.empty()) {
        drawIcon(cr, icon, {inside.cx(), inside.cy()}, std::min(inside.w, inside.h), colour);
        return;
    }
    Box text = inside;
    if (icon != Icon::None) {
        // The icon takes at most 30% of the width. For an inside of 100 x 60 it is 30 wide, and
        // the text starts at 33 with 67 left.
        const double iconSize = std::min(inside.h, inside.w * 0.3);
        drawIcon(cr, icon, {inside.x + iconSize / 2, inside.cy()}, iconSize, colour);
        text = {inside.x + iconSize * 1.1, inside.y, inside.w - iconSize * 1.1, inside.h};
    }
    drawLabel(cr, font, word, text, inside.h * 0.9, rgb(0xffffff), inkOf(colour));
}

void iconOverWordButton(cairo_t* cr, const LabelFont& font, Box box, Colour colour, std::string_view word, Icon icon) {
    const double line = lineFor(std::min(box.w, box.h) * 1.6);
    const Box body = box.inset(line);
    buttonBody(cr, rounded(body, std::min(body.w, body.h) * 0.28), colour, line);
    const Box inside = body.inset(std::min(body.w, body.h) * 0.1);
    // For an inside 100 high the icon is 50, centred at 27.5, and the word gets the 44 below 56.
    // An empty word is no special case here: the icon stays in the upper half.
    const double iconSize = inside.h * 0.5;
    drawIcon(cr, icon, {inside.cx(), inside.y + iconSize * 0.55}, iconSize, colour);
    const Box text{inside.x, inside.y + iconSize * 1.12, inside.w, inside.h - iconSize * 1.12};
    drawLabel(cr, font, word, text, text.h, rgb(0xffffff), inkOf(colour));
}

}  // namespace assets::art
