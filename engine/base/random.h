// The engine's one random generator (particle emission and other effects).
// Seeded, never from the clock or the system: headless runs must repeat byte
// for byte. The director reseeds it with the default seed when it is reset.
#pragma once

#include <cstdint>

namespace engine {

inline constexpr std::uint32_t kDefaultRandomSeed = 5489u;

void seedRandom(std::uint32_t seed = kDefaultRandomSeed);
// Uniform in [0, 1).
float randomUnit();
// Uniform in [-1, 1).
float randomSigned();

}  // namespace engine
