// A drag or a held tool cut off by the back key or by the background, in
// every activity that has one, ends as if the finger had been lifted at the
// cut point: after "no" (or the foreground) and one more ordinary touch, the
// scene and everything the game did (sounds, host calls, scene changes) are
// those of the same drag released there. Each case plays the game twice in
// the program's own session, from launch, with the same seed.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "app/globals.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "engine/scene/sprite.h"
#include "kit/activity_table.h"
#include "platform/headless/game_session.h"
#include "platform/log/scene_dump.h"
#include "platform/script/script_player.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/temp_dir.h"

namespace {

using engine::Vec2;

constexpr Vec2 kExitNo{600.59f, 238};

struct Row {
    const char* name;
    int activity;
    std::string reach;       // script lines that bring the activity to where the drag starts
    std::vector<Vec2> drag;  // down at the first point, moves through the others; the last is the cut point
    const char* held;        // the picture of what the drag carries to the cut point
    std::string after;       // one more ordinary touch, and the time it takes
};

enum class Cut { BackKey, Background };

void PrintTo(const Row& row, std::ostream* out) { *out << row.name; }

// ---- the ways to each drag, as a child's finger plays them

const std::string kCardWithTwoStickers =
    "tap 605 375\n wait 0.6\n tap 470 364\n wait 2.6\n"  // open the card
    "tap 940 290\n wait 1.05\n"                          // the clip-art row
    "tap 262 80\n tap 262 80\n wait 0.5\n";              // two stickers at (410, 267)

const std::string kSandcastleHammer =
    "wait 4.5\n tap 97 330\n tap 83 330\n tap 71 333\n tap 53 333\n wait 2\n tap 870 300\n";
const std::string kSandcastleShovel = kSandcastleHammer +
                                      "drag 225.56 150 225.56 168.31 5\n wait 1.2\n"
                                      "drag 236.54 60 236.54 103.41 5\n wait 1.2\n"
                                      "drag 330.39 380 330.39 316.06 5\n wait 1.2\n"
                                      "drag 334.38 240 334.38 286.11 5\n wait 1.2\n"
                                      "drag 790.45 150 790.45 165.31 5\n wait 1.2\n"
                                      "drag 786.46 60 786.46 102.41 5\n wait 1.2\n"
                                      "drag 694.61 380 694.61 310.07 5\n wait 1.2\n"
                                      "drag 687.62 240 687.62 282.12 5\n wait 3.5\n";
const std::string kSandcastleTray = kSandcastleShovel +
                                    "drag 921 294 510 329 20\n wait 0.5\n drag 921 294 510 329 20\n wait 0.5\n"
                                    "drag 921 294 510 329 20\n wait 0.5\n drag 921 294 510 329 20\n wait 3.5\n"
                                    "tap 512 384\n";
const std::string kSandcastleDecorations = kSandcastleTray +
                                           "drag 360 278 362 278 110\n drag 649 278 651 278 110\n wait 5\n"
                                           "tap 79.7 507.8\n tap 205 550\n wait 2\n"
                                           "tap 220 120\n tap 905 65\n tap 406 95\n tap 707 91\n tap 526 90\n"
                                           "tap 960 184\n wait 10\n";

const std::string kTentPoles = "tap 543 220\n wait 4.2\n";
const std::string kTentPegs = kTentPoles +
                              "drag 170 377 327 82 20\n wait 4.2\n drag 170 377 327 82 20\n wait 4.2\n"
                              "drag 170 377 327 82 20\n wait 4.2\n drag 170 377 327 82 20\n wait 5.2\n"
                              "drag 170 377 940 83 20\n wait 4.2\n drag 170 377 940 83 20\n wait 4.2\n"
                              "drag 170 377 940 83 20\n wait 4.2\n drag 170 377 940 83 20\n wait 5.5\n";
const std::string kTentHammer = kTentPegs +
                                "drag 200 415 408 616 20\n wait 0.7\n drag 190 228 863 612 20\n wait 0.7\n"
                                "drag 105 459 865 158 20\n wait 0.7\n drag 110 294 407 157 20\n wait 2.5\n";
const std::string kTentDoor = kTentHammer +
                              "drag 220 310 380 600 20\n wait 4.5\n drag 220 310 890 600 20\n wait 4.5\n"
                              "drag 220 310 880 110 20\n wait 4.5\n drag 220 310 370 110 20\n wait 7.5\n";
const std::string kTentBag = kTentDoor + "drag 517 140 517 420 20\n wait 3\n";

const std::string kSlideSpray =
    "wait 1\n drag 69 504 420 478 30\n wait 3.2\n drag 600 200 420 378 10\n wait 3.2\n"
    "drag 600 200 659 484 10\n wait 3.2\n";
const std::string kSlideColour = kSlideSpray + "drag 75 359 700 300 400\n wait 1.2\n tap 600 600\n";

// Rubbing to and fro between two points, `count` moves after `from`.
std::vector<Vec2> rubbing(Vec2 from, Vec2 a, Vec2 b, int count) {
    std::vector<Vec2> points{from};
    for (int i = 0; i < count; ++i) points.push_back(i % 2 == 0 ? a : b);
    return points;
}

const std::vector<Row>& rows() {
    static const std::vector<Row> table{
        {"CardSticker",
         3,
         kCardWithTwoStickers,
         {{410, 267}, {390, 290}, {370, 320}, {350, 350}},
         "card_making_view_card_clipart_1.png",
         "tap 940 590\n wait 1\n drag 410 267 450 300 5\n wait 1\n"},
        {"DotsPen",
         1,
         "wait 1\n",
         {{622.8f, 463.9f}, {621.8f, 462.8f}, {640, 470}, {655, 478}},
         "conectview_pen.png",
         "drag 655 478 687.7 489.8 8\n wait 1\n"},
        {"PoolNet",
         2,
         "wait 2\n",
         {{859, 64}, {800, 60}, {700, 70}, {583, 75}},
         "swiming_pool_clean_view_tool_net_front.png",
         "drag 583 75 400 80 10\n wait 1\n"},
        {"TentPole",
         4,
         kTentPoles,
         {{170, 377}, {200, 300}, {250, 200}},
         "tent_making_view_tent_1_part_2_baro_1.png",
         "wait 1\n drag 170 377 327 82 20\n wait 4\n"},
        {"TentPeg",
         4,
         kTentPegs,
         {{200, 415}, {250, 450}, {300, 500}},
         "tent_making_view_tent_1_part_2_spike.png",
         "wait 1\n drag 200 415 408 616 20\n wait 1\n"},
        {"TentHammer",
         4,
         kTentHammer,
         {{220, 310}, {260, 350}, {300, 400}},
         "tent_making_view_tent_1_part_2_hammer.png",
         "wait 1\n drag 220 310 380 600 20\n wait 3\n"},
        {"TentDoor",
         4,
         kTentDoor,
         {{517, 140}, {517, 200}, {517, 260}},
         "Icon-29.png",
         "drag 517 140 517 420 20\n wait 3\n"},
        {"TentBag",
         4,
         kTentBag,
         {{210, 137}, {260, 160}, {300, 180}},
         "tent_making_view_tent_1_part_3_sleeping_bag.png",
         "wait 1\n drag 210 137 526 260 20\n wait 2\n"},
        {"SandcastleHammer",
         5,
         kSandcastleHammer,
         {{600, 500}, {620, 480}, {640, 460}},
         "sand_casle_making_view_wood_hammer.png",
         "drag 225.56 150 225.56 168.31 5\n wait 1.2\n"},
        {"SandcastleShovel",
         5,
         kSandcastleShovel,
         {{921, 294}, {800, 300}, {700, 310}},
         "shovel.png",
         "drag 700 310 510 329 20\n wait 0.5\n"},
        {"SandcastleTray", 5, kSandcastleTray, rubbing({360, 278}, {361, 278}, {360, 278}, 30), "toystool.png",
         "drag 360 278 362 278 20\n wait 1\n"},
        {"SandcastleDecoration",
         5,
         kSandcastleDecorations,
         {{89, 529}, {150, 500}, {200, 470}},
         "sand_casle_making_view_sand_casle_decoration_1.png",
         "drag 94 435 300 560 20\n wait 1\n"},
        {"SlideBoltTool",
         6,
         "wait 1\n",
         {{69, 504}, {150, 500}, {250, 490}},
         "slider_repair_view_slide_panel_tool_2.png",
         "drag 69 504 420 478 30\n wait 3.2\n"},
        {"SlideSpray", 6, kSlideSpray, rubbing({75, 359}, {450, 300}, {480, 310}, 20),
         "slider_repair_view_slide_use_tool_3.png", "drag 450 300 480 310 10\n wait 1\n"},
        {"SlideColourTool", 6, kSlideColour, rubbing({63, 192}, {450, 300}, {480, 310}, 20),
         "slider_repair_view_slide_use_tool_1.png", "drag 450 300 480 310 10\n wait 1\n"},
    };
    return table;
}

// What a run leaves: the scene stack and everything the game did, as the
// program prints them.
struct Outcome {
    std::string dump;
    std::vector<std::string> events;
    bool heldAtCut = false;  // the drag had carried what it holds to the cut point
};

// Whether a node of the running scene showing `picture` stands at `at`.
bool showsAt(const engine::Node& node, std::string_view picture, Vec2 at) {
    const auto* sprite = dynamic_cast<const engine::Sprite*>(&node);
    if (sprite != nullptr && sprite->getFileName() == picture && node.getPosition().distance(at) < 0.01f) return true;
    for (const auto& child : node.getChildren()) {
        if (showsAt(*child, picture, at)) return true;
    }
    return false;
}

class CutOffTouch : public ::testing::TestWithParam<std::tuple<Row, Cut>> {
protected:
    const Row& row() const { return std::get<0>(GetParam()); }
    Cut cut() const { return std::get<1>(GetParam()); }

