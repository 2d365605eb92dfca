/*
 * Fills paths with simple materials and draws small plants, bows and stars. The patterned
 * materials share one scheme: paint the base, measure the path's box, draw the pattern clipped to
 * the path, and put the outline on last so that the pattern cannot cover it. Patterns are laid out
 * from that box and run past its edges, leaving the clip to cut them. Foliage, grass and meadow
 * flowers take their variation from a Scatter built from the caller's seed.
 */
#include "assets/tools/art/materials.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace assets::art {
namespace {

constexpr double kPi = std::numbers::pi;

// Lines across the whole box, `spacing` apart, turned by `direction` degrees.
template <typename Each>
void acrossBox(cairo_t* cr, Box box, double spacing, double direction, Each each) {
    const Point c{box.cx(), box.cy()};
    // Half the diagonal covers the box at any angle, and one spacing is added as margin. A 60 by
    // 80 box with spacing 10 gives a reach of 60, so lines run from y = -60 to 60.
    const double reach = std::hypot(box.w, box.h) / 2 + spacing;
    cairo_save(cr);
    cairo_translate(cr, c.x, c.y);
    cairo_rotate(cr, direction * kPi / 180);
    int index = 0;
    // The spacing must be above zero, or y never moves on and the loop does not end.
    for (double y = -reach; y <= reach; y += spacing) each(reach, y, index++);
    cairo_restore(cr);
}

}  // namespace

void wood(cairo_t* cr, const Path& path, Colour colour, double line, double plank, double direction) {
    Look l = look(colour, line);
    // The outline is held back here and drawn after the boards, so that seams do not run over it.
    l.line = 0;
    draw(cr, path, l);
    const Box box = extentsOf(cr, path);
    const Colour seam = withAlpha(inkOf(colour), 0.55);
    const Colour grain = withAlpha(shadeOf(colour), 0.9);
    clipped(cr, path, [&] {
        acrossBox(cr, box, plank, direction, [&](double reach, double y, int index) {
            stroke(cr, polygon({{-reach, y}, {reach, y}}), seam, std::max(1.0, line * 0.6));
            // Two grain strokes per board, set off from board to board.
            for (int k = 0; k < 2; ++k) {
                const double gy = y + plank * (0.35 + 0.3 * k);
                // The remainder spreads the starts over three plank widths. With a plank of 20,
                // board 1 starts its strokes 37 and 30 in from the left end, so neighbouring
                // boards do not line up.
                const double start = -reach + std::fmod(index * 97.0 + k * 53.0, plank * 3);
                for (double x = start; x < reach; x += plank * 4) {
                    stroke(cr, smooth({{x, gy}, {x + plank * 0.8, gy - plank * 0.05}, {x + plank * 1.6, gy}}, false),
                           grain, std::max(1.0, line * 0.45));
                }
            }
        });
    });
    if (line > 0) outline(cr, path, inkOf(colour), line);
}

void stripedCloth(cairo_t* cr, const Path& path, Colour colour, Colour stripe, double width, double direction,
                  double line) {
    Look l = look(colour, 0);
    draw(cr, path, l);
    const Box box = extentsOf(cr, path);
    clipped(cr, path, [&] {
        // Lines are two widths apart and each stripe fills one, so stripe and ground are equally
        // wide.
        acrossBox(cr, box, width * 2, direction, [&](double reach, double y, int) {
            cairo_rectangle(cr, -reach, y, 2 * reach, width);
            setColour(cr, stripe);
            cairo_fill(cr);
        });
    });
    // The shade again over the stripes, so that the cloth keeps its form.
    l.fill = withAlpha(colour, 0);
    // The fill is now transparent, so this second pass adds a weaker shade over the stripes and,
    // at last, the outline.
    l.shade = withAlpha(shadeOf(colour), 0.45);
    l.line = line;
    draw(cr, path, l);
}

void motifCloth(cairo_t* cr, const Path& path, Colour colour, double spacing, double firstRow, double line,
                const std::function<void(Point, int)>& motif) {
    draw(cr, path, look(colour, 0));
    const Box box = extentsOf(cr, path);
    clipped(cr, path, [&] {
        int row = 0;
        // Rows 0.87 of the spacing apart with odd rows shifted by half make nearly equal
        // triangles: at spacing 20 the nearest motif in the next row is about 20.07 away. The
        // spacing must be above zero.
        for (double y = box.y + firstRow; y < box.y + box.h + spacing; y += spacing * 0.87, ++row) {
            const double shift = row % 2 == 0 ? 0 : spacing / 2;
            for (double x = box.x - spacing + shift; x < box.x + box.w + spacing; x += spacing) motif({x, y}, row);
        }
    });
    if (line > 0) outline(cr, path, inkOf(colour), line);
}

