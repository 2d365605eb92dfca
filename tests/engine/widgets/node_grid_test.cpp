/*
 * Drives a node grid through wave actions on the engine fixture and checks the mesh it builds, the
 * mapping of points through that mesh, and the drawing of child nodes through it. Each test starts
 * with a fresh grid in the running scene; an action gives it an active mesh, frames change the
 * vertices, and the end or removal of the action leaves points unmoved again. Mesh contents are
 * compared with their flat positions, so the checks do not depend on the exact wave shape.
 */
#include "engine/widgets/node_grid.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/actions/composite_actions.h"
#include "engine/resources/file_utils.h"
#include "engine/scene/scene.h"
#include "engine/scene/sprite.h"
#include "engine/widgets/grid_canvas.h"
#include "engine/widgets/waves3d.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/log_capture.h"
#include "tests/support/recording_canvas.h"

using engine::NodeGrid;
using engine::Vec2;
using engine::Waves3D;

namespace {

class NodeGridTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        scene_ = engine().runScene();
        grid_ = NodeGrid::create();
        scene_->addChild(grid_);
    }

    // Greatest distance between a vertex and its undisplaced place. Both loops run to and
    // including the count, since a mesh of n cells has n + 1 vertices along that axis. The result
    // is 0 when nothing has moved.
    static float largestOffset(const engine::GridMesh& mesh) {
        float largest = 0;
        for (int row = 0; row <= mesh.rows; ++row) {
            for (int column = 0; column <= mesh.columns; ++column) {
                largest = std::max(largest, mesh.vertex(column, row).distance(mesh.flatVertex(column, row)));
            }
        }
        return largest;
    }

    engine::Scene* scene_ = nullptr;
    NodeGrid* grid_ = nullptr;
};

TEST_F(NodeGridTest, IsAPlainNodeWithoutAGridUntilAnActionRuns) {
    EXPECT_STREQ(grid_->typeName(), "Node");
    EXPECT_EQ(grid_->getAnchorPoint(), (Vec2{0, 0}));
    EXPECT_FALSE(grid_->hasActiveGrid());
    EXPECT_EQ(grid_->warp({123, 45}), (Vec2{123, 45}));
}

TEST_F(NodeGridTest, WavesDisplaceTheWindowGridEveryFrameAndFlattenAtTheEnd) {
    grid_->runAction(Waves3D::create(2, {15, 10}, 10, 20));
    engine().frames(1);
    ASSERT_TRUE(grid_->hasActiveGrid());
    const engine::GridMesh& mesh = grid_->getGrid();
    EXPECT_EQ(mesh.columns, 15);
    EXPECT_EQ(mesh.rows, 10);
    // Vertices are shared between cells, so 15 x 10 cells need 16 x 11 = 176 of them.
    EXPECT_EQ(mesh.vertices.size(), 16u * 11u);
    EXPECT_EQ(mesh.area, (engine::Rect{0, 0, 1024, 768}));
    // Lifted by at most the amplitude, the grid's far corners move a visible way.
    EXPECT_GT(largestOffset(mesh), 5);
    // 20 is the amplitude given above, so no vertex may move that far.
    EXPECT_LT(largestOffset(mesh), 20);
    // A copy is needed here, because mesh refers to the grid's own data, which the next frames
    // rewrite.
    const std::vector<Vec2> before = mesh.vertices;
    engine().frames(3);
    EXPECT_NE(grid_->getGrid().vertices, before);
    // Together with the four frames already run this passes the two second duration, so the action
    // has ended.
    engine().advance(2);
    EXPECT_FALSE(grid_->hasActiveGrid());
    EXPECT_EQ(grid_->warp({300, 300}), (Vec2{300, 300}));
}

TEST_F(NodeGridTest, WarpFollowsTheDisplacedVerticesBilinearly) {
    grid_->setGridRect({100, 100, 400, 200});
    grid_->runAction(Waves3D::create(5, {4, 2}, 3, 30));
    // Seven frames into a five second action the vertices are displaced, so a warp that returned
    // its input would not pass.
    engine().frames(7);
    const engine::GridMesh& mesh = grid_->getGrid();
    ASSERT_EQ(mesh.area, (engine::Rect{100, 100, 400, 200}));
    for (int row = 0; row <= mesh.rows; ++row) {
        for (int column = 0; column <= mesh.columns; ++column) {
            // At a flat vertex position the interpolation has one corner with full weight, so the
            // result must be that corner's displaced place. The last row and column test the far
            // edges as well.
            const Vec2 w = grid_->warp(mesh.flatVertex(column, row));
            EXPECT_NEAR(w.x, mesh.vertex(column, row).x, 1e-3);
            EXPECT_NEAR(w.y, mesh.vertex(column, row).y, 1e-3);
        }
    }
    // The middle of a cell goes to the mean of its four corners.
    const Vec2 mean = (mesh.vertex(1, 0) + mesh.vertex(2, 0) + mesh.vertex(1, 1) + mesh.vertex(2, 1)) * 0.25f;
    // The 400 x 200 area starting at (100, 100) has 4 x 2 cells of 100 x 100. Column 1 of row 0
    // therefore spans x 200 to 300 and y 100 to 200, with its middle at (250, 150).
    const Vec2 middle = grid_->warp({250, 150});
    EXPECT_NEAR(middle.x, mean.x, 1e-3);
    EXPECT_NEAR(middle.y, mean.y, 1e-3);
    // Beyond the grid a point moves with the nearest edge.
    const Vec2 outside = grid_->warp({50, 100});
    // The point lies 50 to the left of corner (0, 0), whose flat x is 100, so both sides are
    // horizontal shifts and must agree.
    EXPECT_NEAR(outside.x - 50, mesh.vertex(0, 0).x - 100, 1e-3);
}

