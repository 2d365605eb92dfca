// A scene drawn off screen with the window's renderer and read back: the
// pixel tests' fixture. Pictures are written into a folder of the test's own
// (solid colours, halves of two colours, drawings on a clear ground).
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>

#include "engine/base/geometry.h"
#include "engine/resources/texture_cache.h"
#include "platform/window/offscreen_renderer.h"
#include "tests/support/engine_fixture.h"

namespace engine {
class Node;
class Scene;
}  // namespace engine

namespace window_tests {

inline constexpr engine::Color4B kRed{255, 0, 0, 255};
inline constexpr engine::Color4B kBlue{0, 0, 255, 255};
inline constexpr engine::Color4B kWhite{255, 255, 255, 255};
inline constexpr engine::Color4B kBlack{0, 0, 0, 255};
inline constexpr engine::Color4B kClear{0, 0, 0, 0};

bool near(engine::Color4B a, engine::Color4B b, int tolerance = 2);
std::string show(engine::Color4B c);

// Pictures as the game's files would be: `fill` paints each pixel (x right, y down).
void writeImage(const std::filesystem::path& file, int width, int height,
                const std::function<engine::Color4B(int x, int y)>& fill);

class RenderTest : public ::testing::Test {
protected:
    explicit RenderTest(engine::Size frame = {1024, 768}) : frame_(frame) {}
    void SetUp() override;
    void TearDown() override;

    testing_support::EngineHarness& engine() { return *harness_; }
    engine::Scene* scene() const { return scene_; }
    const std::filesystem::path& pictures() const { return dir_.path(); }

    // Draws the running scene (and the video overlay at this progress).
    const engine::Image& render(std::optional<double> videoProgress = std::nullopt);
    // The last rendered pixel under a design point.
    engine::Color4B at(engine::Vec2 designPoint) const;
    // The design point at the centre of an output pixel.
    engine::Vec2 designAt(int x, int y) const;
    int width() const { return frame_.width > 0 ? static_cast<int>(frame_.width) : 0; }
    int height() const { return static_cast<int>(frame_.height); }
    engine::Color4B pixel(int x, int y) const;

    holiday::FrameRenderer& frames() { return offscreen_->frames(); }

    // A sprite of a picture in the test folder, added to the scene.
    engine::Node* sprite(const std::string& picture, engine::Vec2 position, int z = 0);

private:
    engine::Size frame_;
    testing_support::TempDir dir_;
    std::unique_ptr<testing_support::EngineHarness> harness_;
    std::unique_ptr<holiday::OffscreenRenderer> offscreen_;
    engine::Scene* scene_ = nullptr;
    engine::Image last_;
};

}  // namespace window_tests