void dottedCloth(cairo_t* cr, const Path& path, Colour colour, Colour dot, double spacing, double radius, double line) {
    // Starting at 0 centres the first row of dots on the top edge of the box, where the clip cuts
    // them.
    motifCloth(cr, path, colour, spacing, 0, line, [&](Point p, int) { fill(cr, circle(p, radius), dot); });
}

void starryCloth(cairo_t* cr, const Path& path, Colour colour, Colour starColour, double spacing, double size,
                 double line) {
    // The first row sits half a spacing down, and each further row turns its stars by another 17
    // degrees so that they look less regular.
    motifCloth(cr, path, colour, spacing, spacing / 2, line,
               [&](Point p, int row) { fill(cr, star(p, size, size * 0.45, 5, row * 17.0), starColour); });
}

void metal(cairo_t* cr, const Path& path, Colour colour, double line) {
    Look l = look(colour, 0);
    draw(cr, path, l);
    const Box box = extentsOf(cr, path);
    // The shine runs along the longer side; a square counts as lying. The thin white sheen falls
    // inside the lighter band in both cases.
    const bool upright = box.h > box.w;
    clipped(cr, path, [&] {
        const Box band = upright ? Box{box.x + box.w * 0.22, box.y, box.w * 0.2, box.h}
                                 : Box{box.x, box.y + box.h * 0.2, box.w, box.h * 0.18};
        fill(cr, rounded(band, 0), withAlpha(highlightOf(colour), 0.7));
        const Box sheen = upright ? Box{box.x + box.w * 0.28, box.y, box.w * 0.05, box.h}
                                  : Box{box.x, box.y + box.h * 0.25, box.w, box.h * 0.04};
        fill(cr, rounded(sheen, 0), Colour{1, 1, 1, 0.85});
    });
    if (line > 0) outline(cr, path, inkOf(colour), line);
}

void water(cairo_t* cr, const Path& path, Colour colour, double line, double waveSpacing) {
    fill(cr, path, colour);
    const Box box = extentsOf(cr, path);
    const Colour wave = withAlpha(highlightOf(colour), 0.8);
    clipped(cr, path, [&] {
        // The surface strip is 12 percent of the height but at most 14: water 50 deep gets 6,
        // water 200 deep gets 14. The extra 2 on the sides and top lies outside the clip.
        fill(cr, rounded({box.x - 2, box.y - 2, box.w + 4, std::min(box.h * 0.12, 14.0) + 2}, 0),
             withAlpha(highlightOf(colour), 0.5));
        int row = 0;
        for (double y = box.y + waveSpacing * 0.8; y < box.y + box.h; y += waveSpacing, ++row) {
            const double shift = row % 2 == 0 ? 0 : waveSpacing * 1.4;
            // A wave is 0.9 spacings long and repeats after 2.8; odd rows shift by 1.4, half a
            // period, so waves sit below gaps.
            for (double x = box.x - waveSpacing + shift; x < box.x + box.w; x += waveSpacing * 2.8) {
                const double s = waveSpacing * 0.45;
                stroke(cr, smooth({{x, y}, {x + s, y - s * 0.35}, {x + 2 * s, y}}, false), wave,
                       std::max(1.5, waveSpacing / 14));
            }
        }
    });
    if (line > 0) outline(cr, path, inkOf(colour), line);
}

