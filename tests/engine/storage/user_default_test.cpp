/*
 * Drives the UserDefault singleton through its public calls and compares what it returns with the
 * files it leaves on disk. A write changes the value in memory, saves the whole set to the main
 * file while keeping the previous copy as a backup, and then tells the observer. setStorageFolder
 * loads a folder, falling back to the backup when the main file is missing or damaged. The tests
 * imitate a restart with reopen(), and plant files, links and folders by hand to provoke failures.
 * Problems show up as log warnings and in lastWriteError(), while values stay usable in memory.
 */
#include "engine/storage/user_default.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <set>

#include <gtest/gtest.h>

#include "engine/resources/file_utils.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_dir.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// "<missing>" is not a well-formed document, so a file that can't be read also fails any later
// parse, and it can't be mistaken for an empty file.
std::string readText(const fs::path& path) { return readWholeFile(path, 1 << 20).value_or("<missing>"); }

// The stream is a temporary that closes at the end of the statement, so the text is in the file
// before the next step runs.
void writeText(const fs::path& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

class UserDefaultTest : public ::testing::Test {
protected:
    // The store is one object for the whole process, so without this a test would start with
    // values and a folder left by an earlier one.
    void SetUp() override { store().reset(); }
    // Observers in these tests capture locals of the test body, which are gone by now; reset drops
    // the observer before it could be called again.
    void TearDown() override { store().reset(); }

    static UserDefault& store() { return UserDefault::instance(); }
    // The fixture doesn't create this subfolder, so tests can see the store make it, and files
    // placed beside it stay outside the store's reach.
    fs::path folder() const { return dir_.path() / "data"; }
    fs::path mainFile() const { return folder() / UserDefault::kFileName; }
    // The += adds to the file name without a separator: ".bak" gives UserDefault.xml.bak in the
    // same folder.
    fs::path sibling(const char* suffix) const { return fs::path(mainFile()) += suffix; }
    std::set<std::string> folderEntries() const {
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder())) names.insert(entry.path().filename().string());
        return names;
    }

    // A fresh process reading the folder.
    void reopen() {
        // Forgetting everything first makes sure that later reads come from the disk and not from
        // memory. It also drops the observer.
        store().reset();
        store().setStorageFolder(folder());
    }

    testing_support::TempDir dir_;
    // googletest builds a new fixture for each test, so warnings don't carry over between tests,
    // but they do add up within one.
    testing_support::LogCapture log_;
};

TEST_F(UserDefaultTest, AbsentKeysReadAsTheirDefaults) {
    store().setStorageFolder(folder());
    EXPECT_EQ(store().getIntegerForKey("LevelPlay1"), 0);
    EXPECT_EQ(store().getIntegerForKey("LevelPlay1", 9), 9);
    EXPECT_FALSE(store().getBoolForKey("FirstTimeRateUs"));
    EXPECT_TRUE(store().getBoolForKey("FirstTimeRateUs", true));
    EXPECT_FALSE(fs::exists(mainFile())) << "reading alone writes nothing";
    EXPECT_TRUE(log_.warnings().empty());
}

TEST_F(UserDefaultTest, ValuesSurviveARestartWhateverTheKeyText) {
    // The key "a & b; &amp;" holds text that already looks escaped and must not be decoded once
    // too often. The others cover the empty key, markup, quotes, UTF-8, whitespace, control
    // characters and great length.
    const std::vector<std::string> keys = {
        "LevelPlay4",
        "",
        "<entry key=\"x\"/>",
        "a & b; &amp;",
        "quote\" and 'apostrophe'",
        "\xd0\xba\xd0\xbb\xd1\x8e\xd1\x87 \xf0\x9f\x8e\x88",
        "tab\tnew\nline\rreturn",
        "\x01\x1f control",
        std::string(2000, 'k'),
    };
    store().setStorageFolder(folder());
    // The values run from -20 to 36 in steps of 7, all different, so two keys that get mixed up
    // would show.
    for (std::size_t i = 0; i < keys.size(); ++i) store().setIntegerForKey(keys[i], static_cast<int>(i) * 7 - 20);
    store().setBoolForKey("FirstTimeRateUs", true);
    store().setBoolForKey("off", false);

    reopen();
    // 999 is none of the stored values, so a lost key can't pass as a stored one.
    for (std::size_t i = 0; i < keys.size(); ++i)
        EXPECT_EQ(store().getIntegerForKey(keys[i], 999), static_cast<int>(i) * 7 - 20) << keys[i];
    EXPECT_TRUE(store().getBoolForKey("FirstTimeRateUs"));
    // The default is the opposite of the stored value; a lost entry would read as true.
    EXPECT_FALSE(store().getBoolForKey("off", true));
    EXPECT_TRUE(log_.warnings().empty());
}

