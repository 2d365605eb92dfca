// --record: a session played headless is recorded as the script that replays
// it, and the replay gives the very lines the session gave (event for event,
// with the same game times, and the same last scene), on any window size and
// any data folder, which it leaves alone. A crash closes the recording and
// says where it is; a line out of its place stops a replay.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/platform/program/program_runner.h"
#include "tests/support/temp_dir.h"

using testing_support::runHoliday;

namespace {

namespace fs = std::filesystem;

// To the level list and into the pool: taps, a drag, the wheel, the back key
// and its popup's "no", the app sent away and back, answers of the host.
const std::string kSession =
    "host isLoadinterstitialAd YES\nwait 8\ntap 403 233\nwait 2\n"
    "scroll 600 400 -1\nwait 0.5\nscroll 600 400 2\nwait 1\n"
    "tap 855 550\nwait 2\n"
    "down 859 64\nmove 800 60\nmove 700 70\nmove 583 75\nmove 574 10\nup 574 10\n"
    "back\nwait 0.5\nbackground\nwait 1\nforeground\ntap 601 238\nwait 1\n"
    "host bannerHeight 90\nreward loaded\ndrag 600 200 420 378 10\nwait 1.5\n";

std::string contents(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream all;
    all << in.rdbuf();
    return all.str();
}

class Recording : public ::testing::Test {
protected:
    fs::path data() const { return work_.path() / "data"; }
    fs::path recording() const { return work_.path() / "session.script"; }

    testing_support::ProgramRun replay(const std::vector<std::string>& more = {}) const {
        std::vector<std::string> args{"--headless", "--script", recording().string(), "--data-dir",
                                      (work_.path() / "elsewhere").string()};
        args.insert(args.end(), more.begin(), more.end());
        return runHoliday(args, "");
    }

    testing_support::TempDir work_;
};

TEST_F(Recording, TheReplayGivesTheSessionsLinesOnAnyWindowSize) {
    // Progress from an earlier session, which the recording must carry.
    ASSERT_EQ(runHoliday({"--headless", "--script", "-", "--data-dir", data().string(), "--seed", "2"},
                         "host isLoadinterstitialAd YES\nwait 8\ntap 403 233\nwait 2\ntap 855 550\nwait 2\n")
                  .status,
              0);
    const auto recorded = runHoliday({"--headless", "--script", "-", "--data-dir", data().string(), "--window",
                                      "800x600", "--seed", "11", "--record", recording().string()},
                                     kSession + "events\ndump\n");
    ASSERT_EQ(recorded.status, 0) << recorded.err;
    ASSERT_GT(recorded.json().size(), 20u);
    const std::string script = contents(recording());
    for (const char* line : {"\nseed 11\n", "\nwindow 800 600\n", "\nsaved LevelPlay2 ", "\nscroll 600 400 -1\n",
                             "\nkey back down\n", "\nbackground\n", "\nhost bannerHeight 90\n", "\nreward loaded\n"})
        EXPECT_NE(script.find(line), std::string::npos) << line << " in\n" << script;

    for (const std::vector<std::string>& window : {std::vector<std::string>{}, {"--window", "1280x720"}}) {
        const auto replayed = replay(window);
        ASSERT_EQ(replayed.status, 0) << replayed.err;
        EXPECT_EQ(replayed.out, recorded.out);
    }
    EXPECT_FALSE(fs::exists(work_.path() / "elsewhere" / "UserDefault.xml")) << "a replay leaves its folder alone";
}

TEST_F(Recording, ARecordingOfARecordingIsTheSame) {
    ASSERT_EQ(
        runHoliday({"--headless", "--script", "-", "--data-dir", data().string(), "--record", recording().string()},
                   kSession)
            .status,
        0);
    const fs::path again = work_.path() / "again.script";
    const auto first = replay({"--record", again.string()});
    ASSERT_EQ(first.status, 0) << first.err;
    // The same lines, but for the heading's time.
    const auto body = [](const std::string& text) { return text.substr(text.find("\nseed ")); };
    EXPECT_EQ(body(contents(again)), body(contents(recording())));
}

TEST_F(Recording, ACrashClosesTheRecordingAndSaysWhereItIs) {
    // A test build crashes for real while it steps the frame it is told.
    const auto crashed =
        runHoliday({"--headless", "--script", "-", "--data-dir", data().string(), "--record", recording().string()},
                   kSession, {"HOLIDAY_CRASH_IN_FRAME=700"});
    EXPECT_NE(crashed.status, 0);
    EXPECT_NE(
        crashed.err.find("holiday: the game crashed (SIGSEGV); the recording of this session so far is closed in " +
                         fs::absolute(recording()).string() + "\n"),
        std::string::npos)
        << crashed.err;
    const std::string script = contents(recording());
    const std::string closing = "# the game stopped here with SIGSEGV after frame 699\nat 699\nevents\ndump\n";
    ASSERT_GE(script.size(), closing.size());
    EXPECT_EQ(script.substr(script.size() - closing.size()), closing) << script;

    const auto replayed = replay();
    ASSERT_EQ(replayed.status, 0) << replayed.err;
    const auto lines = replayed.json();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back().at("t"), 11.65) << "the dump of frame 699";
    EXPECT_FALSE(fs::exists(data() / "unfinished-recording")) << "only the window keeps a note for its next start";
}

TEST_F(Recording, ALineOutOfItsPlaceStopsTheReplay) {
    struct Case {
        const char* script;
        const char* message;
    };
    for (const Case& c : {Case{"at 10\nat 5\n", "line 2: at 5: the game has already stepped 10 frames"},
                          Case{"seed 3\nwait 1\nseed 4\n",
                               "line 3: seed sets up the game's start: it goes before every line that plays"},
                          Case{"tap 1 2\nsaved none\n", "line 2: saved sets up the game's start"}}) {
        const auto run = runHoliday({"--headless", "--script", "-", "--data-dir", data().string()}, c.script);
        EXPECT_EQ(run.status, 2) << c.script;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << c.script << ": " << run.err;
    }
}

TEST_F(Recording, TheSavedKeysOfAScriptAreTheGamesAlone) {
    const auto played = runHoliday({"--headless", "--script", "-", "--data-dir", data().string()},
                                   "saved LevelPlay2 1\nhost isLoadinterstitialAd YES\nwait 8\n"
                                   "tap 403 233\nwait 2\ntap 855 550\nwait 2\nevents\n");
    ASSERT_EQ(played.status, 0) << played.err;
    EXPECT_NE(played.out.find("\"key\":\"LevelPlay2\",\"value\":2"), std::string::npos)
        << "played once before, as the script said: " << played.out;
    EXPECT_FALSE(fs::exists(data() / "UserDefault.xml"));
}

}  // namespace