void foliage(cairo_t* cr, Box box, Colour leaf, double line, const std::string& seed) {
    Scatter scatter(seed);
    std::vector<Path> puffs;
    const double r = std::min(box.w, box.h) * 0.28;
    const Point c{box.cx(), box.cy()};
    // This ellipse fills the middle, which the ring of nine puffs would otherwise leave open.
    puffs.push_back(ellipse(c, box.w / 2 - r * 0.5, box.h / 2 - r * 0.5));
    for (int i = 0; i < 9; ++i) {
        const double a = i * 2 * kPi / 9 + scatter.between(-0.2, 0.2);
        const double pr = r * scatter.between(0.75, 1.0);
        // Taking the puff's own radius off the half width and height keeps it inside the box. In a
        // box 200 wide, a puff of radius 28 pointing right is centred 72 out and just touches the
        // edge.
        puffs.push_back(circle({c.x + std::cos(a) * (box.w / 2 - pr), c.y + std::sin(a) * (box.h / 2 - pr)}, pr));
    }
    const Path crown = join(puffs);
    Look l = look(leaf, line);
    l.shadeDepth = 0.22;
    draw(cr, crown, l);
    // A few leaf marks in the light part.
    const Colour mark = withAlpha(highlightOf(leaf), 0.6);
    // These marks draw further values from the same Scatter as the puffs, so the number and order
    // of the calls above affect where they land.
    clipped(cr, crown, [&] {
        for (int i = 0; i < 5; ++i) {
            const Point p{box.x + box.w * scatter.between(0.2, 0.6), box.y + box.h * scatter.between(0.18, 0.55)};
            stroke(cr,
                   smooth({{p.x - r * 0.25, p.y + r * 0.1}, {p.x, p.y - r * 0.08}, {p.x + r * 0.25, p.y + r * 0.1}},
                          false),
                   mark, std::max(1.5, line * 0.8));
        }
    });
}

void grassTufts(cairo_t* cr, double x0, double x1, double y, Colour colour, double height, const std::string& seed) {
    Scatter scatter(seed);
    // The step is at least 1.4 heights and a tuft at most 0.75 wide, so tufts do not overlap. The
    // height must be above zero for x to advance, and the last tuft may lean past x1.
    for (double x = x0; x < x1; x += height * scatter.between(1.4, 2.6)) {
        const double h = height * scatter.between(0.6, 1.0);
        std::vector<Point> blades = {{x - h * 0.3, y}, {x - h * 0.35, y - h * 0.7}, {x - h * 0.1, y - h * 0.2},
                                     {x, y - h},       {x + h * 0.12, y - h * 0.2}, {x + h * 0.4, y - h * 0.65},
                                     {x + h * 0.3, y}};
        fill(cr, polygon(blades), colour);
    }
}

void flower(cairo_t* cr, Point centre, double r, Colour petal, Colour middle, double line) {
    std::vector<Path> petals;
    for (int i = 0; i < 5; ++i) {
        // The first petal points straight up. Petals sit 0.55 r out with radius 0.45 r, so the
        // flower's full radius is r.
        const double a = -kPi / 2 + i * 2 * kPi / 5;
        petals.push_back(circle({centre.x + std::cos(a) * r * 0.55, centre.y + std::sin(a) * r * 0.55}, r * 0.45));
    }
    draw(cr, join(petals), look(petal, line));
    draw(cr, circle(centre, r * 0.32), look(middle, line * 0.8));
}

void bow(cairo_t* cr, Point at, double size, const Look& l) {
    for (int side : {-1, 1})
        draw(cr,
             polygon({{at.x, at.y}, {at.x + side * size, at.y - size * 0.7}, {at.x + side * size, at.y + size * 0.7}}),
             l);
    // The knot comes last to hide the point where the two loops meet.
    draw(cr, circle(at, size * 0.32), l);
}

void meadowFlowers(cairo_t* cr, Box area, int count, const std::string& seed,
                   const std::function<bool(Point)>& keepClear) {
    Scatter s(seed);
    const Colour petals[] = {rgb(0xff8fb8), rgb(0xffffff), rgb(0xffd43b), rgb(0xb48cff)};
    for (int i = 0; i < count; ++i) {
        const Point p{s.between(area.x, area.x + area.w), s.between(area.y, area.y + area.h)};
        // A refused spot is not tried again, so fewer than count flowers may appear. It also skips
        // its turn in the petal colours, which go by i.
        if (keepClear && keepClear(p)) continue;
        flower(cr, p, s.between(7, 10), petals[i % 4], rgb(0xffb02e), 1.5);
    }
}

void twinkle(cairo_t* cr, Point c, double r, Colour colour) {
    // The inner corners lie close to the centre, which makes the four rays thin; a larger share
    // would turn the shape towards a plain diamond.
    const double w = r * 0.22;
    fill(cr,
         polygon({{c.x, c.y - r},
                  {c.x + w, c.y - w},
                  {c.x + r, c.y},
                  {c.x + w, c.y + w},
                  {c.x, c.y + r},
                  {c.x - w, c.y + w},
                  {c.x - r, c.y},
                  {c.x - w, c.y - w}}),
         colour);
}

void starShape(cairo_t* cr, Point centre, double r, Colour colour, double line, double turn) {
    Look l = look(colour, line);
    l.gloss = true;
    draw(cr, star(centre, r, r * 0.5, 5, turn), l);
}

}  // namespace assets::art
