// A picture drawn as a copy changes the screen only where its pixels land:
// moved or scaled by less than a pixel it redraws nothing, and when it does
// move, just the pixels of its old and new places (tile by tile) are drawn,
// with the same pixels as a whole frame. A turned picture redraws where its
// drawing lands, not its clear margin.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "engine/scene/scene.h"
#include "platform/window/changed_tiles.h"
#include "tests/platform/window/render_fixture.h"

namespace window_tests {
namespace {

using engine::Node;

class FittedDraws : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        writeImage(pictures() / "ground.png", 1024, 768, [](int x, int) { return x < 512 ? kBlue : kWhite; });
        // A drawing in the middle of a clear margin, as most of the game's pictures are.
        writeImage(pictures() / "ball.png", 120, 120,
                   [](int x, int y) { return x >= 30 && x < 90 && y >= 30 && y < 90 ? kRed : kClear; });
        sprite("ground.png", {512, 384});
        ball_ = sprite("ball.png", {300.2f, 300.2f}, 1);
        frames().drawChangesOnly(true);
        render();
    }
    long drawnArea() {
        long area = 0;
        for (const SDL_Rect& r : frames().drawnParts()) area += static_cast<long>(r.w) * r.h;
        return area;
    }
    Node* ball_ = nullptr;
};

struct Nudge {
    const char* name;
    void (*nudge)(Node&);
};

class EachNudgeWithinAPixel : public FittedDraws, public ::testing::WithParamInterface<Nudge> {};

TEST_P(EachNudgeWithinAPixel, RedrawsNothing) {
    GetParam().nudge(*ball_);
    render();
    EXPECT_TRUE(frames().drawnParts().empty()) << GetParam().name;
}

INSTANTIATE_TEST_SUITE_P(Nudges, EachNudgeWithinAPixel,
                         ::testing::Values(Nudge{"right_a_fifth", [](Node& n) { n.setPositionX(300.4f); }},
                                           Nudge{"down_a_tenth", [](Node& n) { n.setPositionY(300.1f); }},
                                           Nudge{"grown_a_thousandth", [](Node& n) { n.setScale(1.001f); }}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(FittedDraws, AMovedPictureRedrawsItsDrawingsPlacesOnlyWithAWholeFramesPixels) {
    ball_->setPositionX(340.2f);
    const engine::Image moved = render();
    ASSERT_FALSE(frames().drawnParts().empty());
    // The 60-pixel drawing, not its 120-pixel picture: two places, each grown
    // to whole tiles (at most a tile more each way).
    constexpr long kSide = 60 + 2 * holiday::ChangedTiles::kTileSize;
    EXPECT_LE(drawnArea(), 2 * kSide * kSide);
    EXPECT_TRUE(near(at({340, 300}), kRed)) << show(at({340, 300}));
    EXPECT_TRUE(near(at({285, 300}), kBlue)) << show(at({285, 300}));
    frames().redrawAll();
    const engine::Image whole = render();
    ASSERT_EQ(whole.rgba.size(), moved.rgba.size());
    EXPECT_EQ(std::memcmp(whole.rgba.data(), moved.rgba.data(), whole.rgba.size()), 0);
}

TEST_F(FittedDraws, ATurnedPictureRedrawsWhereItsDrawingLandsOnly) {
    ball_->setRotation(30);
    render();
    ball_->setRotation(31);
    const engine::Image turned = render();
    ASSERT_FALSE(frames().drawnParts().empty());
    // The 60-pixel drawing turned spans at most 60 * sqrt(2) pixels each way
    // (the 120-pixel picture turned, 170): once, grown to whole tiles.
    constexpr long kSide = 85 + 2 * holiday::ChangedTiles::kTileSize;
    EXPECT_LE(drawnArea(), kSide * kSide);
    frames().redrawAll();
    const engine::Image whole = render();
    ASSERT_EQ(whole.rgba.size(), turned.rgba.size());
    EXPECT_EQ(std::memcmp(whole.rgba.data(), turned.rgba.data(), whole.rgba.size()), 0);
}

}  // namespace
}  // namespace window_tests
