// The cuts made to triangles on their way to SDL, and the quads drawn as copies.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <numeric>

#include "engine/render/canvas.h"
#include "platform/window/pixel_geometry.h"
#include "platform/window/rect_quad.h"

namespace holiday {
namespace {

// Shoelace sum: each vertex is crossed with the next, and the modulo joins the last back to the
// first. The absolute value makes the winding irrelevant, and an empty polygon gives 0 because the
// loop never runs.
double polygonArea(const Polygon& p) {
    double twice = 0;
    for (std::size_t i = 0; i < p.size(); ++i) {
        const PixelVertex& a = p[i];
        const PixelVertex& b = p[(i + 1) % p.size()];
        twice += static_cast<double>(a.x) * b.y - static_cast<double>(b.x) * a.y;
    }
    return std::abs(twice) / 2;
}

double totalArea(const std::vector<PixelVertex>& triangles) {
    double sum = 0;
    // Testing i + 2 instead of size() - 2 keeps an empty list from wrapping around; one or two
    // leftover vertices are ignored.
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3)
        sum += triangleArea(triangles[i], triangles[i + 1], triangles[i + 2]);
    return sum;
}

// A square of 100 pixels with texture coordinates running along it, and red fading to blue across it.
Polygon square() {
    return {PixelVertex{0, 0, 0, 0, 255, 0, 0, 255}, PixelVertex{100, 0, 1, 0, 0, 0, 255, 255},
            PixelVertex{100, 100, 1, 1, 0, 0, 255, 255}, PixelVertex{0, 100, 0, 1, 255, 0, 0, 255}};
}

TEST(PixelGeometry, ClippingToARectangleKeepsTheOverlapWithItsAttributes) {
    Polygon p = square();
    // The window spans x 50..150 and y -10..20, so it meets the square in x 50..100 and y 0..20.
    clipToRect(p, SDL_FRect{50, -10, 100, 30});
    EXPECT_NEAR(polygonArea(p), 50 * 20, 1e-3);
    for (const PixelVertex& v : p) {
        EXPECT_GE(v.x, 50 - 1e-4);
        EXPECT_LE(v.y, 20 + 1e-4);
        // Attributes follow the position: u = x / 100, red fades out along x.
        EXPECT_NEAR(v.u, v.x / 100, 1e-5);
        EXPECT_NEAR(v.r, 255 * (1 - v.x / 100), 1e-3);
    }
    Polygon gone = square();
    clipToRect(gone, SDL_FRect{200, 200, 10, 10});
    EXPECT_TRUE(gone.empty());
}

TEST(PixelGeometry, ClippingToATexturePartMapsThatPartOntoTheWholeTexture) {
    Polygon p = square();
    // With u = x / 100 and v = y / 100 the box keeps x 25..75 and y 50..100. The kept coordinates
    // are then stretched to 0..1: x 25 gives u 0, x 50 gives 0.5 and x 75 gives 1.
    clipToUvBox(p, UvBox{0.25f, 0.5f, 0.75f, 1.0f});
    EXPECT_NEAR(polygonArea(p), 50 * 50, 1e-3);
    for (const PixelVertex& v : p) {
        EXPECT_NEAR(v.u, (v.x / 100 - 0.25f) / 0.5f, 1e-5);
        EXPECT_NEAR(v.v, (v.y / 100 - 0.5f) / 0.5f, 1e-5);
    }
}

TEST(PixelGeometry, AnEdgeSharedByTwoPolygonsIsCutAtTheSamePointFromEitherSide) {
    // Two triangles sharing the diagonal, given in opposite directions.
    const PixelVertex a{-30, -20, 0, 0}, b{130.3f, 117.7f, 1, 1}, c{130.3f, -20, 1, 0}, d{-30, 117.7f, 0, 1};
    Polygon first{a, c, b}, second{b, d, a};
    const SDL_FRect window{0, 0, 100.5f, 100.25f};
    // The diagonal enters at the left side, near (0, 5.8), and leaves at the right, near (100.5,
    // 92.1). The first polygon walks it from b to a, the second from a to b. A cut that depended
    // on the direction could round differently and leave a crack between the two.
    clipToRect(first, window);
    clipToRect(second, window);
    std::vector<std::pair<float, float>> onFirst, onSecond;
    const auto onDiagonal = [&](const PixelVertex& v) {
        return std::abs((v.x - a.x) * (b.y - a.y) - (v.y - a.y) * (b.x - a.x)) < 1e-2f;
    };
    for (const PixelVertex& v : first)
        if (onDiagonal(v)) onFirst.emplace_back(v.x, v.y);
    for (const PixelVertex& v : second)
        if (onDiagonal(v)) onSecond.emplace_back(v.x, v.y);
    // Sorted because the two polygons meet the cut points in opposite order.
    std::sort(onFirst.begin(), onFirst.end());
    std::sort(onSecond.begin(), onSecond.end());
    ASSERT_EQ(onFirst.size(), 2u);
    EXPECT_EQ(onFirst, onSecond);  // bit for bit
}

TEST(PixelGeometry, SplittingQuartersToTheAreaAskedAndCoversTheSameGround) {
    const PixelVertex a{0, 0}, b{1000, 0}, c{0, 700};
    const double area = triangleArea(a, b, c);
    struct Case {
        double maxArea;
        int depth;
    };
    // Each step divides the area by four, and the depth is the first whose pieces are no larger
    // than asked: a quarter needs one step, a fifth needs two. The area is 350000, which would
    // take ten steps to get down to 1, so the last case shows the depth stopping at 8.
    for (const Case k : {Case{area, 0}, Case{area / 2, 1}, Case{area / 4, 1}, Case{area / 5, 2}, Case{1, 8}}) {
        EXPECT_EQ(splitDepth(area, k.maxArea), k.depth) << k.maxArea;
    }
    std::vector<PixelVertex> pieces;
    appendSplit(a, b, c, 2, pieces);
    ASSERT_EQ(pieces.size(), 16u * 3);
    EXPECT_NEAR(totalArea(pieces), area, 1e-3);
    for (std::size_t i = 0; i < pieces.size(); i += 3)
        EXPECT_NEAR(triangleArea(pieces[i], pieces[i + 1], pieces[i + 2]), area / 16, 1e-3);
    // Neighbouring triangles may name their shared edge in either direction, so the midpoint must
    // not depend on the order of its arguments.
    EXPECT_EQ(midpoint(a, b).x, midpoint(b, a).x);
}

// ---- quads drawn as copies

std::array<PixelVertex, 6> quadOf(const engine::AffineTransform& world, engine::Rect uv,
                                  engine::Color4B colour = {255, 255, 255, 255}) {
    std::array<engine::Vertex, 6> quad;
    // The box is 40 by 20 in node units. Under translation(10, 20) it spans x 10..50 and y 20..40,
    // which the flip below turns into rows 60..80.
    engine::appendQuad(quad, world, {40, 20}, uv, colour);
    std::array<PixelVertex, 6> out;
    // Flip y as the screen does, so the quad lands upright in pixels.
    for (std::size_t i = 0; i < 6; ++i) {
        out[i] = PixelVertex{quad[i].position.x,
                             100 - quad[i].position.y,
                             quad[i].uv.x,
                             quad[i].uv.y,
                             static_cast<float>(quad[i].color.r),
                             static_cast<float>(quad[i].color.g),
                             static_cast<float>(quad[i].color.b),
                             static_cast<float>(quad[i].color.a)};
    }
    return out;
}

TEST(RectQuad, AnUprightQuadIsACopyWithItsTextureSidesAndMirrorsKept) {
    const auto plain = asRectQuad(quadOf(engine::AffineTransform::translation(10, 20), {0, 0, 1, 1}));
    ASSERT_TRUE(plain);
    EXPECT_FLOAT_EQ(plain->left, 10);
    EXPECT_FLOAT_EQ(plain->right, 50);
    EXPECT_FLOAT_EQ(plain->top, 60);
    EXPECT_FLOAT_EQ(plain->bottom, 80);
    EXPECT_FLOAT_EQ(plain->uLeft, 0);
    EXPECT_FLOAT_EQ(plain->uRight, 1);
    EXPECT_FLOAT_EQ(plain->vTop, 0);
    EXPECT_FLOAT_EQ(plain->vBottom, 1);

    // Here x becomes 60 - x, so the node's left side lands on the right. The mirror must come back
    // as swapped texture sides: u is 1 on the left and 0 on the right.
    const auto mirrored = asRectQuad(quadOf(engine::AffineTransform{-1, 0, 0, 1, 60, 20}, {0, 0, 1, 1}));
    ASSERT_TRUE(mirrored);
    EXPECT_FLOAT_EQ(mirrored->uLeft, 1);
    EXPECT_FLOAT_EQ(mirrored->uRight, 0);
}

TEST(RectQuad, TurnedSkewedOrShadedQuadsAreTriangles) {
    const float c = std::cos(0.3f), s = std::sin(0.3f);
    EXPECT_FALSE(asRectQuad(quadOf(engine::AffineTransform{c, -s, s, c, 10, 20}, {0, 0, 1, 1})));
    EXPECT_FALSE(asRectQuad(quadOf(engine::AffineTransform{1, 0, 0.4f, 1, 10, 20}, {0, 0, 1, 1})));
    // A quarter turn stays upright, but its texture then runs across: not a copy.
    EXPECT_FALSE(asRectQuad(quadOf(engine::AffineTransform{0, -1, 1, 0, 10, 60}, {0, 0, 1, 1})));
    auto shaded = quadOf(engine::AffineTransform::translation(10, 20), {0, 0, 1, 1});
    // One corner now fades differently from the others, which a copy with a single tint cannot
    // show.
    shaded[2].a = 10;
    EXPECT_FALSE(asRectQuad(shaded));
    auto flat = quadOf(engine::AffineTransform{1, 0, 0, 0, 10, 20}, {0, 0, 1, 1});
    EXPECT_FALSE(asRectQuad(flat));
    // Two triangles on the same half of the box do not cover it.
    auto half = quadOf(engine::AffineTransform::translation(10, 20), {0, 0, 1, 1});
    // The second triangle becomes a repeat of the first. Its three corners still span the whole
    // box, so the bounds alone cannot tell this from a full quad.
    half[3] = half[0], half[4] = half[1], half[5] = half[2];
    EXPECT_FALSE(asRectQuad(half));
}

}  // namespace
}  // namespace holiday
