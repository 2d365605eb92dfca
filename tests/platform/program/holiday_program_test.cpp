// The `holiday` program end to end: scripts in, JSON lines out.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/storage/private_folder.h"
#include "tests/platform/program/program_runner.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/temp_dir.h"

using nlohmann::json;
using testing_support::runHoliday;

namespace {

// The framework builds a fresh fixture for each test, so data_ starts as a new folder every time.
// Runs within one test share it through args(), and so see each other's saved keys.
class HolidayProgram : public ::testing::Test {
protected:
    // `-` makes the program read its script from standard input, where runHoliday writes it. The
    // seed is fixed at 7 so that a failing run can be repeated. Entries in `extra` follow the
    // common ones.
    std::vector<std::string> args(std::vector<std::string> extra = {}) const {
        std::vector<std::string> all{"--headless", "--script", "-", "--data-dir", data_.path().string(), "--seed", "7"};
        all.insert(all.end(), extra.begin(), extra.end());
        return all;
    }
    testing_support::TempDir data_;
};

// The screen class of the top scene of a dump line.
std::string topClass(const json& dump) {
    // The last element of `stack` is the top scene, and its first child with a non-empty class
    // gives the answer. An empty stack or a scene without such a child gives "", which fails a
    // comparison with a screen name instead of throwing.
    const json& stack = dump.at("stack");
    if (stack.empty()) return "";
    for (const json& child : stack.back().at("children")) {
        if (!child.at("class").get<std::string>().empty()) return child.at("class");
    }
    return "";
}

std::vector<json> eventsOf(const std::vector<json>& lines, const std::string& kind) {
    std::vector<json> out;
    for (const json& l : lines) {
        // Dump lines have no `ev`, and at() throws on a missing key, so contains() has to come
        // first. Matches keep the order of the output, which lets tests use front() and indexes.
        if (l.contains("ev") && l.at("ev") == kind) out.push_back(l);
    }
    return out;
}

TEST_F(HolidayProgram, SplashGivesWayToTheMenuOnceAnInterstitialIsReportedOnTheThirdCheck) {
    // The host's answer changes only after 3 s of game time. The first dump, at 4 s, must still
    // show the splash; the second, at 9 s, the menu.
    const auto run = runHoliday(args(), "wait 3.0\nhost isLoadinterstitialAd YES\nwait 1\ndump\nwait 5\ndump\n");
    ASSERT_EQ(run.status, 0) << run.err;
    const auto lines = run.json();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(topClass(lines[0]), "Loading_Screen_Tovani");
    EXPECT_EQ(topClass(lines[1]), "HelloWorld");
    // One entry means that the menu took the splash's place and was not pushed on top of it.
    EXPECT_EQ(lines[1].at("stack").size(), 1u);
    EXPECT_FALSE(lines[1].at("paused").get<bool>());
}

TEST_F(HolidayProgram, WithoutAnInterstitialTheSplashTakesAMinute) {
    // The dumps fall at 59 s and 61 s, one on each side of the minute.
    const auto run = runHoliday(args(), "wait 59\ndump\nwait 2\ndump\n");
    ASSERT_EQ(run.status, 0) << run.err;
    const auto lines = run.json();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(topClass(lines[0]), "Loading_Screen_Tovani");
    EXPECT_EQ(topClass(lines[1]), "HelloWorld");
}

TEST_F(HolidayProgram, RewardWithNoListenerChangesNothing) {
    // Status 0 also shows that a reward nobody waits for is no script error.
    const auto run = runHoliday(args(), "wait 2\ndump\nreward earned\nreward failed\nframes 1\ndump\n");
    ASSERT_EQ(run.status, 0) << run.err;
    auto lines = run.json();
    ASSERT_EQ(lines.size(), 2u);
    lines[0].erase("t");
    lines[1].erase("t");
    // One frame later the splash has moved on by a frame; compare its tree shape and classes.
    EXPECT_EQ(topClass(lines[0]), topClass(lines[1]));
    EXPECT_EQ(lines[0].at("stack").size(), lines[1].at("stack").size());
}

TEST_F(HolidayProgram, EventsReportSoundHostSavesAndScenes) {
    // The checks below count over the output of both `events` commands, so an event printed by
    // both would break the exact counts.
    const auto run = runHoliday(args(), "events\nhost isLoadinterstitialAd YES\nwait 8\nevents\n");
    ASSERT_EQ(run.status, 0) << run.err;
    const auto lines = run.json();
    const auto music = eventsOf(lines, "music");
    ASSERT_FALSE(music.empty());
    EXPECT_EQ(music.front().at("op"), "play");
    EXPECT_EQ(music.front().at("file"), "background2_2final.mp3");
    const auto volumes = eventsOf(lines, "volume");
    ASSERT_EQ(volumes.size(), 2u);
    EXPECT_DOUBLE_EQ(volumes[0].at("music").get<double>(), 0.5);
    // The effects volume is expected as 1.2, not cut down to 1.
    EXPECT_DOUBLE_EQ(volumes[1].at("effects").get<double>(), 1.2);
    const auto hosts = eventsOf(lines, "host");
    // The number of host calls is left open; only the first one is examined.
    ASSERT_FALSE(hosts.empty());
    EXPECT_EQ(hosts.front().at("method"), "isLoadinterstitialAd");
    // In JNI notation this is a method without arguments that returns a String, which is why the
    // script answers with the text YES and not with a boolean.
    EXPECT_EQ(hosts.front().at("sig"), "()Ljava/lang/String;");
    EXPECT_TRUE(hosts.front().at("found").get<bool>());
    const auto saves = eventsOf(lines, "save");
    ASSERT_EQ(saves.size(), 1u);
    EXPECT_EQ(saves[0].at("key"), "FirstTimeRateUs");
    EXPECT_EQ(saves[0].at("value"), true);
    const auto scenes = eventsOf(lines, "scene");
    // Exactly two scene changes: the splash is started with `run`, and the menu then takes its
    // place with `replace`.
    ASSERT_EQ(scenes.size(), 2u);
    EXPECT_EQ(scenes[0].at("op"), "run");
    EXPECT_EQ(scenes[0].at("scene"), "Loading_Screen_Tovani");
    EXPECT_EQ(scenes[1].at("op"), "replace");
    EXPECT_EQ(scenes[1].at("scene"), "HelloWorld");
    for (const json& l : lines) EXPECT_TRUE(l.contains("t"));
}

TEST_F(HolidayProgram, TwoRunsWithOneDataFolderSeeEachOthersSavedKeys) {
    // Both runs play this same script on the same folder and seed, so a difference in their saves
    // can only come from what the first run left on disk.
    const std::string toList = "host isLoadinterstitialAd YES\nwait 8\ntap 403 233\nwait 2\nevents\n";
    const auto first = runHoliday(args(), toList);
    ASSERT_EQ(first.status, 0) << first.err;
    EXPECT_EQ(eventsOf(first.json(), "save").size(), 1u);  // FirstTimeRateUs, written once
    const auto second = runHoliday(args(), toList);
    ASSERT_EQ(second.status, 0) << second.err;
    EXPECT_TRUE(eventsOf(second.json(), "save").empty());  // already true: not written again
}

TEST_F(HolidayProgram, SameScriptAndSeedGiveByteIdenticalOutput) {
    const std::string script = "host isLoadinterstitialAd YES\nwait 8\ntap 403 233\nwait 3\ndump\nevents\n";
    // Each run needs its own folder. With a shared one the second run would find FirstTimeRateUs
    // already saved, skip that save and print different events.
    testing_support::TempDir a, b;
    const auto one =
        runHoliday({"--headless", "--script", "-", "--data-dir", a.path().string(), "--seed", "3"}, script);
    const auto two =
        runHoliday({"--headless", "--script", "-", "--data-dir", b.path().string(), "--seed", "3"}, script);
    ASSERT_EQ(one.status, 0) << one.err;
    // Two empty outputs would also be equal, so the comparison needs this check to mean anything.
    EXPECT_FALSE(one.out.empty());
    EXPECT_EQ(one.out, two.out);
}

// One refused script. `name` labels failures and becomes part of the test's name, so it must be
// unique among the cases.
struct BadScript {
    const char* name;
    // A std::string, because one case holds a NUL byte that would end a C string early.
    std::string script;
    // Counted from 1, with comment lines included: in "dump\n# fine\ntap 1\n" the bad line is 3.
    int badLine;
};

// Takes args() and the data folder from HolidayProgram and adds only the parameter.
class BadScripts : public HolidayProgram, public ::testing::WithParamInterface<BadScript> {};

TEST_P(BadScripts, StopWithTheLineNumberAndStatusTwo) {
    const BadScript& c = GetParam();
    const auto run = runHoliday(args(), c.script);
    EXPECT_EQ(run.status, 2) << c.name;
    // The message is the last line on standard error.
    std::string last = run.err;
    while (!last.empty() && last.back() == '\n') last.pop_back();
    // Trailing newlines had to go first, or rfind would stop at the last one and leave nothing.
    // When no newline is left, the whole text is the last line.
    last = last.substr(last.rfind('\n') == std::string::npos ? 0 : last.rfind('\n') + 1);
    // rfind with position 0 tests for a prefix only. The failure text is cut to 300 characters
    // because one case has a line of 10 MiB.
    EXPECT_EQ(last.rfind("line " + std::to_string(c.badLine) + ": ", 0), 0u) << c.name << ": " << last.substr(0, 300);
    // The lines before it ran (each script dumps once first); nothing after it did.
    EXPECT_EQ(run.json().size(), 1u) << c.name;
}

// Each script needs one `dump` before its bad line and one after it, as the test expects exactly
// one JSON line. The binary case gives its length, 3, because a plain literal would end at the
// NUL. 1e39 fits a double but is above the largest float, about 3.4e38; 1e400 is above the largest
// double, about 1.8e308.
INSTANTIATE_TEST_SUITE_P(
    Program, BadScripts,
    ::testing::Values(BadScript{"unknown", "dump\nfly 1 2\ndump\n", 2},
                      BadScript{"missing number", "dump\nwait\ndump\n", 2},
                      BadScript{"tap with one number", "dump\n# fine\ntap 1\ndump\n", 3},
                      BadScript{"huge line", "dump\n" + std::string(10 * 1024 * 1024, 'w') + "\ndump\n", 2},
                      BadScript{"binary", "dump\nwait 1" + std::string("\0\x01\x02", 3) + "\ndump\n", 2},
                      BadScript{"infinite as a float", "dump\nmove 1e39 300\ndump\n", 2},
                      BadScript{"infinite as a double", "dump\ntap 1e400 300\ndump\n", 2}),
    [](const ::testing::TestParamInfo<BadScript>& p) {
        // Test names may not contain spaces, so "tap with one number" becomes
        // "tap_with_one_number".
        std::string n = p.param.name;
        for (char& ch : n) {
            if (ch == ' ') ch = '_';
        }
        return n;
    });

TEST_F(HolidayProgram, AScriptThatCannotBeReadIsReportedWithStatusTwo) {
    const std::string folder = data_.path().string();
    struct Case {
        std::string script;
        std::string message;
    };
    // Messages are looked for anywhere in standard error, so each case gives only the part that
    // matters; the last one stops before the limit itself.
    for (const Case& c : {Case{folder, "holiday: cannot read script " + folder + ": Is a directory"},
                          Case{folder + "/absent", "holiday: cannot read script " + folder + "/absent: No such file"},
                          // Endless bytes without a newline: refused once the limit is passed.
                          Case{"/dev/zero", "line 1: line is longer than"}}) {
        // The script comes from a path here, so standard input is left empty.
        const auto run = runHoliday({"--headless", "--script", c.script, "--data-dir", folder}, "");
        EXPECT_EQ(run.status, 2) << c.script << ": " << run.err.substr(0, 300);
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err.substr(0, 300);
    }
}

TEST_F(HolidayProgram, AByteOrderMarkBeforeTheFirstLineIsSkipped) {
    // The mark and the command are separate literals on purpose. A hex escape takes in every hex
    // digit that follows, so in one literal the `d` of `dump` would become part of \xBF.
    const auto run = runHoliday(args(),
                                "\xEF\xBB\xBF"
                                "dump\n");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.json().size(), 1u);
}

