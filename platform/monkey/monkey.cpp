#include "platform/monkey/monkey.h"

#include <array>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "engine/scene/sprite.h"
#include "engine/ui/button.h"
#include "kit/activity_screen.h"
#include "kit/activity_table.h"
#include "kit/coin_panal.h"
#include "platform/headless/game_session.h"
#include "platform/script/script_command.h"
#include "platform/script/script_player.h"
#include "screens/exit_popup_ad_view.h"
#include "tests/activities/playthrough.h"

namespace holiday {
namespace {

constexpr std::array<const char*, 5> kQueries = {"isIconLoaded", "isLoadinterstitialAd", "isAlertLoaded",
                                                 "bannerHeight", "Show_Level_call"};
constexpr std::array<const char*, 9> kAnswers = {"YES", "", "NO", "90", "120", "-5", "abc", "767", "90abc"};

// Guided: the share of events in an activity that play a step of it (in a
// hundred), how often the child taps "no" on an exit popup over it, and how
// often, once the activity shows its end, the child goes on with next.
constexpr int kGuidedShare = 60;
constexpr int kExitPopupNoOneIn = 3;
constexpr int kNextAfterEndOneIn = 25;
// A requested video: most end in the reward, some fail, some are closed
// early; the answer comes a few events later.
constexpr int kVideoAnswerWithin = 8;

// The activity the player sees: the first layer of the running scene.
kit::ActivityScreen* runningActivity() {
    engine::Scene* scene = engine::Director::instance().getRunningScene();
    if (scene == nullptr) return nullptr;
    for (const auto& child : scene->getChildren()) {
        if (auto* activity = dynamic_cast<kit::ActivityScreen*>(child.get())) return activity;
    }
    return nullptr;
}

// The exit popup the back key put over the activity, if it is there.
const Exit_PopUp_Ad_View* exitPopupOver(const kit::ActivityScreen& activity) {
    for (const auto& child : activity.getChildren()) {
        if (const auto* popup = dynamic_cast<const Exit_PopUp_Ad_View*>(child.get())) return popup;
    }
    return nullptr;
}

engine::Vec2 onScreen(const engine::Node& node) {
    return node.getParent() != nullptr ? node.getParent()->convertToWorldSpace(node.getPosition()) : node.getPosition();
}

class Monkey {
public:
    Monkey(GameSession& session, std::uint64_t seed, bool guided)
        : session_(session), random_(seed), guided_(guided), child_(seed + 1), player_(session, nowhere_, nowhere_) {
        for (const kit::ActivityRow& row : kit::activityTable()) {
            activities_.insert(std::string(row.className));
            finished_[std::string(row.className)] = 0;
        }
    }

    void playOne() {
        if (session_.hasEnded()) {
            relaunch();
        } else if (!guided_ || !playGuided()) {
            playRandom();
        }
        afterEvent();
    }
    std::uint64_t relaunches() const { return relaunches_; }
    const std::map<std::string, std::uint64_t>& screensReached() const { return screens_; }
    // How often each activity's end state was reached.
    const std::map<std::string, std::uint64_t>& finished() const { return finished_; }

private:
    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }
    engine::Vec2 point() {
        return {std::uniform_real_distribution<float>(0, 1024)(random_),
                std::uniform_real_distribution<float>(0, 768)(random_)};
    }
    void run(const ScriptCommand& command) { player_.run(command); }
    void run(const playthrough::Gesture& gesture) {
        for (const ScriptCommand& command : gesture) run(command);
    }

    void playRandom() {
        const int kind = pick(100);
        if (kind < 45)
            run(Tap{point()});
        else if (kind < 60)
            run(Drag{point(), point(), 1 + pick(12)});
        else if (kind < 64)
            run(Back{});
        else if (kind < 70)
            hostAnswer();
        else if (kind < 74)
            reward();
        else if (kind < 76)
            backgroundAndBack();
        else if (kind < 77 && pick(10) == 0)
            relaunch();
        else
            run(Frames{1 + static_cast<std::uint64_t>(pick(pick(4) == 0 ? 240 : 30))});
    }
    void hostAnswer() {
        const std::string method = kQueries[static_cast<std::size_t>(pick(kQueries.size()))];
        if (pick(10) == 0)
            session_.host().makeMissing(method);
        else
            session_.host().answer(method, kAnswers[static_cast<std::size_t>(pick(kAnswers.size()))]);
    }
    void reward() {
        const RewardCallback which = pick(3) == 0   ? RewardCallback::Loaded
                                     : pick(2) == 0 ? RewardCallback::Failed
                                                    : RewardCallback::Earned;
        session_.host().reward(which);
    }
    void backgroundAndBack() {
        session_.enterBackground();
        session_.runFrames(1 + static_cast<std::uint64_t>(pick(10)));
        session_.enterForeground();
    }
    // The player kills the app and starts it again: a fresh launch on the data
    // the last run left.
    void relaunch() {
        ++relaunches_;
        session_.launch();
    }

