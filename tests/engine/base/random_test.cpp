/*
 * Checks that the shared random generator repeats its numbers for a given seed, returns to its
 * default seed on a director reset and stays in its half-open ranges.
 */
#include "engine/base/random.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/director.h"

namespace {

std::vector<float> draws(int n) {
    std::vector<float> out;
    for (int i = 0; i < n; ++i) out.push_back(engine::randomUnit());
    return out;
}

TEST(Random, ASeedGivesTheSameNumbersEveryTime) {
    engine::seedRandom(42);
    const std::vector<float> first = draws(100);
    engine::seedRandom(42);
    EXPECT_EQ(draws(100), first);
    engine::seedRandom(43);
    EXPECT_NE(draws(100), first);
}

TEST(Random, TheDirectorsResetStartsFromTheDefaultSeed) {
    engine::seedRandom();
    const std::vector<float> fresh = draws(10);
    // Moves the generator on, so matching numbers afterwards can only come from the reset.
    draws(7);
    engine::Director::instance().reset();
    EXPECT_EQ(draws(10), fresh);
}

TEST(Random, NumbersStayInTheirRanges) {
    engine::seedRandom(7);
    // Each starts at the opposite end, so the first draw replaces both.
    float low = 1, high = -1;
    for (int i = 0; i < 10000; ++i) {
        const float u = engine::randomUnit();
        ASSERT_GE(u, 0.0f);
        ASSERT_LT(u, 1.0f);
        const float s = engine::randomSigned();
        ASSERT_GE(s, -1.0f);
        ASSERT_LT(s, 1.0f);
        low = std::min(low, s);
        high = std::max(high, s);
    }
    // Staying in range is not enough: 10000 draws should also come close to both ends.
    EXPECT_LT(low, -0.99f);
    EXPECT_GT(high, 0.99f);
}

}  // namespace
