/*
 * Pins down the edge rules of rectangles and the order in which affine transforms combine.
 * Rectangles are given as origin and size, and both containment and intersection count the border
 * as inside.
 */
#include "engine/base/geometry.h"

#include <gtest/gtest.h>

using engine::AffineTransform;
using engine::Rect;
using engine::Vec2;

TEST(Rect, ContainsIncludesEdgesAndCorners) {
    const Rect r{10, 20, 30, 40};
    EXPECT_TRUE(r.containsPoint({10, 20}));
    // The far corner: 10 + 30 = 40 and 20 + 40 = 60.
    EXPECT_TRUE(r.containsPoint({40, 60}));
    EXPECT_TRUE(r.containsPoint({25, 60}));
    EXPECT_FALSE(r.containsPoint({9.99f, 30}));
    EXPECT_FALSE(r.containsPoint({25, 60.01f}));
}

TEST(Rect, ZeroSizeRectContainsOnlyItsPoint) {
    const Rect r{5, 5, 0, 0};
    EXPECT_TRUE(r.containsPoint({5, 5}));
    EXPECT_FALSE(r.containsPoint({5, 5.001f}));
}

TEST(Rect, IntersectsWhenTouchingEdges) {
    const Rect a{0, 0, 10, 10};
    EXPECT_TRUE(a.intersectsRect({10, 10, 5, 5}));
    EXPECT_TRUE(a.intersectsRect({2, 2, 1, 1}));
    EXPECT_FALSE(a.intersectsRect({10.5f, 0, 5, 5}));
    // Spans y from -6 to -1, so it ends 1 below the other rectangle.
    EXPECT_FALSE(a.intersectsRect({0, -6, 5, 5}));
}

TEST(AffineTransform, ComposesInOrderAndInverts) {
    const AffineTransform scale{2, 0, 0, 3, 0, 0};
    const AffineTransform move = AffineTransform::translation(10, 20);
    const AffineTransform both = move.after(scale);  // scale first, then move
    // (1, 1) is scaled to (2, 3) and then moved to (12, 23). The opposite order would give (22,
    // 63).
    EXPECT_EQ(both.apply(Vec2{1, 1}), (Vec2{12, 23}));
    const Vec2 back = both.inverse().apply(Vec2{12, 23});
    EXPECT_FLOAT_EQ(back.x, 1);
    EXPECT_FLOAT_EQ(back.y, 1);
}

TEST(AffineTransform, SingularInverseIsIdentity) {
    // The determinant is 0, so no inverse exists, and the identity is returned in its place.
    const AffineTransform zero{0, 0, 0, 0, 5, 5};
    EXPECT_EQ(zero.inverse(), AffineTransform::identity());
}

TEST(AffineTransform, RectBoundsOfRotatedRect) {
    // 90 degrees counter-clockwise: (x, y) -> (-y, x)
    const AffineTransform rot{0, 1, -1, 0, 0, 0};
    // The corners land on (0, 0), (0, 4), (-2, 0) and (-2, 4), and the result is the upright box
    // around them.
    const Rect box = rot.apply(Rect{0, 0, 4, 2});
    EXPECT_FLOAT_EQ(box.minX(), -2);
    EXPECT_FLOAT_EQ(box.maxX(), 0);
    EXPECT_FLOAT_EQ(box.minY(), 0);
    EXPECT_FLOAT_EQ(box.maxY(), 4);
}
