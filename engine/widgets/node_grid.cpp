/*
 * Holds the deformable lattice of a grid effect and maps world points through it. An action calls
 * beginGrid for a flat lattice, moves the points through gridVertices, and calls endGrid to drop
 * it; in between, warp shifts each point by the blended displacement of the four corners of its
 * cell.
 */
#include "engine/widgets/node_grid.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/director.h"

namespace engine {

// Divides by columns and rows, so both must be at least 1, as beginGrid ensures.
Vec2 GridMesh::flatVertex(int column, int row) const {
    return {area.minX() + area.size.width * static_cast<float>(column) / static_cast<float>(columns),
            area.minY() + area.size.height * static_cast<float>(row) / static_cast<float>(rows)};
}

// A row holds columns + 1 vertices: with 4 columns, vertex (2, 1) is at index 1 x 5 + 2 = 7. The
// indices are not checked.
const Vec2& GridMesh::vertex(int column, int row) const {
    return vertices[static_cast<std::size_t>(row) * static_cast<std::size_t>(columns + 1) +
                    static_cast<std::size_t>(column)];
}

NodeGrid* NodeGrid::create() { return createAutoreleased<NodeGrid>(); }

// The grid action's stop() reaches back into this node: stop it while the
// node is still whole, before the base destructor drops the actions.
NodeGrid::~NodeGrid() { stopAllActions(); }

Rect NodeGrid::effectiveGridRect() const {
    if (gridRect_.size.width > 0 && gridRect_.size.height > 0) return gridRect_;
    const Size win = Director::instance().getWinSize();
    return Rect{0, 0, win.width, win.height};
}

void NodeGrid::beginGrid(int columns, int rows) {
    grid_.columns = std::clamp(columns, 1, kMaxGridCells);
    grid_.rows = std::clamp(rows, 1, kMaxGridCells);
    // The rectangle is fixed here; a later setGridRect takes effect with the next beginGrid.
    grid_.area = effectiveGridRect();
    grid_.vertices.clear();
    for (int row = 0; row <= grid_.rows; ++row) {
        for (int column = 0; column <= grid_.columns; ++column) grid_.vertices.push_back(grid_.flatVertex(column, row));
    }
    active_ = true;
    drawChanged();
}

void NodeGrid::endGrid() {
    drawChanged();
    active_ = false;
    grid_ = GridMesh{};
}

Vec2 NodeGrid::warp(Vec2 worldPoint) const {
    const Rect& area = grid_.area;
    if (!active_ || area.size.width <= 0 || area.size.height <= 0) return worldPoint;
    if (!std::isfinite(worldPoint.x) || !std::isfinite(worldPoint.y)) return worldPoint;
    // Cell coordinates; outside the grid, the edge cell's offset carries on.
    const float gx =
        std::clamp((worldPoint.x - area.minX()) / area.size.width, 0.0f, 1.0f) * static_cast<float>(grid_.columns);
    const float gy =
        std::clamp((worldPoint.y - area.minY()) / area.size.height, 0.0f, 1.0f) * static_cast<float>(grid_.rows);
    // A point on the far edge has gx equal to columns. It counts to the last cell with fx = 1 (of
    // 10 columns: cx 9), so cx + 1 stays within the lattice.
    const int cx = std::min(static_cast<int>(gx), grid_.columns - 1);
    const int cy = std::min(static_cast<int>(gy), grid_.rows - 1);
    const float fx = gx - static_cast<float>(cx), fy = gy - static_cast<float>(cy);
    // Displacements are blended, not positions: a flat grid leaves points unchanged, and points
    // outside keep their distance from the edge.
    const auto offset = [&](int c, int r) { return grid_.vertex(c, r) - grid_.flatVertex(c, r); };
    // Halfway between corners displaced by (0, 10) and (0, 20), fx = 0.5 gives (0, 15).
    const Vec2 bottom = offset(cx, cy) * (1 - fx) + offset(cx + 1, cy) * fx;
    const Vec2 top = offset(cx, cy + 1) * (1 - fx) + offset(cx + 1, cy + 1) * fx;
    return worldPoint + bottom * (1 - fy) + top * fy;
}

}  // namespace engine