TEST_F(UserDefaultTest, TheFolderIsCreatedWithItsParents) {
    const fs::path deep = dir_.path() / "a" / "b" / "c";
    store().setStorageFolder(deep);
    store().setIntegerForKey("k", 1);
    EXPECT_EQ(store().filePath(), deep / UserDefault::kFileName);
    EXPECT_TRUE(fs::is_regular_file(deep / UserDefault::kFileName));
}

TEST_F(UserDefaultTest, IntegersAndBooleansReadAcrossTypes) {
    store().setStorageFolder(folder());
    store().setIntegerForKey("zero", 0);
    store().setIntegerForKey("five", 5);
    store().setIntegerForKey("negative", -1);
    store().setBoolForKey("yes", true);
    store().setBoolForKey("no", false);
    // In the file a value is bare text without a type, so after this the reads convert from text:
    // true has to come back as 1 and -1 as true.
    reopen();
    EXPECT_FALSE(store().getBoolForKey("zero", true));
    EXPECT_TRUE(store().getBoolForKey("five"));
    EXPECT_TRUE(store().getBoolForKey("negative"));
    EXPECT_EQ(store().getIntegerForKey("yes", 7), 1);
    EXPECT_EQ(store().getIntegerForKey("no", 7), 0);
}

TEST_F(UserDefaultTest, ValuesThatAreNotOfTheAskedTypeReadAsTheDefault) {
    fs::create_directories(folder());
    writeText(mainFile(), R"(<userDefaultRoot>
  <entry key="word" value="abc"/>
  <entry key="mixed" value="12abc"/>
  <entry key="huge" value="99999999999"/>
  <entry key="empty" value=""/>
  <entry key="ok" value="12"/>
</userDefaultRoot>)");
    store().setStorageFolder(folder());
    // 99999999999 doesn't fit an int and reads as the default here, not clamped to the largest
    // int.
    for (const char* key : {"word", "mixed", "huge", "empty"}) {
        EXPECT_EQ(store().getIntegerForKey(key, 7), 7) << key;
        // Asking with both defaults shows that the answer follows the default and isn't a fixed
        // value.
        EXPECT_TRUE(store().getBoolForKey(key, true)) << key;
        EXPECT_FALSE(store().getBoolForKey(key, false)) << key;
    }
    EXPECT_EQ(store().getIntegerForKey("ok"), 12);
}

TEST_F(UserDefaultTest, EveryWriteIsOnDiskBeforeTheObserverHearsOfIt) {
    store().setStorageFolder(folder());
    std::vector<std::pair<std::string, UserDefault::Value>> heard;
    // Parsing the file inside the callback is what proves the order: if the observer were called
    // before the save, the key would not be there yet. The key arrives as a view, so it is copied
    // into a string to outlast the call.
    store().setWriteObserver([&](std::string_view key, const UserDefault::Value& value) {
        heard.emplace_back(std::string(key), value);
        const ParsedUserDefaults onDisk = parseUserDefaultXml(readText(mainFile()));
        ASSERT_TRUE(onDisk.ok());
        EXPECT_TRUE(onDisk.entries.contains(key));
    });
    store().setIntegerForKey("LevelPlay2", 3);
    store().setBoolForKey("FirstTimeRateUs", true);
    // The observer gets the typed value, an int 3 and a bool true, in the order of the writes.
    const std::vector<std::pair<std::string, UserDefault::Value>> expected = {
        {"LevelPlay2", UserDefault::Value(3)}, {"FirstTimeRateUs", UserDefault::Value(true)}};
    EXPECT_EQ(heard, expected);
}

