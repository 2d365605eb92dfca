// The software path for turned, skewed and bent pictures: the map from
// pixels to texels, and triangles that tile without gaps or overlaps.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

#include "engine/resources/texture_cache.h"
#include "platform/window/affine_picture.h"
#include "platform/window/affine_rasterizer.h"
#include "platform/window/pixel_geometry.h"
#include "platform/window/sdl_handles.h"

namespace holiday {
namespace {

// Fills every byte with the grey, then goes over each fourth byte from index 3 to set alpha to
// 255, so the picture is opaque whatever grey was asked for.
engine::Image solid(int w, int h, std::uint8_t grey) {
    engine::Image image{w, h, std::vector<std::uint8_t>(static_cast<std::size_t>(w * h * 4), grey)};
    for (std::size_t i = 3; i < image.rgba.size(); i += 4) image.rgba[i] = 255;
    return image;
}

TEST(TexelMap, TakesEachCornerToItsTexelsWhateverTheTurn) {
    for (double degrees : {0.0, 30.0, 90.0, 200.0}) {
        const double a = degrees * M_PI / 180, c = std::cos(a), s = std::sin(a);
        // A 40 x 20 picture drawn twice its size, turned, its kept part starting at (4, 2).
        const auto at = [&](float u, float v) {
            const double x = u * 80, y = v * 40;
            return PixelVertex{static_cast<float>(300 + c * x - s * y), static_cast<float>(200 + s * x + c * y), u, v};
        };
        const PixelVertex p = at(0, 0), q = at(1, 0), r = at(1, 1);
        // The texture coordinates are taken over the full 40 by 20 size and the kept part's start
        // is then subtracted: the middle gives 0.5 * 40 - 4 = 16 and 0.5 * 20 - 2 = 8, the second
        // corner 1 * 40 - 4 = 36. Turning the picture must not alter these.
        const auto map = texelMapOf(p, q, r, SDL_FPoint{40, 20}, SDL_Point{4, 2});
        ASSERT_TRUE(map) << degrees;
        const PixelVertex middle = at(0.5f, 0.5f);
        EXPECT_NEAR(map->texelX(middle.x, middle.y), 16, 1e-3) << degrees;
        EXPECT_NEAR(map->texelY(middle.x, middle.y), 8, 1e-3) << degrees;
        EXPECT_NEAR(map->texelX(q.x, q.y), 36, 1e-3) << degrees;
    }
    // All three points lie on y = 0, so the triangle has no area and no map can be solved from it;
    // the result must be empty.
    const PixelVertex flat{0, 0, 0, 0}, along{10, 0, 1, 0}, further{20, 0, 1, 1};
    EXPECT_FALSE(texelMapOf(flat, along, further, SDL_FPoint{8, 8}, SDL_Point{0, 0}));
}

class AffineRasterizerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // ARGB8888 packs each pixel into one 32-bit word, which lets pixel() read words and the
        // tests write colours as 0xAARRGGBB.
        surface_.reset(SDL_CreateRGBSurfaceWithFormat(0, kSide, kSide, 32, SDL_PIXELFORMAT_ARGB8888));
        ASSERT_TRUE(surface_);
        SDL_FillRect(surface_.get(), nullptr, 0xFF000000u);
        ASSERT_TRUE(rasterizer_.begin(surface_.get()));
    }
    std::uint32_t pixel(int x, int y) const {
        // The pitch is in bytes, so it is divided by 4 to step rows in 32-bit words: 800 bytes
        // make 200 words.
        return static_cast<const std::uint32_t*>(surface_->pixels)[y * (surface_->pitch / 4) + x];
    }

    static constexpr int kSide = 200;
    // Declared before the rasterizer, so it is destroyed after it and the rasterizer never
    // outlives the surface it was given.
    SurfacePtr surface_;
    AffineRasterizer rasterizer_;
};

