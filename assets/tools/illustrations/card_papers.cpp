// The card's papers: the plain card and ten designs, each a colour and a
// pattern. The open card shows a design over both its pages; its thumbnail
// is one page of the same paper.
#include <cmath>
#include <numbers>

#include "assets/tools/art/materials.h"
#include "assets/tools/illustrations/card.h"

namespace assets::art::cards {
namespace {

struct PaperPalette {
    Colour pink = rgb(0xffc2dc);
    Colour mint = rgb(0xb5f0d8);
    Colour lemon = rgb(0xfff0a0);
    Colour night = rgb(0x5a6fd6);
    Colour lilac = rgb(0xb79cf0);
    Colour peach = rgb(0xffd2b8);
    Colour sky = rgb(0xa8dcff);
    Colour rainbow[6] = {rgb(0xffb3b3), rgb(0xffd6a8), rgb(0xfff0a8), rgb(0xc2f0b8), rgb(0xb3dcff), rgb(0xd9c6ff)};
    Colour leafy = rgb(0xc8efb0);
    Colour confetti[5] = {rgb(0xff6b6b), rgb(0xffd43b), rgb(0x69db7c), rgb(0x4dabf7), rgb(0xb197fc)};
    Colour white = rgb(0xffffff);
};
const PaperPalette kPapers;

constexpr double kMargin = 5;

// Lengths are multiplied by s, while angles and opacities are not. A new design must do the same,
// or its thumbnail will not look like the card.
void patternOn(cairo_t* cr, const Path& sheet, int design, double s) {
    switch (design) {
        case 1:
            motifCloth(cr, sheet, kPapers.pink, 44 * s, 20 * s, 0, [&](Point p, int) {
                fill(cr, heart({p.x - 9 * s, p.y - 8 * s, 18 * s, 16 * s}), kPapers.white);
            });
            return;
        case 2:
            dottedCloth(cr, sheet, kPapers.mint, withAlpha(kPapers.white, 0.9), 34 * s, 7 * s, 0);
            return;
        case 3:
            stripedCloth(cr, sheet, kPapers.lemon, withAlpha(kPapers.white, 0.85), 16 * s, 90, 0);
            return;
        case 4:
            starryCloth(cr, sheet, kPapers.night, rgb(0xffe680), 46 * s, 9 * s, 0);
            return;
        case 5: {
            draw(cr, sheet, flatLook(kPapers.white, 0));
            const Box b = extentsOf(cr, sheet);
            clipped(cr, sheet, [&] {
                const double step = 22 * s;
                // Strips one step wide with gaps of one step, laid first down and then across at
                // half opacity. Where two cross, the lilac builds up to 0.75, which gives the
                // three tones of a checked cloth.
                for (double x = b.x; x < b.x + b.w; x += step * 2)
                    fill(cr, rounded({x, b.y, step, b.h}, 0), withAlpha(kPapers.lilac, 0.5));
                for (double y = b.y; y < b.y + b.h; y += step * 2)
                    fill(cr, rounded({b.x, y, b.w, step}, 0), withAlpha(kPapers.lilac, 0.5));
            });
            return;
        }
        case 6:
            motifCloth(cr, sheet, kPapers.peach, 48 * s, 24 * s, 0, [&](Point p, int row) {
                flower(cr, p, 10 * s, row % 2 == 0 ? kPapers.white : rgb(0xff9ec4), rgb(0xffd43b), 0);
            });
            return;
        case 7:
            motifCloth(cr, sheet, kPapers.sky, 90 * s, 40 * s, 0, [&](Point p, int) {
                fill(cr, cloud({p.x - 30 * s, p.y - 14 * s, 60 * s, 28 * s}, 3), withAlpha(kPapers.white, 0.95));
            });
            return;
        case 8: {
            fill(cr, sheet, kPapers.rainbow[0]);
            const Box b = extentsOf(cr, sheet);
            clipped(cr, sheet, [&] {
                const double band = 34 * s;
                cairo_save(cr);
                cairo_translate(cr, b.cx(), b.cy());
                cairo_rotate(cr, -std::numbers::pi / 6);
                // The box's diagonal reaches past its corners at whatever angle the bands are
                // turned, so no corner stays bare. The bands are measured from the centre, which
                // the translation has made the origin.
                const double reach = std::hypot(b.w, b.h);
                int i = 0;
                for (double y = -reach; y < reach; y += band, ++i)
                    fill(cr, rounded({-reach, y, 2 * reach, band + 0.5}, 0), kPapers.rainbow[i % 6]);
                cairo_restore(cr);
            });
            return;
        }
        case 9:
            motifCloth(cr, sheet, kPapers.leafy, 46 * s, 20 * s, 0, [&](Point p, int row) {
                const double turn = row % 2 == 0 ? -30 : 30;
                fill(cr, ellipse(p, 12 * s, 6 * s, turn), rgb(0x7ccf6b));
                // The vein is laid flat and then turned about p by the leaf's own angle, so it
                // stays on the leaf's long axis.
                stroke(cr, turned(polygon({{p.x - 10 * s, p.y}, {p.x + 10 * s, p.y}}), p, turn), rgb(0x5fb351),
                       1.2 * s);
            });
            return;
        case 10: {
            draw(cr, sheet, flatLook(kPapers.white, 0));
            const Box b = extentsOf(cr, sheet);
            Scatter scatter("card.paper.confetti");
            clipped(cr, sheet, [&] {
                // One piece for each 900 s² of area keeps the density in step with the size of the
                // pieces. The card's 530 x 450 sheet grows to 730 x 650 in pattern, which gives
                // 527 pieces at scale 1, some of them outside the clip.
                const int count = int(b.w * b.h / (900 * s * s));
                for (int i = 0; i < count; ++i) {
                    // Values in braces are evaluated left to right, so x is drawn from the scatter
                    // before y. Colour and shape come from i instead, and changing them leaves the
                    // positions alone.
                    const Point p{scatter.between(b.x, b.x + b.w), scatter.between(b.y, b.y + b.h)};
                    const Colour colour = kPapers.confetti[i % 5];
                    if (i % 2 == 0)
                        fill(cr, circle(p, 4 * s), colour);
                    else
                        fill(cr, rounded({p.x - 5 * s, p.y - 2 * s, 10 * s, 4 * s}, 2 * s), colour);
                }
            });
            return;
        }
        default: {
            // The plain card: cream, with a faint border of dots.
            draw(cr, sheet, flatLook(kCard.paper, 0));
            const Box b = extentsOf(cr, sheet);
            clipped(cr, sheet, [&] { stroke(cr, rounded(b.inset(16 * s), 10 * s), kCard.paperShade, 3 * s); });
            return;
        }
    }
}

// The pattern laid over more than the sheet and cut to it, so that the
// cloth helpers' own shade falls outside; the sheet gets a thin one after.
void pattern(cairo_t* cr, const Path& sheet, int design, double s) {
    const Box b = extentsOf(cr, sheet);
    // A negative inset grows the box: by 100 on each side at scale 1 and by 56 at 0.45.
    clipped(cr, sheet, [&] { patternOn(cr, rounded(b.inset(-80 * s - 20), 0), design, s); });
}

}  // namespace

// The middle of the card's 540 width, in card space.
double foldX() { return 270; }

Path openCardShape() { return rounded({kMargin, kMargin, 540 - 2 * kMargin, 460 - 2 * kMargin}, 16); }

void paper(cairo_t* cr, const Path& sheet, int design, double line, double scale) {
    pattern(cr, sheet, design, scale);
    const Box b = extentsOf(cr, sheet);
    const Colour base = design == 0 ? kCard.paper : rgb(0xfff6ee);
    // The light falls from the top left: a faint shade on the far side.
    Look l = look(withAlpha(base, 0), line);
    l.shade = rgb(0x3b2a6a, 0.08);
    l.shadeDepth = 0.025;
    l.ink = inkOf(kCard.paperShade);
    draw(cr, sheet, l);
    // An open card's fold: the left page a shade darker near it, and the crease.
    if (b.w > 500) {
        clipped(cr, sheet, [&] {
            fill(cr, rounded({foldX() - 40, b.y, 40, b.h}, 0), rgb(0x3b2a6a, 0.07));
            stroke(cr, polygon({{foldX(), b.y}, {foldX(), b.y + b.h}}), withAlpha(inkOf(kCard.paperShade), 0.6), 2);
        });
    }
}

namespace {

void drawPaperThumbnail(const Canvas& c) {
    const Path page = rounded(Box{0, 0, c.w, c.h}.inset(4), 6);
    paper(c.cr, page, c.number(), 2.5, 0.45);
}

const Registration kDrawings[] = {{"card.paper_thumb", drawPaperThumbnail}};

}  // namespace

}  // namespace assets::art::cards