TEST_F(UserDefaultTest, TheBackupIsTheCopyBeforeTheLastWrite) {
    store().setStorageFolder(folder());
    store().setIntegerForKey("a", 1);
    // The first save has no earlier copy to keep.
    EXPECT_FALSE(fs::exists(sibling(".bak")));
    store().setIntegerForKey("a", 2);
    store().setIntegerForKey("b", 3);

    const ParsedUserDefaults backup = parseUserDefaultXml(readText(sibling(".bak")));
    ASSERT_TRUE(backup.ok());
    // The second write leaves a=1 in the backup; the third replaces that with a=2, the state just
    // before b was added.
    EXPECT_EQ(backup.entries, (UserDefaultEntries{{"a", "2"}}));
    EXPECT_FALSE(fs::exists(sibling(".tmp")));
}

TEST_F(UserDefaultTest, AMissingMainFileIsReadFromItsBackup) {
    store().setStorageFolder(folder());
    store().setIntegerForKey("a", 1);
    store().setIntegerForKey("a", 2);
    fs::remove(mainFile());  // as if stopped between the two renames
    reopen();
    // The backup is one write behind, so this reads 1 and not 2. No warning is expected, as a
    // missing main file is a state the store recovers from by itself.
    EXPECT_EQ(store().getIntegerForKey("a"), 1);
    EXPECT_TRUE(log_.warnings().empty());
}

TEST_F(UserDefaultTest, ADamagedFileIsMovedAsideAndTheBackupRead) {
    const std::vector<std::string> damaged = {"", "not xml at all", "<userDefaultRoot><entry key=\"a\" val",
                                              "<wrongRoot/>"};
    for (const auto& text : damaged) {
        SCOPED_TRACE(text);
        // Each round needs an empty folder, or the backup and the set-aside copy of the round
        // before would take part.
        fs::remove_all(folder());
        store().setStorageFolder(folder());
        store().setIntegerForKey("a", 1);
        store().setIntegerForKey("b", 2);  // the backup now holds a = 1
        // This goes behind the store's back: its memory still holds the good values, so nothing
        // shows until reopen().
        writeText(mainFile(), text);

        reopen();
        EXPECT_EQ(store().getIntegerForKey("a"), 1);
        // b was only in the file that got damaged, so it is lost along with it.
        EXPECT_EQ(store().getIntegerForKey("b", -1), -1);
        EXPECT_EQ(readText(sibling(".corrupt")), text);
        // Loading from the backup doesn't write a new main file; that waits for the next save.
        EXPECT_FALSE(fs::exists(mainFile()));
        // Warnings of earlier rounds are still in the capture, hence at least one and not exactly
        // one.
        EXPECT_GE(log_.count("damaged"), 1);

        // The next save has to carry the recovered a along with the new c.
        store().setIntegerForKey("c", 3);
        reopen();
        EXPECT_EQ(store().getIntegerForKey("a"), 1);
        EXPECT_EQ(store().getIntegerForKey("c"), 3);
    }
}

TEST_F(UserDefaultTest, ADamagedFileWithoutBackupGivesDefaults) {
    fs::create_directories(folder());
    // Only the closing root tag is missing. The entry itself is whole, but nothing is salvaged
    // from a damaged file, so a reads as the default 5.
    writeText(mainFile(), "<userDefaultRoot><entry key=\"a\" value=\"1\"/>");
    store().setStorageFolder(folder());
    EXPECT_EQ(store().getIntegerForKey("a", 5), 5);
    EXPECT_EQ(log_.count("no backup"), 1);

    // The store has to stay writable after the loss, starting a new file.
    store().setIntegerForKey("b", 2);
    reopen();
    EXPECT_EQ(store().getIntegerForKey("b"), 2);
}

