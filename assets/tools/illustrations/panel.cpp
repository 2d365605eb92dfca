// The navigation panel over every activity: four square candy buttons, each
// with its icon over its word, so that a child who cannot read finds "next"
// by its arrow and "levels" by its grid of tiles.
#include "assets/tools/art/buttons.h"
#include "assets/tools/art/canvas.h"

namespace assets::art {
namespace {

struct PanelPalette {
    Colour levels = rgb(0x8e63d6);
    Colour play = rgb(0x1fb3a2);
    Colour more = rgb(0xff9a1f);
    Colour next = rgb(0x45b84a);
};
const PanelPalette kPanel;

void drawLevels(const Canvas& c) {
    iconOverWordButton(c.cr, c.font, {0, 0, c.w, c.h}, kPanel.levels, "levels", Icon::Levels);
}

void drawPlay(const Canvas& c) { iconOverWordButton(c.cr, c.font, {0, 0, c.w, c.h}, kPanel.play, "play", Icon::Play); }

void drawMore(const Canvas& c) { iconOverWordButton(c.cr, c.font, {0, 0, c.w, c.h}, kPanel.more, "more", Icon::More); }

// The busy next button, never on screen, is the next button itself.
void drawNext(const Canvas& c) { iconOverWordButton(c.cr, c.font, {0, 0, c.w, c.h}, kPanel.next, "next", Icon::Next); }

const Registration kDrawings[] = {
    {"panel.levels", drawLevels},
    {"panel.play", drawPlay},
    {"panel.more", drawMore},
    {"panel.next", drawNext},
};

}  // namespace
}  // namespace assets::art
