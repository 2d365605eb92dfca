// Every activity played through by its play-through, as the guided monkey
// plays it: in the program's session, every gesture at places a finger on
// the 1024 x 768 screen reaches, until the activity shows its end, and on
// through its finale. A play-through that no longer fits its activity fails
// here, before the monkey quietly stops finishing it.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <type_traits>

#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "game/activity_table.h"
#include "kit/activity_screen.h"
#include "kit/activity_table.h"
#include "platform/headless/game_session.h"
#include "platform/script/script_player.h"
#include "tests/activities/playthrough.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/temp_dir.h"

namespace playthrough {
namespace {

// Far more gestures than any activity needs: a stuck play-through waits for ever.
constexpr int kMostSteps = 1500;
constexpr int kFinaleSteps = 60;

// What the finale's play makes heard, once the end is reached.
struct Finale {
    std::string_view activityClass;
    std::string_view effect;
};
constexpr Finale kFinales[] = {
    {"Cardmakingview", "coloring_selected.mp3"},              // an item put on the card
    {"Connectdotsview", "Button_Drop_Sound.wav"},             // the next shape's dots
    {"Dressup", "coloring_selected.mp3"},                     // an item put on the girl
    {"Swimingpool", "coloring_selected.mp3"},                 // a toy placed
    {"SandCastleView", "magical_stars.mp3"},                  // a decoration taken
    {"Sliderepaireview", "general_click.mp3"},                // the seesaw rocked
    {"Tent_Making_View", "win_contest_music_mathutaru.mp3"},  // the tent's ending tune
};

std::string_view finaleEffectOf(std::string_view activityClass) {
    for (const Finale& f : kFinales) {
        if (f.activityClass == activityClass) return f.effect;
    }
    return {};
}

bool onScreen(engine::Vec2 p) { return p.x >= 0 && p.y >= 0 && p.x <= 1024 && p.y <= 768; }

// Every place a gesture touches.
bool reachableByAFinger(const Gesture& gesture) {
    bool all = true;
    for (const holiday::ScriptCommand& command : gesture) {
        std::visit(
            [&all](const auto& c) {
                using T = std::decay_t<decltype(c)>;
                if constexpr (std::is_same_v<T, holiday::TouchAt> || std::is_same_v<T, holiday::Tap>) {
                    all = all && onScreen(c.point);
                } else if constexpr (std::is_same_v<T, holiday::Drag>) {
                    all = all && onScreen(c.from) && onScreen(c.to);
                }
            },
            command);
    }
    return all;
}

class PlayThroughTest : public ::testing::TestWithParam<std::size_t> {
protected:
    void SetUp() override {
        holiday::SessionConfig config;
        config.dataDir = data_.path();
        config.assetsDir = testing_support::assetRoot();
        config.seed = 7;
        session_ = std::make_unique<holiday::GameSession>(config, log_);
        session_->launch();
        player_ = std::make_unique<holiday::ScriptPlayer>(*session_, out_, out_);
    }

    // Opens the activity as the loader does and returns its screen.
    const kit::ActivityScreen* open(const kit::ActivityRow& row) {
        engine::Director::instance().replaceScene(row.createScene());
        session_->stepFrame();
        return running();
    }
    static const kit::ActivityScreen* running() {
        const engine::Scene* scene = engine::Director::instance().getRunningScene();
        if (scene == nullptr || scene->getChildren().empty()) return nullptr;
        return dynamic_cast<const kit::ActivityScreen*>(scene->getChildren().front().get());
    }
    void play(const Gesture& gesture) {
        for (const holiday::ScriptCommand& command : gesture) player_->run(command);
    }
    int effectsHeard(std::string_view file) {
        int heard = 0;
        for (const holiday::Json& event : log_.take()) {
            if (event.value("ev", "") == "effect" && event.value("file", "") == file) ++heard;
        }
        return heard;
    }

    testing_support::TempDir data_;
    holiday::EventLog log_;
    std::ostringstream out_;
    std::unique_ptr<holiday::GameSession> session_;
    std::unique_ptr<holiday::ScriptPlayer> player_;
    Choices choose_{20261222};
};

TEST_P(PlayThroughTest, PlaysTheActivityToItsEndAndThroughItsFinale) {
    const kit::ActivityRow* row = &game::activityRows()[GetParam()];
    const PlayThrough* playThrough = playThroughOf(row->className);
    ASSERT_NE(playThrough, nullptr) << "every activity needs its play-through";
    const kit::ActivityScreen* screen = open(*row);
    ASSERT_NE(screen, nullptr);
    ASSERT_EQ(screen->className(), row->className);

    int steps = 0;
    for (; steps < kMostSteps && !playThrough->finished(*screen); ++steps) {
        const Gesture gesture = nextGesture(*screen, choose_);
        ASSERT_FALSE(gesture.empty()) << "nothing left to do before the end, at step " << steps;
        ASSERT_TRUE(reachableByAFinger(gesture)) << "at step " << steps;
        play(gesture);
        ASSERT_EQ(running(), screen) << "the activity was left at step " << steps;
    }
    EXPECT_TRUE(playThrough->finished(*screen)) << "the end never came in " << kMostSteps << " gestures";
    log_.take();

    for (int finale = 0; finale < kFinaleSteps; ++finale) {
        // With nothing left to do, the child watches the ending.
        Gesture gesture = nextGesture(*screen, choose_);
        if (gesture.empty()) gesture = wait(1);
        ASSERT_TRUE(reachableByAFinger(gesture)) << "finale step " << finale;
        play(gesture);
        ASSERT_EQ(running(), screen) << "the activity was left in its finale, step " << finale;
    }
    EXPECT_GT(effectsHeard(finaleEffectOf(row->className)), 0) << finaleEffectOf(row->className);
}

// Every row of the one table of activities.
INSTANTIATE_TEST_SUITE_P(Activities, PlayThroughTest, ::testing::Range<std::size_t>(0, game::activityRows().size()),
                         [](const ::testing::TestParamInfo<std::size_t>& tested) {
                             return std::string(game::activityRows()[tested.param].className);
                         });

}  // namespace
}  // namespace playthrough