TEST_F(UserDefaultTest, ADamagedBackupBesideADamagedFileGivesDefaults) {
    fs::create_directories(folder());
    writeText(mainFile(), "<broken");
    // With both copies unreadable the store starts empty, and the backup is mentioned in a single
    // warning.
    writeText(sibling(".bak"), "<broken too");
    store().setStorageFolder(folder());
    EXPECT_EQ(store().getIntegerForKey("a", 5), 5);
    EXPECT_EQ(log_.count("backup"), 1);
}

TEST_F(UserDefaultTest, AFolderThatCannotBeMadeKeepsValuesInMemory) {
    // Tests may run as root, where permissions block nothing: a regular file
    // in place of a parent folder stops every write.
    writeText(dir_.path() / "plain-file", "x");
    store().setStorageFolder(dir_.path() / "plain-file" / "data");
    EXPECT_EQ(log_.count("cannot be created"), 1);
    int heard = 0;
    store().setWriteObserver([&](std::string_view, const UserDefault::Value&) { ++heard; });

    store().setIntegerForKey("a", 4);
    store().setBoolForKey("b", true);
    EXPECT_EQ(store().getIntegerForKey("a"), 4);
    EXPECT_TRUE(store().getBoolForKey("b"));
    // Each failed write warns once, so two writes give two warnings.
    EXPECT_EQ(log_.count("not saved"), 2);
    // The observer hears of a write even when the disk didn't take it; use lastWriteError() to
    // learn whether it was saved.
    EXPECT_EQ(heard, 2);
}

TEST_F(UserDefaultTest, AFailedWriteLeavesTheFileAsItWasAndTheNextOneCatchesUp) {
    store().setStorageFolder(folder());
    store().setIntegerForKey("a", 1);
    const std::string before = readText(mainFile());
    {
        // Eight bytes are too few for any settings file. The limit ends with this block, so the
        // later save can succeed.
        const testing_support::FileSizeLimit full(8);  // as a full disk: the temporary cannot be written
        store().setIntegerForKey("a", 2);
    }
    EXPECT_EQ(log_.count("not saved"), 1);
    // Memory is now ahead of the disk: the store holds 2 while the file still says 1.
    EXPECT_EQ(store().getIntegerForKey("a"), 2);
    EXPECT_EQ(readText(mainFile()), before);
    EXPECT_EQ(folderEntries(), (std::set<std::string>{"UserDefault.xml"})) << "the temporary is gone";

    // Only b is set here, but a save writes the whole set, so the 2 that failed before reaches the
    // disk with it.
    store().setIntegerForKey("b", 3);
    reopen();
    EXPECT_EQ(store().getIntegerForKey("a"), 2);
    EXPECT_EQ(store().getIntegerForKey("b"), 3);
}

TEST_F(UserDefaultTest, AKeyWithANulIsKeptInMemoryOnly) {
    // The length 3 is needed, as a string built from the literal alone would end at the NUL.
    const std::string key("a\0b", 3);
    store().setStorageFolder(folder());
    store().setIntegerForKey("plain", 1);
    store().setIntegerForKey(key, 2);
    EXPECT_EQ(store().getIntegerForKey(key), 2);
    // The key must not be cut at the NUL, or its value 2 would turn up under "a".
    EXPECT_EQ(store().getIntegerForKey("a"), 0);
    EXPECT_EQ(log_.count("NUL"), 1);
    reopen();
    EXPECT_EQ(store().getIntegerForKey(key), 0);
    EXPECT_EQ(store().getIntegerForKey("plain"), 1);
}

TEST_F(UserDefaultTest, WithoutAFolderValuesLiveInMemory) {
    EXPECT_EQ(store().filePath(), fs::path());
    store().setIntegerForKey("a", 1);
    EXPECT_EQ(store().getIntegerForKey("a"), 1);
    // Running without a folder is a normal mode, so unlike a failed save it gives no warning.
    EXPECT_TRUE(log_.warnings().empty());
}

