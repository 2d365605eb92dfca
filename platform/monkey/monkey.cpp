#include "platform/monkey/monkey.h"

#include <array>
#include <map>
#include <random>
#include <string>

#include "platform/headless/game_session.h"
#include "platform/script/script_command.h"

namespace holiday {
namespace {

constexpr std::array<const char*, 5> kQueries = {"isIconLoaded", "isLoadinterstitialAd", "isAlertLoaded",
                                                 "bannerHeight", "Show_Level_call"};
constexpr std::array<const char*, 7> kAnswers = {"YES", "", "NO", "90", "120", "-5", "abc"};

class Monkey {
public:
    Monkey(GameSession& session, std::uint64_t seed) : session_(session), random_(seed) {}

    void playOne() {
        if (session_.hasEnded()) {
            ++relaunches_;
            session_.launch();
            return;
        }
        const int kind = pick(100);
        if (kind < 45)
            tap();
        else if (kind < 60)
            drag();
        else if (kind < 64)
            session_.pressKey(engine::KeyCode::Back);
        else if (kind < 70)
            hostAnswer();
        else if (kind < 74)
            reward();
        else if (kind < 76)
            backgroundAndBack();
        else if (kind < 77 && pick(10) == 0)
            relaunch();
        else
            wait();
        if (session_.log().size() > 4096) tallyScreens();
    }
    std::uint64_t relaunches() const { return relaunches_; }

    // How often each screen was opened, from the log's scene events (the rest
    // of the log is dropped: nobody reads the monkey's log).
    const std::map<std::string, std::uint64_t>& screensReached() {
        tallyScreens();
        return screens_;
    }

private:
    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }
    engine::Vec2 point() {
        return {std::uniform_real_distribution<float>(0, 1024)(random_),
                std::uniform_real_distribution<float>(0, 768)(random_)};
    }
    void tap() {
        const engine::Vec2 p = point();
        session_.touch(engine::TouchPhase::Began, p);
        session_.stepFrame();
        session_.touch(engine::TouchPhase::Ended, p);
        session_.stepFrame();
    }
    void drag() {
        const engine::Vec2 from = point(), to = point();
        const int moves = 1 + pick(12);
        session_.touch(engine::TouchPhase::Began, from);
        session_.stepFrame();
        for (int i = 1; i <= moves; ++i) {
            session_.touch(engine::TouchPhase::Moved, from + (to - from) * (static_cast<float>(i) / moves));
            session_.stepFrame();
        }
        session_.touch(engine::TouchPhase::Ended, to);
        session_.stepFrame();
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
        SimulatedHost::fireReward(which);
    }
    void backgroundAndBack() {
        session_.enterBackground();
        session_.runFrames(static_cast<std::uint64_t>(1 + pick(10)));
        session_.enterForeground();
    }
    // The player kills the app and starts it again: a fresh launch on the data
    // the last run left.
    void relaunch() {
        ++relaunches_;
        session_.launch();
    }
    void wait() { session_.runFrames(static_cast<std::uint64_t>(1 + pick(pick(4) == 0 ? 240 : 30))); }

    void tallyScreens() {
        for (const Json& event : session_.log().take()) {
            const std::string op = event.value("op", "");
            if (event.value("ev", "") == "scene" && op != "pop" && op != "end") ++screens_[event.value("scene", "")];
        }
    }

    GameSession& session_;
    std::mt19937_64 random_;
    std::uint64_t relaunches_ = 0;
    std::map<std::string, std::uint64_t> screens_;
};

}  // namespace

std::uint64_t freshSeed() {
    std::random_device device;
    return (static_cast<std::uint64_t>(device()) << 32) ^ device();
}

int runMonkey(GameSession& session, std::uint64_t events, std::optional<std::uint64_t> seed, std::ostream& log) {
    const std::uint64_t used = seed ? *seed : freshSeed();
    log << "monkey seed " << used << '\n';
    log.flush();
    Monkey monkey(session, used);
    for (std::uint64_t i = 0; i < events; ++i) monkey.playOne();
    log << "monkey played " << events << " events, " << monkey.relaunches() << " relaunches; screens opened:";
    for (const auto& [screen, count] : monkey.screensReached())
        log << ' ' << (screen.empty() ? "-" : screen) << '=' << count;
    log << '\n';
    return 0;
}

}  // namespace holiday
