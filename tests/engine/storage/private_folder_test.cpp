/*
 * Runs preparePrivateFolder and FolderLock against real folders inside a fresh temporary
 * directory. preparePrivateFolder answers with text, where an empty string means the folder may be
 * used, so the tests look for a telling phrase in it. FolderLock::acquire answers with an Outcome
 * whose lock, busy, error and readOnly fields tell a lock held elsewhere apart from a lock file
 * that is refused. The lock lasts as long as the FolderLock object, which can be moved.
 */
#include "engine/storage/private_folder.h"

#include <gtest/gtest.h>

#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "tests/support/temp_dir.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

TEST(PrivateFolder, OnlyAFolderNoOtherUserCanChangeIsFit) {
    struct Case {
        mode_t mode;
        const char* problem;  // empty when fit
    };
    // Group write (0770) is accepted, and so is 01777, where the sticky bit stops users from
    // removing or renaming each other's entries. 0702 shows that the write bit for others is
    // enough for a refusal, even without their read bit.
    for (const Case& c : {Case{0700, ""}, Case{0755, ""}, Case{0770, ""}, Case{01777, ""},
                          Case{0777, "writable by every user"}, Case{0702, "writable by every user"}}) {
        SCOPED_TRACE(c.mode);
        testing_support::TempDir dir;
        const fs::path folder = dir.path() / "data";
        ASSERT_EQ(::mkdir(folder.c_str(), 0700), 0);
        // mkdir's mode is cut by the umask: under 022 a request for 0777 would give 0755 and test
        // the wrong case. chmod sets the bits exactly.
        ASSERT_EQ(::chmod(folder.c_str(), c.mode), 0);
        const std::string problem = preparePrivateFolder(folder);
        if (*c.problem == '\0')
            EXPECT_EQ(problem, "");
        else
            EXPECT_NE(problem.find(c.problem), std::string::npos) << problem;
    }
}

TEST(PrivateFolder, AMissingFolderIsMadeForThisUserAlone) {
    testing_support::TempDir dir;
    const fs::path folder = dir.path() / "a" / "b" / "data";
    EXPECT_EQ(preparePrivateFolder(folder), "");
    struct stat info {};
    ASSERT_EQ(::stat(folder.c_str(), &info), 0);
    // st_mode also carries the file type, so the mask keeps just the permission bits.
    EXPECT_EQ(info.st_mode & 0777, 0700u);
    EXPECT_EQ(info.st_uid, ::geteuid());
}

TEST(PrivateFolder, AFileOrAnotherUsersFolderIsRefused) {
    testing_support::TempDir dir;
    const fs::path file = dir.path() / "file";
    ASSERT_EQ(::close(::open(file.c_str(), O_CREAT | O_WRONLY, 0600)), 0);
    EXPECT_NE(preparePrivateFolder(file).find("not a folder"), std::string::npos);
    // Nothing can be created below a regular file, not even by root, so this fails whoever runs
    // the test.
    EXPECT_NE(preparePrivateFolder(file / "data").find("cannot be created"), std::string::npos);
    // Only root can give a folder away; as root this is the case that matters.
    if (::geteuid() != 0) return;
    const fs::path theirs = dir.path() / "theirs";
    ASSERT_EQ(::mkdir(theirs.c_str(), 0700), 0);
    ASSERT_EQ(::chown(theirs.c_str(), 65534, 65534), 0);
    EXPECT_NE(preparePrivateFolder(theirs).find("another user"), std::string::npos);
}

TEST(FolderLock, ASecondLockOnTheFolderIsRefusedUntilTheFirstGoes) {
    testing_support::TempDir dir;
    // Both attempts come from this one process, so the lock has to conflict within a process as
    // well as between two.
    std::optional<FolderLock> first = FolderLock::acquire(dir.path()).lock;
    ASSERT_TRUE(first);
    const FolderLock::Outcome second = FolderLock::acquire(dir.path());
    EXPECT_FALSE(second.lock);
    EXPECT_TRUE(second.busy);
    EXPECT_NE(second.error.find("in use"), std::string::npos);
    // Destroying the lock object is what frees the folder; the next acquire depends on it.
    first.reset();
    EXPECT_TRUE(FolderLock::acquire(dir.path()).lock);
}

TEST(FolderLock, APlantedLinkIsNotFollowed) {
    testing_support::TempDir dir;
    const fs::path victim = dir.path() / "victim";
    fs::create_directory(dir.path() / "data");
    // The link dangles: creating the lock file through it would bring victim into being, which the
    // last check rules out.
    fs::create_symlink(victim, dir.path() / "data" / FolderLock::kFileName);
    const FolderLock::Outcome outcome = FolderLock::acquire(dir.path() / "data");
    EXPECT_FALSE(outcome.lock);
    EXPECT_FALSE(outcome.busy);
    EXPECT_NE(outcome.error.find("holiday.lock is a symbolic link, refused"), std::string::npos) << outcome.error;
    EXPECT_FALSE(fs::exists(victim));
}

TEST(FolderLock, ALockFileThatIsNoRegularFileIsRefusedWithoutWaitingOnIt) {
    testing_support::TempDir dir;
    // A plain open of a FIFO for reading or writing alone blocks until the other end is opened, so
    // an acquire that did this would hang the test.
    ASSERT_EQ(::mkfifo((dir.path() / FolderLock::kFileName).c_str(), 0600), 0);
    const FolderLock::Outcome outcome = FolderLock::acquire(dir.path());
    EXPECT_FALSE(outcome.lock);
    EXPECT_NE(outcome.error.find("is not a regular file"), std::string::npos) << outcome.error;
}

TEST(FolderLock, AWritableFolderIsNotReportedReadOnlyAndTheLockKnowsWhenItWasTaken) {
    testing_support::TempDir dir;
    const auto before = FolderLock::Clock::now();
    FolderLock::Outcome outcome = FolderLock::acquire(dir.path());
    ASSERT_TRUE(outcome.lock) << outcome.error;
    // The time has to travel with the lock when it is moved, and must lie between the two clock
    // readings around the acquire.
    const FolderLock moved = std::move(*outcome.lock);
    EXPECT_GE(moved.takenAt(), before);
    EXPECT_LE(moved.takenAt(), FolderLock::Clock::now());
    EXPECT_EQ(outcome.readOnly, "");
    EXPECT_EQ(folderWriteProblem(dir.path()), "");
}

}  // namespace
}  // namespace engine
