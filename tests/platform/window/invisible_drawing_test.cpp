// What cannot show costs nothing: sprites at opacity 0, scaled to nothing,
// off the screen or outside their clip, and everything under an opaque
// picture over the whole screen, are neither drawn nor loaded, and changing
// them redraws nothing. A frame in which no node changed is not drawn again.
// Faded and tinted pictures, drawn by the rasteriser's blending, show the
// pixels SDL's modulated copy showed.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "engine/scene/scene.h"
#include "engine/scene/sprite.h"
#include "engine/ui/scroll_view.h"
#include "tests/platform/window/render_fixture.h"

namespace window_tests {
namespace {

using engine::Color4B;
using engine::Node;

class InvisibleDrawing : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        writeImage(pictures() / "ground.png", 1024, 768, [](int x, int) { return x < 512 ? kBlue : kWhite; });
        writeImage(pictures() / "hidden.png", 100, 100, [](int, int) { return kRed; });
        sprite("ground.png", {512, 384});
    }
    holiday::TextureStore& store() { return frames().textures(); }
};

struct Hiding {
    const char* name;
    std::function<void(Node&)> hide;
};

class EachWayOfNotShowing : public InvisibleDrawing, public ::testing::WithParamInterface<Hiding> {};

TEST_P(EachWayOfNotShowing, LoadsNothingDrawsNothingAndChangesNothing) {
    Node* hidden = sprite("hidden.png", {300, 300}, 1);
    GetParam().hide(*hidden);
    frames().drawChangesOnly(true);
    render();
    EXPECT_FALSE(store().holdsPicture("hidden.png")) << GetParam().name;
    EXPECT_TRUE(near(at({300, 300}), kBlue)) << GetParam().name << show(at({300, 300}));
    // Moved while it cannot show: nothing on screen changes, so nothing is drawn.
    hidden->setPositionX(hidden->getPositionX() + 40);
    render();
    EXPECT_TRUE(frames().drawnParts().empty()) << GetParam().name;
}

const Hiding kHidings[] = {
    {"opacity_0", [](Node& n) { n.setOpacity(0); }},
    {"scale_0", [](Node& n) { n.setScale(0); }},
    {"scale_x_0_turned", [](Node& n) { n.setScaleX(0), n.setRotation(30); }},
    {"off_the_screen", [](Node& n) { n.setPosition(-400, 300); }},
    {"far_below_the_screen", [](Node& n) { n.setPosition(300, -5000); }},
};

INSTANTIATE_TEST_SUITE_P(Ways, EachWayOfNotShowing, ::testing::ValuesIn(kHidings),
                         [](const auto& test) { return std::string(test.param.name); });

// On the screen but beside its scroll view: cut away whole.
TEST_F(InvisibleDrawing, APictureOutsideItsScrollViewIsNeitherLoadedNorDrawn) {
    engine::ui::ScrollView* view = engine::ui::ScrollView::create();
    view->setScrollBarEnabled(false);
    view->setContentSize({300, 200});
    view->setInnerContainerSize({300, 400});
    view->setPosition(100, 100);
    scene()->addChild(view, 1);
    engine::Sprite* beside = engine::Sprite::create("hidden.png");
    beside->setPosition(600, 300);
    view->addChild(beside);
    render();
    ASSERT_GT(beside->getWorldBoundingBox().minX(), 500);
    EXPECT_FALSE(store().holdsPicture("hidden.png"));
    EXPECT_TRUE(near(at(beside->convertToWorldSpace({50, 50})), kWhite));
    beside->setPositionX(150);
    render();
    EXPECT_TRUE(store().holdsPicture("hidden.png"));
}

// Under an opaque picture over the whole screen nothing shows: what is
// under it is not loaded; a see-through one hides nothing.
TEST_F(InvisibleDrawing, EverythingUnderAnOpaqueFullScreenPictureIsLeftOut) {
    writeImage(pictures() / "curtain.png", 1024, 768, [](int, int) { return kBlack; });
    writeImage(pictures() / "veil.png", 1024, 768, [](int, int) { return Color4B{0, 0, 0, 128}; });
    sprite("hidden.png", {300, 300}, 1);
    Node* curtain = sprite("curtain.png", {512, 384}, 2);
    render();
    EXPECT_FALSE(store().holdsPicture("hidden.png"));
    EXPECT_FALSE(store().holdsPicture("ground.png"));
    EXPECT_TRUE(near(at({300, 300}), kBlack));
    curtain->removeFromParent();
    sprite("veil.png", {512, 384}, 2);
    render();
    EXPECT_TRUE(store().holdsPicture("hidden.png"));
    EXPECT_TRUE(near(at({300, 300}), {128, 0, 0, 255}, 3)) << show(at({300, 300}));
}