    // From launch to the drag's cut point; then either the cut, or the lift
    // at the cut point and the cut right after it; then the same finger
    // going on (and, under the popup, lifting elsewhere), "no" or the
    // foreground, and one more ordinary touch.
    Outcome play(bool liftFirst) {
        testing_support::TempDir data;
        holiday::EventLog log;
        holiday::SessionConfig config;
        config.dataDir = data.path();
        config.assetsDir = testing_support::assetRoot();
        config.seed = 26;
        holiday::GameSession session(config, log);
        session.launch();
        Which_View_Redirect = row().activity;
        engine::Director::instance().replaceScene(kit::findActivity(row().activity)->createScene());
        session.runFrames(2);
        std::ostringstream ignored, errors;
        holiday::ScriptPlayer player(session, ignored, errors);
        playLines(player, row().reach, errors);

        const std::vector<Vec2>& drag = row().drag;
        const Vec2 cutAt = drag.back();
        const Vec2 further = cutAt + Vec2{15, -10};
        session.touch(engine::TouchPhase::Began, drag.front());
        session.stepFrame();
        for (std::size_t i = 1; i < drag.size(); ++i) {
            session.touch(engine::TouchPhase::Moved, drag[i]);
            session.stepFrame();
        }
        const bool heldAtCut = showsAt(*engine::Director::instance().getRunningScene(), row().held, cutAt);
        if (liftFirst) session.touch(engine::TouchPhase::Ended, cutAt);
        if (cut() == Cut::BackKey) {
            session.pressKey(engine::KeyCode::Back);
            session.touch(engine::TouchPhase::Moved, further);
            session.stepFrame();
            session.touch(engine::TouchPhase::Ended, further);
            session.stepFrame();
            session.runFor(0.5);
            session.touch(engine::TouchPhase::Began, kExitNo);
            session.stepFrame();
            session.touch(engine::TouchPhase::Ended, kExitNo);
            session.stepFrame();
        } else {
            // Away, the finger goes on; its lift is lost with the app.
            session.enterBackground();
            session.touch(engine::TouchPhase::Moved, further);
            session.enterForeground();
        }
        session.runFor(1);
        playLines(player, row().after, errors);

        Outcome outcome{holiday::dumpSceneStack().dump(), {}, heldAtCut};
        for (const holiday::Json& event : log.take()) outcome.events.push_back(event.dump());
        return outcome;
    }