// A bent grid of triangles, each drawn on its own and added onto black: a
// pixel drawn twice would be brighter, a pixel left out black.
TEST_F(AffineRasterizerTest, NeighbouringTrianglesCoverEachPixelOnce) {
    // Grey 60 is 0x3C, so one additive draw onto black gives 0x3C3C3C, two would give 0x787878 and
    // none leaves 0.
    const AffinePicture grey(solid(4, 4, 60), SDL_Rect{0, 0, 4, 4});
    constexpr int kCells = 8;
    const auto corner = [](int i, int j) {
        // The shift depends only on i and j, so cells that share a corner get exactly the same
        // point and their edges match. It is at most 3.7 pixels against a spacing of 20, so no
        // cell folds over.
        const float wobble = 3.7f * std::sin(static_cast<float>(i * 3 + j * 5));
        return PixelVertex{20 + i * 20.0f + wobble, 20 + j * 20.0f - wobble, i / float(kCells), j / float(kCells)};
    };
    const SDL_Rect all{0, 0, kSide, kSide};
    for (int j = 0; j < kCells; ++j) {
        for (int i = 0; i < kCells; ++i) {
            const PixelVertex a = corner(i, j), b = corner(i + 1, j), c = corner(i + 1, j + 1), d = corner(i, j + 1);
            // Each cell is split along its diagonal from a to c; both halves have that edge, so a
            // pixel on it must go to just one of them.
            for (const auto& t : {std::array<PixelVertex, 3>{a, b, c}, std::array<PixelVertex, 3>{a, c, d}}) {
                const auto map = texelMapOf(t[0], t[1], t[2], SDL_FPoint{4, 4}, SDL_Point{0, 0});
                ASSERT_TRUE(map);
                rasterizer_.draw(grey, SDL_Rect{0, 0, 4, 4}, *map, t, Tint{}, engine::BlendMode::Additive, all);
            }
        }
    }
    // The outer corners lie within 3.7 of 20 and 180, so pixels 30 to 169 are well inside the
    // grid, while (5, 5) is outside and must stay black.
    for (int y = 30; y < 170; ++y) {
        for (int x = 30; x < 170; ++x) ASSERT_EQ(pixel(x, y) & 0xFFFFFFu, 0x3C3C3Cu) << x << "," << y;
    }
    EXPECT_EQ(pixel(5, 5) & 0xFFFFFFu, 0u);
}

// A picture of distinct texels turned a little (most rows stay on one texel
// row) and a lot, drawn as two triangles and as one polygon: every pixel
// inside shows the texel under its centre, save where that centre lies
// within a hair of a texel's edge.
TEST_F(AffineRasterizerTest, ATurnedPictureShowsTheTexelUnderEachPixelCentre) {
    constexpr int kTexels = 64;
    engine::Image distinct{kTexels, kTexels, std::vector<std::uint8_t>(kTexels * kTexels * 4)};
    for (int y = 0; y < kTexels; ++y) {
        for (int x = 0; x < kTexels; ++x) {
            std::uint8_t* p = &distinct.rgba[static_cast<std::size_t>((y * kTexels + x) * 4)];
            // Red is four times the column and green four times the row; with 64 texels the top
            // value is 252, so it fits a byte and no two texels share a colour.
            p[0] = static_cast<std::uint8_t>(x * 4), p[1] = static_cast<std::uint8_t>(y * 4), p[2] = 128, p[3] = 255;
        }
    }
    const AffinePicture picture(distinct, SDL_Rect{0, 0, kTexels, kTexels});
    for (const bool asPolygon : {false, true}) {
        for (const double degrees : {0.4, 3.0, 37.0}) {
            SDL_FillRect(surface_.get(), nullptr, 0xFF000000u);
            const double a = degrees * M_PI / 180, c = std::cos(a), s = std::sin(a);
            const auto at = [&](float u, float v) {
                const double x = u * 1.7 * kTexels, y = v * 1.3 * kTexels;
                return PixelVertex{static_cast<float>(40.3 + c * x - s * y), static_cast<float>(30.6 + s * x + c * y),
                                   u, v};
            };
            const std::array<PixelVertex, 6> quad{at(0, 0), at(1, 0), at(1, 1), at(0, 0), at(1, 1), at(0, 1)};
            const auto map = texelMapOf(quad[0], quad[1], quad[2], SDL_FPoint{kTexels, kTexels}, SDL_Point{0, 0});
            ASSERT_TRUE(map);
            const SDL_Rect all{0, 0, kSide, kSide}, texels{0, 0, kTexels, kTexels};
            if (asPolygon) {
                const std::array<PixelVertex, 4> corners{quad[0], quad[1], quad[2], quad[5]};
                rasterizer_.drawPolygon(picture, texels, *map, corners, Tint{}, engine::BlendMode::Alpha, all);
            } else {
                rasterizer_.draw(picture, texels, *map, quad, Tint{}, engine::BlendMode::Alpha, all);
            }
            int checked = 0;
            for (int y = 0; y < kSide; ++y) {
                for (int x = 0; x < kSide; ++x) {
                    const double u = map->texelX(x + 0.5, y + 0.5), v = map->texelY(x + 0.5, y + 0.5);
                    // Stepped in 16.16 fixed point, a row drifts by less than a 65536th of a texel a pixel.
                    const auto nearEdge = [](double t) { return std::abs(t - std::round(t)) < 1.0 / 256; };
                    // Skipped pixels are those near the picture's border or a texel's edge. Even
                    // across all 200 pixels of a row the drift stays under 200 / 65536, about
                    // 0.0031 texel, which is less than the 1 / 256, about 0.0039, left aside.
                    if (u < 0.01 || v < 0.01 || u > kTexels - 0.01 || v > kTexels - 0.01 || nearEdge(u) || nearEdge(v))
                        continue;
                    const auto tx = static_cast<std::uint32_t>(u), ty = static_cast<std::uint32_t>(v);
                    // Texel (3, 5) was stored as red 12, green 20, blue 128, so its pixel must be
                    // 0xFF0C1480, unchanged because the picture is opaque.
                    ASSERT_EQ(pixel(x, y), 0xFF000080u | tx * 4 << 16 | ty * 4 << 8)
                        << (asPolygon ? "polygon " : "triangles ") << degrees << " degrees, at " << x << "," << y;
                    ++checked;
                }
            }
            // Guards against a pass in which nearly every pixel was skipped: the picture covers
            // about 108.8 * 83.2 = 9052 pixels, so more than 4096 must be left to compare.
            EXPECT_GT(checked, kTexels * kTexels) << degrees;
        }
    }
}