TEST_F(UserDefaultTest, LoadingAFolderReplacesWhatWasInMemory) {
    store().setIntegerForKey("memory", 1);
    // Loading replaces the values even though this folder holds none yet, so anything set before
    // choosing the folder is lost.
    store().setStorageFolder(folder());
    EXPECT_EQ(store().getIntegerForKey("memory"), 0);
}

TEST_F(UserDefaultTest, ResetForgetsValuesFolderAndObserver) {
    store().setStorageFolder(folder());
    store().setIntegerForKey("a", 1);
    int heard = 0;
    store().setWriteObserver([&](std::string_view, const UserDefault::Value&) { ++heard; });
    store().reset();

    EXPECT_EQ(store().getIntegerForKey("a"), 0);
    EXPECT_EQ(store().filePath(), fs::path());
    // If reset had kept the folder, this 9 would reach the disk and the read after reopen() would
    // find it instead of 1.
    store().setIntegerForKey("a", 9);
    EXPECT_EQ(heard, 0);
    reopen();
    EXPECT_EQ(store().getIntegerForKey("a"), 1) << "a write after reset must not reach the old folder";
}

TEST_F(UserDefaultTest, TheLastWriteErrorSaysWhetherTheDiskTookIt) {
    store().setStorageFolder(folder());
    store().setIntegerForKey("a", 1);
    EXPECT_EQ(store().lastWriteError(), "");
    {
        const testing_support::FileSizeLimit full(8);
        store().setIntegerForKey("a", 2);
    }
    // The message has to include the system's own text for the error, here the one for exceeding
    // the file size limit.
    EXPECT_NE(store().lastWriteError().find(std::strerror(EFBIG)), std::string::npos) << store().lastWriteError();
    store().setIntegerForKey(std::string("n\0ul", 4), 3);
    EXPECT_NE(store().lastWriteError().find("NUL"), std::string::npos);
    // The error describes the latest write only, so a success clears what the NUL key left behind.
    store().setIntegerForKey("a", 4);
    EXPECT_EQ(store().lastWriteError(), "");
}

TEST_F(UserDefaultTest, ASaveNeverWritesThroughAPlantedLink) {
    // Whatever another user plants under the names beside the file, a save
    // writes only the settings file.
    for (const char* suffix : {".tmp", ".bak", ".tmp-000000"}) {
        SCOPED_TRACE(suffix);
        fs::remove_all(folder());
        store().setStorageFolder(folder());
        store().setIntegerForKey("a", 1);
        const fs::path victim = dir_.path() / "victim";
        writeText(victim, "precious");
        // Planted after the first save, so the second one runs into it when it writes its
        // temporary or keeps its backup.
        fs::create_symlink(victim, sibling(suffix));

        store().setIntegerForKey("a", 2);
        EXPECT_EQ(readText(victim), "precious");
        reopen();
        // The planted name must not block the save either: the new value is on disk and no error
        // is left.
        EXPECT_EQ(store().getIntegerForKey("a"), 2);
        EXPECT_TRUE(store().lastWriteError().empty());
    }
}

TEST_F(UserDefaultTest, ABackupThatCannotBeKeptIsNoReasonNotToSave) {
    store().setStorageFolder(folder());
    store().setIntegerForKey("a", 1);
    // A file can't be renamed over a folder, and a folder with something in it can't be removed by
    // a plain remove, so the backup's name stays blocked.
    fs::create_directories(sibling(".bak") / "in-the-way");
    store().setIntegerForKey("a", 2);
    store().setIntegerForKey("a", 3);
    EXPECT_EQ(store().lastWriteError(), "");
    EXPECT_EQ(log_.count("backup not kept"), 1) << "said once, not on every save";
    EXPECT_EQ(log_.count("not saved"), 0);
    reopen();
    EXPECT_EQ(store().getIntegerForKey("a"), 3);
}

