// The beach of the sand castle: its palette and the sand that its two
// drawing files (beach.cpp: the beach, the frame and the tools;
// beach_castles.cpp: the castles, the boxes and the decorations) share.
#pragma once

#include <string>

#include "assets/tools/art/paint.h"

namespace assets::art::beach {

struct BeachPalette {
    Colour sky = rgb(0x8ad6fc);
    Colour skyLow = rgb(0xbce9ff);
    Colour sea = rgb(0x38b0e4);
    Colour seaFar = rgb(0x2b97d2);
    Colour foam = rgb(0xffffff);
    Colour sand = rgb(0xf8dd9c);
    Colour sandShade = rgb(0xeccb80);
    Colour wetSand = rgb(0xeac787);
    Colour pile = rgb(0xf0c878);    // the sand brought into the frame
    Colour castle = rgb(0xf3c872);  // packed sand: the castles and the moulds' shapes
    Colour hole = rgb(0x9c6a3a);    // doors and windows dug into the sand
    Colour grain = rgb(0xc99a4e);
    Colour wood = rgb(0xd08f4e);
    Colour post = rgb(0xb8743e);
    Colour steel = rgb(0xc3ced9);
    Colour shell = rgb(0xffb8c9);
    Colour shellLines = rgb(0xf08aa5);
    Colour starfish = rgb(0xff9f43);
    Colour panel = rgb(0x7cc8ef);  // the choice panels: a blue beach board
    Colour panelRim = rgb(0xffffff);
};
inline const BeachPalette kBeach;

// How packed sand is painted: warm shade, deep sand-brown outline.
inline Look sandLook(Colour sand, double line) {
    Look l = look(sand, line);
    l.ink = darker(mix(sand, rgb(0x7a4a1e), 0.6), 0.1);
    return l;
}

// A few grains in the sand, in the shape: small dots of a darker tone.
inline void sandGrains(cairo_t* cr, const Path& shape, Colour sand, double size, const std::string& seed,
                       int count = 30) {
    const Box box = extentsOf(cr, shape);
    Scatter s(seed);
    clipped(cr, shape, [&] {
        for (int i = 0; i < count; ++i) {
            const Point p{box.x + s.between(0, box.w), box.y + s.between(0, box.h)};
            fill(cr, circle(p, size * s.between(0.6, 1.1)), withAlpha(darker(sand, 0.18), 0.55));
        }
    });
}

// Shells of the beach (beach.cpp), also on the boxes and among the decorations.
void scallop(cairo_t* cr, Point c, double r, Colour colour, double line, double turn);
void starfish(cairo_t* cr, Point c, double r, Colour colour, double line, double turn);

}  // namespace assets::art::beach
