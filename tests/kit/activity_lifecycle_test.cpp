// What every activity of the table shares, run once per row: the prologue,
// looped effects that never outlive the activity, touches under the exit
// popup, and the popups drawing above every node of the activity.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "app/globals.h"
#include "engine/audio/audio_engine.h"
#include "engine/input/event_dispatcher.h"
#include "engine/scene/draw_order.h"
#include "engine/scene/scene.h"
#include "engine/scene/scheduler.h"
#include "engine/scene/sprite.h"
#include "engine/ui/button.h"
#include "game/activity_table.h"
#include "game/game_app.h"
#include "kit/activity_screen.h"
#include "kit/coin_panal.h"
#include "platform/log/scene_dump.h"
#include "screens/exit_popup_ad_view.h"
#include "screens/level_screen_scroll_new.h"
#include "screens/play_area_new_screen.h"
#include "tests/support/screens_fixture.h"

namespace kit {
// Test names and failures show the row by its activity, not its bytes.
void PrintTo(const ActivityRow& row, std::ostream* out) { *out << row.number << " " << row.className; }
}  // namespace kit

namespace {

using Strings = std::vector<std::string>;
constexpr const char* kLoop = "pour_water.mp3";

// The activity's whole tree as the program's dump shows it, without the exit popup.
std::string describeActivity(const engine::Node* activity) {
    holiday::Json tree = holiday::dumpNode(*activity);
    auto& children = tree["children"];
    for (auto it = children.begin(); it != children.end();) {
        it = (*it)["class"] == "Exit_PopUp_Ad_View" ? children.erase(it) : it + 1;
    }
    return tree.dump();
}

std::string rowName(const ::testing::TestParamInfo<kit::ActivityRow>& info) {
    return "Activity" + std::to_string(info.param.number);
}

class ActivityLifecycle : public testing_support::ScreensTest, public ::testing::WithParamInterface<kit::ActivityRow> {
protected:
    kit::ActivityScreen* openActivity() {
        Which_View_Redirect = GetParam().number;
        engine::Scene* scene = GetParam().createScene();
        engine().runScene(scene);
        activity = screenOf<kit::ActivityScreen>(scene);
        return activity;
    }
    coin_panal* panel() const { return *GetParam().panelGlobal; }
    Exit_PopUp_Ad_View* exitPopup() {
        return dynamic_cast<Exit_PopUp_Ad_View*>(engine().find(
            [](const engine::Node& n) { return dynamic_cast<const Exit_PopUp_Ad_View*>(&n) != nullptr; }));
    }
    // The next button, brought on screen for the activities that show it later.
    void tapNext() {
        panel()->Enter_Next_Btn();
        tapNode(panel()->nextButton);
    }

