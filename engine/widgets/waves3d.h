// The 3D-waves grid effect: every vertex of its node grid rises and falls
// out of the screen on a sine wave running across the grid, and is seen
// through a fixed perspective, so the picture ripples. Runs on a NodeGrid;
// on any other node it does nothing (with one warning). The grid is flat
// again when the action ends or is stopped.
//
// Bad input: grid sizes are floored and clamped to 1..NodeGrid::kMaxGridCells
// (NaN gives 1); an amplitude that is not finite counts as 0 and is clamped to
// +-kMaxAmplitude.
#pragma once

#include <memory>

#include "engine/actions/action.h"
#include "engine/base/geometry.h"

namespace engine {

class NodeGrid;

class Waves3D final : public ActionInterval {
public:
    static constexpr float kMaxAmplitude = 1000;

    static std::unique_ptr<Waves3D> create(float duration, Size gridSize, unsigned waves, float amplitude);

    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;

    int columns() const { return columns_; }
    int rows() const { return rows_; }
    unsigned waves() const { return waves_; }
    float amplitude() const { return amplitude_; }

    // Depth of a vertex at normalised grid place (u, v), at fraction t of the way.
    float depthAt(float u, float v, float t) const;

private:
    Waves3D(float duration, int columns, int rows, unsigned waves, float amplitude)
        : ActionInterval(duration), columns_(columns), rows_(rows), waves_(waves), amplitude_(amplitude) {}
    NodeGrid* grid_ = nullptr;
    int columns_;
    int rows_;
    unsigned waves_;
    float amplitude_;
};

}  // namespace engine
