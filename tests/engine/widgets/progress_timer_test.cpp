/*
 * Checks which part of a sprite's picture a progress timer draws, by recording its draw calls and
 * measuring their vertices. Pictures of known size are written to a temporary folder, a timer is
 * built around a sprite, and its percentage, shape and tint are set before it is drawn with the
 * identity transform, so positions come out in the timer's own points. Bar shapes are compared as
 * rectangles and texture extents, radial ones by area.
 */
#include "engine/widgets/progress_timer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/resources/file_utils.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/recording_canvas.h"

using engine::ProgressTimer;
using engine::Rect;
using engine::Sprite;
using engine::Vec2;

namespace {

class ProgressTimerTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        testing_support::writePicture(dir_.path() / "bar.png", 200, 40);
        testing_support::writePicture(dir_.path() / "square.png", 100, 100);
        engine::FileUtils::instance().setSearchRoot(dir_.path());
    }

    // What the timer draws with the identity transform.
    static testing_support::RecordingCanvas drawn(const ProgressTimer& timer) {
        testing_support::RecordingCanvas canvas;
        timer.draw(canvas, engine::AffineTransform::identity());
        return canvas;
    }
    static Rect uvExtent(const testing_support::RecordingCanvas& canvas) {
        // The bounds start inverted, at the far ends of the 0 to 1 texture range, so the first
        // vertex sets them. Reading the call with at() makes an empty recording throw instead of
        // reading out of bounds.
        float minU = 1, minV = 1, maxU = 0, maxV = 0;
        for (const auto& v : canvas.calls.at(0).vertices) {
            minU = std::min(minU, v.uv.x), maxU = std::max(maxU, v.uv.x);
            minV = std::min(minV, v.uv.y), maxV = std::max(maxV, v.uv.y);
        }
        return {minU, minV, maxU - minU, maxV - minV};
    }

    testing_support::TempDir dir_;
};

TEST_F(ProgressTimerTest, TakesTheSpritesSizeAndClampsItsPercentage) {
    ProgressTimer* timer = ProgressTimer::create(Sprite::create("bar.png"));
    EXPECT_EQ(timer->getContentSize(), (engine::Size{200, 40}));
    EXPECT_EQ(timer->getAnchorPoint(), (Vec2{0.5f, 0.5f}));
    EXPECT_STREQ(timer->typeName(), "ProgressTimer");
    // NaN needs its own case because it fails every ordered comparison and can slip through a
    // plain range check; it must end as 0, while infinity clamps to 100.
    for (const auto& [given, kept] :
         {std::pair{42.5f, 42.5f}, {-3.0f, 0.0f}, {250.0f, 100.0f}, {NAN, 0.0f}, {INFINITY, 100.0f}}) {
        timer->setPercentage(given);
        EXPECT_EQ(timer->getPercentage(), kept) << given;
    }
    timer->setMidpoint({NAN, 3});
    EXPECT_EQ(timer->getMidpoint(), (Vec2{0, 1}));
    timer->setBarChangeRate({-1, 0.5f});
    EXPECT_EQ(timer->getBarChangeRate(), (Vec2{0, 0.5f}));
}

// One bar set-up and the rectangle it must show. The midpoint is the point the bar grows from, as
// a fraction of the size, and the rate says how far each axis follows the percentage: at rate 0 an
// axis is shown in full.
struct BarCase {
    const char* name;
    Vec2 midpoint;
    Vec2 rate;
    Rect shown;  // in points, for 25 % of a 200 x 40 bar
};

class BarShapes : public ProgressTimerTest, public testing::WithParamInterface<BarCase> {};

TEST_P(BarShapes, ShowThePartTheMidpointAndRateSay) {
    const BarCase& c = GetParam();
    ProgressTimer* timer = ProgressTimer::create(Sprite::create("bar.png"));
    timer->setType(ProgressTimer::Type::Bar);
    timer->setMidpoint(c.midpoint);
    timer->setBarChangeRate(c.rate);
    timer->setPercentage(25);
    const auto canvas = drawn(*timer);
    ASSERT_EQ(canvas.calls.size(), 1u);
    EXPECT_EQ(canvas.calls[0].picture, "bar.png");
    EXPECT_EQ(canvas.extent(), c.shown);
    // The picture is cut, not squeezed: texture coordinates follow the shown part.
    const Rect uv = uvExtent(canvas);
    EXPECT_FLOAT_EQ(uv.minX(), c.shown.minX() / 200);
    EXPECT_FLOAT_EQ(uv.size.width, c.shown.size.width / 200);
    // Texture v runs down from the top while y runs up, hence the flip. For the bottom-up bar the
    // top edge is at y = 10, so v starts at 1 - 10 / 40 = 0.75.
    EXPECT_FLOAT_EQ(uv.minY(), 1 - c.shown.maxY() / 40);
}