TEST_F(InvisibleDrawing, AFrameInWhichNothingChangedIsNotDrawnAgain) {
    Node* moving = sprite("hidden.png", {300, 300}, 1);
    frames().drawChangesOnly(true);
    render();
    EXPECT_TRUE(frames().drewWholeOutput());
    render();
    EXPECT_TRUE(frames().drawnParts().empty());
    moving->setPosition(600, 300);
    render();
    EXPECT_FALSE(frames().drawnParts().empty());
    EXPECT_TRUE(near(at({600, 300}), kRed));
    EXPECT_TRUE(near(at({300, 300}), kBlue));
    // Setting what a node already has is no change.
    moving->setPosition(600, 300);
    moving->setOpacity(255);
    render();
    EXPECT_TRUE(frames().drawnParts().empty());
    // What was shown lost (a window uncovered): drawn whole again.
    frames().redrawAll();
    render();
    EXPECT_TRUE(frames().drewWholeOutput());
}

// Rows an opaque picture covers from edge to edge are drawn from it up:
// what is under them there does not show, and shows everywhere else.
TEST_F(InvisibleDrawing, RowsAnOpaquePictureCoversEdgeToEdgeHideWhatIsUnderThem) {
    // Opaque white from pixel row 300 to 499, clear elsewhere.
    writeImage(pictures() / "band.png", 1024, 768, [](int, int y) { return y >= 300 && y < 500 ? kWhite : kClear; });
    writeImage(pictures() / "tall.png", 100, 600, [](int, int) { return kRed; });
    sprite("tall.png", {300, 384}, 1);
    sprite("band.png", {512, 384}, 2);
    for (const bool changesOnly : {false, true}) {
        frames().drawChangesOnly(changesOnly);
        render();
        EXPECT_TRUE(near(at({300, 384}), kWhite)) << show(at({300, 384}));  // pixel row 384: in the band
        EXPECT_TRUE(near(at({300, 600}), kRed)) << show(at({300, 600}));    // row 168: above it
        EXPECT_TRUE(near(at({300, 150}), kRed)) << show(at({300, 150}));    // row 618: below it
        EXPECT_TRUE(near(at({700, 600}), kWhite)) << show(at({700, 600}));  // the ground beside
    }
}

// ---- faded and tinted pictures: the rasteriser's blending against SDL's modulated copy

struct Look {
    const char* name;
    std::function<void(engine::Sprite&)> set;
};

class FadedAndTinted : public RenderTest, public ::testing::WithParamInterface<Look> {};

// Each pixel close to what SDL alone draws: SDL's blitters round their
// blends by shifts, the rasteriser exactly, so partly clear pixels part by
// a few levels (at most 4 of 255 here, under 1 on average).
TEST_P(FadedAndTinted, ShowWhatSdlsModulatedCopyShowed) {
    writeImage(pictures() / "backdrop.png", 1024, 768, [](int x, int y) {
        return Color4B{static_cast<std::uint8_t>(x / 4), static_cast<std::uint8_t>(y / 3), 90, 255};
    });
    writeImage(pictures() / "drawing.png", 181, 97, [](int x, int y) {
        const int d = std::abs(x - 90) + std::abs(y - 48);
        return Color4B{static_cast<std::uint8_t>(255 - x), static_cast<std::uint8_t>(y * 2), 200,
                       static_cast<std::uint8_t>(d < 40   ? 255
                                                 : d < 80 ? 255 - (d - 40) * 6
                                                          : 0)};
    });
    engine::Sprite* backdrop = static_cast<engine::Sprite*>(sprite("backdrop.png", {512, 384}));
    engine::Sprite* drawing = static_cast<engine::Sprite*>(sprite("drawing.png", {400, 300}, 1));
    GetParam().set(*backdrop);
    GetParam().set(*drawing);
    const engine::Image rasterised = render();
    auto sdlOnly = holiday::OffscreenRenderer::create(width(), height(), false);
    ASSERT_NE(sdlOnly, nullptr);
    sdlOnly->frames().render(scene());
    const engine::Image bySdl = sdlOnly->frames().capture();
    ASSERT_EQ(bySdl.rgba.size(), rasterised.rgba.size());
    int worst = 0;
    double total = 0;
    for (std::size_t i = 0; i < bySdl.rgba.size(); ++i) {
        if (i % 4 == 3) continue;
        const int d = std::abs(static_cast<int>(bySdl.rgba[i]) - static_cast<int>(rasterised.rgba[i]));
        worst = std::max(worst, d);
        total += d;
    }
    EXPECT_LE(worst, 4) << GetParam().name;
    EXPECT_LE(total / (static_cast<double>(bySdl.rgba.size()) * 0.75), 1.0) << GetParam().name;
}

const Look kLooks[] = {
    {"faded_205", [](engine::Sprite& s) { s.setOpacity(205); }},
    {"faded_40", [](engine::Sprite& s) { s.setOpacity(40); }},
    {"tinted",
     [](engine::Sprite& s) {
         s.setColor({255, 128, 0});
     }},
    {"tinted_and_faded",
     [](engine::Sprite& s) {
         s.setColor({90, 200, 255}), s.setOpacity(150);
     }},
    {"faded_off_pixel", [](engine::Sprite& s) { s.setOpacity(99), s.setPositionX(s.getPositionX() + 0.25f); }},
};

INSTANTIATE_TEST_SUITE_P(Looks, FadedAndTinted, ::testing::ValuesIn(kLooks),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace window_tests
