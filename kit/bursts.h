// One-shot particle bursts: praise sparkles, paper bursts, stars. A spent
// burst leaves the tree by itself, so a long session of taps piles nothing up.
#pragma once

#include <string_view>

#include "engine/base/geometry.h"

namespace engine {
class Node;
class ParticleSystem;
}  // namespace engine

namespace kit {

// Most bursts sit with the navigation panel, over the activity's pictures.
inline constexpr int kBurstZ = 10;

// The burst of `plist` at `at` (in `parent`'s space), added at z `z`. A file
// that cannot be read gives an empty burst (and one warning) that leaves the
// tree at once: never null for that, so callers set more on it without a
// test. The pointer is good until the burst is spent, and at least until the
// frame ends.
engine::ParticleSystem* addBurst(engine::Node* parent, std::string_view plist, engine::Vec2 at, int z = kBurstZ);

}  // namespace kit