    static void playLines(holiday::ScriptPlayer& player, const std::string& lines, std::ostringstream& errors) {
        std::istringstream script(lines);
        ASSERT_EQ(player.play(script), 0) << errors.str();
    }
};

// The first event where two runs part, with what each did there.
::testing::AssertionResult sameEvents(const std::vector<std::string>& cutOff,
                                      const std::vector<std::string>& released) {
    for (std::size_t i = 0; i < std::max(cutOff.size(), released.size()); ++i) {
        const std::string a = i < cutOff.size() ? cutOff[i] : "(none)";
        const std::string b = i < released.size() ? released[i] : "(none)";
        if (a != b) {
            return ::testing::AssertionFailure() << "event " << i << " cut off: " << a << "\n          released: " << b;
        }
    }
    return ::testing::AssertionSuccess();
}

TEST_P(CutOffTouch, EndsAsTheSameDragReleasedAtTheCutPoint) {
    const Outcome released = play(true);
    const Outcome cutOff = play(false);
    ASSERT_TRUE(released.heldAtCut && cutOff.heldAtCut) << "the drag carries " << row().held << " to the cut point";
    EXPECT_TRUE(sameEvents(cutOff.events, released.events));
    EXPECT_TRUE(cutOff.dump == released.dump) << "the scenes differ";
}

std::string caseName(const ::testing::TestParamInfo<std::tuple<Row, Cut>>& info) {
    return std::string(std::get<0>(info.param).name) +
           (std::get<1>(info.param) == Cut::BackKey ? "ByTheBackKey" : "ByTheBackground");
}

INSTANTIATE_TEST_SUITE_P(EveryDrag, CutOffTouch,
                         ::testing::Combine(::testing::ValuesIn(rows()),
                                            ::testing::Values(Cut::BackKey, Cut::Background)),
                         caseName);

}  // namespace
