#include "engine/render/canvas.h"

namespace engine {

bool showsNothing(std::span<const Vertex> vertices) {
    bool clear = true;
    for (const Vertex& v : vertices) clear = clear && v.color.a == 0;
    if (clear) return true;
    for (std::size_t i = 0; i + 2 < vertices.size(); i += 3) {
        const Vec2 a = vertices[i].position, b = vertices[i + 1].position, c = vertices[i + 2].position;
        // NaN counts as area: such a triangle is left to the renderer's own checks.
        if (!((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y) == 0)) return false;
    }
    return true;
}

void appendQuad(std::span<Vertex, 6> out, const AffineTransform& world, Size size, Rect uv, Color4B color) {
    // Node space is y up; texture rows run top to bottom.
    const Vertex bl{world.apply(Vec2{0, 0}), {uv.minX(), uv.maxY()}, color};
    const Vertex br{world.apply(Vec2{size.width, 0}), {uv.maxX(), uv.maxY()}, color};
    const Vertex tl{world.apply(Vec2{0, size.height}), {uv.minX(), uv.minY()}, color};
    const Vertex tr{world.apply(Vec2{size.width, size.height}), {uv.maxX(), uv.minY()}, color};
    out[0] = bl;
    out[1] = br;
    out[2] = tr;
    out[3] = bl;
    out[4] = tr;
    out[5] = tl;
}

}  // namespace engine