// A turned square cut by a box into a polygon of many corners, added onto
// black once as the triangles of its fan and once whole: the same pixels,
// each drawn once, whichever corner the polygon starts from and whichever
// way round it runs.
TEST_F(AffineRasterizerTest, APolygonDrawsThePixelsOfItsFan) {
    const AffinePicture grey(solid(4, 4, 60), SDL_Rect{0, 0, 4, 4});
    const SDL_Rect all{0, 0, kSide, kSide}, texels{0, 0, 4, 4};
    for (const double degrees : {0.0, 20.0, 45.0, 71.0}) {
        const double a = degrees * M_PI / 180, c = std::cos(a), s = std::sin(a);
        const auto at = [&](float u, float v) {
            const double x = (u - 0.5) * 150, y = (v - 0.5) * 150;
            return PixelVertex{static_cast<float>(100.2 + c * x - s * y), static_cast<float>(99.7 + s * x + c * y), u,
                               v};
        };
        Polygon polygon{at(0, 0), at(1, 0), at(1, 1), at(0, 1)};
        // The square's half diagonal is about 106 pixels, so at 45 degrees the box cuts off all
        // four tips and leaves eight corners; at 0 degrees it only trims sides and leaves four.
        clipToRect(polygon, SDL_FRect{22.3f, 31.6f, 150.1f, 131.4f});
        ASSERT_GE(polygon.size(), 4U) << degrees;
        // Three corners of the cut polygon are enough for the whole of it, since cutting a flat
        // turned picture leaves one map for all its points. The same map serves the fan and each
        // polygon below, so only the coverage can differ.
        const auto map = texelMapOf(polygon[0], polygon[1], polygon[2], SDL_FPoint{4, 4}, SDL_Point{0, 0});
        ASSERT_TRUE(map);
        std::vector<PixelVertex> fan;
        appendFan(polygon, fan);
        SDL_FillRect(surface_.get(), nullptr, 0xFF000000u);
        rasterizer_.draw(grey, texels, *map, fan, Tint{}, engine::BlendMode::Additive, all);
        std::vector<std::uint32_t> expected;
        for (int y = 0; y < kSide; ++y)
            for (int x = 0; x < kSide; ++x) expected.push_back(pixel(x, y));
        for (std::size_t start = 0; start < polygon.size(); ++start) {
            for (const bool reversed : {false, true}) {
                Polygon turned;
                for (std::size_t i = 0; i < polygon.size(); ++i) {
                    // With five corners and start 1 the order is 1, 2, 3, 4, 0 forwards and 0, 4,
                    // 3, 2, 1 reversed, so the corner at start comes first or last.
                    const std::size_t k = reversed ? polygon.size() - 1 - i : i;
                    turned.push_back(polygon[(start + k) % polygon.size()]);
                }
                SDL_FillRect(surface_.get(), nullptr, 0xFF000000u);
                rasterizer_.drawPolygon(grey, texels, *map, turned, Tint{}, engine::BlendMode::Additive, all);
                for (int y = 0; y < kSide; ++y) {
                    for (int x = 0; x < kSide; ++x) {
                        ASSERT_EQ(pixel(x, y), expected[static_cast<std::size_t>(y * kSide + x)])
                            << degrees << " degrees, from corner " << start << (reversed ? " reversed" : "") << ", at "
                            << x << "," << y;
                    }
                }
            }
        }
    }
}

