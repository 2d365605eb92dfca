// Surfaces and nature: what things are made of, drawn flat in the game's
// style (a few lines or spots of one darker or lighter tone, no noise).
// Each paints inside the path it is given, then outlines it.
#pragma once

#include <functional>
#include <string>

#include "assets/tools/art/paint.h"

namespace assets::art {

// Boards: planks `plank` pixels wide along the direction (degrees, 0 =
// horizontal boards), with grain lines and the seams between boards.
void wood(cairo_t* cr, const Path& path, Colour colour, double line, double plank = 40, double direction = 0);
// Cloth: stripes (width, degrees), or dots of a second colour in rows.
void stripedCloth(cairo_t* cr, const Path& path, Colour colour, Colour stripe, double width, double direction,
                  double line);
void dottedCloth(cairo_t* cr, const Path& path, Colour colour, Colour dot, double spacing, double radius, double line);
// Any small motif in staggered rows `spacing` apart (the first row `firstRow`
// below the top): motif(centre, row) paints one.
void motifCloth(cairo_t* cr, const Path& path, Colour colour, double spacing, double firstRow, double line,
                const std::function<void(Point, int)>& motif);
// A small star pattern on cloth (a blanket, wallpaper).
void starryCloth(cairo_t* cr, const Path& path, Colour colour, Colour star, double spacing, double size, double line);
// Metal: a flat fill with a bright band and a narrow sheen line along it.
void metal(cairo_t* cr, const Path& path, Colour colour, double line);
// Water: a flat body with a lighter rim at the top and wave strokes.
void water(cairo_t* cr, const Path& path, Colour colour, double line, double waveSpacing = 36);

// A round bush or tree crown: overlapping leafy puffs with a shaded side.
void foliage(cairo_t* cr, Box box, Colour leaf, double line, const std::string& seed);
// Grass blades along the line from (x0, y) to (x1, y), pointing up.
void grassTufts(cairo_t* cr, double x0, double x1, double y, Colour colour, double height, const std::string& seed);
// A five-petal flower with a round centre.
void flower(cairo_t* cr, Point centre, double r, Colour petal, Colour middle, double line);
// A bow tied at `at`: two loops `size` out to each side and the knot.
void bow(cairo_t* cr, Point at, double size, const Look& look);
// Little flowers dotted over a meadow in the box (pink, white, yellow and
// lilac by turns), except where `keepClear` says something stands.
void meadowFlowers(cairo_t* cr, Box area, int count, const std::string& seed,
                   const std::function<bool(Point)>& keepClear = {});
// A four-pointed twinkle and the usual five-pointed star.
void twinkle(cairo_t* cr, Point centre, double r, Colour colour);
void starShape(cairo_t* cr, Point centre, double r, Colour colour, double line, double turn = 0);

}  // namespace assets::art
