/*
 * Checks how play counters and the rate prompt flag travel between the stored settings and the
 * global variables that mirror them. The tests set Which_View_Redirect to choose an activity, call
 * the app function, then compare the store with LevelValue. Store and globals are shared by the
 * whole process, so the fixture resets both around each test and keeps the file in a temporary
 * folder.
 */
#include "app/saved_keys.h"

#include <gtest/gtest.h>

#include <fstream>
#include <limits>

#include "app/globals.h"
#include "engine/storage/user_default.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_dir.h"

namespace {

class SavedKeysTest : public ::testing::Test {
protected:
    void SetUp() override {
        app::resetGlobals();
        engine::UserDefault::instance().reset();
        engine::UserDefault::instance().setStorageFolder(dir_.path());
    }
    void TearDown() override {
        // Runs before dir_ is destroyed, since members go only after TearDown.
        engine::UserDefault::instance().reset();
        app::resetGlobals();
    }
    engine::UserDefault& store() { return engine::UserDefault::instance(); }
    testing_support::TempDir dir_;
};

TEST_F(SavedKeysTest, KeyNamesUsePlainDecimalNumbers) {
    EXPECT_EQ(app::levelPlayKey(4), "LevelPlay4");
    EXPECT_EQ(app::invitationKey(5), "Invitation_key_5");
    EXPECT_EQ(app::dressupKey(3), "dressup_key_3");
}

TEST_F(SavedKeysTest, CountingAnOpeningIncrementsAndCopiesTheCounter) {
    store().setIntegerForKey("LevelPlay4", 2);
    Which_View_Redirect = 4;
    app::countLevelPlay();
    EXPECT_EQ(store().getIntegerForKey("LevelPlay4"), 3);
    EXPECT_EQ(LevelValue[4], 3);
    // Survives a restart: a fresh store reading the same folder.
    store().reset();
    store().setStorageFolder(dir_.path());
    EXPECT_EQ(store().getIntegerForKey("LevelPlay4"), 3);
}

TEST_F(SavedKeysTest, ReadingFillsEntriesOneToSeven) {
    for (int n = 1; n <= 7; ++n) store().setIntegerForKey(app::levelPlayKey(n), n * 10);
    // The entries on both sides of 1 to 7 get a marker value, so a loop that runs one too far in
    // either direction is noticed.
    LevelValue[0] = LevelValue[8] = -5;
    app::readLevelValues();
    for (int n = 1; n <= 7; ++n) EXPECT_EQ(LevelValue[n], n * 10);
    EXPECT_EQ(LevelValue[0], -5);
    EXPECT_EQ(LevelValue[8], -5);
}

TEST_F(SavedKeysTest, OutOfRangeActivityNumbersNeverWriteOutsideTheCopy) {
    // The stored counter still goes up to 1 for these numbers; only the copy in LevelValue is
    // skipped. The zeros expected below come from resetGlobals in SetUp.
    for (int n : {-3, 40, 1000}) {
        Which_View_Redirect = n;
        app::countLevelPlay();
        EXPECT_EQ(store().getIntegerForKey(app::levelPlayKey(n)), 1);
    }
    for (int v : LevelValue) EXPECT_EQ(v, 0);
}

TEST_F(SavedKeysTest, CounterAtTheLargestIntStaysThere) {
    // One more than this value would overflow a signed int, so the count has to stop here.
    store().setIntegerForKey("LevelPlay2", std::numeric_limits<int>::max());
    Which_View_Redirect = 2;
    app::countLevelPlay();
    EXPECT_EQ(store().getIntegerForKey("LevelPlay2"), std::numeric_limits<int>::max());
}

TEST_F(SavedKeysTest, ACounterStoredBeyondAnIntIsClampedWithAWarning) {
    // The file is written by hand because setIntegerForKey could not be given such a number. The
    // unnamed stream closes at the end of the statement, so the text is on disk before the store
    // opens the folder again.
    std::ofstream(dir_.path() / engine::UserDefault::kFileName)
        << R"(<userDefaultRoot><entry key="LevelPlay1" value="99999999999"/>)"
        << R"(<entry key="LevelPlay2" value="-99999999999"/></userDefaultRoot>)";
    store().reset();
    store().setStorageFolder(dir_.path());
    testing_support::LogCapture log;
    app::readLevelValues();
    EXPECT_EQ(LevelValue[1], std::numeric_limits<int>::max());
    EXPECT_EQ(LevelValue[2], std::numeric_limits<int>::min());
    Which_View_Redirect = 1;
    app::countLevelPlay();
    EXPECT_EQ(LevelValue[1], std::numeric_limits<int>::max()) << "not reset to 1";
    // One warning in all, although reading and counting both used this key.
    EXPECT_EQ(log.count("LevelPlay1"), 1);
    EXPECT_EQ(log.count("LevelPlay2"), 1);
}

TEST_F(SavedKeysTest, FirstCompletedStartRecordsItAndLaterStartsAllowTheRatePrompt) {
    // The first call finds no flag, stores it and leaves RateUsManage false; the second finds it
    // and turns RateUsManage on.
    app::recordCompletedStart();
    EXPECT_TRUE(store().getBoolForKey("FirstTimeRateUs"));
    EXPECT_FALSE(RateUsManage);
    app::recordCompletedStart();
    EXPECT_TRUE(RateUsManage);
}

}  // namespace
