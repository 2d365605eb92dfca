// Cairo paths and fills shared by the picture kinds.
#pragma once

#include <cairo.h>

#include <string_view>

#include "assets/tools/label_font.h"
#include "assets/tools/styles.h"

namespace assets {

struct Box {
    double x = 0, y = 0, w = 0, h = 0;  // picture pixels, y down
    double cx() const { return x + w / 2; }
    double cy() const { return y + h / 2; }
    Box inset(double d) const { return {x + d, y + d, w - 2 * d, h - 2 * d}; }
};

Colour mix(Colour a, Colour b, double t);
Colour lighter(Colour c, double t);  // towards white
Colour darker(Colour c, double t);   // towards black
Colour rotateHue(Colour c, double degrees);
void setColour(cairo_t* cr, Colour c, double alpha = 1.0);

// Adds the outline of a named shape inside the box to the current path:
// round, rect, pill, ellipse, star, cloud, diamond, tri, heart, hexagon.
// Unknown names give a rounded rectangle.
void shapePath(cairo_t* cr, std::string_view shape, Box box);
void roundedRectPath(cairo_t* cr, Box box, double radius);

// Fills the current path with a soft top-lit gradient of the colour and
// strokes it with a darker rim; the path is consumed.
void fillShaded(cairo_t* cr, Box box, Colour colour, double rim);

// Draws text centred in the box, as large as fits (capped at maxSize), light
// letters with a dark outline so it reads on any colour. "\n" breaks lines.
void drawLabel(cairo_t* cr, const LabelFont& font, std::string_view text, Box box, double maxSize,
               Colour fill = {1, 1, 1, 1}, Colour outline = {0.1, 0.1, 0.15, 0.9});

}  // namespace assets
