// What nodes draw on. Headless runs draw nothing; the desktop window
// implements this with its renderer. All positions are world design points.
#pragma once

#include <cstdint>
#include <span>

#include "engine/base/geometry.h"
#include "engine/resources/texture_cache.h"

namespace engine {

struct Vertex {
    Vec2 position;  // world design points
    Vec2 uv;        // 0..1 across the texture, v down from the top row
    Color4B color;
};

// What a triangle list is textured with.
struct TextureRef {
    enum class Kind { None, Picture, Image, SoftDot };
    Kind kind = Kind::None;
    PictureId picture = kNoPicture;  // Kind::Picture: a file on the asset path (TextureCache)
    const Image* image = nullptr;    // Kind::Image: pixels made by the engine (e.g. text)
    // Identity of an Image's pixels; a renderer may cache its copy under this key
    // until the key changes.
    std::uint64_t imageVersion = 0;

    static TextureRef ofPicture(PictureId id) { return TextureRef{Kind::Picture, id}; }
};

enum class BlendMode { Alpha, Additive };

class Canvas {
public:
    virtual ~Canvas() = default;
    // Triangles: every three vertices make one.
    virtual void drawTriangles(const TextureRef& texture, std::span<const Vertex> vertices, BlendMode blend) = 0;
    // Restricts drawing to the given world rectangle (intersected with any
    // enclosing clip) until the matching popClip.
    virtual void pushClip(const Rect& worldRect) = 0;
    virtual void popClip() = 0;
};

// True when the vertices can colour no pixel: every one fully clear (a node
// at opacity 0), or no triangle with any area (a node scaled to nothing).
bool showsNothing(std::span<const Vertex> vertices);

// Appends the two triangles of a rectangle of `size` in node space mapped by
// `world`, with texture coordinates `uv` (x, y, w, h in 0..1) and colour.
void appendQuad(std::span<Vertex, 6> out, const AffineTransform& world, Size size, Rect uv, Color4B color);

}  // namespace engine
