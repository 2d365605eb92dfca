// Illustrations: drawings registered by name, which the style table names as
// a picture's kind. Each scene's file (assets/tools/illustrations/NAME.cpp)
// registers its drawings at start-up, so scenes are added without touching
// one another or the generator:
//
//   namespace { void drawBedroom(const art::Canvas& c) { ... } }
//   const art::Registration kBedroom{"splash.bedroom", drawBedroom};
//
// and in assets/styles:  bg.png | splash.bedroom | - | - |
#pragma once

#include <cairo.h>

#include <string>
#include <string_view>
#include <vector>

#include "assets/tools/label_font.h"
#include "assets/tools/styles.h"

namespace assets::art {

// Where and how a drawing paints: the picture's surface (w x h pixels, y down,
// origin top-left), the style row that chose it and the numbers of the name.
struct Canvas {
    cairo_t* cr;
    double w, h;
    const Style& style;
    const std::vector<int>& numbers;
    const LabelFont& font;
    std::string& error;

    // The name's Nth number (%d), or the fallback when the name has fewer.
    int number(std::size_t i = 0, int fallback = 1) const { return i < numbers.size() ? numbers[i] : fallback; }
    // The row's Nth colour, for drawings that come in colour variants.
    Colour colour(std::size_t i, Colour fallback) const { return style.colour(i, fallback); }
    void fail(const std::string& message) const { error = message; }
};

// Pictures the game places at a design point share one space: a design point
// (1024 x 768, y up) maps into the picture's pixels. Full-screen pictures
// sit at the centre, so there a design point is (x, 768 - y).
struct Placement {
    double centreX = 512, centreY = 384;  // design point of the picture's centre
    double w = 1024, h = 768;             // picture size
    double x(double designX) const { return designX - centreX + w / 2; }
    double y(double designY) const { return centreY - designY + h / 2; }
};

// Sets up the context so that the pixels of a picture placed at `from` land
// where the game shows them in a picture placed at `into`: a drawing made in
// one picture's space (a girl, a card) paints in place in another.
void drawInPlaceOf(cairo_t* cr, const Placement& from, const Placement& into);

using Drawing = void (*)(const Canvas&);

// Registers a drawing under a kind name, "scene.thing" by convention. A name
// taken twice is reported by registrationErrors().
struct Registration {
    Registration(std::string_view kind, Drawing drawing);
};

// The drawing registered under the kind, or null.
Drawing findDrawing(std::string_view kind);
std::vector<std::string> registrationErrors();
std::vector<std::string> registeredKinds();

}  // namespace assets::art