TEST_F(HolidayProgram, ASaveTheDiskDidNotTakeIsReportedAsFailed) {
    const std::string toMenu = "host isLoadinterstitialAd YES\nwait 8\nevents\n";
    testing_support::ProgramRun run;
    {
        // `run` is declared outside this block so that the limit is gone again before the results
        // are checked.
        const testing_support::FileSizeLimit full(8);  // as a full disk
        run = runHoliday(args(), toMenu);
    }
    // A failed save does not end the game: the script still runs to its end with status 0.
    ASSERT_EQ(run.status, 0) << run.err;
    // A save is reported either as `save` or as `save_failed`, not as both.
    EXPECT_TRUE(eventsOf(run.json(), "save").empty());
    const auto failed = eventsOf(run.json(), "save_failed");
    ASSERT_EQ(failed.size(), 1u);
    EXPECT_EQ(failed[0].at("key"), "FirstTimeRateUs");
    EXPECT_EQ(failed[0].at("value"), true);
    // "File too large" is the system's text for EFBIG, so the event carries the real cause.
    EXPECT_NE(failed[0].at("error").get<std::string>().find("File too large"), std::string::npos) << failed[0];
}

TEST_F(HolidayProgram, ASecondProgramOnTheSameDataFolderStopsBeforeTouchingIt) {
    // This process holds the lock until the test ends, which makes the child the second program on
    // the folder.
    const auto held = engine::FolderLock::acquire(data_.path());
    ASSERT_TRUE(held.lock) << held.error;
    const auto run = runHoliday(args(), "host isLoadinterstitialAd YES\nwait 8\nevents\n");
    // 3 keeps a folder in use apart from the 2 given for bad scripts and refused folders.
    EXPECT_EQ(run.status, 3);
    EXPECT_NE(run.err.find("in use by another program"), std::string::npos) << run.err;
    EXPECT_TRUE(run.out.empty());
    // The saved keys' file must not appear even though the script would have led to a save.
    EXPECT_FALSE(std::filesystem::exists(data_.path() / "UserDefault.xml"));
}