INSTANTIATE_TEST_SUITE_P(Bars, BarShapes,
                         testing::Values(BarCase{"LeftToRight", {0, 0.5f}, {1, 0}, {0, 0, 50, 40}},
                                         BarCase{"RightToLeft", {1, 0.5f}, {1, 0}, {150, 0, 50, 40}},
                                         BarCase{"FromTheMiddle", {0.5f, 0.5f}, {1, 0}, {75, 0, 50, 40}},
                                         BarCase{"BottomUp", {1, 0}, {0, 1}, {0, 0, 200, 10}},
                                         BarCase{"TopDown", {0, 1}, {0, 1}, {0, 30, 200, 10}},
                                         BarCase{"BothAxes", {0, 0}, {1, 1}, {0, 0, 50, 10}}),
                         [](const testing::TestParamInfo<BarCase>& param) { return param.param.name; });

TEST_F(ProgressTimerTest, RadialSweepCoversItsShareOfTheSquare) {
    ProgressTimer* timer = ProgressTimer::create(Sprite::create("square.png"));
    // The percentages are multiples of 12.5, an eighth turn of 45 degrees. Only at such angles
    // does the area of a square match the share of the turn: 12.5 % is a triangle of 50 * 50 / 2 =
    // 1250 out of 10000. Other percentages would need another expected value.
    for (const float percent : {12.5f, 25.0f, 50.0f, 62.5f, 100.0f}) {
        timer->setPercentage(percent);
        EXPECT_NEAR(drawn(*timer).area(), 10000 * percent / 100, 1e-2) << percent;
    }
    // A quarter turn from straight up clockwise is the top-right quarter.
    timer->setPercentage(25);
    const Rect box = drawn(*timer).extent();
    EXPECT_NEAR(box.minX(), 50, 1e-3);
    EXPECT_NEAR(box.minY(), 50, 1e-3);
    EXPECT_NEAR(box.maxX(), 100, 1e-3);
    EXPECT_NEAR(box.maxY(), 100, 1e-3);
}

TEST_F(ProgressTimerTest, DrawsNothingWhenEmptyOrWithoutAPicture) {
    ProgressTimer* timer = ProgressTimer::create(Sprite::create("bar.png"));
    timer->setType(ProgressTimer::Type::Bar);
    timer->setPercentage(0);
    EXPECT_TRUE(drawn(*timer).calls.empty());
    timer->setType(ProgressTimer::Type::Radial);
    EXPECT_TRUE(drawn(*timer).calls.empty());

    // A null sprite is accepted and gives a timer of no size. Like one whose picture cannot be
    // found, it draws nothing even at 50 %.
    ProgressTimer* none = ProgressTimer::create(nullptr);
    none->setPercentage(50);
    EXPECT_EQ(none->getContentSize(), (engine::Size{0, 0}));
    EXPECT_TRUE(drawn(*none).calls.empty());
    ProgressTimer* missing = ProgressTimer::create(Sprite::create("nowhere.png"));
    missing->setPercentage(50);
    EXPECT_TRUE(drawn(*missing).calls.empty());
}

TEST_F(ProgressTimerTest, SpriteColourAndBothOpacitiesTintThePicture) {
    Sprite* sprite = Sprite::create("bar.png");
    sprite->setColor({255, 128, 0});
    sprite->setOpacity(128);
    ProgressTimer* timer = ProgressTimer::create(sprite);
    timer->setOpacity(128);
    timer->setPercentage(100);
    // The two opacities multiply: 128 * 128 / 255 is about 64. The colour channels stay unscaled,
    // so alpha is not premultiplied here.
    EXPECT_EQ(drawn(*timer).calls.at(0).vertices.at(0).color, (engine::Color4B{255, 128, 0, 64}));
}

}  // namespace
