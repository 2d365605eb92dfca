#include "app/random_source.h"

namespace app {

RandomSource& RandomSource::instance() {
    static RandomSource source;
    return source;
}

std::uint32_t RandomSource::next32() {
    if (seeded_) return static_cast<std::uint32_t>((*seeded_)());
    // The system's source on every platform the game builds for (a web page's is the browser's crypto).
    static std::random_device system;
    return static_cast<std::uint32_t>(system());
}

void RandomSource::useSeed(std::uint64_t seed) {
    std::seed_seq sequence{static_cast<std::uint32_t>(seed), static_cast<std::uint32_t>(seed >> 32)};
    seeded_.emplace(sequence);
}

}  // namespace app