TEST_F(AffineRasterizerTest, TintOpacityAndClipApply) {
    const AffinePicture white(solid(2, 2, 255), SDL_Rect{0, 0, 2, 2});
    const PixelVertex a{0, 0, 0, 0}, b{200, 0, 1, 0}, c{200, 200, 1, 1}, d{0, 200, 0, 1};
    const std::array<PixelVertex, 6> square{a, b, c, a, c, d};
    const auto map = texelMapOf(a, b, c, SDL_FPoint{2, 2}, SDL_Point{0, 0});
    ASSERT_TRUE(map);
    // White times the tint is pure red at opacity 128, which over black leaves 255 * 128 / 255 =
    // 128 in red and nothing in green and blue.
    rasterizer_.draw(white, SDL_Rect{0, 0, 2, 2}, *map, square, Tint{255, 0, 0, 128}, engine::BlendMode::Alpha,
                     SDL_Rect{50, 50, 100, 100});
    const std::uint32_t half = pixel(100, 100);
    EXPECT_NEAR(static_cast<int>((half >> 16) & 0xFF), 128, 1);
    EXPECT_EQ(half & 0xFFFF, 0u);
    EXPECT_EQ(pixel(40, 100) & 0xFFFFFFu, 0u);
    // The clip starts at 50 and is 100 wide, so 149 is its last column and 150 is the first one
    // left untouched.
    EXPECT_EQ(pixel(150, 100) & 0xFFFFFFu, 0u);
}

// A copy moves solid runs, skips clear ones and blends the rest, cut to the clip.
TEST_F(AffineRasterizerTest, ACopyShowsEachRunAsItIsAndOnlyInsideTheClip) {
    engine::Image stripes = solid(6, 2, 200);  // columns: solid, solid, clear, half, solid, clear
    for (int y = 0; y < 2; ++y) {
        for (int x : {2, 5}) stripes.rgba[static_cast<std::size_t>((y * 6 + x) * 4 + 3)] = 0;
        stripes.rgba[static_cast<std::size_t>((y * 6 + 3) * 4 + 3)] = 128;
    }
    const AffinePicture picture(stripes, SDL_Rect{0, 0, 6, 2});
    // The two solid columns join into one run, and clear stretches count as runs too: solid,
    // clear, half, solid, clear make five from six columns.
    ASSERT_EQ(picture.runs(0).size(), 5u);
    SDL_FillRect(surface_.get(), nullptr, 0xFF0000FFu);  // blue ground
    rasterizer_.copy(picture, SDL_Rect{0, 0, 6, 2}, SDL_Point{10, 20}, engine::BlendMode::Alpha,
                     SDL_Rect{11, 0, 200, 21});
    EXPECT_EQ(pixel(10, 20), 0xFF0000FFu);  // left of the clip
    EXPECT_EQ(pixel(11, 20) & 0xFFFFFFu, 0xC8C8C8u);
    EXPECT_EQ(pixel(12, 20), 0xFF0000FFu);  // clear
    const std::uint32_t half = pixel(13, 20);
    // Blue is 200 * 128 / 255, about 100, plus 127 left of the ground's 255; red gets only the
    // 100, as the ground has none.
    EXPECT_NEAR(static_cast<int>(half & 0xFF), 100 + 127, 2);  // grey half over blue
    EXPECT_NEAR(static_cast<int>((half >> 16) & 0xFF), 100, 2);
    EXPECT_EQ(pixel(14, 20) & 0xFFFFFFu, 0xC8C8C8u);
    EXPECT_EQ(pixel(15, 20), 0xFF0000FFu);
    EXPECT_EQ(pixel(11, 21), 0xFF0000FFu);  // below the clip
}