    // A step of the running activity as a child plays it; false when this
    // event is left to chance.
    bool playGuided() {
        kit::ActivityScreen* activity = runningActivity();
        if (activity == nullptr) return false;
        if (const Exit_PopUp_Ad_View* popup = exitPopupOver(*activity)) {
            // Back pressed by mistake: the child says no and plays on.
            if (pick(kExitPopupNoOneIn) != 0 || popup->noButton() == nullptr) return false;
            run(Tap{onScreen(*popup->noButton())});
            return true;
        }
        if (pick(100) >= kGuidedShare) return false;
        playthrough::Gesture step = playthrough::nextGesture(*activity, child_);
        if (step.empty() || (wasEnded_ && pick(kNextAfterEndOneIn) == 0)) {
            if (!playthrough::nextButtonShown(*activity)) return false;
            step = {Tap{onScreen(*activity->panel()->nextButton)}};
        }
        run(step);
        return true;
    }

    void afterEvent() {
        readLog();
        answerVideos();
        watchEnd();
    }

    // Screens opened, activities started and videos asked for, from the log
    // (the rest of it is dropped: nobody reads the monkey's log).
    void readLog() {
        for (const Json& event : session_.log().take()) {
            const std::string kind = event.value("ev", "");
            const std::string op = event.value("op", "");
            if (kind == "scene" && op != "pop" && op != "end") {
                const std::string screen = event.value("scene", "");
                ++screens_[screen];
                if (activities_.count(screen) != 0) freshActivity_ = true;
            } else if (guided_ && kind == "host" && event.value("method", "") == "RewardVideoAD") {
                videos_.push_back(1 + pick(kVideoAnswerWithin));
            }
        }
    }

    // The host's answer to each video asked for: mostly the reward.
    void answerVideos() {
        for (auto it = videos_.begin(); it != videos_.end();) {
            if (--*it > 0) {
                ++it;
                continue;
            }
            const int outcome = pick(6);
            if (outcome < 4)
                session_.host().reward(RewardCallback::Earned);
            else if (outcome == 4)
                session_.host().reward(RewardCallback::Failed);
            it = videos_.erase(it);
        }
    }

    // Counts each time an activity comes to its end state.
    void watchEnd() {
        const kit::ActivityScreen* activity = runningActivity();
        if (activity == nullptr) return;
        if (activity != watched_ || freshActivity_) {
            watched_ = activity;
            wasEnded_ = false;
            freshActivity_ = false;
        }
        const playthrough::PlayThrough* playThrough = playthrough::playThroughOf(activity->className());
        if (playThrough == nullptr) return;
        const bool ended = playThrough->finished(*activity);
        if (ended && !wasEnded_) ++finished_[std::string(activity->className())];
        wasEnded_ = ended;
    }

    GameSession& session_;
    std::mt19937_64 random_;
    bool guided_;
    playthrough::Choices child_;
    std::ostream nowhere_{nullptr};
    ScriptPlayer player_;
    std::uint64_t relaunches_ = 0;
    std::map<std::string, std::uint64_t> screens_;
    std::set<std::string> activities_;
    std::map<std::string, std::uint64_t> finished_;
    std::vector<int> videos_;  // events until the host answers each video asked for
    const kit::ActivityScreen* watched_ = nullptr;
    bool wasEnded_ = false;
    bool freshActivity_ = false;
};

void printTally(const std::string& title, const std::map<std::string, std::uint64_t>& counts, std::ostream& log) {
    log << title << ':';
    for (const auto& [name, count] : counts) log << ' ' << (name.empty() ? "-" : name) << '=' << count;
}

}  // namespace

std::uint64_t freshSeed() {
    std::random_device device;
    // random_device yields 32 bits a call, so two calls fill the 64-bit seed.
    return (static_cast<std::uint64_t>(device()) << 32) ^ device();
}

int runMonkey(GameSession& session, const MonkeyRun& run, std::ostream& log) {
    const std::uint64_t seed = run.seed ? *run.seed : freshSeed();
    log << "monkey seed " << seed << '\n';
    log.flush();
    Monkey monkey(session, seed, run.guided);
    for (std::uint64_t i = 0; i < run.events; ++i) monkey.playOne();
    log << "monkey played " << run.events << " events, " << monkey.relaunches() << " relaunches; ";
    printTally("screens opened", monkey.screensReached(), log);
    log << "; ";
    printTally("finished", monkey.finished(), log);
    log << '\n';
    int status = 0;
    for (const auto& [activity, count] : monkey.finished()) {
        if (run.guided && count == 0) {
            log << "monkey: the end of " << activity << " was never reached\n";
            status = 1;
        }
    }
    return status;
}

}  // namespace holiday
