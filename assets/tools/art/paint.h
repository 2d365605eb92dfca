// The drawing toolkit's base: colours, paths and the one way every object is
// painted in the game's flat style: a flat fill, one shade on the side away
// from the light (which always comes from the top left), an optional gloss
// spot, and a soft outline in a dark tone of the fill (never black).
#pragma once

#include <cairo.h>

#include <functional>
#include <string>
#include <vector>

#include "assets/tools/shapes.h"
#include "assets/tools/styles.h"

namespace assets::art {

constexpr Colour rgb(unsigned hex, double alpha = 1) {
    return {((hex >> 16) & 0xff) / 255.0, ((hex >> 8) & 0xff) / 255.0, (hex & 0xff) / 255.0, alpha};
}
Colour withAlpha(Colour c, double alpha);
Colour shadeOf(Colour c);      // the shaded side: darker and a little cooler
Colour inkOf(Colour c);        // the outline: a deep tone of the same hue
Colour highlightOf(Colour c);  // the gloss: towards white

// A path adds itself to the cairo context's current path.
using Path = std::function<void(cairo_t*)>;

Path circle(Point centre, double r);
Path ellipse(Point centre, double rx, double ry, double turn = 0);  // turn in degrees, clockwise
Path rounded(Box box, double radius);
Path polygon(std::vector<Point> points);
// Straight lines from point to point, left open (a traced line, a string).
Path polyline(std::vector<Point> points);
// A smooth closed (or open) curve through the points (Catmull-Rom).
Path smooth(std::vector<Point> points, bool closed = true);
// A closed outline through the points, smooth but for a corner at each point
// whose index is listed in `corners` (a boot's heel, a kite's tips).
Path through(std::vector<Point> points, std::vector<int> corners);
// A limb, a handle, a pole: a rod with round ends, ra wide at a, rb at b.
Path rod(Point a, Point b, double ra, double rb);
Path rod(Point a, Point b, double r);
Path star(Point centre, double outer, double inner, int points = 5, double turn = 0);
Path heart(Box box);
// A fluffy cloud filling the box: puffs along the top, a flat-ish bottom.
Path cloud(Box box, int puffs = 5);
// Several paths as one (their union when filled).
Path join(std::vector<Path> parts);
// The path moved, scaled about the origin, or turned (degrees, clockwise) about a point.
Path moved(Path path, double dx, double dy);
Path turned(Path path, Point about, double degrees);
Path scaled(Path path, Point about, double sx, double sy);

// How an object is painted.
struct Look {
    Colour fill;
    Colour shade;
    Colour ink;
    double line = 2.5;         // outline width in pixels; 0 for none
    double shadeDepth = 0.14;  // how far the shade reaches in, as a share of the smaller side; 0 for none
    bool gloss = false;
};
// The usual look of a fill colour: its shade and ink worked out from it.
Look look(Colour fill, double line = 2.5);
Look flatLook(Colour fill, double line = 2.5);  // no shade
// The outline width that suits an object of this size (pixels).
double lineFor(double size);

void draw(cairo_t* cr, const Path& path, const Look& look);
void fill(cairo_t* cr, const Path& path, Colour colour);
// The soft outline around the shape (outside it, one line around overlapping parts).
void outline(cairo_t* cr, const Path& path, Colour ink, double width);
// A line with round caps and joins (grain, seams, mouths).
void stroke(cairo_t* cr, const Path& path, Colour colour, double width);
// The same line in dashes `dash` long with `gap` between (a dot-to-dot outline, stitching).
void dashed(cairo_t* cr, const Path& path, Colour colour, double width, double dash, double gap);
// Fills `inside` only within the clip of `within` (patterns on cloth, grain on wood).
void clipped(cairo_t* cr, const Path& within, const std::function<void()>& paint);
// Paints only where the shape is at least `inset` pixels from its edge (the
// hollow inside a rim), also for shapes joined from overlapping parts.
void insideBy(cairo_t* cr, const Path& shape, double inset, const std::function<void()>& paint);
// The soft, flat shadow an object casts on the ground below it.
void groundShadow(cairo_t* cr, Point centre, double rx, double ry, double alpha = 0.2);
// The box the path covers when filled.
Box extentsOf(cairo_t* cr, const Path& path);

// Painting through a function, for pictures that show the same drawing at
// another size (a thumbnail of a placed item, an icon).
using Painting = std::function<void(cairo_t*)>;
// The box the painting covers (its ink, outlines included, to a pixel), in the
// units it paints in (from -1024 to 2048).
Box inkExtents(const Painting& paint);
// Paints it scaled to fit the box, centred, at most `maxScale` times its own
// size. stretchX and stretchY widen or heighten it after the fit, for a
// picture the game shows squeezed (drawn 1 / 0.7 tall for a sprite the game
// scales to 0.7): the fit leaves room for the stretch.
void paintFitted(cairo_t* cr, Box into, const Painting& paint, double maxScale = 1, double stretchX = 1,
                 double stretchY = 1);

// Deterministic scatter for texture: the same seed, the same picture.
class Scatter {
public:
    explicit Scatter(const std::string& seed);
    double next();  // in [0, 1)
    double between(double low, double high) { return low + (high - low) * next(); }

private:
    unsigned state_;
};

}  // namespace assets::art
