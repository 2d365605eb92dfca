// The sky that several outdoor scenes share: the smiling sun, fluffy clouds
// and the little blue bird, so that the meadow, the beach and the campsite
// have one sun and one bird.
#pragma once

#include "assets/tools/art/paint.h"

namespace assets::art {

struct SunLook {
    Colour face = rgb(0xffd43b);
    Colour shade = rgb(0xffb92e);
    Colour rays = rgb(0xffe98a);
    Colour features = rgb(0x8a5a00);
    Colour cheeks = rgb(0xff8f6b, 0.6);
};
// A sun of radius r with a happy face; its rays reach 1.55 r from the centre.
void smilingSun(cairo_t* cr, Point centre, double r, const SunLook& look = {});

// A white cloud filling the box (puffs along its top), outlined in sky blue.
void fluffyCloud(cairo_t* cr, Box box, int puffs, double line = 3);

struct BirdLook {
    Colour body = rgb(0x4d8dff);
    Colour belly = rgb(0xdcecff);
    Colour beak = rgb(0xffa94d);
    Colour eye = rgb(0x2f3a5c);
};
// A bird flying left, as large as fits the box (drawn for 90 x 60): wings
// up or down, the two frames of its flap.
void flyingBird(cairo_t* cr, Box box, bool wingsUp, const BirdLook& look = {});

}  // namespace assets::art
