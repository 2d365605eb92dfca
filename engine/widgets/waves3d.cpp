#include "engine/widgets/waves3d.h"

#include <algorithm>
#include <cmath>

#include "engine/base/log.h"
#include "engine/widgets/node_grid.h"

namespace engine {
namespace {

int cellCount(float v) {
    if (!(v >= 1)) return 1;  // NaN too
    return static_cast<int>(std::min(std::floor(v), static_cast<float>(NodeGrid::kMaxGridCells)));
}

// Seen from a viewer at the distance that shows the grid's height in a
// 60 degree field of view: a point lifted towards the viewer by z spreads
// away from the centre by d / (d - z).
Vec2 project(Vec2 flat, float depth, Vec2 centre, float viewerDistance) {
    const float factor = viewerDistance / std::max(viewerDistance - depth, viewerDistance * 0.1f);
    return centre + (flat - centre) * factor;
}

}  // namespace

std::unique_ptr<Waves3D> Waves3D::create(float duration, Size gridSize, unsigned waves, float amplitude) {
    const float a = std::isfinite(amplitude) ? std::clamp(amplitude, -kMaxAmplitude, kMaxAmplitude) : 0.0f;
    return std::unique_ptr<Waves3D>(
        new Waves3D(duration, cellCount(gridSize.width), cellCount(gridSize.height), waves, a));
}

void Waves3D::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    grid_ = dynamic_cast<NodeGrid*>(target);
    if (grid_ == nullptr) {
        warnOnce("waves3d-target", "a 3D-waves action needs a node grid; it does nothing here");
        return;
    }
    grid_->beginGrid(columns_, rows_);
}

// The wave runs along the grid's diagonal, one wavelength across it, and
// passes `waves` times over the whole duration.
float Waves3D::depthAt(float u, float v, float t) const {
    const float phase = 2 * kPi * (static_cast<float>(waves_) * t + (u + v) / 2);
    return amplitude_ * std::sin(phase);
}

void Waves3D::update(float t) {
    if (grid_ == nullptr || !grid_->hasActiveGrid()) return;
    const GridMesh& mesh = grid_->getGrid();
    const Vec2 centre{mesh.area.midX(), mesh.area.midY()};
    const float viewerDistance = mesh.area.size.height / (2 * std::tan(degreesToRadians(30)));
    if (!(viewerDistance > 0)) return;  // no window to see it in
    std::vector<Vec2>& vertices = grid_->gridVertices();
    for (int row = 0; row <= mesh.rows; ++row) {
        for (int column = 0; column <= mesh.columns; ++column) {
            const float u = static_cast<float>(column) / static_cast<float>(mesh.columns);
            const float v = static_cast<float>(row) / static_cast<float>(mesh.rows);
            vertices[static_cast<std::size_t>(row) * static_cast<std::size_t>(mesh.columns + 1) +
                     static_cast<std::size_t>(column)] =
                project(mesh.flatVertex(column, row), depthAt(u, v, t), centre, viewerDistance);
        }
    }
}

void Waves3D::stop() {
    if (grid_ != nullptr) grid_->endGrid();
    grid_ = nullptr;
    ActionInterval::stop();
}

}  // namespace engine
