// Words where a picture is text by nature (the game's title, the words on
// buttons): round, bold letters in the game's colours, each with a soft dark
// outline and a white rim, so that they read on any background.
#pragma once

#include <string_view>
#include <vector>

#include "assets/tools/art/paint.h"
#include "assets/tools/label_font.h"

namespace assets::art {

struct Lettering {
    std::vector<Colour> colours;  // letter by letter, round again
    Colour ink = rgb(0x3b2160);
    Colour rim = rgb(0xffffff);
    double bounce = 0.06;  // letters step up and down by this share of their size
    double tilt = 4;       // and lean by up to this many degrees
};

// The text as large as fits the box, centred, one line.
void logoText(cairo_t* cr, const LabelFont& font, std::string_view text, Box box, const Lettering& lettering);

}  // namespace assets::art
