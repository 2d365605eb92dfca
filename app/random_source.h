// The game's random numbers: the system's secure source by default, or a
// seeded generator when a run must be repeatable (the program's --seed).
#pragma once

#include <cstdint>
#include <optional>
#include <random>

namespace app {

class RandomSource {
public:
    static RandomSource& instance();

    std::uint32_t next32();
    void useSeed(std::uint64_t seed);
    void useSystemSource() { seeded_.reset(); }
    bool isSeeded() const { return seeded_.has_value(); }

private:
    std::optional<std::mt19937> seeded_;
};

}  // namespace app
