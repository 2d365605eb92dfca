// Drawing through a node grid: a Canvas that cuts every triangle into small
// ones (about one grid cell each, so the waves show inside large pictures)
// and moves their corners through NodeGrid::warp before passing them on.
// The renderer wraps its canvas in one for the descendants of a NodeGrid
// that has an active grid.
#pragma once

#include "engine/render/canvas.h"

namespace engine {

class Node;
class NodeGrid;

// The nearest NodeGrid above `node` (or `node` itself) with an active grid, or null.
const NodeGrid* activeGridAbove(const Node* node);

class GridWarpCanvas final : public Canvas {
public:
    // Triangles are cut into at most kMaxSplit x kMaxSplit pieces.
    static constexpr int kMaxSplit = 32;

    GridWarpCanvas(Canvas& target, const NodeGrid& grid) : target_(target), grid_(grid) {}

    void drawTriangles(const TextureRef& texture, std::span<const Vertex> vertices, BlendMode blend) override;
    void pushClip(const Rect& worldRect) override { target_.pushClip(worldRect); }
    void popClip() override { target_.popClip(); }

private:
    int splitsFor(const Vertex& a, const Vertex& b, const Vertex& c) const;

    Canvas& target_;
    const NodeGrid& grid_;
};

}  // namespace engine
