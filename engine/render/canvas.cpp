#include "engine/render/canvas.h"

namespace engine {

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