// An upright picture drawn as one rectangle shows the pixels the two
// triangles over it show: placed between pixels, stretched or shrunk,
// mirrored, tinted, added, cut by a clip.
struct Upright {
    // Also becomes the test's name, so it may hold only letters, digits and underscores.
    const char* name;
    SDL_FRect rect;
    bool mirrored;
    Tint tint;
    engine::BlendMode blend;
    SDL_Rect clip;
};

class UprightRectangles : public AffineRasterizerTest, public ::testing::WithParamInterface<Upright> {};

TEST_P(UprightRectangles, ShowWhatTheirTwoTrianglesShow) {
    engine::Image pattern = solid(7, 5, 0);
    // Texels of many colours, a third clear, a third opaque, a third partly clear.
    for (std::size_t i = 0; i < pattern.rgba.size(); i += 4) {
        const std::size_t texel = i / 4;
        // The products wrap at 256 when narrowed: for texel 2, i is 8 and the red of 296 becomes
        // 40.
        pattern.rgba[i] = static_cast<std::uint8_t>(i * 37);
        pattern.rgba[i + 1] = static_cast<std::uint8_t>(i * 11);
        pattern.rgba[i + 3] = std::array<std::uint8_t, 3>{0, 255, 140}[texel % 3];
    }
    const AffinePicture picture(pattern, SDL_Rect{0, 0, 7, 5});
    const Upright& c = GetParam();
    const float u0 = c.mirrored ? 1.0f : 0.0f, u1 = 1.0f - u0;
    const PixelVertex a{c.rect.x, c.rect.y, u0, 0}, b{c.rect.x + c.rect.w, c.rect.y, u1, 0},
        d{c.rect.x + c.rect.w, c.rect.y + c.rect.h, u1, 1}, e{c.rect.x, c.rect.y + c.rect.h, u0, 1};
    const std::array<PixelVertex, 6> triangles{a, b, d, a, d, e};
    const auto map = texelMapOf(a, b, d, SDL_FPoint{7, 5}, SDL_Point{0, 0});
    ASSERT_TRUE(map);
    ASSERT_EQ(map->b, 0);
    ASSERT_EQ(map->d, 0);
    const SDL_Rect all{0, 0, 7, 5};
    SDL_FillRect(surface_.get(), nullptr, 0xFF204060u);
    rasterizer_.draw(picture, all, *map, triangles, c.tint, c.blend, c.clip);
    // Copies the surface as one block of 200 * 200 words, which holds only while rows have no
    // padding, that is, a pitch of 800 bytes.
    const std::vector<std::uint32_t> expected(static_cast<const std::uint32_t*>(surface_->pixels),
                                              static_cast<const std::uint32_t*>(surface_->pixels) + kSide * kSide);
    SDL_FillRect(surface_.get(), nullptr, 0xFF204060u);
    rasterizer_.drawUpright(picture, all, *map, c.rect, c.tint, c.blend, c.clip);
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x)
            ASSERT_EQ(pixel(x, y), expected[static_cast<std::size_t>(y * kSide + x)]) << c.name << " " << x << "," << y;
    }
}

// As large as the fixture's surface, so this clip cuts nothing that would show; it has to grow if
// kSide does.
constexpr SDL_Rect kWhole{0, 0, 200, 200};
constexpr auto kAlpha = engine::BlendMode::Alpha;

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Cases, UprightRectangles,
    ::testing::Values(
        Upright{"whole_pixels", {20, 30, 70, 50}, false, {}, kAlpha, kWhole},
        Upright{"between_pixels", {20.5f, 30.25f, 13.3f, 11.6f}, false, {}, kAlpha, kWhole},
        Upright{"shrunk", {40.7f, 10.2f, 5.1f, 3.3f}, false, {}, kAlpha, kWhole},
        Upright{"mirrored", {10, 10, 90, 33.5f}, true, {}, kAlpha, kWhole},
        Upright{"tinted_added", {-8.4f, 150.6f, 60, 70}, false, {250, 120, 30, 90}, engine::BlendMode::Additive, kWhole},
        Upright{"clipped", {20.5f, 30.5f, 150, 120}, false, {255, 255, 255, 200}, kAlpha, {45, 61, 50, 37}}),
    [](const auto& test) { return std::string(test.param.name); });
// clang-format on

}  // namespace
}  // namespace holiday
