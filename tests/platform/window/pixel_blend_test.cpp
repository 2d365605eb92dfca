// The four-wide blends give, lane by lane, the pixels of the one-at-a-time
// ones, which the pixel tests pin down; and the one-at-a-time ones keep the
// rules a compositor needs at the extremes.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <random>
#include <vector>

#include "platform/window/pixel_blend.h"

namespace holiday::blend {
namespace {

// A premultiplied pixel: no channel above its alpha.
std::uint32_t premultiplied(std::mt19937& random) {
    // Alpha is drawn first because it is the upper limit for the three colours; an alpha of 0
    // leaves them only 0, a wholly clear pixel.
    const std::uint32_t alpha = std::uniform_int_distribution<std::uint32_t>(0, 255)(random);
    std::uniform_int_distribution<std::uint32_t> channel(0, alpha);
    return alpha << 24 | channel(random) << 16 | channel(random) << 8 | channel(random);
}

// Clear, opaque and partly clear pixels, the extremes among them.
std::vector<std::uint32_t> samplePixels() {
    std::vector<std::uint32_t> pixels{0x00000000u, 0xFFFFFFFFu, 0xFF000000u, 0xFF123456u, 0x80808080u, 0x01010101u};
    // A fixed seed, so a failing pair comes up again on the next run.
    std::mt19937 random(7);
    while (pixels.size() < 4096) pixels.push_back(premultiplied(random));
    return pixels;
}

// Runs both versions over the samples eight at a time, four pixels as the first operand and the
// next four as the second, and compares them lane by lane; 4096 samples make 512 such steps with
// none left over. The one-at-a-time blend also gets the lane's number, for weights that differ
// between lanes. A failed ASSERT leaves this helper, not the test that called it.
template <typename Four, typename One>
void expectLanesMatch(Four four, One one) {
    const std::vector<std::uint32_t> pixels = samplePixels();
    for (std::size_t i = 0; i + 8 <= pixels.size(); i += 8) {
        const Pixels4 a = load4(&pixels[i]), b = load4(&pixels[i + 4]);
        const Pixels4 got = four(a, b);
        for (int lane = 0; lane < 4; ++lane)
            ASSERT_EQ(got[lane], one(a[lane], b[lane], lane)) << std::hex << a[lane] << " " << b[lane];
    }
}

TEST(PixelBlend, FourWideOverMatchesOneAtATime) {
    expectLanesMatch([](Pixels4 s, Pixels4 d) { return over4(s, d); },
                     [](std::uint32_t s, std::uint32_t d, int) { return over(s, d); });
}

TEST(PixelBlend, FourWideAddMatchesOneAtATime) {
    expectLanesMatch([](Pixels4 s, Pixels4 d) { return add4(s, d); },
                     [](std::uint32_t s, std::uint32_t d, int) { return add(s, d); });
}

TEST(PixelBlend, FourWideTintMatchesOneAtATime) {
    // Factors that keep the pixel, scale its channels differently, wipe it out and fade it evenly;
    // the second operand is unused.
    for (const std::uint32_t factors : {0xFFFFFFFFu, 0x80FF4000u, 0x00000000u, 0x29292929u}) {
        expectLanesMatch([factors](Pixels4 s, Pixels4) { return tinted4(s, factors); },
                         [factors](std::uint32_t s, std::uint32_t, int) { return tinted(s, factors); });
    }
}

TEST(PixelBlend, FourWideMixMatchesOneAtATime) {
    // Weights run from 0, all of the first pixel, to 256, all of the second. A different one in
    // each lane shows up a blend that mixes up its lanes.
    const std::array<std::uint32_t, 4> weights{0, 1, 128, 256};
    const Pixels4 w = load4(weights.data());
    expectLanesMatch([w](Pixels4 a, Pixels4 b) { return mix4(a, b, w); },
                     [&weights](std::uint32_t a, std::uint32_t b, int lane) {
                         return mix(a, b, weights[static_cast<std::size_t>(lane)]);
                     });
}

TEST(PixelBlend, RowsOfAnyLengthBlendEveryPixel) {
    const std::vector<std::uint32_t> pixels = samplePixels();
    // Lengths around the width of four: none, part of a group, exactly one, one and three over
    // (7), eight and one over (33).
    for (int count : {0, 1, 3, 4, 7, 33}) {
        // overRow and addRow blend into their second argument, so each gets its own copy of the
        // ground; the originals from index 100 on stay as they were for working out the expected
        // values.
        std::vector<std::uint32_t> overTo(pixels.begin() + 100, pixels.begin() + 100 + count),
            addTo = overTo, mixed(static_cast<std::size_t>(count));
        overRow(pixels.data(), overTo.data(), count);
        addRow(pixels.data(), addTo.data(), count);
        mixRows(pixels.data(), pixels.data() + 50, 77, mixed.data(), count);
        for (int i = 0; i < count; ++i) {
            const std::uint32_t s = pixels[static_cast<std::size_t>(i)], d = pixels[static_cast<std::size_t>(100 + i)];
            EXPECT_EQ(overTo[static_cast<std::size_t>(i)], over(s, d)) << count << " " << i;
            EXPECT_EQ(addTo[static_cast<std::size_t>(i)], add(s, d)) << count << " " << i;
            EXPECT_EQ(mixed[static_cast<std::size_t>(i)], mix(s, pixels[static_cast<std::size_t>(50 + i)], 77))
                << count << " " << i;
        }
    }
}

TEST(PixelBlend, TheExtremesComeOutExact) {
    const std::uint32_t ground = 0xFF3366CCu;
    EXPECT_EQ(over(0x00000000u, ground), ground);       // clear leaves it
    EXPECT_EQ(over(0xFF102030u, ground), 0xFF102030u);  // opaque replaces it
    // Alpha 0x80 leaves 127/255 of the ground: alpha is 128 + 127 = 255, red 0x40 + 0.
    EXPECT_EQ(over(0x80400000u, 0xFF000000u), 0xFF400000u);
    EXPECT_EQ(add(0x80F0F0F0u, 0xFF202020u), 0xFFFFFFFFu);  // saturates, keeps the ground's alpha
    EXPECT_EQ(add(0x80F0F0F0u, 0x40000000u), 0x40F0F0F0u);
    EXPECT_EQ(tinted(0xFFFFFFFFu, 0x80FF0000u), 0x80FF0000u);
    EXPECT_EQ(mix(0xFF000000u, 0xFFFFFFFFu, 0), 0xFF000000u);
    EXPECT_EQ(mix(0xFF000000u, 0xFFFFFFFFu, 256), 0xFFFFFFFFu);
    // 255 * 128 / 256 is 127.5, cut to 127 (0x7F); alpha is 255 on both sides and stays.
    EXPECT_EQ(mix(0xFF000000u, 0xFFFFFFFFu, 128), 0xFF7F7F7Fu);
}

}  // namespace
}  // namespace holiday::blend
