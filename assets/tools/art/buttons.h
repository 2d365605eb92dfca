// Buttons: a candy-like body (flat colour, a shade, a gloss band and a white
// rim) with an icon beside or instead of the word, so that a child who
// cannot read finds "next" by its arrow.
#pragma once

#include <string_view>

#include "assets/tools/art/paint.h"
#include "assets/tools/label_font.h"

namespace assets::art {

enum class Icon { None, Play, Next, Levels, More, Yes, No, Close, Watch, Up, Down };

// The icon inside a square of side `size` around the centre, in white with
// an ink outline of the button's colour.
void drawIcon(cairo_t* cr, Icon icon, Point centre, double size, Colour button);
// The button's body in the shape of the path.
void buttonBody(cairo_t* cr, const Path& shape, Colour colour, double line);
// A whole button filling the box: body, then the icon left of the word (or
// alone, centred, when the word is empty). Round when round is set.
void wordButton(cairo_t* cr, const LabelFont& font, Box box, Colour colour, std::string_view word, Icon icon,
                bool round = false);
// A square button filling the box: body, the icon above the word, both as
// large as the box allows (the panel's buttons).
void iconOverWordButton(cairo_t* cr, const LabelFont& font, Box box, Colour colour, std::string_view word, Icon icon);

}  // namespace assets::art
