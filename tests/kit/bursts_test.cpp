// A burst is never null, whatever its file: one that cannot be read is an
// empty burst that leaves the tree by itself, as a spent one does.
#include "kit/bursts.h"

#include <gtest/gtest.h>

#include "engine/scene/scene.h"
#include "engine/widgets/particle_system.h"
#include "tests/support/engine_fixture.h"

namespace {

class BurstsTest : public testing_support::EngineTest {};

TEST_F(BurstsTest, AFileThatCannotBeReadGivesAnEmptyBurstThatLeavesByItself) {
    engine::Scene* scene = engine().runScene();
    engine::ParticleSystem* burst = kit::addBurst(scene, "no_such_burst.plist", {100, 100});
    ASSERT_NE(burst, nullptr);
    burst->setScale(2);  // callers set more on it without a test
    EXPECT_TRUE(scene->getChildren().empty());
    engine().advance(1);
}

TEST_F(BurstsTest, ASpentBurstLeavesTheTree) {
    engine::Scene* scene = engine().runScene();
    engine::ParticleSystem* burst = kit::addBurst(scene, "Hammer.plist", {100, 100});
    ASSERT_NE(burst, nullptr);
    burst->setDuration(0.5f);
    engine().advance(0.2);
    EXPECT_EQ(scene->getChildren().size(), 1u);
    engine().advance(10);
    EXPECT_TRUE(scene->getChildren().empty());
}

}  // namespace