TEST_F(HolidayProgram, ADataFolderOthersMayChangeIsRefused) {
    const std::filesystem::path shared = data_.path() / "shared";
    std::filesystem::create_directory(shared);
    // Set in a separate step, because the umask limits the permissions a new folder gets.
    std::filesystem::permissions(shared, std::filesystem::perms::all);
    const auto run = runHoliday({"--headless", "--script", "-", "--data-dir", shared.string()}, "wait 8\n");
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find("data folder refused"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("--data-dir"), std::string::npos) << run.err;
    // The refusal has to come before anything is written into the folder.
    EXPECT_TRUE(std::filesystem::is_empty(shared));
}

TEST_F(HolidayProgram, AScreenshotThatCannotBeWrittenIsWarnedAboutOnceWithItsCause) {
    // A file where the screenshot folder should be.
    const std::filesystem::path notAFolder = data_.path() / "shots";
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // child starts. Nothing can be created below a plain file, so the screenshot must fail.
    std::ofstream(notAFolder) << "a file";
    const auto run = runHoliday(args({"--screenshot-dir", notAFolder.string()}), "wait 1\nscreenshot first\n");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.err.find("screenshot " + (notAFolder / "first.png").string() + ": "), std::string::npos) << run.err;
    EXPECT_EQ(run.err.find("--screenshot-dir"), std::string::npos) << run.err;
    // One newline in all of standard error means that the warning is the only thing printed there.
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
}