    kit::ActivityScreen* activity = nullptr;
};

TEST_P(ActivityLifecycle, ThePrologueFollowsTheRow) {
    ASSERT_NE(openActivity(), nullptr);
    EXPECT_EQ(activity->className(), GetParam().className);
    EXPECT_EQ(activity->getTag(), GetParam().layerTag);
    ASSERT_NE(panel(), nullptr);
    EXPECT_EQ(panel(), activity->panel());
    EXPECT_EQ(panel()->getParent(), activity);
    EXPECT_EQ(panel()->getLocalZOrder(), 10);
}

TEST_P(ActivityLifecycle, ALoopPausesUnderThePickerAndComesBack) {
    openActivity();
    activity->playLoopedEffect(kLoop);
    tapNode(panel()->playButton);
    engine().advance(1);
    ASSERT_EQ(stack().back(), "PlayArea_NewScreen");
    EXPECT_TRUE(audio().playingLoops().empty());
    EXPECT_EQ(audio().liveLoops(), Strings{kLoop});
    auto* picker = screenOf<PlayArea_NewScreen>(engine().runningScene());
    ASSERT_NE(picker, nullptr);
    picker->CloseButton_OnButtonClick(nullptr, engine::ui::Widget::TouchEventType::ENDED);
    engine().frames(2);
    EXPECT_EQ(stack().back(), std::string(GetParam().className));
    EXPECT_EQ(audio().playingLoops(), Strings{kLoop});
}

TEST_P(ActivityLifecycle, ALoopPausesUnderThePanelsExitPopupAndStopsAfterYes) {
    openActivity();
    activity->playLoopedEffect(kLoop);
    tapNode(panel()->levelButton);
    engine().advance(1);
    ASSERT_EQ(stack().back(), "Exit_PopUp_Ad_View");
    EXPECT_TRUE(audio().playingLoops().empty());
    tapNode(exitPopup()->yesButton());
    engine().advance(1);
    EXPECT_EQ(stack(), Strings{"LevelScreenScrollNew"});
    EXPECT_TRUE(audio().liveLoops().empty());
}

TEST_P(ActivityLifecycle, ALoopStopsWhenTheBackKeysYesLeaves) {
    openActivity();
    activity->playLoopedEffect(kLoop);
    engine().pressKey();
    EXPECT_TRUE(audio().playingLoops().empty());  // paused with every effect
    tapNode(exitPopup()->yesButton());
    engine().advance(1);
    EXPECT_EQ(stack(), Strings{"LevelScreenScrollNew"});
    EXPECT_TRUE(audio().liveLoops().empty());
}

TEST_P(ActivityLifecycle, ALoopStopsWhenTheNextButtonLeaves) {
    openActivity();
    activity->playLoopedEffect(kLoop);
    tapNext();
    engine().advance(2);
    EXPECT_EQ(stack(), Strings{"Loading_Screen"});
    EXPECT_TRUE(audio().liveLoops().empty());
}

TEST_P(ActivityLifecycle, AStoppedLoopIsGoneAndTheOthersPlayOn) {
    openActivity();
    const unsigned first = activity->playLoopedEffect(kLoop);
    activity->playLoopedEffect("shower.mp3");
    activity->stopLoopedEffect(first);
    EXPECT_EQ(audio().playingLoops(), Strings{"shower.mp3"});
    EXPECT_EQ(activity->loopedEffects().size(), 1u);
}

// Loops a stop of every effect ended are not stopped, paused or resumed again
// one by one: only the loop still playing is.
TEST_P(ActivityLifecycle, ALoopEndedWithEveryEffectIsNotStoppedAgain) {
    openActivity();
    const unsigned ended = activity->playLoopedEffect(kLoop);
    engine::AudioEngine::instance().stopAllEffects();
    const unsigned playing = activity->playLoopedEffect("shower.mp3");
    audio().takeEvents();
    tapNode(panel()->playButton);
    engine().advance(1);
    auto* picker = screenOf<PlayArea_NewScreen>(engine().runningScene());
    ASSERT_NE(picker, nullptr);
    picker->CloseButton_OnButtonClick(nullptr, engine::ui::Widget::TouchEventType::ENDED);
    engine().frames(2);
    activity->stopLoopedEffect(ended);
    activity->stopLoopedEffect(playing);
    std::vector<std::pair<engine::EffectsOp, unsigned>> oneByOne;
    for (const auto& event : audio().takeEvents()) {
        const auto* effects = std::get_if<engine::EffectsEvent>(&event.what);
        if (effects != nullptr && effects->id != 0) oneByOne.emplace_back(effects->op, effects->id);
    }
    const std::vector<std::pair<engine::EffectsOp, unsigned>> expected{
        {engine::EffectsOp::Pause, playing}, {engine::EffectsOp::Resume, playing}, {engine::EffectsOp::Stop, playing}};
    EXPECT_EQ(oneByOne, expected);
    EXPECT_TRUE(activity->loopedEffects().empty());
}

// Whatever a child did in the activity, leaving it leaves no listener and no
// timer behind: the level list it leads to counts what a fresh one does.
TEST_P(ActivityLifecycle, LeavingLeavesNoListenerOrTimerBehind) {
    engine().runScene(LevelScreenScrollNew::createScene());
    engine().advance(1);
    const std::size_t listeners = engine::Director::instance().eventDispatcher().listenerCount();
    const std::size_t timers = engine::Director::instance().scheduler().timerCount();

    openActivity();
    std::mt19937 random(GetParam().number);
    for (int i = 0; i < 40; ++i) {
        const engine::Vec2 at{static_cast<float>(random() % 1024), static_cast<float>(random() % 650)};
        if (i % 3 == 0)
            engine().drag(at, {at.x + 80, at.y - 60}, 4);
        else
            engine().tap(at);
        engine().advance(0.3);
    }
    activity->playLoopedEffect(kLoop);
    engine().pressKey();
    tapNode(exitPopup()->yesButton());
    engine().advance(1);
    ASSERT_EQ(stack(), Strings{"LevelScreenScrollNew"});
    EXPECT_EQ(engine::Director::instance().eventDispatcher().listenerCount(), listeners);
    EXPECT_EQ(engine::Director::instance().scheduler().timerCount(), timers);
    EXPECT_TRUE(audio().liveLoops().empty());
}

// A finger held down while the back key opens the exit popup moves on under
// it: the activity must not see those moves or the lift.
TEST_P(ActivityLifecycle, ATouchUnderWayWhenTheExitPopupOpensDoesNothingMore) {
    openActivity();
    engine().advance(8);  // past every opening animation
    engine().touchDown({512, 384});
    engine().touchMove({520, 380});
    engine().pressKey();
    ASSERT_NE(exitPopup(), nullptr);
    const std::string before = describeActivity(activity);
    for (const engine::Vec2 at : {engine::Vec2{600, 300}, engine::Vec2{300, 200}, engine::Vec2{100, 600}}) {
        engine().touchMove(at);
    }
    engine().touchUp({100, 600});
    EXPECT_EQ(describeActivity(activity), before);
    tapNode(exitPopup()->noButton());
    EXPECT_EQ(open_check, 0);
}

// Nodes an activity gives a global z of its own (a bin, a net, a marker)
// still draw under the exit popup, and input follows the drawing.
TEST_P(ActivityLifecycle, TheExitPopupDrawsAboveNodesWithAGlobalZ) {
    openActivity();
    auto* raised = engine::Sprite::create("holiday_level.png");
    raised->setGlobalZOrder(5);
    activity->addChild(raised, 50);
    engine().pressKey();
    const Exit_PopUp_Ad_View* popup = exitPopup();
    ASSERT_NE(popup, nullptr);
    const auto order = engine::nodesInDrawOrder(engine().runningScene());
    std::size_t lastOfActivity = 0;
    std::size_t firstOfPopup = order.size();
    for (std::size_t i = 0; i < order.size(); ++i) {
        bool inPopup = false;
        for (const engine::Node* n = order[i]; n != nullptr; n = n->getParent()) inPopup = inPopup || n == popup;
        if (inPopup) {
            firstOfPopup = std::min(firstOfPopup, i);
        } else if (order[i] != engine().runningScene()) {
            lastOfActivity = i;
        }
    }
    EXPECT_LT(lastOfActivity, firstOfPopup);
    tapNode(popup->noButton());
    EXPECT_EQ(open_check, 0);
}

// The same with an activity that counts what reaches its handlers.
class HandlerCountingActivity : public PlaceholderActivity {
public:
    using PlaceholderActivity::PlaceholderActivity;
    void onTouchMoved(engine::Touch&, engine::Event&) override { ++moves; }
    void onTouchEnded(engine::Touch& touch, engine::Event&) override {
        ++ends;
        lastEnd = convertToNodeSpace(touch.getLocation());
        pausedAtEnd = engine::Director::instance().isPaused();
    }
    int moves = 0;
    int ends = 0;
    engine::Vec2 lastEnd;
    bool pausedAtEnd = false;
};

class TouchCutOff : public testing_support::ScreensTest {};

// The touch under way ends once, as a lift where the activity last saw it,
// before the popup pauses the game; the next touch is a fresh one.
TEST_F(TouchCutOff, OnlyTheTouchUnderWayIsCutOffAndTheNextOneIsHandled) {
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(engine::createAutoreleased<HandlerCountingActivity>(1));
    auto* activity = open<HandlerCountingActivity>(scene);
    engine().touchDown({512, 384});
    engine().touchMove({520, 384});
    ASSERT_EQ(activity->moves, 1);
    engine().pressKey();
    EXPECT_EQ(activity->ends, 1);
    EXPECT_EQ(activity->lastEnd, (engine::Vec2{520, 384}));
    EXPECT_FALSE(activity->pausedAtEnd);
    engine().touchMove({530, 384});
    engine().touchUp({530, 384});
    EXPECT_EQ(activity->moves, 1);
    EXPECT_EQ(activity->ends, 1);
    auto* popup = dynamic_cast<Exit_PopUp_Ad_View*>(
        engine().find([](const engine::Node& n) { return dynamic_cast<const Exit_PopUp_Ad_View*>(&n) != nullptr; }));
    ASSERT_NE(popup, nullptr);
    tapNode(popup->noButton());
    engine().drag({300, 300}, {400, 300}, 3);
    EXPECT_EQ(activity->moves, 4);
    EXPECT_EQ(activity->ends, 2);
    EXPECT_EQ(activity->lastEnd, (engine::Vec2{400, 300}));
}

// Going to the background with a finger down ends the touch the same way,
// while the game still runs; the foreground brings no stale end.
TEST_F(TouchCutOff, TheBackgroundEndsTheTouchUnderWay) {
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(engine::createAutoreleased<HandlerCountingActivity>(1));
    auto* activity = open<HandlerCountingActivity>(scene);
    GameApp app;
    engine().touchDown({512, 384});
    engine().touchMove({500, 300});
    app.applicationDidEnterBackground();
    EXPECT_EQ(activity->ends, 1);
    EXPECT_EQ(activity->lastEnd, (engine::Vec2{500, 300}));
    engine::Director::instance().eventDispatcher().dispatchTouch(engine::TouchPhase::Ended, {10, 10});
    app.applicationWillEnterForeground();
    engine().tap({200, 200});
    EXPECT_EQ(activity->ends, 2);
    EXPECT_EQ(activity->moves, 1);
}

INSTANTIATE_TEST_SUITE_P(EveryActivity, ActivityLifecycle, ::testing::ValuesIn(game::activityRows()), rowName);

}  // namespace
