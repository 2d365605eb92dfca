#include "engine/base/random.h"

#include <random>

namespace engine {
namespace {

std::mt19937& generator() {
    static std::mt19937 engine(kDefaultRandomSeed);
    return engine;
}

}  // namespace

void seedRandom(std::uint32_t seed) { generator().seed(seed); }

float randomUnit() {
    // The top 24 bits make an exact float: the same numbers with every
    // standard library, unlike the std distributions.
    return static_cast<float>(generator()() >> 8) * (1.0f / 16777216.0f);
}

float randomSigned() { return randomUnit() * 2.0f - 1.0f; }

}  // namespace engine