TEST_F(HolidayProgram, MonkeyPrintsItsSeedAndSurvives) {
    const auto run =
        runHoliday({"--headless", "--monkey", "3000", "--data-dir", data_.path().string(), "--seed", "11"}, "");
    EXPECT_EQ(run.status, 0) << run.err.substr(0, 2000);
    // The seed must come first, so that it is known however the run ends and the same run can be
    // repeated.
    EXPECT_EQ(run.err.rfind("monkey seed 11", 0), 0u) << run.err.substr(0, 200);
    EXPECT_TRUE(run.out.empty());
}

TEST_F(HolidayProgram, TheGuidedMonkeyTalliesTheEndOfEveryActivityAndFailsWhenOneIsNeverReached) {
    const auto run = runHoliday(
        {"--headless", "--monkey", "4000", "--guided", "--data-dir", data_.path().string(), "--seed", "11"}, "");
    const std::size_t tally = run.err.find("; finished:");
    ASSERT_NE(tally, std::string::npos) << run.err.substr(0, 2000);
    // "; finished:" is 11 characters long, so this takes what follows it up to the end of the
    // line. For instance "; finished: pool=3 castle=0" leaves the entries pool=3 and castle=0.
    std::istringstream counts(run.err.substr(tally + 11, run.err.find('\n', tally) - tally - 11));
    int activities = 0;
    bool allReached = true;
    for (std::string entry; counts >> entry; ++activities) {
        const std::size_t equals = entry.find('=');
        ASSERT_NE(equals, std::string::npos) << entry;
        const bool reached = std::stoi(entry.substr(equals + 1)) > 0;
        allReached = allReached && reached;
        // Holds in both directions: a count of 0 needs its "never reached" message, and a count
        // above 0 must not have one.
        EXPECT_EQ(run.err.find("the end of " + entry.substr(0, equals) + " was never reached") == std::string::npos,
                  reached)
            << entry;
    }
    // Also catches an empty tally, for which the loop would check nothing.
    EXPECT_EQ(activities, 7);
    // Either outcome of the random play is accepted, as long as the status agrees with the tally.
    EXPECT_EQ(run.status, allReached ? 0 : 1) << run.err.substr(0, 2000);
}

}  // namespace
