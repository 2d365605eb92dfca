/*
 * Bends drawing through a NodeGrid: incoming triangles are cut on a barycentric lattice, each new
 * corner is moved by NodeGrid::warp, and the result goes on to the target canvas in one call.
 * splitsFor picks the fineness from the grid's cell size. Clips pass through unbent. The canvas
 * keeps only references, so the target and the grid must outlive it.
 */
#include "engine/widgets/grid_canvas.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/widgets/node_grid.h"

namespace engine {
namespace {

// A point of the triangle by barycentric weights; colours blend too.
Vertex blend(const Vertex& a, const Vertex& b, const Vertex& c, float wb, float wc) {
    // The three weights sum to 1, so corners are reproduced and points inside the triangle get
    // colours between those of the corners.
    const float wa = 1 - wb - wc;
    const auto mix = [&](std::uint8_t x, std::uint8_t y, std::uint8_t z) {
        return static_cast<std::uint8_t>(std::lround(x * wa + y * wb + z * wc));
    };
    return Vertex{a.position * wa + b.position * wb + c.position * wc, a.uv * wa + b.uv * wb + c.uv * wc,
                  Color4B{mix(a.color.r, b.color.r, c.color.r), mix(a.color.g, b.color.g, c.color.g),
                          mix(a.color.b, b.color.b, c.color.b), mix(a.color.a, b.color.a, c.color.a)}};
}

}  // namespace

// A NodeGrid without an active grid does not end the search; one further up can still be found.
const NodeGrid* activeGridAbove(const Node* node) {
    for (const Node* n = node; n != nullptr; n = n->getParent()) {
        const auto* grid = dynamic_cast<const NodeGrid*>(n);
        if (grid != nullptr && grid->hasActiveGrid()) return grid;
    }
    return nullptr;
}

int GridWarpCanvas::splitsFor(const Vertex& a, const Vertex& b, const Vertex& c) const {
    const GridMesh& mesh = grid_.getGrid();
    const float cellW = mesh.area.size.width / static_cast<float>(std::max(1, mesh.columns));
    const float cellH = mesh.area.size.height / static_cast<float>(std::max(1, mesh.rows));
    const float cell = std::min(cellW, cellH);
    // Written as a negation so that a NaN cell size also ends here, before the division.
    if (!(cell > 0)) return 1;
    const float longest =
        std::max({a.position.distance(b.position), b.position.distance(c.position), c.position.distance(a.position)});
    if (!std::isfinite(longest)) return 1;
    // Cells of 100 x 120 and a longest side of 250 give ceil(2.5) = 3, so the triangle becomes 3 x
    // 3 = 9 pieces.
    return std::clamp(static_cast<int>(std::ceil(longest / cell)), 1, kMaxSplit);
}

// Each triangle becomes n x n smaller ones on a barycentric lattice.
void GridWarpCanvas::drawTriangles(const TextureRef& texture, std::span<const Vertex> vertices, BlendMode blendMode) {
    std::vector<Vertex> out;
    for (std::size_t t = 0; t + 2 < vertices.size(); t += 3) {
        const Vertex &a = vertices[t], &b = vertices[t + 1], &c = vertices[t + 2];
        const int n = splitsFor(a, b, c);
        const float step = 1.0f / static_cast<float>(n);
        // Texture coordinates and colour come from the flat triangle and only the position is
        // warped; that is what makes the picture bend with the grid.
        const auto at = [&](int i, int j) {
            Vertex v = blend(a, b, c, static_cast<float>(i) * step, static_cast<float>(j) * step);
            v.position = grid_.warp(v.position);
            return v;
        };
        for (int j = 0; j < n; ++j) {
            for (int i = 0; i + j < n; ++i) {
                out.insert(out.end(), {at(i, j), at(i + 1, j), at(i, j + 1)});
                // The second, inverted triangle of a lattice square is left out on the slanted
                // edge, where it would lie outside. For n = 3 there are 6 upright and 3 inverted
                // ones.
                if (i + j + 1 < n) out.insert(out.end(), {at(i + 1, j), at(i + 1, j + 1), at(i, j + 1)});
            }
        }
    }
    if (!out.empty()) target_.drawTriangles(texture, out, blendMode);
}

}  // namespace engine
