// A finger going anywhere at any moment: random taps and drags over every
// stage never break the activity and add nothing that piles up.
#include <gtest/gtest.h>

#include <random>

#include "tests/activities/sandcastle/sandcastle_fixture.h"

namespace sandcastle_testing {
namespace {

class SandCastleRandomPlay : public SandCastleTest {
protected:
    // Anywhere below the navigation panel's buttons, which would leave the beach.
    Vec2 anywhere() { return {static_cast<float>(random_() % 1024), static_cast<float>(random_() % 650)}; }
    // Taps and short drags, a frame or a few apart.
    void scribble(int touches) {
        for (int i = 0; i < touches; ++i) {
            if (random_() % 2 == 0) {
                engine().tap(anywhere());
            } else {
                engine().drag(anywhere(), anywhere(), 1 + static_cast<int>(random_() % 8));
            }
            engine().frames(static_cast<int>(random_() % 20));
        }
    }
    std::size_t nodes() {
        return engine().findAll([](const engine::Node&) { return true; }, screen).size();
    }

    std::mt19937 random_{20261224};
};

enum class Stage { Planks, Nailing, Sand, Moulds, Choice, Decorating };

class SandCastleRandomStage : public SandCastleRandomPlay, public ::testing::WithParamInterface<Stage> {
protected:
    void reach(Stage stage) {
        switch (stage) {
            case Stage::Planks:
                openCastle();
                break;
            case Stage::Nailing:
                buildToFrame();
                break;
            case Stage::Sand:
                buildToNailed();
                break;
            case Stage::Moulds:
                buildToSand();
                break;
            case Stage::Choice:
                buildToChoice();
                break;
            case Stage::Decorating:
                buildAndFinish();
                break;
        }
    }
};

TEST_P(SandCastleRandomStage, AFingerGoingAnywhereBreaksNothingAndPilesNothingUp) {
    reach(GetParam());
    const std::size_t before = nodes();
    scribble(400);
    engine().advance(10);
    ASSERT_EQ(runningClass(), "SandCastleView");
    // At most one placed decoration of each kind may stay hidden beside the
    // shown ones; the moulds' bursts are spent.
    EXPECT_LE(nodes(), before + 2 * kDecorations);
}

std::string stageName(const ::testing::TestParamInfo<Stage>& tested) {
    constexpr const char* kNames[] = {"Planks", "Nailing", "Sand", "Moulds", "Choice", "Decorating"};
    return kNames[static_cast<int>(tested.param)];
}

INSTANTIATE_TEST_SUITE_P(Stages, SandCastleRandomStage,
                         ::testing::Values(Stage::Planks, Stage::Nailing, Stage::Sand, Stage::Moulds, Stage::Choice,
                                           Stage::Decorating),
                         stageName);

TEST_F(SandCastleRandomPlay, DecoratingForLongStaysBounded) {
    buildAndFinish();
    const std::size_t atStart = nodes();
    for (int round = 0; round < 20; ++round) {
        for (int i = 1; i <= kDecorationsPerPage; ++i) engine().tap(screen->decorationItems[i]->getPosition());
        scribble(20);
    }
    engine().advance(5);
    EXPECT_LE(nodes(), atStart + 2 * kDecorations);
}

}  // namespace
}  // namespace sandcastle_testing
