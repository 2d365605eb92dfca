/*
 * Checks the random choice of a praise word and the table of sound files that the chosen index
 * points into. The picks come from one shared random source, which the tests seed when they need
 * repeatable draws, and the fixture puts the system source back after each test.
 */
#include <gtest/gtest.h>

#include <array>
#include <set>

#include "app/random_source.h"
#include "app/sound_cues.h"

namespace {

class PraisePickerTest : public ::testing::Test {
protected:
    void TearDown() override { app::RandomSource::instance().useSystemSource(); }
};

TEST_F(PraisePickerTest, EveryWordComesUpAboutOnceInThirteenDraws) {
    app::RandomSource::instance().useSeed(20261222);
    constexpr int kDraws = 130000;
    std::array<int, 13> counts{};
    // at() throws for an index of 13 or more, so a pick outside the table fails the test instead
    // of writing past the array.
    for (int i = 0; i < kDraws; ++i) ++counts.at(app::pickPraiseIndex());
    // 130000 / 13 gives 10000 draws for each word, and the 5 % margin accepts 500 either way.
    const double expected = kDraws / 13.0;
    for (std::size_t i = 0; i < counts.size(); ++i) {
        EXPECT_NEAR(counts[i], expected, expected * 0.05) << app::kPraiseSounds[i];
    }
}

TEST_F(PraisePickerTest, SameSeedGivesTheSameWords) {
    auto draw = [] {
        std::array<std::size_t, 50> picks{};
        for (auto& p : picks) p = app::pickPraiseIndex();
        return picks;
    };
    app::RandomSource::instance().useSeed(7);
    const auto first = draw();
    app::RandomSource::instance().useSeed(7);
    EXPECT_EQ(draw(), first);
    app::RandomSource::instance().useSeed(8);
    EXPECT_NE(draw(), first);
}

TEST_F(PraisePickerTest, SystemSourceIsNotStuck) {
    std::set<std::size_t> seen;
    for (int i = 0; i < 2000; ++i) seen.insert(app::pickPraiseIndex());
    EXPECT_EQ(seen.size(), 13u);
}

TEST(PraiseTable, HoldsTheThirteenWordsInOrder) {
    EXPECT_EQ(app::kPraiseSounds.front(), "wonderful.mp3");
    EXPECT_EQ(app::kPraiseSounds[3], "Vary_Good.mp3");
    EXPECT_EQ(app::kPraiseSounds[8], "owsome.mp3");
    EXPECT_EQ(app::kPraiseSounds.back(), "Well_Done.mp3");
}

}  // namespace