TEST_F(UserDefaultTest, DamagedFilesKeepTheLastFewCopiesNewestFirst) {
    store().setStorageFolder(folder());
    fs::create_directories(sibling(".corrupt"));  // a folder under the first name moves down too
    // The folder starts as .corrupt and moves down one name per round until it drops off the end.
    // After "<three" the names hold three, two, one; "<four" pushes out "<one", leaving four,
    // three, two.
    for (const char* damaged : {"<one", "<two", "<three", "<four"}) {
        store().setIntegerForKey("a", 1);
        writeText(mainFile(), damaged);
        reopen();
        EXPECT_FALSE(fs::exists(mainFile())) << damaged;
    }
    EXPECT_EQ(readText(sibling(".corrupt")), "<four");
    EXPECT_EQ(readText(sibling(".corrupt.1")), "<three");
    EXPECT_EQ(readText(sibling(".corrupt.2")), "<two");
    EXPECT_FALSE(fs::exists(sibling(".corrupt.3")));
}

TEST_F(UserDefaultTest, ADamagedFileThatCannotBeMovedAsideNeverBecomesTheBackup) {
    store().setStorageFolder(folder());
    store().setIntegerForKey("a", 1);
    store().setIntegerForKey("b", 2);  // the backup holds a = 1
    // Blocks all the names a damaged file could be moved to, with folders that aren't empty and so
    // can't simply be replaced.
    for (const char* suffix : {".corrupt", ".corrupt.1", ".corrupt.2"})
        fs::create_directories(sibling(suffix) / "in-the-way");
    writeText(mainFile(), "<damaged");

    reopen();
    EXPECT_EQ(log_.count("cannot be moved aside"), 1);
    EXPECT_EQ(store().getIntegerForKey("a"), 1);
    // The damaged main file is still in place during this save. Keeping it as the backup, as a
    // normal save would, would destroy the one good copy.
    store().setIntegerForKey("c", 3);
    EXPECT_EQ(store().lastWriteError(), "");
    EXPECT_TRUE(parseUserDefaultXml(readText(sibling(".bak"))).ok()) << "the good backup was kept";
    // The main file is good again by now, holding a=1 and c=3, so this save can keep it as the
    // backup. b was lost with the damaged file.
    store().setIntegerForKey("d", 4);
    EXPECT_EQ(parseUserDefaultXml(readText(sibling(".bak"))).entries, (UserDefaultEntries{{"a", "1"}, {"c", "3"}}))
        << "later saves keep backups again";
    reopen();
    EXPECT_EQ(store().getIntegerForKey("c"), 3);
}

TEST_F(UserDefaultTest, AFolderOthersMayChangeIsRefusedAndNothingIsWritten) {
    fs::create_directories(folder());
    writeText(mainFile(), "<userDefaultRoot><entry key=\"a\" value=\"5\"/></userDefaultRoot>");
    // The owner is right here; the write bit for others alone is what gets the folder refused.
    fs::permissions(folder(), fs::perms::all);  // 0777, no sticky bit
    const std::string before = readText(mainFile());
    store().setStorageFolder(folder());
    EXPECT_EQ(log_.count("refused"), 1);
    // The file on disk says 5, but a refused folder isn't loaded, so the default 0 comes back.
    EXPECT_EQ(store().getIntegerForKey("a"), 0) << "nothing is read from it";
    store().setIntegerForKey("a", 6);
    EXPECT_EQ(store().getIntegerForKey("a"), 6);
    // The reason for the refusal is repeated on each write's error, so a caller that missed the
    // log can still learn it.
    EXPECT_NE(store().lastWriteError().find("writable by every user"), std::string::npos);
    EXPECT_EQ(readText(mainFile()), before);
    // The exact set of names shows that no temporary, backup or set-aside copy was left in the
    // refused folder.
    EXPECT_EQ(folderEntries(), (std::set<std::string>{"UserDefault.xml"}));
}

}  // namespace
}  // namespace engine
