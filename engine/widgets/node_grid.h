// A node whose subtree is drawn through a deformable grid while a grid action
// (Waves3D) runs on it. The grid is plain data: a lattice of (columns + 1) x
// (rows + 1) vertices over a world rectangle, each displaced by the action
// every frame. warp() maps a world point through it, for the renderer to bend
// the meshes of the node's descendants (see grid_canvas.h).
#pragma once

#include <vector>

#include "engine/base/geometry.h"
#include "engine/scene/node.h"

namespace engine {

struct GridMesh {
    int columns = 0;
    int rows = 0;
    Rect area;                   // world rectangle of the flat grid
    std::vector<Vec2> vertices;  // displaced world points, row by row from the bottom-left

    Vec2 flatVertex(int column, int row) const;
    const Vec2& vertex(int column, int row) const;
};

class NodeGrid : public Node {
public:
    static constexpr int kMaxGridCells = 256;  // per side

    static NodeGrid* create();
    ~NodeGrid() override;

    // The world rectangle grids cover; by default (an empty rectangle) the
    // whole window, as the grid effects are made for full-screen grids.
    void setGridRect(const Rect& worldRect) {
        gridRect_ = worldRect;
        drawChanged();
    }
    const Rect& getGridRect() const { return gridRect_; }
    Rect effectiveGridRect() const;

    bool hasActiveGrid() const { return active_; }
    const GridMesh& getGrid() const { return grid_; }
    // Identity without an active grid; otherwise the point's place in the
    // displaced grid, bilinear within its cell (points outside the grid move
    // with its nearest edge).
    Vec2 warp(Vec2 worldPoint) const;

    // For grid actions: start a flat grid of columns x rows cells (each 1 to
    // kMaxGridCells), give its vertices, and return to flat.
    void beginGrid(int columns, int rows);
    // (The action moves them: what the subtree draws changes.)
    std::vector<Vec2>& gridVertices() {
        drawChanged();
        return grid_.vertices;
    }
    void endGrid();

private:
    Rect gridRect_;
    GridMesh grid_;
    bool active_ = false;
};

}  // namespace engine
