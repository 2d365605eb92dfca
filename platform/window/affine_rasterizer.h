// Turned, skewed and bent pictures drawn straight into the software
// renderer's pixels: per triangle, rows of pixels walked with the texture
// coordinates stepped in fixed point. SDL's own triangle rasteriser does the
// same per pixel at several times the cost (and needs its triangles cut
// small); pixman's affine paths, tried first, were slower still.
#pragma once

#include <SDL2/SDL_surface.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/render/canvas.h"
#include "platform/window/affine_picture.h"
#include "platform/window/pixel_geometry.h"

namespace holiday {

// An affine map of output pixels (continuous, pixel x spanning [x, x + 1)) to
// texels of a picture's kept part: texel = (a x + b y + c, d x + e y + f).
struct TexelMap {
    double a = 1, b = 0, c = 0, d = 0, e = 1, f = 0;

    double texelX(double x, double y) const { return a * x + b * y + c; }
    double texelY(double x, double y) const { return d * x + e * y + f; }
};

// The map that takes each vertex to its texture coordinates scaled to `texels`
// (the whole picture's size) less `origin` (where the kept part starts);
// nothing for a triangle without area.
std::optional<TexelMap> texelMapOf(const PixelVertex& p, const PixelVertex& q, const PixelVertex& r, SDL_FPoint texels,
                                   SDL_Point origin);

// Two triangles over the whole of an upright rectangle of whole texels, both
// under `map`: a turned or skewed picture.
struct TexelQuad {
    SDL_Rect texels{0, 0, 0, 0};
    std::array<std::size_t, 4> corners{};  // the vertices at its corners, clockwise from the top left
};
std::optional<TexelQuad> texelQuadOf(std::span<const PixelVertex, 6> quad, const TexelMap& map, SDL_FPoint texels,
                                     SDL_Point origin);

// A colour every sampled texel is multiplied by (the vertices' colour).
struct Tint {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;
    bool plain() const { return r == 255 && g == 255 && b == 255 && a == 255; }
};

class AffineRasterizer {
public:
    // Binds the frame's target; false, and inactive, when there is none or
    // its pixels are not 32-bit xRGB (alpha, if any, in the top byte).
    bool begin(SDL_Surface* target);
    bool active() const { return pixels_ != nullptr; }

    // Triangles textured through `map` from the texels `source` of the
    // picture (a sample beyond it takes the nearest texel inside): each pixel
    // whose centre lies inside a triangle and inside `clip` shows the texel
    // under its centre, as SDL's own triangle rasteriser does. An edge shared
    // by two triangles is drawn once (top-left rule), so a bent grid shows
    // no seam and nothing is blended twice.
    void draw(const AffinePicture& picture, const SDL_Rect& source, const TexelMap& map,
              std::span<const PixelVertex> triangles, Tint tint, engine::BlendMode blend, const SDL_Rect& clip);
    // The same for a convex polygon (its corners in order, either way round):
    // the pixels the triangles of its fan would cover, each row walked once
    // instead of piece by piece (a turned picture cut to its kept part).
    void drawPolygon(const AffinePicture& picture, const SDL_Rect& source, const TexelMap& map,
                     std::span<const PixelVertex> corners, Tint tint, engine::BlendMode blend, const SDL_Rect& clip);

    // The same for an upright map (b = d = 0) over the pixels whose centres
    // lie inside `rect`, which two triangles over it would draw: each
    // column's texel is found once instead of row by row (particles are
    // many small such squares).
    void drawUpright(const AffinePicture& picture, const SDL_Rect& source, const TexelMap& map, const SDL_FRect& rect,
                     Tint tint, engine::BlendMode blend, const SDL_Rect& clip);

    // The texels `source` copied unscaled with their top left at `at`,
    // inside `clip`, each multiplied by `tint` (a faded or tinted picture).
    void copy(const AffinePicture& picture, const SDL_Rect& source, SDL_Point at, engine::BlendMode blend,
              const SDL_Rect& clip, Tint tint = {});
    // The opaque texels `source` tinted onto black (what a cleared output
    // holds), with their top left at `at`, inside `clip`: the pixels a tinted
    // copy over black blends to, without reading them first (a faded
    // backdrop at the bottom of a screen).
    void copyOverBlack(const AffinePicture& picture, const SDL_Rect& source, SDL_Point at, const SDL_Rect& clip,
                       Tint tint);
    // The texels `source` stretched smoothly over `target`, inside `clip`:
    // the same pixels as a copy of AffinePicture::stretched, for a size
    // drawn once (a picture growing or shrinking).
    void stretch(const AffinePicture& picture, const SDL_Rect& source, const SDL_Rect& target, engine::BlendMode blend,
                 const SDL_Rect& clip);

private:
    struct Span;
    struct Bounds {
        SDL_Rect texels;    // of the source, inside the picture
        SDL_Rect drawable;  // of the clip, inside the output
    };
    // Nothing when either is empty or no target is bound.
    std::optional<Bounds> boundsOf(const AffinePicture& picture, const SDL_Rect& source, const SDL_Rect& clip) const;
    // The blend and the tint's use are settled once a call, not row by row.
    template <bool kAdditive, bool kPlain>
    void triangles(std::span<const PixelVertex> vertices, const Span& span);
    template <bool kAdditive, bool kPlain>
    void polygon(std::span<const PixelVertex> corners, const Span& span);
    template <bool kAdditive, bool kPlain>
    void triangle(const PixelVertex& a, const PixelVertex& b, const PixelVertex& c, const Span& span);
    void prefetchTexels(std::span<const PixelVertex* const> corners, const Span& span);
    template <bool kAdditive, bool kPlain>
    void fillRow(int y, int from, int to, const Span& span);

    // Scratch, kept to spare allocations.
    std::vector<StretchTap> columns_, rows_;
    std::vector<std::uint32_t> stretchedRow_, blendedRow_;
    std::vector<int> columnTexels_;
    std::vector<const PixelVertex*> pointers_;
    std::uint32_t* pixels_ = nullptr;
    int width_ = 0;
    int height_ = 0;
    int stride_ = 0;  // in pixels
};

}  // namespace holiday
