// Triangles in output pixels on their way to SDL, and the cuts made to
// them: clipping to a part of the texture (pictures are kept without their
// transparent margins), clipping to the output, and splitting into pieces of
// bounded area. The software rasteriser of the SDL we build on overflows on
// triangles whose area times the texture's size is too large (it reads
// outside the texture and crashes), so in software every triangle is clipped
// to the output and cut below kSafeAreaTimesTexels.
#pragma once

#include <SDL2/SDL_render.h>

#include <span>
#include <vector>

namespace holiday {

struct PixelVertex {
    float x = 0, y = 0;                        // output pixels, y down
    float u = 0, v = 0;                        // texture coordinates, 0..1
    float r = 255, g = 255, b = 255, a = 255;  // colour, 0..255
};

using Polygon = std::vector<PixelVertex>;  // convex, in order

// A part of a texture in texture coordinates.
struct UvBox {
    float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
};

inline constexpr double kSafeAreaTimesTexels = 1 << 27;

PixelVertex lerp(const PixelVertex& a, const PixelVertex& b, float t);
// Exactly the same point whichever way round the edge is given.
PixelVertex midpoint(const PixelVertex& a, const PixelVertex& b);
double triangleArea(const PixelVertex& a, const PixelVertex& b, const PixelVertex& c);

// Keeps the part of the polygon whose texture coordinates lie in `box`, and
// maps them so the box spans 0..1 (the box is what a trimmed texture holds).
void clipToUvBox(Polygon& polygon, const UvBox& box);
// Keeps the part of the polygon inside the pixel rectangle.
void clipToRect(Polygon& polygon, const SDL_FRect& rect);
// The polygon as a fan of triangles.
void appendFan(const Polygon& polygon, std::vector<PixelVertex>& triangles);
// How often triangles of this area must be quartered (each edge halved) for
// every piece to cover at most `maxArea` square pixels.
int splitDepth(double area, double maxArea);
// Appends the triangle quartered `depth` times. Triangles that share an edge
// and are split to the same depth still share every piece of it, so the
// surface has no cracks.
void appendSplit(const PixelVertex& a, const PixelVertex& b, const PixelVertex& c, int depth,
                 std::vector<PixelVertex>& triangles);

SDL_Vertex toSdlVertex(const PixelVertex& v);

}  // namespace holiday
