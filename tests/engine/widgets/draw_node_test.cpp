/*
 * Checks that a DrawNode stores segments as plain data and turns them into triangles when drawn.
 * Tests add segments, read them back through segments(), then draw into a recording canvas and
 * measure extent, area, colour and vertex count. Bad input and the segment limit are checked
 * through the stored data together with the captured log.
 */
#include "engine/widgets/draw_node.h"

#include <gtest/gtest.h>

#include <cmath>

#include "tests/support/engine_fixture.h"
#include "tests/support/log_capture.h"
#include "tests/support/recording_canvas.h"

using engine::Color4F;
using engine::DrawNode;
using engine::Vec2;

namespace {

class DrawNodeTest : public testing_support::EngineTest {};

constexpr Color4F kRed{1, 0, 0, 1};

TEST_F(DrawNodeTest, KeepsSegmentsAsDataUntilCleared) {
    DrawNode* node = DrawNode::create();
    EXPECT_STREQ(node->typeName(), "DrawNode");
    EXPECT_EQ(node->getLineWidth(), 2);
    node->drawSegment({1, 2}, {3, 4}, 3, kRed);
    node->drawSegment({5, 6}, {7, 8}, 1.5f, {0, 1, 0, 0.5f});
    ASSERT_EQ(node->segments().size(), 2u);
    EXPECT_EQ(node->segments()[0], (engine::DrawSegment{{1, 2}, {3, 4}, 3, kRed}));
    node->clear();
    EXPECT_TRUE(node->segments().empty());
}

TEST_F(DrawNodeTest, DrawsAThickLineWithRoundEnds) {
    DrawNode* node = DrawNode::create();
    node->drawSegment({0, 0}, {10, 0}, 3, kRed);
    testing_support::RecordingCanvas canvas;
    // Shifts the line to run from (100, 50) to (110, 50); a radius of 3 on all sides gives the box
    // from 97 to 113 and from 47 to 53.
    const auto world = engine::AffineTransform::translation(100, 50);
    node->draw(canvas, world);
    ASSERT_EQ(canvas.calls.size(), 1u);
    EXPECT_EQ(canvas.calls[0].kind, engine::TextureRef::Kind::None);
    EXPECT_EQ(canvas.calls[0].vertices[0].color, (engine::Color4B{255, 0, 0, 255}));
    const engine::Rect box = canvas.extent();
    EXPECT_NEAR(box.minX(), 97, 1e-4);
    EXPECT_NEAR(box.maxX(), 113, 1e-4);
    EXPECT_NEAR(box.minY(), 47, 1e-4);
    EXPECT_NEAR(box.maxY(), 53, 1e-4);
    // A 10 x 6 band plus a circle of radius 3 made of two half 8-gons.
    const double polygonCircle = 16 * 0.5 * 9 * std::sin(engine::kPi / 8);
    // The round ends form 16 triangles of 22.5 degrees each, 72 * sin(22.5°) or about 27.55 in
    // area, so the total is near 87.55. A true circle would give 28.27 and miss the tolerance.
    EXPECT_NEAR(canvas.area(), 60 + polygonCircle, 1e-3);
}

TEST_F(DrawNodeTest, AZeroLengthSegmentIsADotAndOpacityScalesAlpha) {
    DrawNode* node = DrawNode::create();
    node->drawSegment({5, 5}, {5, 5}, 2, {0, 0, 1, 1});
    // Full segment alpha times 51 / 255 leaves 51 in the vertices.
    node->setOpacity(51);
    testing_support::RecordingCanvas canvas;
    node->draw(canvas, engine::AffineTransform::identity());
    ASSERT_EQ(canvas.calls.size(), 1u);
    EXPECT_NEAR(canvas.extent().size.width, 4, 1e-4);
    EXPECT_EQ(canvas.calls[0].vertices[0].color.a, 51);
}

TEST_F(DrawNodeTest, BadSegmentsAreDefined) {
    testing_support::LogCapture log;
    DrawNode* node = DrawNode::create(NAN);
    EXPECT_EQ(node->getLineWidth(), 0);
    struct Case {
        Vec2 from, to;
        float radius;
        bool kept;
        float keptRadius;
    };
    const Case cases[] = {
        {{0, 0}, {1, 1}, -4, true, 0},   {{0, 0}, {1, 1}, NAN, true, 0},       {{0, 0}, {1, 1}, INFINITY, true, 1e6f},
        {{NAN, 0}, {1, 1}, 1, false, 0}, {{0, 0}, {1, INFINITY}, 1, false, 0}, {{0, 0}, {1e9f, 0}, 1, false, 0},
    };
    // A bad radius is repaired and the segment kept, while a bad or far too distant end point
    // drops it.
    for (const Case& c : cases) {
        node->clear();
        node->drawSegment(c.from, c.to, c.radius, kRed);
        ASSERT_EQ(node->segments().size(), c.kept ? 1u : 0u) << c.radius;
        if (c.kept) {
            EXPECT_EQ(node->segments()[0].radius, c.keptRadius);
        }
    }
    // Three cases were dropped but one line is logged: clear() between cases does not bring the
    // warning back.
    EXPECT_EQ(log.count("draw node segment"), 1);
    node->clear();
    node->drawSegment({0, 0}, {1, 1}, 0, kRed);
    // Channels are repaired one by one: NaN and -1 become 0, and 7 becomes 1.
    node->drawSegment({0, 0}, {1, 1}, 2, {NAN, 7, -1, 0.5f});
    EXPECT_EQ(node->segments()[1].color, (Color4F{0, 1, 0, 0.5f}));
    testing_support::RecordingCanvas canvas;
    node->draw(canvas, engine::AffineTransform::identity());
    ASSERT_EQ(canvas.calls.size(), 1u);
    // That is kCapSteps triangles for each of the two ends plus two for the band, three vertices
    // each.
    EXPECT_EQ(canvas.calls[0].vertices.size(), 3u * 2 * (DrawNode::kCapSteps + 1));  // the zero-radius one adds none
}

TEST_F(DrawNodeTest, StopsKeepingSegmentsAtItsLimit) {
    testing_support::LogCapture log;
    DrawNode* node = DrawNode::create();
    // The five segments past the limit are discarded with a single warning, and the ones already
    // kept stay.
    for (std::size_t i = 0; i < DrawNode::kMaxSegments + 5; ++i) node->drawSegment({0, 0}, {1, 0}, 1, kRed);
    EXPECT_EQ(node->segments().size(), DrawNode::kMaxSegments);
    EXPECT_EQ(log.count("maximum of segments"), 1);
}

}  // namespace
