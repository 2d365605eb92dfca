// The program's command line as a user meets it: each fault gives the
// message and the status the README states, before anything starts; --help
// and --version answer and end.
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

// One command line that must be refused. The message is searched for anywhere in standard error,
// so it may be just a part of what is printed. The environment holds NAME=value entries for that
// run and is empty unless a case gives it.
struct Fault {
    const char* name;
    std::vector<std::string> args;
    std::string message;  // found on standard error
    std::vector<std::string> environment = {};
};

// Each test gets a temporary folder of its own with two assets folders in it, one empty and one
// holding a single game file. The data folder is only named here, not created.
class CommandLine : public ::testing::Test {
protected:
    CommandLine() {
        fs::create_directory(emptyAssets());
        fs::create_directory(partialAssets());
        // One real file is enough to tell "some are missing" from "none are there": the first case
        // has to list the missing names, the second says the folder holds none. copy_file throws
        // if the source is absent, so a wrong assets path fails the test at once.
        fs::copy_file(fs::path(HOLIDAY_SOURCE_ASSETS) / "bg.png", partialAssets() / "bg.png");
    }
    fs::path data() const { return work_.path() / "data"; }
    fs::path emptyAssets() const { return work_.path() / "empty"; }
    fs::path partialAssets() const { return work_.path() / "partial"; }

    // Runs with a data folder of the test's own, so nothing reaches the user's.
    testing_support::ProgramRun run(std::vector<std::string> args, const std::vector<std::string>& environment = {},
                                    const fs::path& program = HOLIDAY_PROGRAM) const {
        // Put in front, so a case can still give --data-dir itself. The one with an empty folder
        // name becomes --data-dir <data> --data-dir "" and must be refused for the second.
        args.insert(args.begin(), {"--data-dir", data().string()});
        return runHoliday(args, "", environment, program);
    }

    testing_support::TempDir work_;
};

TEST_F(CommandLine, EachFaultIsNamedAndEndsWithStatusTwoBeforeAnythingStarts) {
    // The cases with a bad value add " (not ...)" to this text; the one with no value at all
    // expects it as it stands.
    const std::string windowLimits = "--window needs WxH with each side from 64 to 16384, e.g. 1280x720";
    // Built inside the test because many entries need paths under work_. The two clashing
    // recordings spell one file in two ways, "./s" against "s" and "absent/../l" against "l", so
    // comparing the arguments as plain text would miss them. The folder "absent" is never created,
    // which is also what makes the log and the recording below it impossible to write.
    const std::vector<Fault> faults{
        {"unknown option", {"--frobnicate"}, "holiday: unknown option --frobnicate"},
        {"window 0x0", {"--window", "0x0"}, windowLimits + " (not 0x0)"},
        {"window 16x16", {"--window", "16x16"}, windowLimits + " (not 16x16)"},
        {"window too large", {"--window", "100000x100000"}, windowLimits + " (not 100000x100000)"},
        {"window without a height", {"--window=1280"}, windowLimits + " (not 1280)"},
        {"window missing", {"--headless", "--window"}, windowLimits},
        {"seed", {"--seed", "-1"}, "--seed needs a whole number (not -1)"},
        {"monkey", {"--monkey", "many"}, "--monkey needs a number of events (not many)"},
        {"script missing", {"--script"}, "--script needs a file name or -"},
        {"renderer", {"--renderer", "opengl"}, "--renderer needs auto, gpu or software (not opengl)"},
        {"script and monkey", {"--script", "a", "--monkey", "3"}, "--script and --monkey cannot be used together"},
        {"guided without the monkey", {"--headless", "--guided"}, "holiday: --guided goes with --monkey N"},
        {"a flag with a value", {"--headless=yes"}, "--headless takes no value"},
        {"empty data folder name", {"--data-dir", ""}, "--data-dir needs a folder"},
        {"headless with nothing to play", {"--headless"}, "holiday: --headless needs --script FILE|- or --monkey N"},
        {"monkey in the window", {"--monkey", "3"}, "holiday: --monkey plays headless only; add --headless"},
        {"assets that are not there",
         {"--headless", "--script", "-", "--assets", "/nowhere"},
         "holiday: assets folder refused: there is no folder /nowhere; pass --assets DIR with the game's files"},
        {"assets folder without the game's files",
         {"--headless", "--script", "-", "--assets", emptyAssets().string()},
         "holds none of the game's"},
        {"assets folder with some of them",
         {"--headless", "--script", "-", "--assets", partialAssets().string()},
         " files: black_screen.png, "},
        {"log that cannot be written",
         {"--headless", "--script", "-", "--log", (work_.path() / "absent" / "log").string()},
         "holiday: cannot write the log " + (work_.path() / "absent" / "log").string() + ": No such file"},
        {"record and monkey",
         {"--headless", "--monkey", "3", "--record", "r"},
         "holiday: --record and --monkey cannot be used together (the monkey's seed replays it)"},
        {"recording that cannot be written",
         {"--headless", "--script", "-", "--record", (work_.path() / "absent" / "r").string()},
         "holiday: cannot write the recording " + (work_.path() / "absent" / "r").string() + ": No such file"},
        {"recording over the script it plays",
         {"--headless", "--script", (work_.path() / "s").string(), "--record", (work_.path() / "." / "s").string()},
         "holiday: --record " + (work_.path() / "." / "s").string() +
             " names the file of --script; record into a file of its own"},
        {"recording over the log",
         {"--headless", "--script", "-", "--log", (work_.path() / "l").string(), "--record",
          (work_.path() / "absent" / ".." / "l").string()},
         "names the file of --log"},
        {"window on SDL's offscreen driver",
         {},
         "holiday: no display to show the window on (SDL's video driver is 'offscreen', which shows nothing)",
         {"SDL_VIDEODRIVER=offscreen"}},
        {"window on SDL's dummy driver",
         {"--script", "-"},
         "holiday: no display to show the window on (SDL's video driver is 'dummy', which shows nothing); run it on "
         "a desktop, or play headless with --headless",
         {"SDL_VIDEODRIVER=dummy"}},
    };
    // The cases share one data folder, so the checks after the loop cover every run. EXPECT rather
    // than ASSERT lets the remaining faults be tried after one fails, and the name says which it
    // was.
    for (const Fault& fault : faults) {
        const auto result = run(fault.args, fault.environment);
        EXPECT_EQ(result.status, 2) << fault.name << ": " << result.err;
        EXPECT_NE(result.err.find(fault.message), std::string::npos) << fault.name << ": " << result.err;
        EXPECT_TRUE(result.out.empty()) << fault.name << ": " << result.out.substr(0, 300);
    }
    // Had a run got as far as saving progress, this file would be there.
    EXPECT_FALSE(fs::exists(data() / "UserDefault.xml"));
    EXPECT_FALSE(fs::exists(work_.path() / "l")) << "refused before the log was made";
}

