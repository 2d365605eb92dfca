// Node::drawRevision moves with every change that can alter what a tree
// draws, in any kind of node, so that a renderer may skip recording a frame
// in which it stands still; setting what a node already has moves nothing.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/scene/sprite.h"
#include "engine/ui/button.h"
#include "engine/widgets/draw_node.h"
#include "engine/widgets/label.h"
#include "engine/widgets/node_grid.h"
#include "engine/widgets/particle_system.h"
#include "engine/widgets/progress_timer.h"
#include "tests/support/engine_fixture.h"

namespace {

using engine::Node;

// A small scene of every kind of node that draws.
struct Stage {
    // Plain pointers that own nothing, set by SetUp and replaced with new nodes for each test.
    engine::Scene* scene;
    Node* node;
    engine::Sprite* sprite;
    engine::Label* label;
    engine::DrawNode* lines;
    engine::ProgressTimer* bar;
    engine::ui::Button* button;
    engine::NodeGrid* grid;
    engine::ParticleSystem* particles;
};

struct Change {
    // Becomes the end of the test's name, where GoogleTest accepts only letters, digits and
    // underscores and wants no repeats.
    const char* name;
    // Makes a single change to a stage that no other change has touched.
    std::function<void(Stage&)> make;
};

// Adds the parameter through WithParamInterface because EngineTest is already the fixture base;
// TestWithParam would bring in a second one.
class DrawRevision : public testing_support::EngineTest, public ::testing::WithParamInterface<Change> {
protected:
    void SetUp() override {
        // The base has to be set up first, since engine() is used straight after.
        EngineTest::SetUp();
        Stage& s = stage_;
        s.scene = engine().runScene();
        s.node = Node::create();
        s.sprite = engine::Sprite::create("bg.png");
        s.label = engine::Label::createWithTTF("12%", "arial.ttf", 30);
        s.lines = engine::DrawNode::create();
        s.bar = engine::ProgressTimer::create(engine::Sprite::create("bg.png"));
        s.button = engine::ui::Button::create("bg.png");
        s.grid = engine::NodeGrid::create();
        s.particles = engine::ParticleSystem::create("Hammer.plist");
        // The list type is spelled out because the pointers have different types, from which a
        // plain braced list could not deduce one.
        for (Node* n :
             std::initializer_list<Node*>{s.node, s.sprite, s.label, s.lines, s.bar, s.button, s.grid, s.particles})
            s.scene->addChild(n);
        // Lets the tree go through its first frames, so that what they alter themselves is over
        // before a test notes the revision.
        engine().frames(2);
    }
    Stage stage_{};
};

TEST_P(DrawRevision, MovesWithTheChange) {
    // The counter is static and shared by the whole tree, so a change in one node is seen without
    // asking that node.
    const std::uint64_t before = Node::drawRevision();
    GetParam().make(stage_);
    // No frame runs between the two readings, so the call itself has to move the counter. How far
    // it moves is left open, as one call may make several changes.
    EXPECT_GT(Node::drawRevision(), before) << GetParam().name;
}

// Each value must differ from what the fresh stage has, or the setter would rightly move nothing
// and the test would fail. Two entries are less direct: "bar_sprite_faded" changes the sprite held
// by the bar and not the bar, and "grid_bent" merely asks for the vertices, which must count as a
// change in itself. A new setter that affects drawing needs an entry here.
const Change kChanges[] = {
    {"position", [](Stage& s) { s.node->setPosition(3, 4); }},
    {"position_x", [](Stage& s) { s.node->setPositionX(9); }},
    {"anchor",
     [](Stage& s) {
         s.node->setAnchorPoint({0.2f, 0.3f});
     }},
    {"content_size",
     [](Stage& s) {
         s.node->setContentSize({5, 6});
     }},
    {"scale", [](Stage& s) { s.node->setScale(2); }},
    {"scale_y", [](Stage& s) { s.node->setScaleY(0); }},
    {"rotation", [](Stage& s) { s.node->setRotation(30); }},
    {"rotation_skew", [](Stage& s) { s.node->setRotationSkewY(10); }},
    {"skew", [](Stage& s) { s.node->setSkewX(5); }},
    {"opacity", [](Stage& s) { s.node->setOpacity(0); }},
    {"colour",
     [](Stage& s) {
         s.node->setColor({1, 2, 3});
     }},
    {"visibility", [](Stage& s) { s.node->setVisible(false); }},
    {"local_z", [](Stage& s) { s.node->setLocalZOrder(4); }},
    {"global_z", [](Stage& s) { s.node->setGlobalZOrder(2); }},
    {"child_added", [](Stage& s) { s.node->addChild(Node::create()); }},
    {"child_removed", [](Stage& s) { s.node->removeFromParent(); }},
    {"all_children_removed", [](Stage& s) { s.scene->removeAllChildren(); }},
    {"sprite_picture", [](Stage& s) { s.sprite->setTexture("book.png"); }},
    {"sprite_flip", [](Stage& s) { s.sprite->setFlippedX(true); }},
    {"label_text", [](Stage& s) { s.label->setString("13%"); }},
    {"label_colour",
     [](Stage& s) {
         s.label->setTextColor({1, 2, 3, 255});
     }},
    {"label_outline",
     [](Stage& s) {
         s.label->enableOutline({0, 0, 0, 255}, 2);
     }},
    {"segment_drawn",
     [](Stage& s) {
         // The node starts out empty, so this is its first shape. Clearing it while still empty is
         // the opposite case, in StillNodes.
         s.lines->drawSegment({0, 0}, {10, 10}, 2, {1, 0, 0, 1});
     }},
    {"bar_percentage", [](Stage& s) { s.bar->setPercentage(40); }},
    {"bar_type", [](Stage& s) { s.bar->setType(engine::ProgressTimer::Type::Bar); }},
    {"bar_sprite_faded", [](Stage& s) { s.bar->getSprite()->setOpacity(10); }},
    {"button_disabled", [](Stage& s) { s.button->setEnabled(false); }},
    {"button_pictures", [](Stage& s) { s.button->loadTextures("book.png"); }},
    {"grid_begun", [](Stage& s) { s.grid->beginGrid(4, 4); }},
    {"grid_bent", [](Stage& s) { s.grid->gridVertices(); }},
    {"particles_reset", [](Stage& s) { s.particles->resetSystem(); }},
};

// Uses the change's own name in place of an index, so a failing test ends in "/opacity" or
// "/local_z" instead of a number.
INSTANTIATE_TEST_SUITE_P(Changes, DrawRevision, ::testing::ValuesIn(kChanges),
                         [](const auto& test) { return std::string(test.param.name); });

// Reuses the stage for plain TEST_F tests. These have no parameter, so GetParam() must not be
// called in them.
class StillNodes : public DrawRevision {};

TEST_F(StillNodes, SettingWhatANodeAlreadyHasMovesNothing) {
    Stage& s = stage_;
    // No frame may run between this reading and the last check, because the stage's living
    // particles would move the revision by themselves.
    const std::uint64_t before = Node::drawRevision();
    s.node->setPosition(s.node->getPosition());
    // One number sets both axes, so this changes nothing only as long as the node's x and y scales
    // are equal.
    s.node->setScale(s.node->getScaleX());
    s.node->setRotation(0);
    s.node->setOpacity(s.node->getOpacity());
    s.node->setVisible(true);
    s.node->setLocalZOrder(s.node->getLocalZOrder());
    // The same file name that SetUp gave the sprite.
    s.sprite->setTexture("bg.png");
    s.sprite->setFlippedY(false);
    s.bar->setPercentage(s.bar->getPercentage());
    // Nothing has been drawn into this node, so there is nothing to clear.
    s.lines->clear();
    EXPECT_EQ(Node::drawRevision(), before);
}

TEST_F(StillNodes, LivingParticlesMoveItEveryFrameAndAStillTreeDoesNot) {
    // The particles would keep the tree from standing still. Removing them is a change too, so a
    // frame passes before the revision is noted.
    stage_.scene->removeChild(stage_.particles);
    engine().frames(1);
    std::uint64_t before = Node::drawRevision();
    engine().frames(3);
    EXPECT_EQ(Node::drawRevision(), before);
    engine::ParticleSystem* burst = engine::ParticleSystem::create("Hammer.plist");
    stage_.scene->addChild(burst);
    engine().frames(2);
    // Guards the check below: without a living particle the revision would have no reason to move.
    ASSERT_GT(burst->getParticleCount(), 0);
    // Read again because adding the burst has already moved it; only the next frame should count.
    before = Node::drawRevision();
    engine().frames(1);
    EXPECT_GT(Node::drawRevision(), before);
}

}  // namespace
