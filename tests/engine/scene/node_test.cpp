/*
 * Checks node geometry, child order, lifetime and running state on real engine objects. Geometry
 * is tested by comparing bounding boxes through expectRect, within a small tolerance, or by
 * pushing single points through a node's transforms. The lifetime tests let frames pass, because a
 * node fresh from a factory is held by a pool until the frame ends and survives after that only if
 * something else owns it. Tracked makes destruction visible by counting into an int that belongs
 * to the test.
 */
#include "engine/scene/node.h"

#include <gtest/gtest.h>

#include "engine/scene/layer.h"
#include "engine/scene/scene.h"
#include "tests/support/engine_fixture.h"

using engine::Node;
using engine::Rect;
using engine::Vec2;

namespace {

class NodeTest : public testing_support::EngineTest {};

Node* boxNode(float w, float h, Vec2 anchor = {0.5f, 0.5f}) {
    Node* n = Node::create();
    n->setContentSize({w, h});
    n->setAnchorPoint(anchor);
    return n;
}

void expectRect(const Rect& r, float x, float y, float w, float h) {
    EXPECT_NEAR(r.origin.x, x, 1e-3);
    EXPECT_NEAR(r.origin.y, y, 1e-3);
    EXPECT_NEAR(r.size.width, w, 1e-3);
    EXPECT_NEAR(r.size.height, h, 1e-3);
}

TEST_F(NodeTest, BoundingBoxCentresTheAnchorOnThePosition) {
    Node* n = boxNode(100, 50);
    n->setPosition(200, 300);
    // With the anchor in the middle, the box starts half its size before the position: 200 - 100/2
    // = 150 and 300 - 50/2 = 275.
    expectRect(n->getBoundingBox(), 150, 275, 100, 50);
    n->setScale(2, 0.5f);
    // Scaling keeps the anchor point fixed at (200, 300). The size becomes 200 by 25, so the
    // origin is 200 - 100 = 100 and 300 - 12.5 = 287.5.
    expectRect(n->getBoundingBox(), 100, 287.5f, 200, 25);
}

TEST_F(NodeTest, RotationIsClockwiseAboutTheAnchor) {
    Node* n = boxNode(100, 20, {0, 0});
    n->setRotation(90);
    // The x axis now points down the screen.
    const Vec2 tip = n->getNodeToParentTransform().apply(Vec2{100, 0});
    EXPECT_NEAR(tip.x, 0, 1e-4);
    EXPECT_NEAR(tip.y, -100, 1e-4);
    // A clockwise quarter turn sends (x, y) to (y, -x), so the far corner (100, 20) lands on (20,
    // -100) and the box extends downwards from y = 0.
    expectRect(n->getBoundingBox(), 0, -100, 20, 100);
}

TEST_F(NodeTest, ZeroScaleBoxIsThePointAtThePosition) {
    Node* n = boxNode(80, 40);
    n->setPosition(10, 20);
    n->setScale(0);
    const Rect box = n->getBoundingBox();
    expectRect(box, 10, 20, 0, 0);
    // The edges count as inside, so even a box of zero size contains its own origin.
    EXPECT_TRUE(box.containsPoint({10, 20}));
    EXPECT_FALSE(box.containsPoint({11, 20}));
}

TEST_F(NodeTest, SkewShearsAboutTheAnchor) {
    Node* n = boxNode(10, 10, {0, 0});
    n->setSkewX(45);  // the y axis leans right: top edge shifted by its height
    const Vec2 topLeft = n->getNodeToParentTransform().apply(Vec2{0, 10});
    // The shear moves a point right by its height times tan 45° = 1, so (0, 10) goes to (10, 10).
    EXPECT_NEAR(topLeft.x, 10, 1e-4);
    EXPECT_NEAR(topLeft.y, 10, 1e-4);
}

TEST_F(NodeTest, LayerPositionPlacesItsCornerAndScalesAboutItsAnchor) {
    auto* layer = engine::Layer::create();
    EXPECT_EQ(layer->getContentSize(), (engine::Size{1024, 768}));
    expectRect(layer->getBoundingBox(), 0, 0, 1024, 768);
    // The banner squeeze: bottom-centre anchor, y scale below 1.
    layer->setAnchorPoint({0.5f, 0});
    layer->setScaleY(0.5f);
    // For a layer the anchor is only the fixed point of scaling and does not shift the box. A
    // plain node with this anchor at position 0 would start at x = -512. The anchor lies on the
    // bottom edge, so y stays 0 while the height drops to 768 * 0.5 = 384.
    expectRect(layer->getBoundingBox(), 0, 0, 1024, 384);
}

TEST_F(NodeTest, WorldAndNodeSpaceRoundTrip) {
    Node* parent = boxNode(100, 100, {0, 0});
    parent->setPosition(50, 60);
    parent->setScale(2);
    Node* child = boxNode(10, 10, {0, 0});
    child->setPosition(5, 5);
    child->setRotation(30);
    parent->addChild(child);
    const Vec2 world = child->convertToWorldSpace({3, 4});
    const Vec2 back = child->convertToNodeSpace(world);
    EXPECT_NEAR(back.x, 3, 1e-3);
    EXPECT_NEAR(back.y, 4, 1e-3);
    // The child's rotation cannot move its own anchor, which is its origin here. The parent
    // doubles (5, 5) and adds its position: 5 * 2 + 50 = 60 and 5 * 2 + 60 = 70.
    EXPECT_NEAR(child->convertToWorldSpace({0, 0}).x, 60, 1e-3);
    EXPECT_NEAR(child->convertToWorldSpace({0, 0}).y, 70, 1e-3);
}

TEST_F(NodeTest, ChildrenSortByZThenByOrderOfAdding) {
    Node* root = Node::create();
    Node* a = Node::create();
    Node* b = Node::create();
    Node* c = Node::create();
    root->addChild(a, 5);
    root->addChild(b, -1);
    root->addChild(c, 5);
    const auto& kids = root->getChildren();
    ASSERT_EQ(kids.size(), 3u);
    EXPECT_EQ(kids[0].get(), b);
    EXPECT_EQ(kids[1].get(), a);
    EXPECT_EQ(kids[2].get(), c);
}

// Counts its own destruction.
class Tracked : public Node {
public:
    explicit Tracked(int& deaths) : deaths_(deaths) {}
    ~Tracked() override { ++deaths_; }
    static Tracked* create(int& deaths) { return engine::createAutoreleased<Tracked>(deaths); }

private:
    // Held by reference and written in the destructor, so the counter must outlive the node.
    int& deaths_;
};

TEST_F(NodeTest, RemovedChildrenAreDestroyedWithTheirSubtree) {
    int deaths = 0;
    engine::Scene* scene = engine().runScene();
    Node* child = Tracked::create(deaths);
    child->addChild(Tracked::create(deaths));
    scene->addChild(child, 0, 7);
    engine().frames(1);  // the pool lets go: the tree alone owns the nodes now
    EXPECT_EQ(deaths, 0);
    EXPECT_EQ(scene->getChildByTag(7), child);
    scene->removeChildByTag(7);
    EXPECT_EQ(deaths, 2);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
}

TEST_F(NodeTest, UnusedFactoryNodesDieAtTheEndOfTheFrame) {
    int deaths = 0;
    Tracked::create(deaths);
    EXPECT_EQ(deaths, 0);
    engine().frames(1);
    EXPECT_EQ(deaths, 1);
}

TEST_F(NodeTest, EnterAndExitFollowTheRunningScene) {
    engine::Scene* scene = engine().runScene();
    Node* n = Node::create();
    EXPECT_FALSE(n->isRunning());
    scene->addChild(n);
    EXPECT_TRUE(n->isRunning());
    Node* inner = Node::create();
    n->addChild(inner);
    EXPECT_TRUE(inner->isRunning());
    // Holds n through its removal from the tree without relying on the pool, so that it can still
    // be asked for its state. The release at the end pairs with this.
    n->retain();
    n->removeFromParent();
    EXPECT_FALSE(n->isRunning());
    // Leaving the scene passes down the subtree: inner is still a child of n, yet it stops running
    // with it.
    EXPECT_FALSE(inner->isRunning());
    n->release();
}

}  // namespace
