/*
 * Compares the text mask's widening and painting with slow, direct versions of the same formulas,
 * expecting equal bytes instead of near ones. Widening is tried on pseudo-random masks of several
 * shapes, painting on every coverage value over several backgrounds, and a last test shifts the
 * mask partly or wholly off the image.
 */
#include "engine/widgets/text_mask.h"

#include "engine/resources/texture_cache.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <random>

namespace engine {
namespace {

// The widening by definition: each pixel the largest coverage within the
// disc around it, row by row as wide as the disc is there.
Mask dilateByDefinition(const Mask& mask, int radius) {
    Mask out(mask.width, mask.height);
    for (int y = 0; y < mask.height; ++y) {
        for (int x = 0; x < mask.width; ++x) {
            std::uint8_t most = 0;
            for (int dy = -radius; dy <= radius; ++dy) {
                // Half the disc's width in this row, rounded to the nearest pixel. For radius 3
                // the row one off the centre gives sqrt(8) = 2.83, so 3, and the outermost row
                // gives 0, a single pixel.
                const int half = std::min(
                    radius,
                    static_cast<int>(std::floor(std::sqrt(static_cast<float>(radius * radius - dy * dy)) + 0.5f)));
                for (int dx = -half; dx <= half; ++dx) {
                    const int sx = x + dx, sy = y + dy;
                    // Pixels beyond the mask count as clear, so the disc is simply cut at the
                    // border.
                    if (sx >= 0 && sx < mask.width && sy >= 0 && sy < mask.height)
                        most = std::max(most, mask.at(sx, sy));
                }
            }
            out.coverage[static_cast<std::size_t>(y * mask.width + x)] = most;
        }
    }
    return out;
}

TEST(TextMask, DilateWidensEveryPixelToItsDisc) {
    // The fixed seed gives the same masks on every run, so a failure can be repeated.
    std::mt19937 random(7);
    struct Case {
        int width, height, radius;
    };
    // The sizes include masks narrower or lower than the disc, such as 1 x 1 with radius 2, where
    // the window hangs over both borders at once.
    for (const Case c : {Case{1, 1, 2}, Case{1, 9, 3}, Case{9, 1, 3}, Case{2, 5, 1}, Case{37, 23, 1}, Case{37, 23, 4},
                         Case{64, 40, 7}}) {
        Mask mask(c.width, c.height);
        // Sparse glyph-like dots of any coverage over a clear ground.
        for (std::uint8_t& v : mask.coverage) v = random() % 5 == 0 ? static_cast<std::uint8_t>(random() % 256) : 0;
        EXPECT_EQ(dilate(mask, c.radius).coverage, dilateByDefinition(mask, c.radius).coverage)
            << c.width << " x " << c.height << ", radius " << c.radius;
    }
}

// Painting by definition: straight alpha, each channel rounded half away from zero.
TEST(TextMask, PaintBlendsEveryCoverageOverEveryPixelAsItsFormulaRounds) {
    const Color4B colour{250, 120, 7, 200};
    Mask mask(256, 1);
    // Pixel i has coverage i, so one row runs through all 256 values.
    for (int i = 0; i < 256; ++i) mask.coverage[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(i);
    for (const std::array<std::uint8_t, 4> under :
         {std::array<std::uint8_t, 4>{0, 0, 0, 0}, {10, 200, 90, 1}, {255, 255, 255, 128}, {33, 66, 99, 255}}) {
        Image image{256, 1, std::vector<std::uint8_t>(256 * 4)};
        for (std::size_t i = 0; i < image.rgba.size(); ++i) image.rgba[i] = under[i % 4];
        paint(image, mask, colour, 0, 0);
        // Starts at 1 because coverage 0 over a fully clear pixel makes outA zero, and the formula
        // would divide by it. Pixel 0 is checked after the loop instead: it must keep its old
        // bytes.
        for (int i = 1; i < 256; ++i) {
            // Full coverage over a clear pixel gives sa = 200 / 255 and da = 0, so the result is
            // the colour itself with alpha 200.
            const float sa = colour.a / 255.0f * (static_cast<float>(i) / 255.0f), da = under[3] / 255.0f;
            const float outA = sa + da * (1 - sa);
            const auto channel = [&](std::uint8_t src, std::uint8_t dst) {
                return static_cast<std::uint8_t>(std::lround((src * sa + dst * da * (1 - sa)) / outA));
            };
            const std::uint8_t* px = &image.rgba[static_cast<std::size_t>(i) * 4];
            const std::array<std::uint8_t, 4> expected{channel(colour.r, under[0]), channel(colour.g, under[1]),
                                                       channel(colour.b, under[2]),
                                                       static_cast<std::uint8_t>(std::lround(outA * 255))};
            EXPECT_EQ((std::array<std::uint8_t, 4>{px[0], px[1], px[2], px[3]}), expected) << "coverage " << i;
        }
        EXPECT_EQ((std::array<std::uint8_t, 4>{image.rgba[0], image.rgba[1], image.rgba[2], image.rgba[3]}), under);
    }
}

// Off the image's edges nothing is painted, and nothing outside is touched.
TEST(TextMask, PaintAtAnOffsetKeepsWithinTheImage) {
    Mask mask(4, 4);
    std::fill(mask.coverage.begin(), mask.coverage.end(), std::uint8_t{255});
    // The first two offsets leave a 2 x 2 corner of the mask on the 6 x 5 image; the other two
    // miss it entirely.
    for (const std::array<int, 2> offset : {std::array<int, 2>{-2, -2}, {4, 3}, {-10, 0}, {7, 7}}) {
        Image image{6, 5, std::vector<std::uint8_t>(6 * 5 * 4)};
        paint(image, mask, Color4B{1, 2, 3, 255}, offset[0], offset[1]);
        for (int y = 0; y < image.height; ++y) {
            for (int x = 0; x < image.width; ++x) {
                const bool inside = x >= offset[0] && x < offset[0] + 4 && y >= offset[1] && y < offset[1] + 4;
                // The image starts all zero and the paint is opaque, so alpha alone tells painted
                // pixels, 255, from untouched ones, 0.
                EXPECT_EQ(image.rgba[static_cast<std::size_t>(y * image.width + x) * 4 + 3], inside ? 255 : 0)
                    << x << "," << y << " at offset " << offset[0] << "," << offset[1];
            }
        }
    }
}

}  // namespace
}  // namespace engine