TEST_F(NodeGridTest, StoppingTheActionFlattensTheGrid) {
    grid_->runAction(Waves3D::create(50, {15, 10}, 10, 20));
    engine().frames(2);
    ASSERT_TRUE(grid_->hasActiveGrid());
    grid_->stopAllActions();
    EXPECT_FALSE(grid_->hasActiveGrid());
    // Removed without cleanup and so destroyed with the action still on it.
    grid_->runAction(Waves3D::create(50, {15, 10}, 10, 20));
    engine().frames(1);
    scene_->removeChild(grid_, false);
    engine().frames(2);
}

TEST_F(NodeGridTest, BadSizesAndTargetsAreDefined) {
    testing_support::LogCapture log;
    struct Case {
        engine::Size size;
        int columns, rows;
    };
    // NaN, negative and zero sizes become one cell, fractions are cut off (2.7 gives 2), and huge
    // or infinite sizes stop at 256.
    for (const Case& c : {Case{{NAN, -3}, 1, 1}, Case{{0, 2.7f}, 1, 2}, Case{{1e9f, INFINITY}, 256, 256}}) {
        const auto waves = Waves3D::create(1, c.size, 2, 10);
        EXPECT_EQ(waves->columns(), c.columns);
        EXPECT_EQ(waves->rows(), c.rows);
    }
    EXPECT_EQ(Waves3D::create(1, {2, 2}, 2, NAN)->amplitude(), 0);
    // The limit applies to the magnitude and the sign survives, so a large negative amplitude ends
    // at minus the maximum.
    EXPECT_EQ(Waves3D::create(1, {2, 2}, 2, -1e9f)->amplitude(), -Waves3D::kMaxAmplitude);

    grid_->runAction(Waves3D::create(1, {3, 3}, 2, NAN));
    engine().frames(2);
    // Exact equality is intended: with the amplitude replaced by 0 the vertices must equal their
    // flat places, and a NaN that got through would upset the mesh.
    EXPECT_EQ(largestOffset(grid_->getGrid()), 0);

    engine::Node* plain = engine::Node::create();
    scene_->addChild(plain);
    plain->runAction(Waves3D::create(1, {3, 3}, 2, 10));
    engine().frames(2);
    // The action runs for two frames on a plain node, yet the message must be logged once and not
    // per frame.
    EXPECT_EQ(log.count("needs a node grid"), 1);
}

TEST_F(NodeGridTest, DescendantsDrawThroughTheGrid) {
    testing_support::TempDir dir;
    testing_support::writePicture(dir.path() / "toy.png", 200, 100);
    engine::FileUtils::instance().setSearchRoot(dir.path());
    engine::Sprite* toy = engine::Sprite::create("toy.png");
    toy->setPosition(656, 266);
    grid_->addChild(toy);
    // Being a child of the grid is not enough; a grid is reported once an action has made it
    // active.
    EXPECT_EQ(engine::activeGridAbove(toy), nullptr);

    grid_->runAction(Waves3D::create(50, {15, 10}, 10, 20));
    engine().frames(30);
    ASSERT_EQ(engine::activeGridAbove(toy), grid_);
    testing_support::RecordingCanvas plain, bent;
    engine::GridWarpCanvas through(bent, *grid_);
    // The same node and transform are drawn twice, straight and through the warp, so a difference
    // between the canvases comes from the grid.
    toy->draw(plain, toy->getNodeToWorldTransform());
    toy->draw(through, toy->getNodeToWorldTransform());
    ASSERT_EQ(bent.calls.size(), 1u);
    EXPECT_EQ(bent.calls[0].picture, "toy.png");
    // Cut into pieces about a grid cell (68 x 77 points) in size.
    EXPECT_GT(bent.calls[0].vertices.size(), 6u * 4);
    EXPECT_NE(bent.extent(), plain.extent());
    for (const auto& v : bent.calls[0].vertices) {
        // Bending moves positions, while the texture coordinates must stay within the picture.
        EXPECT_GE(v.uv.x, 0);
        EXPECT_LE(v.uv.x, 1);
    }
}

}  // namespace
