/*
 * Checks which files removeStaleTemporaries deletes beside a settings file, given the moment the
 * folder's lock was taken. A file goes when its name is the target's plus ".tmp-" and six letters
 * or digits, it was last written before the lock, and it belongs to this user. The function
 * returns how many it removed, and the tests compare that with what is left in the folder.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "engine/storage/durable_file.h"
#include "tests/support/temp_dir.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

TEST(StaleTemporaries, OnlyOurOwnTemporariesOlderThanTheLockGo) {
    testing_support::TempDir dir;
    const fs::path target = dir.path() / "UserDefault.xml";
    // Ages are set relative to this one moment, so the outcome doesn't depend on how fast the test
    // runs.
    const auto lockTaken = fs::file_time_type::clock::now();
    const auto make = [&](const std::string& name, std::chrono::seconds age) {
        std::ofstream(dir.path() / name) << "x";
        // An age of 3600 dates the file an hour before the lock; -5 dates it five seconds after.
        fs::last_write_time(dir.path() / name, lockTaken - age);
    };
    struct Case {
        const char* name;
        std::chrono::seconds age;  // before the lock; negative: written after it
        bool goes;
    };
    const Case cases[] = {
        {"UserDefault.xml.tmp-aZ09bY", std::chrono::seconds(3600), true},
        {"UserDefault.xml.tmp-QQQQQQ", std::chrono::seconds(1), true},
        {"UserDefault.xml.tmp-fresh1", std::chrono::seconds(-5), false},     // a save of the program holding the lock
        {"UserDefault.xml.tmp-abcde", std::chrono::seconds(3600), false},    // five letters: not a name we make
        {"UserDefault.xml.tmp-abc-ef", std::chrono::seconds(3600), false},   // not letters and digits
        {"UserDefault.xml.tmp-abcdefg", std::chrono::seconds(3600), false},  // seven
        {"Other.xml.tmp-abcdef", std::chrono::seconds(3600), false},         // another file's
        {"UserDefault.xml", std::chrono::seconds(3600), false},
    };
    for (const Case& c : cases) make(c.name, c.age);
    // A link under our name, pointing at a file of value: the link may go, its target never.
    std::ofstream(dir.path() / "precious") << "keep";
    // This name and the folder's below both fit the six-character pattern, yet neither may be
    // removed.
    fs::create_symlink(dir.path() / "precious", dir.path() / "UserDefault.xml.tmp-link00");
    fs::create_directory(dir.path() / "UserDefault.xml.tmp-fold00");

    // The two are the first two cases; a link or folder removed by mistake would raise the count.
    EXPECT_EQ(removeStaleTemporaries(target, lockTaken), 2);
    for (const Case& c : cases) EXPECT_EQ(fs::exists(dir.path() / c.name), !c.goes) << c.name;
    EXPECT_TRUE(fs::is_symlink(dir.path() / "UserDefault.xml.tmp-link00"));
    EXPECT_TRUE(fs::exists(dir.path() / "precious"));
    EXPECT_TRUE(fs::is_directory(dir.path() / "UserDefault.xml.tmp-fold00"));
}

TEST(StaleTemporaries, AnotherUsersFileUnderOurNameStays) {
    if (::geteuid() != 0) GTEST_SKIP() << "only root can give a file away";
    testing_support::TempDir dir;
    const fs::path theirs = dir.path() / "UserDefault.xml.tmp-theirs";
    std::ofstream(theirs) << "x";
    // With a matching name and an age of one hour, the owner is the one thing left that can keep
    // this file.
    fs::last_write_time(theirs, fs::file_time_type::clock::now() - std::chrono::hours(1));
    // The ids just have to differ from root's, under which the test runs here.
    ASSERT_EQ(::chown(theirs.c_str(), 65534, 65534), 0);
    EXPECT_EQ(removeStaleTemporaries(dir.path() / "UserDefault.xml", fs::file_time_type::clock::now()), 0);
    EXPECT_TRUE(fs::exists(theirs));
}

}  // namespace
}  // namespace engine