TEST_F(CommandLine, AProgramAwayFromAnyInstallationOrSourceTreeSaysWhereItLooked) {
    // With the program in bin, the folder it has to name is share/holiday beside bin, here
    // work_/share/holiday, which does not exist.
    const fs::path lonely = work_.path() / "bin" / "holiday";
    fs::create_directories(lonely.parent_path());
    // A real copy and not a link, since a link could be followed back to the place where the
    // program was built and the game's files found from there.
    fs::copy_file(HOLIDAY_PROGRAM, lonely);
    const auto result = run({"--headless", "--script", "-"}, {}, lonely);
    EXPECT_EQ(result.status, 2) << result.err;
    EXPECT_NE(result.err.find("holiday: cannot find the game's files: looked for " +
                              (work_.path() / "share" / "holiday").string()),
              std::string::npos)
        << result.err;
    EXPECT_NE(result.err.find("pass --assets DIR"), std::string::npos) << result.err;
}

TEST_F(CommandLine, HelpNamesEveryOptionItsDefaultAndTheExitStatuses) {
    const auto result = run({"--help"});
    ASSERT_EQ(result.status, 0) << result.err;
    // Searching backwards from position 0 can match only at the very start, so this asks whether
    // the text begins with the usage line.
    EXPECT_EQ(result.out.rfind("Usage: holiday [OPTION]...\n", 0), 0u) << result.out;
    for (const char* option : {"--headless", "--script FILE|-", "--monkey N", "--guided", "--seed N", "--data-dir DIR",
                               "--assets DIR", "--window WxH", "--renderer auto|gpu|software", "--screenshot-dir DIR",
                               "--log FILE|-", "--record FILE", "-h, --help", "--version"})
        EXPECT_NE(result.out.find(option), std::string::npos) << option;
    // The descriptions wrap: their facts are looked for with the spaces run together.
    std::string flowing;
    // A line break counts as a space and a run of spaces becomes one, so "64 to", a break and an
    // indented "16384" read "64 to 16384". The test for an empty text keeps back() from being
    // called before anything was added.
    for (const char c : result.out) {
        const char ch = c == '\n' ? ' ' : c;
        if (ch != ' ' || flowing.empty() || flowing.back() != ' ') flowing += ch;
    }
    for (const char* fact : {"(default: 1024x768)", "each side from 64 to 16384", "(default: auto,",
                             "~/.local/share/holiday", "~/Pictures/holiday", "share/holiday of the installation",
                             "Exit status: 0 ", " 3 another program is using the data folder"})
        EXPECT_NE(flowing.find(fact), std::string::npos) << fact;
    // help2man reads it: every line fits a terminal.
    std::istringstream lines(result.out);
    // size() counts bytes, so a character outside ASCII takes more than one of the 79.
    for (std::string line; std::getline(lines, line);) EXPECT_LE(line.size(), 79u) << line;
}

TEST_F(CommandLine, TheLogOptionSendsAScriptsLinesToAFile) {
    const fs::path log = work_.path() / "events.jsonl";
    // Calls runHoliday directly, because run() gives the program an empty standard input and this
    // script comes in on it. The data folder therefore has to be passed here as well.
    const auto result =
        runHoliday({"--headless", "--script", "-", "--data-dir", data().string(), "--log", log.string()},
                   "wait 1\nevents\ndump\n");
    ASSERT_EQ(result.status, 0) << result.err;
    // With the log going to a file, none of the script's lines may appear on standard output too.
    EXPECT_TRUE(result.out.empty()) << result.out.substr(0, 300);
    std::ifstream in(log);
    int lines = 0;
    for (std::string line; std::getline(in, line);) {
        EXPECT_EQ(line.front(), '{') << line;
        ++lines;
    }
    // Without this a missing or empty log would pass, as the loop above would check nothing.
    EXPECT_GE(lines, 2);
}

TEST_F(CommandLine, VersionIsTheOneInTheVersionFile) {
    std::ifstream file(HOLIDAY_VERSION_FILE);
    std::string version;
    std::getline(file, version);
    // A file that cannot be opened leaves the text empty, and the comparison below would then look
    // for a version with no number.
    ASSERT_FALSE(version.empty());
    const auto result = run({"--version"});
    ASSERT_EQ(result.status, 0) << result.err;
    // getline dropped the newline, so it is put back to mark the end of the number: with "1.2" in
    // the file, a program printing "holiday 1.2.3" does not match.
    EXPECT_EQ(result.out.rfind("holiday " + version + "\n", 0), 0u) << result.out;
    EXPECT_NE(result.out.find("MIT"), std::string::npos) << result.out;
}

}  // namespace
