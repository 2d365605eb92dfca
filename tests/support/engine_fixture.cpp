/*
 * Drives the engine's director by hand so that tests run on simulated time. Building a harness
 * resets the shared singletons and installs a fresh view; after that frames() moves time on in
 * fixed steps, and the input helpers end in such a step. Points pass through toDevice() on their
 * way to the event dispatcher. Node lookups share one depth-first walk, and the fixtures near the
 * end tie a harness to the life of a test.
 */
#include "tests/support/engine_fixture.h"

#include <stb_image_write.h>

#include <cmath>

#include "engine/base/log.h"
#include "engine/input/event_dispatcher.h"
#include "engine/resources/file_utils.h"
#include "engine/resources/sprite_frame.h"
#include "engine/resources/texture_cache.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "engine/scene/sprite.h"
#include "engine/ui/button.h"
#include "engine/widgets/font.h"

namespace testing_support {

using engine::Director;
using engine::Node;
using engine::Vec2;

// The director and the caches are shared by the whole process, so what an earlier test left in
// them is dropped before the new view is set.
EngineHarness::EngineHarness(engine::Size frame) {
    Director& director = Director::instance();
    director.reset();
    engine::resetWarnOnce();
    engine::TextureCache::instance().clear();
    engine::FontCache::instance().clear();
    engine::SpriteFrameCache::instance().clear();
    engine::FileUtils::instance().setSearchRoot(assetRoot());
    auto view = std::make_unique<engine::View>(frame);
    view->setDesignResolutionSize(1024, 768, engine::ResolutionPolicy::ExactFit);
    director.setOpenGLView(std::move(view));
}

EngineHarness::~EngineHarness() {
    // The scenes go with the director, before the texture cache is emptied.
    Director::instance().reset();
    engine::TextureCache::instance().clear();
}

engine::Scene* EngineHarness::runScene(engine::Scene* scene) {
    if (scene == nullptr) scene = engine::Scene::create();
    Director::instance().runWithScene(scene);
    frames(1);
    return scene;
}

engine::Scene* EngineHarness::runningScene() const { return Director::instance().getRunningScene(); }

void EngineHarness::frames(int count) {
    for (int i = 0; i < count; ++i) Director::instance().step(kFrame);
}

// Rounds to the nearest frame. As a float kFrame is slightly above 1/60, so 0.3 / kFrame comes out
// just under 18 and a plain cast would run 17 frames. Less than half a frame runs none.
void EngineHarness::advance(double seconds) { frames(static_cast<int>(std::lround(seconds / kFrame))); }

double EngineHarness::time() const { return Director::instance().getTotalTime(); }

Vec2 EngineHarness::toDevice(Vec2 point) const { return Director::instance().convertToUI(point); }

void EngineHarness::touchDown(Vec2 point) {
    Director::instance().eventDispatcher().dispatchTouch(engine::TouchPhase::Began, toDevice(point));
    frames(1);
}

void EngineHarness::touchMove(Vec2 point) {
    Director::instance().eventDispatcher().dispatchTouch(engine::TouchPhase::Moved, toDevice(point));
    frames(1);
}

void EngineHarness::touchUp(Vec2 point) {
    Director::instance().eventDispatcher().dispatchTouch(engine::TouchPhase::Ended, toDevice(point));
    frames(1);
}

void EngineHarness::tap(Vec2 point) {
    touchDown(point);
    touchUp(point);
}

// Takes moves + 2 frames. The last move has f = 1 and lands on the end point, so the release adds
// no jump: 4 moves from x 0 to 100 pass 25, 50, 75 and 100. With moves at 0 the finger goes
// straight from press to release.
void EngineHarness::drag(Vec2 from, Vec2 to, int moves) {
    touchDown(from);
    for (int i = 1; i <= moves; ++i) {
        const float f = static_cast<float>(i) / static_cast<float>(moves);
        touchMove(from + (to - from) * f);
    }
    touchUp(to);
}

void EngineHarness::wheel(Vec2 point, float notches) {
    Director::instance().eventDispatcher().dispatchScroll(toDevice(point), notches);
    frames(1);
}

void EngineHarness::pressKey(engine::KeyCode key) {
    auto& dispatcher = Director::instance().eventDispatcher();
    dispatcher.dispatchKey(key, true);
    dispatcher.dispatchKey(key, false);
    frames(1);
}

namespace {

// Visits a node before its children, so results come in tree order and a search for one match
// gives the first in that order. `out` must start empty when firstOnly is set, since a filled list
// is the sign that ends the walk at each level of the recursion.
void collect(Node* node, const std::function<bool(const Node&)>& match, std::vector<Node*>& out, bool firstOnly) {
    if (match(*node)) {
        out.push_back(node);
        if (firstOnly) return;
    }
    for (const auto& child : node->getChildren()) {
        collect(child.get(), match, out, firstOnly);
        if (firstOnly && !out.empty()) return;
    }
}

}  // namespace

std::vector<Node*> EngineHarness::findAll(const std::function<bool(const Node&)>& match, Node* root) const {
    std::vector<Node*> out;
    if (root == nullptr) root = runningScene();
    if (root != nullptr) collect(root, match, out, false);
    return out;
}

Node* EngineHarness::find(const std::function<bool(const Node&)>& match, Node* root) const {
    std::vector<Node*> out;
    if (root == nullptr) root = runningScene();
    if (root != nullptr) collect(root, match, out, true);
    return out.empty() ? nullptr : out.front();
}

Node* EngineHarness::findByTag(int tag, Node* root) const {
    return find([tag](const Node& n) { return n.getTag() == tag; }, root);
}

static bool showsPicture(const Node& n, std::string_view picture) {
    if (const auto* sprite = dynamic_cast<const engine::Sprite*>(&n)) return sprite->getFileName() == picture;
    if (const auto* button = dynamic_cast<const engine::ui::Button*>(&n)) return button->getNormalImage() == picture;
    return false;
}

Node* EngineHarness::findByImage(std::string_view picture, Node* root) const {
    return find([picture](const Node& n) { return showsPicture(n, picture); }, root);
}

std::vector<Node*> EngineHarness::findAllByImage(std::string_view picture, Node* root) const {
    return findAll([picture](const Node& n) { return showsPicture(n, picture); }, root);
}

std::filesystem::path assetRoot() { return HOLIDAY_ASSET_DIR; }

void EngineTest::SetUp() { harness_ = std::make_unique<EngineHarness>(); }
void EngineTest::TearDown() { harness_.reset(); }

void OneNodeTest::SetUp() {
    EngineTest::SetUp();
    engine::Scene* scene = engine().runScene();  // runs a frame: create nodes after it
    node_ = Node::create();
    scene->addChild(node_);
}

void writePicture(const std::filesystem::path& file, int width, int height, engine::Color4B colour) {
    // Four bytes a pixel, row after row without padding, which is why the stride below is width *
    // 4. Widening width first keeps the product out of int range limits.
    std::vector<unsigned char> pixels(static_cast<std::size_t>(width) * height * 4);
    for (std::size_t i = 0; i < pixels.size(); i += 4) {
        pixels[i] = colour.r;
        pixels[i + 1] = colour.g;
        pixels[i + 2] = colour.b;
        pixels[i + 3] = colour.a;
    }
    // The PNG writer opens the file but makes no folders.
    std::filesystem::create_directories(file.parent_path());
    stbi_write_png(file.c_str(), width, height, 4, pixels.data(), width * 4);
}

}  // namespace testing_support
