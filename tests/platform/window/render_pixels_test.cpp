// Frames drawn off screen by the window's renderer, checked pixel by pixel:
// what must hold for sprites at any place, scale, rotation, skew and flip,
// for blending, draw order, clipping, and for each engine widget.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <vector>

#include "engine/scene/director.h"
#include "engine/scene/draw_order.h"
#include "engine/scene/scene.h"
#include "engine/scene/sprite.h"
#include "engine/ui/scroll_view.h"
#include "engine/widgets/draw_node.h"
#include "engine/widgets/label.h"
#include "engine/widgets/node_grid.h"
#include "engine/widgets/particle_system.h"
#include "engine/widgets/progress_timer.h"
#include "engine/widgets/waves3d.h"
#include "platform/window/video_overlay.h"
#include "tests/engine/widgets/particle_files.h"
#include "tests/platform/window/render_fixture.h"

namespace window_tests {
namespace {

using engine::Color4B;
using engine::Node;
using engine::Vec2;

// ---- sprites: coverage under every transform

struct Placement {
    const char* name;
    // The output size in pixels. Positions stay in the 1024 by 768 design space whatever this is.
    engine::Size frame;
    const char* picture;  // in the fixture's folder
    // Runs after the sprite has been put at the design centre (512, 384), so a case that sets no
    // position turns or scales about that point.
    std::function<void(Node&)> place;
};

class SpriteCoverage : public RenderTest, public ::testing::WithParamInterface<Placement> {
protected:
    // GetParam is static in googletest, so it can be read here although the WithParamInterface
    // base is constructed after RenderTest.
    SpriteCoverage() : RenderTest(GetParam().frame) {}
};

// Every sampled pixel whose neighbourhood lies wholly inside the sprite's
// transformed rectangle is red; wholly outside, black. Pixels on the edge
// are not judged.
TEST_P(SpriteCoverage, RedInsideTheTransformedBoxAndNothingOutside) {
    // Both pictures are written for every case, since the case picks one by name.
    writeImage(pictures() / "red.png", 200, 50, [](int, int) { return kRed; });
    writeImage(pictures() / "big.png", 1000, 700, [](int, int) { return kRed; });
    Node* s = sprite(GetParam().picture, {512, 384});
    GetParam().place(*s);
    render();
    // Judging in the node's own space keeps the test simple: whatever the rotation, skew or
    // mirror, the sprite is there the upright box from (0, 0) to its content size. A design point
    // only has to be carried back through the inverse transform.
    const engine::AffineTransform toNode = s->getWorldToNodeTransform();
    const engine::Size size = s->getContentSize();
    // Inside or outside by at least this much, in the node's units along each axis.
    const auto inside = [&](Vec2 design, float margin) {
        const Vec2 p = toNode.apply(design);
        return p.x > margin && p.y > margin && p.x < size.width - margin && p.y < size.height - margin;
    };
    const auto outside = [&](Vec2 design, float margin) {
        const Vec2 p = toNode.apply(design);
        return p.x < -margin || p.y < -margin || p.x > size.width + margin || p.y > size.height + margin;
    };
    // Counted so that the test cannot pass by judging nothing, for instance when a margin swallows
    // the whole sprite.
    int judgedInside = 0, judgedOutside = 0;
    // Every fifth pixel each way, from pixel 1. A 1024 by 768 frame gives 205 by 154 samples,
    // enough to catch a missing triangle without visiting each pixel.
    for (int y = 1; y < height(); y += 5) {
        for (int x = 1; x < width(); x += 5) {
            const Vec2 design = designAt(x, y);
            // Two pixels of slack, measured in the node's units at its smallest scale.
            const float margin = 2.5f / std::min(std::abs(s->getScaleX()), std::abs(s->getScaleY()));
            // At scale (2, 0.5) the margin is 2.5 / 0.5 = 5 node units, which is 10 design units
            // along x and 2.5 along y. The smaller scale decides, so the slack is never too thin
            // on either axis. The absolute values matter for mirrored sprites: a negative scale
            // would give a negative margin and judge pixels on the wrong side of the edge.
            if (inside(design, margin)) {
                ++judgedInside;
                ASSERT_TRUE(near(pixel(x, y), kRed))
                    << GetParam().name << " at pixel " << x << "," << y << ": " << show(pixel(x, y));
            } else if (outside(design, margin)) {
                // Points in the band between the two tests fall through unjudged, because edge
                // pixels may be a blend of red and black.
                ++judgedOutside;
                ASSERT_TRUE(near(pixel(x, y), kBlack))
                    << GetParam().name << " at pixel " << x << "," << y << ": " << show(pixel(x, y));
            }
        }
    }
    EXPECT_GT(judgedInside, 50);
    EXPECT_GT(judgedOutside, 50);
}

// Each name becomes part of a googletest name, so it must be unique in the table and use only
// letters, digits and underscores.
const Placement kPlacements[] = {
    {"plain", {1024, 768}, "red.png", [](Node& n) { n.setPosition(300, 200); }},
    {"off_pixel_and_scaled",
     {1024, 768},
     "red.png",
     [](Node& n) { n.setPosition(512.5f, 384.25f), n.setScale(2, 0.5f); }},
    {"rotated_90", {1024, 768}, "red.png", [](Node& n) { n.setRotation(90); }},
    {"rotated_30", {1024, 768}, "red.png", [](Node& n) { n.setRotation(30); }},
    {"rotation_skew", {1024, 768}, "red.png", [](Node& n) { n.setRotationSkewX(20), n.setRotationSkewY(-10); }},
    {"skewed", {1024, 768}, "red.png", [](Node& n) { n.setSkewX(25), n.setSkewY(5); }},
    {"flipped_scale", {1024, 768}, "red.png", [](Node& n) { n.setScale(-1.5f, 2); }},
    {"anchor_corner",
     {1024, 768},
     "red.png",
     [](Node& n) {
         // With the anchor at the corner, the position places the bottom left of the picture: it
         // covers x 10..210 and y 10..60.
         n.setAnchorPoint({0, 0}), n.setPosition(10, 10);
     }},
    // Large rotated triangles (the software rasteriser's overflow case).
    {"big_rotated_90", {1024, 768}, "big.png", [](Node& n) { n.setRotation(90); }},
    {"big_rotated_7", {1024, 768}, "big.png", [](Node& n) { n.setRotation(7); }},
    {"big_zoomed_and_turned",
     {1024, 768},
     "big.png",
     [](Node& n) { n.setScale(3), n.setRotation(45), n.setPosition(1100, 800); }},
    // The exact fit stretches the design over a wide window.
    {"wide_plain", {1280, 720}, "red.png", [](Node& n) { n.setPosition(300, 200); }},
    {"wide_rotated_30", {1280, 720}, "red.png", [](Node& n) { n.setRotation(30); }},
    {"small_window", {640, 400}, "red.png", [](Node& n) { n.setScale(1.3f); }},
    // A stretched copy reaching past the output (drawn as clipped triangles in software).
    {"wide_zoomed_past_the_edge", {1280, 720}, "red.png", [](Node& n) { n.setScale(8), n.setPosition(100, 100); }},
};

INSTANTIATE_TEST_SUITE_P(Transforms, SpriteCoverage, ::testing::ValuesIn(kPlacements),
                         [](const auto& test) { return std::string(test.param.name); });

// ---- which way round the picture shows

struct Orientation {
    const char* name;
    std::function<void(engine::Sprite&)> set;
    // Either kRed or kBlue: the test works out the other half's colour from this one.
    Color4B leftHalf;  // the colour at the node's local left half
};

class PictureOrientation : public RenderTest, public ::testing::WithParamInterface<Orientation> {};

// A picture red on its left half and blue on its right, read back at points
// of the node's own space: flips swap the halves, rotations carry them along.
TEST_P(PictureOrientation, HalvesShowWhereTheTransformPutsThem) {
    writeImage(pictures() / "halves.png", 200, 100, [](int x, int) { return x < 100 ? kRed : kBlue; });
    // The cast down is valid because the fixture's sprite() builds an engine::Sprite and only
    // returns it as a Node.
    auto* s = static_cast<engine::Sprite*>(sprite("halves.png", {512, 384}));
    GetParam().set(*s);
    render();
    // The red channel alone tells the two colours apart, and the right half must show whichever
    // the left does not.
    const Color4B rightHalf = GetParam().leftHalf.r == 255 ? kBlue : kRed;
    // The picture is 200 by 100, so (50, 50) and (150, 50) are the centres of its halves in node
    // space. They are converted with the sprite's transform in place, so the sampled design points
    // move with it.
    EXPECT_TRUE(near(at(s->convertToWorldSpace({50, 50})), GetParam().leftHalf))
        << show(at(s->convertToWorldSpace({50, 50})));
    EXPECT_TRUE(near(at(s->convertToWorldSpace({150, 50})), rightHalf)) << show(at(s->convertToWorldSpace({150, 50})));
}

// A flip changes the picture inside the node, so the local left half turns blue. A rotation or a
// negative scale moves the node's own space along with the picture, so the local left stays red
// even when it appears on the right of the screen. A vertical flip leaves the halves alone because
// each column has one colour.
const Orientation kOrientations[] = {
    {"as_drawn", [](engine::Sprite&) {}, kRed},
    {"flip_x", [](engine::Sprite& s) { s.setFlippedX(true); }, kBlue},
    {"flip_y", [](engine::Sprite& s) { s.setFlippedY(true); }, kRed},
    {"turned_180", [](engine::Sprite& s) { s.setRotation(180); }, kRed},
    {"flip_x_turned_30", [](engine::Sprite& s) { s.setFlippedX(true), s.setRotation(30); }, kBlue},
    {"mirrored_by_scale", [](engine::Sprite& s) { s.setScaleX(-1); }, kRed},
};

INSTANTIATE_TEST_SUITE_P(Flips, PictureOrientation, ::testing::ValuesIn(kOrientations),
                         [](const auto& test) { return std::string(test.param.name); });

// Uses the default 1024 by 768 frame, so one design unit is one output pixel in the tests below.
class RenderPixels : public RenderTest {};

// The picture covers y 334..434 about its centre at 384, so 410 samples the upper half and 360 the
// lower. The same sprite is drawn before and after the flip, so a change that failed to reach the
// renderer would show.
TEST_F(RenderPixels, FlipYShowsTheBottomOnTop) {
    writeImage(pictures() / "rows.png", 100, 100, [](int, int y) { return y < 50 ? kRed : kBlue; });
    auto* s = static_cast<engine::Sprite*>(sprite("rows.png", {512, 384}));
    render();
    EXPECT_TRUE(near(at({512, 410}), kRed));
    s->setFlippedY(true);
    render();
    EXPECT_TRUE(near(at({512, 410}), kBlue));
    EXPECT_TRUE(near(at({512, 360}), kRed));
}

// A stretched picture blends neighbouring texels, as a linear stretch
// does: four texels, red then blue, stretched to 400 pixels change colour
// gradually across the middle, not in one step.
TEST_F(RenderPixels, AStretchedPictureIsSmooth) {
    writeImage(pictures() / "steps.png", 4, 1, [](int x, int) { return x < 2 ? kRed : kBlue; });
    auto* s = static_cast<engine::Sprite*>(sprite("steps.png", {512, 384}));
    // The picture now covers x 312..712, with texel centres at 362, 462, 562 and 662. The colour
    // is flat up to 462 and from 562 on, and changes only between them. At 512 the mix is even,
    // about 128 each. At 487 it is a quarter blue: red near 191 and blue near 64.
    s->setScale(100, 100);
    render();
    EXPECT_TRUE(near(at({330, 384}), kRed)) << show(at({330, 384}));
    EXPECT_TRUE(near(at({694, 384}), kBlue)) << show(at({694, 384}));
    const Color4B middle = at({512, 384});
    EXPECT_NEAR(middle.r, 128, 20) << show(middle);
    EXPECT_NEAR(middle.b, 128, 20) << show(middle);
    const Color4B quarter = at({487, 384});  // a quarter texel left of the middle
    EXPECT_GT(quarter.r, middle.r + 30) << show(quarter);
    EXPECT_GT(quarter.b, 40) << show(quarter);
}

// The first frame at a size draws the stretch directly, the next ones copy
// the stretched form the texture store then keeps: the same pixels.
TEST_F(RenderPixels, AStretchedPictureLooksTheSameDrawnDirectlyOrFromItsStretchedForm) {
    // The factors keep each channel within a byte at the far corner: 36 * 7 = 252, 22 * 11 = 242,
    // 58 * 3 = 174 and 128 + 22 * 5 = 238. Every fifth column is fully clear, so the stretch also
    // has to mix clear texels with coloured ones.
    writeImage(pictures() / "mix.png", 37, 23, [](int x, int y) {
        return Color4B{static_cast<uint8_t>(x * 7), static_cast<uint8_t>(y * 11), static_cast<uint8_t>((x + y) * 3),
                       static_cast<uint8_t>(x % 5 == 0 ? 0 : 128 + y * 5)};
    });
    auto* s = static_cast<engine::Sprite*>(sprite("mix.png", {500, 400}));
    // Uneven factors give a size of about 122.1 by 62.1, so texels do not line up with whole
    // pixels.
    s->setScale(3.3f, 2.7f);
    // A copy, because the later calls to render overwrite the image the reference points to.
    const engine::Image direct = render();
    // Proves that the first frame was drawn without a stored form. Without this and the check
    // after the third frame, the test could compare two frames made the same way.
    ASSERT_EQ(frames().textures().stretchedBytes(), 0u);
    // This frame's pixels are not looked at; the comparison uses the one after it.
    render();
    const engine::Image fromForm = render();
    EXPECT_GT(frames().textures().stretchedBytes(), 0u);
    EXPECT_TRUE(direct.rgba == fromForm.rgba);
}

// ---- blending and tint

struct Blend {
    const char* name;
    // Runs once the test's pictures are on disk, so a case may switch the texture to another of
    // them.
    std::function<void(engine::Sprite&)> set;
    Color4B expected;  // over white
};

class Blending : public RenderTest, public ::testing::WithParamInterface<Blend> {};

TEST_P(Blending, OverAWhiteGround) {
    writeImage(pictures() / "white.png", 1024, 768, [](int, int) { return kWhite; });
    writeImage(pictures() / "red.png", 200, 100, [](int, int) { return kRed; });
    writeImage(pictures() / "plain.png", 200, 100, [](int, int) { return kWhite; });
    writeImage(pictures() / "glass.png", 200, 100, [](int, int) { return Color4B{255, 0, 0, 128}; });
    // Both sprites have z 0, so the ground must be added first to lie underneath.
    sprite("white.png", {512, 384});
    auto* s = static_cast<engine::Sprite*>(sprite("red.png", {512, 384}));
    GetParam().set(*s);
    render();
    EXPECT_TRUE(near(at({512, 384}), GetParam().expected, 3)) << show(at({512, 384}));
}

// Opacity 128 lets 127 / 255 of the white through: green and blue become 127, while red is 255 in
// both layers and stays there. A picture with alpha 128 gives the same sum. A tint multiplies the
// picture, so white takes on the tint's colour. The turned cases expect the same blend from quads
// that are no longer upright.
const Blend kBlends[] = {
    {"opaque", [](engine::Sprite&) {}, kRed},
    {"opacity_128_halfway", [](engine::Sprite& s) { s.setOpacity(128); }, {255, 127, 127, 255}},
    {"opacity_128_turned", [](engine::Sprite& s) { s.setOpacity(128), s.setRotation(30); }, {255, 127, 127, 255}},
    {"opacity_0", [](engine::Sprite& s) { s.setOpacity(0); }, kWhite},
    {"half_clear_picture", [](engine::Sprite& s) { s.setTexture("glass.png"); }, {255, 127, 127, 255}},
    {"tinted_blue",
     [](engine::Sprite& s) {
         s.setTexture("plain.png"), s.setColor({0, 0, 255});
     },
     kBlue},
    {"tinted_turned",
     [](engine::Sprite& s) {
         s.setTexture("plain.png"), s.setColor({0, 255, 0}), s.setRotation(10);
     },
     {0, 255, 0, 255}},
};

INSTANTIATE_TEST_SUITE_P(Opacity, Blending, ::testing::ValuesIn(kBlends),
                         [](const auto& test) { return std::string(test.param.name); });

// ---- draw order, visibility, clipping

TEST_F(RenderPixels, LocalZThenGlobalZDecideWhatIsOnTop) {
    writeImage(pictures() / "red.png", 100, 100, [](int, int) { return kRed; });
    writeImage(pictures() / "blue.png", 100, 100, [](int, int) { return kBlue; });
    // Red covers x 450..550 and blue 490..590, so 520 lies in the overlap and 460 under red alone.
    // Blue is added later but has the lower local z, so red winning shows that z counts before the
    // order of adding.
    Node* red = sprite("red.png", {500, 384}, 1);
    Node* blue = sprite("blue.png", {540, 384}, 0);
    render();
    EXPECT_TRUE(near(at({520, 384}), kRed));
    // The local z values stay as they were, so only the global value can bring blue to the front.
    blue->setGlobalZOrder(1);
    render();
    EXPECT_TRUE(near(at({520, 384}), kBlue));
    EXPECT_TRUE(near(at({460, 384}), kRed));
    // A child below z 0 draws before its parent.
    blue->setGlobalZOrder(0);
    // The first blue sprite has to go, or it would cover the same points as the child added next.
    blue->removeFromParent();
    engine::Sprite* under = engine::Sprite::create("blue.png");
    // In the parent's space, whose origin is at design (450, 334), this puts the child's centre at
    // (520, 384). It covers x 470..570, so 520 is shared with the parent and 560 shows the child
    // alone.
    under->setPosition(70, 50);
    red->addChild(under, -1);
    render();
    EXPECT_TRUE(near(at({520, 384}), kRed));
    EXPECT_TRUE(near(at({560, 384}), kBlue));
}

TEST_F(RenderPixels, HiddenNodesAndTheirChildrenAreNotDrawn) {
    writeImage(pictures() / "red.png", 100, 100, [](int, int) { return kRed; });
    Node* parent = sprite("red.png", {300, 300});
    engine::Sprite* child = engine::Sprite::create("red.png");
    // The parent's origin is at (250, 250), so the child's centre is at (550, 300), well clear of
    // the parent's own picture. Each of the two can then be sampled without the other.
    child->setPosition(300, 50);
    parent->addChild(child);
    // Only the parent is switched off, yet the child must vanish too. The second half reverses
    // this: a hidden child must not take its parent with it.
    parent->setVisible(false);
    render();
    EXPECT_TRUE(near(at({300, 300}), kBlack));
    EXPECT_TRUE(near(at({550, 300}), kBlack));
    parent->setVisible(true);
    child->setVisible(false);
    render();
    EXPECT_TRUE(near(at({300, 300}), kRed));
    EXPECT_TRUE(near(at({550, 300}), kBlack));
}

TEST_F(RenderPixels, AScrollViewCutsItsChildrenAtItsEdges) {
    writeImage(pictures() / "red.png", 600, 600, [](int, int) { return kRed; });
    engine::ui::ScrollView* view = engine::ui::ScrollView::create();
    // A bar drawn along an edge could change the colour of the points sampled near the corners.
    view->setScrollBarEnabled(false);
    view->setContentSize({300, 200});
    view->setInnerContainerSize({300, 400});
    view->setPosition(100, 100);
    scene()->addChild(view);
    // The picture is 600 by 600 and the view 300 by 200, so without the cut red would spill past
    // the view's edges.
    engine::Sprite* child = engine::Sprite::create("red.png");
    child->setPosition(150, 300);
    view->addChild(child);
    render();
    const engine::Rect box = view->getWorldBoundingBox();
    ASSERT_GT(box.size.width, 0);
    // Two units in from the corners keeps the samples off the edge itself. The opposite corners
    // and the middle together show that the view is filled, not merely cut.
    for (const Vec2 in :
         {Vec2{box.minX() + 2, box.minY() + 2}, Vec2{box.maxX() - 2, box.maxY() - 2}, Vec2{box.midX(), box.midY()}}) {
        EXPECT_TRUE(near(at(in), kRed)) << in.x << "," << in.y;
    }
    for (const Vec2 out : {Vec2{box.minX() - 2, box.midY()}, Vec2{box.maxX() + 2, box.midY()},
                           Vec2{box.midX(), box.minY() - 2}, Vec2{box.midX(), box.maxY() + 2}}) {
        EXPECT_TRUE(near(at(out), kBlack)) << out.x << "," << out.y;
    }
}

// ---- pictures kept without their clear margins

TEST_F(RenderPixels, APictureMostlyClearShowsItsDrawingInPlaceUprightOrTurned) {
    // A 20 x 20 red square at pixels 150..169, 30..49 of a clear 200 x 200 picture.
    writeImage(pictures() / "corner.png", 200, 200,
               [](int x, int y) { return x >= 150 && x < 170 && y >= 30 && y < 50 ? kRed : kClear; });
    Node* s = sprite("corner.png", {512, 384});
    // Rows 30..49 from the top are node y 150..170, so the red square is centred on (160, 160) in
    // node space. That point is converted anew after each turn, so the same expectations serve all
    // three angles.
    for (float rotation : {0.0f, 90.0f, 33.0f}) {
        s->setRotation(rotation);
        render();
        // Picture rows run down; node space runs up.
        EXPECT_TRUE(near(at(s->convertToWorldSpace({160, 160})), kRed)) << rotation;
        // These points are clear in the picture: its centre, one below the square and one to its
        // left. They would turn red if the drawing were stretched over the whole picture or put
        // down without its margins.
        EXPECT_TRUE(near(at(s->convertToWorldSpace({100, 100})), kBlack)) << rotation;
        EXPECT_TRUE(near(at(s->convertToWorldSpace({160, 130})), kBlack)) << rotation;
        EXPECT_TRUE(near(at(s->convertToWorldSpace({140, 160})), kBlack)) << rotation;
    }
}

// Nothing is asked of the wild sprite's own pixels. What must hold is that drawing it neither
// fails nor disturbs the ordinary sprite in the same frame.
TEST_F(RenderPixels, WildPlacesAndScalesAreHarmless) {
    writeImage(pictures() / "red.png", 100, 50, [](int, int) { return kRed; });
    writeImage(pictures() / "blue.png", 100, 50, [](int, int) { return kBlue; });
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float huge = 1e30f;
    for (const auto& place : std::vector<std::function<void(Node&)>>{
             [&](Node& n) { n.setPosition(huge, -huge); },
             [&](Node& n) { n.setScale(huge); },
             [&](Node& n) { n.setScale(huge), n.setRotation(33); },
             [&](Node& n) { n.setPosition(nan, 10); },
             [&](Node& n) { n.setRotation(nan); },
             [&](Node& n) { n.setScale(1e-30f); },
         }) {
        // Each case starts from an empty scene, so an earlier wild sprite cannot affect it.
        scene()->removeAllChildren();
        Node* wild = sprite("blue.png", {512, 384});
        place(*wild);
        // At z 1 the red sprite lies on top, so it must show even when the wild one is scaled over
        // the whole screen.
        sprite("red.png", {100, 100}, 1);
        render();
        EXPECT_TRUE(near(at({100, 100}), kRed));
    }
}

// The node exists and stands in the scene although its picture cannot be found; the ground under
// it must stay black.
TEST_F(RenderPixels, AMissingPictureDrawsNothing) {
    sprite("nowhere.png", {512, 384});
    render();
    EXPECT_TRUE(near(at({512, 384}), kBlack));
}

// An opaque picture over the whole frame spares the clear; a frame without
// one starts black again, whatever the frame before showed.
TEST_F(RenderPixels, OnlyAnOpaqueFullScreenPictureStandsInForTheClear) {
    writeImage(pictures() / "red_screen.png", 1024, 768, [](int, int) { return kRed; });
    writeImage(pictures() / "see_through.png", 1024, 768, [](int, int) { return Color4B{0, 0, 255, 128}; });
    writeImage(pictures() / "blue.png", 100, 100, [](int, int) { return kBlue; });
    Node* screen = sprite("red_screen.png", {512, 384});
    sprite("blue.png", {512, 384}, 1);
    render();
    EXPECT_TRUE(near(at({20, 20}), kRed));
    EXPECT_TRUE(near(at({512, 384}), kBlue));
    // At half size the picture covers x 256..768 and y 192..576. The point (20, 20) was red in the
    // last frame and is now uncovered, so it stays red if the clear is wrongly skipped.
    screen->setScale(0.5f);
    render();
    EXPECT_TRUE(near(at({20, 20}), kBlack)) << show(at({20, 20}));
    EXPECT_TRUE(near(at({300, 300}), kRed));
    screen->setVisible(false);
    // This picture covers the frame but is half clear, so the ground shows through it. Over black,
    // blue comes to 128; over the last frame's red at (300, 300), about 127 of red would remain.
    sprite("see_through.png", {512, 384}, -1);
    render();
    EXPECT_TRUE(near(at({300, 300}), {0, 0, 128, 255}, 3)) << show(at({300, 300}));
}

// ---- widgets

TEST_F(RenderPixels, LabelPixelsLieInsideItsBoxOnly) {
    // The fixture copies arial.ttf into the test folder, where the label finds it.
    engine::Label* label = engine::Label::createWithTTF("Holiday 42", "arial.ttf", 40);
    label->setTextColor({255, 255, 0, 255});
    label->enableOutline({0, 0, 255, 255}, 3);
    label->setPosition(512, 384);
    scene()->addChild(label);
    render();
    const engine::Rect box = label->getWorldBoundingBox();
    int lit = 0, stray = 0;
    for (int y = 0; y < height(); ++y) {
        for (int x = 0; x < width(); ++x) {
            const Vec2 p = designAt(x, y);
            const bool dark = near(pixel(x, y), kBlack, 8);
            // The box grown by two units on each side. Lit pixels in that ring are not counted as
            // stray, which leaves room for soft edges; beyond it a single lit pixel fails the
            // test.
            const engine::Rect grown{box.minX() - 2, box.minY() - 2, box.size.width + 4, box.size.height + 4};
            if (box.containsPoint(p) && !dark) ++lit;
            if (!grown.containsPoint(p) && !dark) ++stray;
        }
    }
    // Guards against a label that draws nothing, which would also have no stray pixels.
    EXPECT_GT(lit, 500);
    EXPECT_EQ(stray, 0);
}

TEST_F(RenderPixels, ABarProgressTimerAtHalfFillsItsLeftHalfOnly) {
    writeImage(pictures() / "bar.png", 400, 40, [](int, int) { return kRed; });
    engine::ProgressTimer* timer = engine::ProgressTimer::create(engine::Sprite::create("bar.png"));
    timer->setType(engine::ProgressTimer::Type::Bar);
    // Together with the change rate this makes the bar grow from its left edge in width only; the
    // height stays full.
    timer->setMidpoint({0, 0.5f});
    timer->setBarChangeRate({1, 0});
    timer->setPosition(512, 384);
    scene()->addChild(timer);
    // The same timer goes from half to full and then back to empty, so a shape left over from an
    // earlier percentage would be caught.
    for (const float percent : {50.0f, 100.0f, 0.0f}) {
        timer->setPercentage(percent);
        render();
        // The bar is 400 wide and starts at 312, so half ends at 512. Offsets 195 and 205 sit just
        // either side of that end. Comparing with a truth value checks both the filled and the
        // empty state in one line.
        EXPECT_EQ(near(at({312 + 100, 384}), kRed), percent >= 50) << percent;
        EXPECT_EQ(near(at({312 + 195, 384}), kRed), percent >= 50) << percent;
        EXPECT_EQ(near(at({312 + 205, 384}), kRed), percent == 100) << percent;
        EXPECT_EQ(near(at({312 + 390, 384}), kRed), percent == 100) << percent;
        EXPECT_TRUE(near(at({512, 384 + 25}), kBlack)) << percent;
    }
}

// The radius is 10, so the line reaches y 90..110: 107 is inside and 113 outside. The point (91,
// 109) is about 12.7 from the end at (100, 100), so a round end misses it where a square one would
// cover it.
TEST_F(RenderPixels, ADrawNodeSegmentIsAThickLineWithRoundEnds) {
    engine::DrawNode* node = engine::DrawNode::create();
    node->drawSegment({100, 100}, {300, 100}, 10, engine::Color4F{0, 1, 0, 1});
    scene()->addChild(node);
    render();
    const Color4B green{0, 255, 0, 255};
    EXPECT_TRUE(near(at({200, 100}), green));
    EXPECT_TRUE(near(at({200, 107}), green));
    EXPECT_TRUE(near(at({93, 100}), green));  // inside the round end
    EXPECT_TRUE(near(at({200, 113}), kBlack));
    EXPECT_TRUE(near(at({91, 109}), kBlack));  // beyond the round end's corner
    EXPECT_TRUE(near(at({320, 100}), kBlack));
}

TEST_F(RenderPixels, ParticlesLightTheScreenAroundTheirEmitterAndAddWhenAdditive) {
    using widget_tests::integer;
    using widget_tests::real;
    for (const bool additive : {false, true}) {
        // A name for each pass, so the second cannot pick up the first one's file. Apart from the
        // name, the two differ only in the destination blend factor.
        const std::string file = additive ? "add.plist" : "plain.plist";
        widget_tests::writeParticleFile(pictures() / file, {{"maxParticles", integer(50)},
                                                            {"duration", real(-1)},
                                                            {"emitterType", integer(0)},
                                                            {"particleLifespan", real(2)},
                                                            {"startParticleSize", real(30)},
                                                            {"finishParticleSize", real(30)},
                                                            {"startColorRed", real(0.5)},
                                                            {"startColorGreen", real(0.5)},
                                                            {"startColorBlue", real(0.5)},
                                                            {"startColorAlpha", real(1)},
                                                            {"finishColorRed", real(0.5)},
                                                            {"finishColorGreen", real(0.5)},
                                                            {"finishColorBlue", real(0.5)},
                                                            {"finishColorAlpha", real(1)},
                                                            {"speed", real(0)},
                                                            {"emissionRate", real(50)},
                                                            {"blendFuncSource", integer(770)},
                                                            {"blendFuncDestination", integer(additive ? 1 : 771)}});
        scene()->removeAllChildren();
        engine::ParticleSystem* system = engine::ParticleSystem::create(file);
        system->setPosition(400, 300);
        scene()->addChild(system);
        // At 50 particles a second, half a second gives about 25. They live for two seconds, so
        // none has expired yet, and with speed 0 they all sit on the emitter.
        engine().advance(0.5);
        ASSERT_GT(system->getParticleCount(), 5);
        render();
        // Still particles pile up at the emitter: soft dots over each other.
        const Color4B centre = at({400, 300});
        // The particles are half grey. Blended normally, layer upon layer settles at 128 and goes
        // no higher; added up, a few layers pass 200.
        if (additive)
            EXPECT_GT(centre.r, 200) << show(centre);
        else
            EXPECT_TRUE(near(centre, {128, 128, 128, 255}, 12)) << show(centre);
        // A particle 30 across reaches 15 from its centre, so 40 above the emitter must be
        // untouched.
        EXPECT_TRUE(near(at({400, 340}), kBlack));
    }
}

TEST_F(RenderPixels, AWavesGridBendsThePictureWhileItRunsAndLetsGoAfter) {
    // Narrow stripes, ten pixels each, make even a small sideways shift change many pixels.
    writeImage(pictures() / "stripes.png", 300, 300, [](int x, int) { return (x / 10) % 2 == 0 ? kRed : kBlue; });
    engine::NodeGrid* grid = engine::NodeGrid::create();
    scene()->addChild(grid);
    engine::Sprite* picture = engine::Sprite::create("stripes.png");
    picture->setPosition(512, 384);
    grid->addChild(picture);
    // Kept as a copy, since it is compared with two later frames.
    const engine::Image flat = render();
    grid->runAction(engine::Waves3D::create(2, {15, 10}, 3, 40));
    engine().advance(0.4);
    ASSERT_TRUE(grid->hasActiveGrid());
    const engine::Image waved = render();
    std::size_t changed = 0;
    // Steps one pixel of four bytes at a time. Green is 0 in both stripe colours and in the
    // ground, so red and blue are enough to notice a change.
    for (std::size_t i = 0; i < flat.rgba.size(); i += 4) {
        if (flat.rgba[i] != waved.rgba[i] || flat.rgba[i + 2] != waved.rgba[i + 2]) ++changed;
    }
    EXPECT_GT(changed, 5000u);
    // The action was created with a length of 2 and has already run for 0.4, so this takes it past
    // its end. After that the frame must match the flat one byte for byte, with no trace of the
    // grid left.
    engine().advance(2);
    ASSERT_FALSE(grid->hasActiveGrid());
    EXPECT_EQ(render().rgba, flat.rgba);
}

// ---- the simulated host's video

TEST_F(RenderPixels, TheVideoOverlayDimsTheGameAndFillsItsBar) {
    writeImage(pictures() / "white.png", 1024, 768, [](int, int) { return kWhite; });
    sprite("white.png", {512, 384});
    // Without a progress value no overlay is drawn; this frame shows that the white ground is
    // there to be dimmed.
    render();
    EXPECT_TRUE(near(at({100, 700}), kWhite));
    render(0.5);
    const Color4B dim = at({100, 700});
    // Bounded on both sides: the white must be clearly darker, but the game must still show
    // through.
    EXPECT_LT(dim.r, 120);
    EXPECT_GT(dim.r, 40);
    const engine::Rect bar = holiday::VideoOverlay::barRect({1024, 768});
    // At progress 0.5 the fill ends in the middle of the bar, so a quarter of the way along is
    // filled and three quarters is not. The frame has the design's size, so the bar's rectangle
    // can be used directly as design points.
    const Vec2 filled{bar.minX() + bar.size.width * 0.25f, bar.midY()};
    const Vec2 waiting{bar.minX() + bar.size.width * 0.75f, bar.midY()};
    EXPECT_TRUE(near(at(filled), holiday::VideoOverlay::kBarFill, 3)) << show(at(filled));
    // The wide tolerance makes this stricter: the waiting part has to differ plainly from the
    // fill, not just by a shade.
    EXPECT_FALSE(near(at(waiting), holiday::VideoOverlay::kBarFill, 40)) << show(at(waiting));
    // The caption stands above the bar.
    int lit = 0;
    // Samples every second unit in a band 30 to 80 above the bar. The dimmed ground is below 120,
    // so only something bright drawn over it can pass 200.
    for (float x = 350; x < 680; x += 2) {
        for (float y = bar.maxY() + 30; y < bar.maxY() + 80; y += 2) lit += at({x, y}).r > 200 ? 1 : 0;
    }
    EXPECT_GT(lit, 50);
}

}  // namespace
}  // namespace window_tests
