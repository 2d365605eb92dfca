// The program's data folder as a player's machine may leave it: read-only,
// unreadable, with a planted link for a lock file, or with the temporaries of
// a program killed while saving.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "tests/platform/program/program_runner.h"
#include "tests/support/temp_dir.h"

using nlohmann::json;
using testing_support::runHoliday;

namespace {

namespace fs = std::filesystem;

// Through the menu to the level list and tile 2: the first launch saves
// FirstTimeRateUs, every tile tap counts a "LevelPlay%d".
constexpr const char* kPlayATile =
    "host isLoadinterstitialAd YES\nwait 8\ntap 403 233\nwait 2\ntap 855 550\nwait 1\n"
    "events\n";

int count(const std::string& text, const std::string& needle) {
    int found = 0;
    for (auto at = text.find(needle); at != std::string::npos; at = text.find(needle, at + 1)) ++found;
    return found;
}

std::vector<json> eventsOf(const std::vector<json>& lines, const std::string& kind) {
    std::vector<json> out;
    for (const json& l : lines) {
        if (l.value("ev", "") == kind) out.push_back(l);
    }
    return out;
}

std::string contents(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Root writes anywhere; these cases need the folder's permissions to bind.
constexpr const char* kCannotDropOverride = "cannot give up the root capabilities that override file permissions";

class DataFolder : public ::testing::Test {
protected:
    void TearDown() override {
        // Whatever the test did to it, the folder must be removable again.
        std::error_code ec;
        fs::permissions(folder(), fs::perms::owner_all, ec);
    }
    fs::path folder() const { return root_.path() / "data"; }
    testing_support::ProgramRun play(const std::string& script) const {
        return runHoliday({"--headless", "--script", "-", "--data-dir", folder().string(), "--seed", "3"}, script);
    }

    testing_support::TempDir root_;
};

TEST_F(DataFolder, AReadOnlyFolderPlaysReadingItsProgressAndReportsEverySaveFailedAfterOneWarning) {
    if (!testing_support::childrenObeyFilePermissions()) {
        GTEST_SKIP() << kCannotDropOverride;
    }
    // Once with the lock file of an earlier run in it, once a folder no program ever locked.
    for (const bool earlierRun : {true, false}) {
        SCOPED_TRACE(earlierRun ? "played before" : "never played");
        fs::remove_all(folder());
        fs::create_directory(folder());
        if (earlierRun) {
            ASSERT_EQ(play(kPlayATile).status, 0);
        }
        const std::string saved = contents(folder() / "UserDefault.xml");
        fs::permissions(folder(), fs::perms::owner_read | fs::perms::owner_exec);

        const auto run = play(kPlayATile);
        ASSERT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(count(run.err, "warning"), 0) << run.err;
        ASSERT_EQ(count(run.err, "cannot be written"), 1) << run.err;
        EXPECT_NE(run.err.find("nothing it saves will be kept"), std::string::npos) << run.err;
        EXPECT_NE(run.err.find("--data-dir"), std::string::npos) << run.err;
        const auto lines = run.json();
        EXPECT_TRUE(eventsOf(lines, "save").empty());
        const auto failed = eventsOf(lines, "save_failed");
        // The rating flag was read from the earlier run's file, not written again.
        ASSERT_EQ(failed.size(), earlierRun ? 1u : 2u);
        EXPECT_EQ(failed.back().at("key"), "LevelPlay2");
        EXPECT_EQ(contents(folder() / "UserDefault.xml"), saved);
        fs::permissions(folder(), fs::perms::owner_all);
    }
}

TEST_F(DataFolder, ProgramsOnOneReadOnlyFolderStillExcludeEachOther) {
    if (!testing_support::childrenObeyFilePermissions()) {
        GTEST_SKIP() << kCannotDropOverride;
    }
    // What a program on a read-only folder locks: the lock file when an
    // earlier run left one, else the folder itself.
    for (const bool lockFileLeft : {true, false}) {
        SCOPED_TRACE(lockFileLeft ? "lock file left" : "no lock file");
        fs::remove_all(folder());
        fs::create_directory(folder());
        if (lockFileLeft) std::ofstream(folder() / "holiday.lock");
        const fs::path locked = lockFileLeft ? folder() / "holiday.lock" : folder();
        const int held = ::open(locked.c_str(), O_RDONLY | O_CLOEXEC);
        ASSERT_GE(held, 0);
        ASSERT_EQ(::flock(held, LOCK_EX | LOCK_NB), 0);
        fs::permissions(folder(), fs::perms::owner_read | fs::perms::owner_exec);
        const auto run = play("wait 1\n");
        ::close(held);
        EXPECT_EQ(run.status, 3) << run.err;
        EXPECT_NE(run.err.find("in use by another program"), std::string::npos) << run.err;
        fs::permissions(folder(), fs::perms::owner_all);
    }
}

TEST_F(DataFolder, AFolderThatCannotBeReadIsRefusedWithAHint) {
    if (!testing_support::childrenObeyFilePermissions()) {
        GTEST_SKIP() << kCannotDropOverride;
    }
    fs::create_directory(folder());
    fs::permissions(folder(), fs::perms::owner_write | fs::perms::owner_exec);
    const auto run = play("wait 1\n");
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find("data folder refused: " + folder().string() + " cannot be read: Permission denied"),
              std::string::npos)
        << run.err;
    EXPECT_NE(run.err.find("pass --data-dir DIR"), std::string::npos) << run.err;
    EXPECT_TRUE(run.out.empty());
}

TEST_F(DataFolder, ALockFileThatIsALinkIsRefusedSayingSo) {
    fs::create_directory(folder());
    const fs::path victim = root_.path() / "victim";
    fs::create_symlink(victim, folder() / "holiday.lock");
    const auto run = play("wait 1\n");
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find("holiday.lock is a symbolic link, refused"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("pass --data-dir DIR"), std::string::npos) << run.err;
    EXPECT_FALSE(fs::exists(victim));
}

TEST_F(DataFolder, TheTemporariesOfAProgramKilledWhileSavingGoAtTheNextStart) {
    fs::create_directory(folder());
    for (const char* name : {"UserDefault.xml.tmp-Ab3xYz", "UserDefault.xml.tmp-000000"}) {
        std::ofstream(folder() / name) << "<?xml";
        fs::last_write_time(folder() / name, fs::file_time_type::clock::now() - std::chrono::hours(1));
    }
    std::ofstream(folder() / "UserDefault.xml.tmp-notours1") << "kept";  // not a name we make
    // Written after the lock was taken: a save of the program holding it.
    std::ofstream(folder() / "UserDefault.xml.tmp-Later1") << "<?xml";
    fs::last_write_time(folder() / "UserDefault.xml.tmp-Later1",
                        fs::file_time_type::clock::now() + std::chrono::hours(1));
    const auto run = play("wait 1\n");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_FALSE(fs::exists(folder() / "UserDefault.xml.tmp-Ab3xYz"));
    EXPECT_FALSE(fs::exists(folder() / "UserDefault.xml.tmp-000000"));
    EXPECT_TRUE(fs::exists(folder() / "UserDefault.xml.tmp-notours1"));
    EXPECT_TRUE(fs::exists(folder() / "UserDefault.xml.tmp-Later1"));
}

}  // namespace
