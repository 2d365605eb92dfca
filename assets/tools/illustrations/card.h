// The card making scene's shared pieces. The open card is one space ("card
// space": the open card's own 540 x 460 pixels at the game's kOpenCardAt);
// the frame, its back and its photo share the frame's space (kFrameAt). A
// thumbnail is the same drawing as what it puts on the card, fitted small.
#pragma once

#include "activities/card/card_layout.h"
#include "assets/tools/art/canvas.h"
#include "assets/tools/art/paint.h"

namespace assets::art::cards {

constexpr Placement kOpenCard{card_layout::kOpenCardAt.x, card_layout::kOpenCardAt.y, 540, 460};
constexpr Placement kFrame{card_layout::kFrameAt.x, card_layout::kFrameAt.y, 220, 250};

struct CardPalette {
    Colour paper = rgb(0xfffaf0);
    Colour paperShade = rgb(0xf3e6d2);
    Colour ink = rgb(0x6a4a5a);
    Colour heart = rgb(0xff5c8d);
    Colour ribbon = rgb(0xff7eb3);
};
inline const CardPalette kCard;

// The open card's outline in card space: two pages meeting at the fold.
Path openCardShape();
double foldX();
// A sheet of paper of the given design (0 the plain white card) filling the
// path: its colour and its pattern, drawn at `scale` (small for a thumbnail).
void paper(cairo_t* cr, const Path& sheet, int design, double line, double scale = 1);

// The photos: each scene painted to fill the box (clipped by the caller).
void photoScene(cairo_t* cr, int photo, Box box);
// A frame's window in frame space, where its back and photo show.
Path frameWindow(int frame);

// What the clip art, flower and text rows put on the card, painted around
// (0, 0) for a sticker, in card space for the flowers.
Painting clipArt(int item);
Painting flowers(int item);
// One corner of a flower design: the thumbnail.
Painting flowerCorner(int item);

}  // namespace assets::art::cards
