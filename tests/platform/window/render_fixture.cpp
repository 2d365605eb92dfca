/*
 * Gives each pixel test an engine, a scene and an off-screen renderer, and reads the drawn frames
 * back as colours. Tests write pictures into the folder SetUp makes the search root, add nodes,
 * then call render, which keeps the captured frame in last_. Lookups read only that copy, so a
 * change to the scene shows after the next render. Design space is 1024 by 768 with y up, while
 * output rows count from the top; at and designAt convert between the two.
 */
#include "tests/platform/window/render_fixture.h"

#include <cmath>
#include <cstdlib>
#include <string>

#include "engine/resources/file_utils.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "engine/scene/sprite.h"
#include "platform/window/png_file.h"

namespace window_tests {

// Alpha is not compared, so clear black and opaque black count as equal.
bool near(engine::Color4B a, engine::Color4B b, int tolerance) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

std::string show(engine::Color4B c) {
    return "(" + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b) + ")";
}

void writeImage(const std::filesystem::path& file, int width, int height,
                const std::function<engine::Color4B(int x, int y)>& fill) {
    engine::Image image{width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width * height * 4))};
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const engine::Color4B c = fill(x, y);
            std::uint8_t* p = &image.rgba[static_cast<std::size_t>((y * width + x) * 4)];
            p[0] = c.r;
            p[1] = c.g;
            p[2] = c.b;
            p[3] = c.a;
        }
    }
    // A failed ASSERT leaves only this function; the calling test carries on without the picture.
    ASSERT_TRUE(holiday::writePng(file, image));
}

void RenderTest::SetUp() {
    harness_ = std::make_unique<testing_support::EngineHarness>(frame_);
    scene_ = harness_->runScene();
    engine::FileUtils::instance().setSearchRoot(dir_.path());
    std::filesystem::copy_file(testing_support::assetRoot() / "arial.ttf", dir_.path() / "arial.ttf");
    offscreen_ = holiday::OffscreenRenderer::create(width(), height());
    ASSERT_NE(offscreen_, nullptr);
}

// The renderer goes first, while the engine it drew from still exists.
void RenderTest::TearDown() {
    offscreen_.reset();
    harness_.reset();
}

// The reference is to last_, which the next call overwrites. A test comparing two frames has to
// copy the first.
const engine::Image& RenderTest::render(std::optional<double> videoProgress) {
    offscreen_->frames().render(scene_, videoProgress);
    last_ = offscreen_->frames().capture();
    EXPECT_EQ(last_.width, width());
    EXPECT_EQ(last_.height, height());
    return last_;
}

engine::Color4B RenderTest::pixel(int x, int y) const {
    // A point off the frame reads as black, the same as empty ground, so a black result does not
    // prove the point was on the frame.
    if (x < 0 || y < 0 || x >= last_.width || y >= last_.height) return kBlack;
    const std::uint8_t* p = &last_.rgba[static_cast<std::size_t>((y * last_.width + x) * 4)];
    return {p[0], p[1], p[2], p[3]};
}

engine::Color4B RenderTest::at(engine::Vec2 designPoint) const {
    const float x = designPoint.x * frame_.width / 1024, y = (768 - designPoint.y) * frame_.height / 768;
    // Floor, not a plain cast: -0.5 must become -1, which pixel treats as off the frame, where a
    // cast would give column 0.
    return pixel(static_cast<int>(std::floor(x)), static_cast<int>(std::floor(y)));
}

engine::Vec2 RenderTest::designAt(int x, int y) const {
    // The half moves from the pixel's corner to its centre. In a 1280 by 720 frame, pixel (1, 1)
    // gives design point (1.2, 766.4).
    return {(static_cast<float>(x) + 0.5f) * 1024 / frame_.width,
            768 - (static_cast<float>(y) + 0.5f) * 768 / frame_.height};
}

engine::Node* RenderTest::sprite(const std::string& picture, engine::Vec2 position, int z) {
    engine::Sprite* s = engine::Sprite::create(picture);
    s->setPosition(position);
    scene_->addChild(s, z);
    return s;
}

}  // namespace window_tests
