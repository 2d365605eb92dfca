// Boots a director on the virtual clock with a 1024 x 768 design screen and
// one running scene, and drives it: time, taps, drags and keys in design
// points, and node lookups. Every engine and game test builds on it.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string_view>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/input/key_code.h"
#include "tests/support/temp_dir.h"

namespace engine {
class Node;
class Scene;
}  // namespace engine

namespace testing_support {

inline constexpr float kFrame = 1.0f / 60;

// The director, clock and input of one test, on a device frame of the given size.
class EngineHarness {
public:
    explicit EngineHarness(engine::Size frame = {1024, 768});
    ~EngineHarness();
    EngineHarness(const EngineHarness&) = delete;
    EngineHarness& operator=(const EngineHarness&) = delete;

    // Runs `scene` (or a new empty one) and applies it with one frame.
    engine::Scene* runScene(engine::Scene* scene = nullptr);
    engine::Scene* runningScene() const;

    void frames(int count);
    // Steps whole frames until `seconds` of game time have passed.
    void advance(double seconds);
    double time() const;

    // Touch phases in design points; each is followed by one frame, as a
    // finger on a real screen spans frames.
    void touchDown(engine::Vec2 point);
    void touchMove(engine::Vec2 point);
    void touchUp(engine::Vec2 point);
    void tap(engine::Vec2 point);
    void drag(engine::Vec2 from, engine::Vec2 to, int moves = 20);
    // The mouse wheel turned by `notches` (positive: away from the user) with
    // the pointer at `point`, then one frame.
    void wheel(engine::Vec2 point, float notches);
    // Key press and release (the back key by default), then one frame.
    void pressKey(engine::KeyCode key = engine::KeyCode::Back);

    // Depth-first search of the running scene (or `root`).
    engine::Node* find(const std::function<bool(const engine::Node&)>& match, engine::Node* root = nullptr) const;
    std::vector<engine::Node*> findAll(const std::function<bool(const engine::Node&)>& match,
                                       engine::Node* root = nullptr) const;
    engine::Node* findByTag(int tag, engine::Node* root = nullptr) const;
    // Sprites (and buttons) showing the named picture.
    engine::Node* findByImage(std::string_view picture, engine::Node* root = nullptr) const;
    std::vector<engine::Node*> findAllByImage(std::string_view picture, engine::Node* root = nullptr) const;

private:
    engine::Vec2 toDevice(engine::Vec2 point) const;
};

// The repository's placeholder assets.
std::filesystem::path assetRoot();

// gtest fixture owning one harness; the asset path points at the repository's assets.
class EngineTest : public ::testing::Test {
protected:
    EngineHarness& engine() { return *harness_; }
    void SetUp() override;
    void TearDown() override;

private:
    std::unique_ptr<EngineHarness> harness_;
};

// An EngineTest with one running scene holding one plain node, the target of
// action and timer tests.
class OneNodeTest : public EngineTest {
protected:
    void SetUp() override;
    engine::Node* node_ = nullptr;
};

// Writes a solid-colour PNG of the given size (for tests that need pictures
// of exact sizes).
void writePicture(const std::filesystem::path& file, int width, int height, engine::Color4B colour = {255, 0, 0, 255});

}  // namespace testing_support
