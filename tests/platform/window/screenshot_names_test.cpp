/*
 * Checks that screenshots taken in the same second get names of their own, by asking for a path
 * repeatedly with one fixed time and creating the file in between.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "platform/window/screenshot_names.h"
#include "tests/support/temp_dir.h"

namespace holiday {
namespace {

TEST(ScreenshotNames, CarryTheTimeAndNeverOverwrite) {
    testing_support::TempDir dir;
    const std::time_t when = 1700000000;
    const std::filesystem::path first = freshScreenshotPath(dir.path(), when);
    EXPECT_EQ(first.parent_path(), dir.path());
    EXPECT_EQ(first.extension(), ".png");
    EXPECT_EQ(first.stem().string().rfind("holiday-", 0), 0u);
    // Creating the file is what takes the name, so the next call has to move on to "-2".
    std::ofstream(first) << "taken";
    const std::filesystem::path second = freshScreenshotPath(dir.path(), when);
    EXPECT_NE(second, first);
    EXPECT_EQ(second.stem().string(), first.stem().string() + "-2");
    std::ofstream(second) << "taken";
    EXPECT_EQ(freshScreenshotPath(dir.path(), when).stem().string(), first.stem().string() + "-3");
}

}  // namespace
}  // namespace holiday
