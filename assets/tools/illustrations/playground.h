// The playground of the slide repair: its palette and the slide, which the
// repair stage stacks in three pictures (old and rusty, fresh paint, dust)
// and the seesaw park shows again, repaired, in the distance.
#pragma once

#include "assets/tools/art/paint.h"

namespace assets::art::playground {

struct PlaygroundPalette {
    Colour sky = rgb(0x86d0fa);
    Colour skyLow = rgb(0xb6e4ff);
    Colour hill = rgb(0x9fdc7c);
    Colour grass = rgb(0x78c95c);
    Colour nearGrass = rgb(0x68bb4e);
    Colour path = rgb(0xf1dca2);
    Colour hedge = rgb(0x4faa55);
    Colour trunk = rgb(0xa9744f);
    Colour fence = rgb(0xffffff);
    Colour steel = rgb(0xc3ced9);
    Colour panel = rgb(0xd9a66b);
};
inline const PlaygroundPalette kPlayground;

// The slide's colours: rusty and faded as it is found, or freshly painted.
struct SlideColours {
    Colour posts, roof, roofStripe, chute, deck, rungs, rails;
    bool rusty;
};
SlideColours rustySlide();
SlideColours paintedSlide();

// The slide in its 560 x 560 picture, scaled about the picture's origin.
void drawSlide(cairo_t* cr, const SlideColours& colours, double line);
// The outline of every part of the slide (where its dust can lie).
Path slideShape();

// A round tree standing at its base point.
void tree(cairo_t* cr, Point base, double height, const char* seed);
// The park: sky, hills, the lawn from the horizon down, a white fence along it.
void parkBackground(cairo_t* cr, double w, double h, double horizon, const char* seed);

}  // namespace assets::art::playground
