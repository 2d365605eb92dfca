/*
 * Writes small script files to a temporary folder and reads them back with readScriptFile,
 * checking both halves of its result: the returned commands and the text put on the error stream.
 * A script that reads well leaves that stream empty, as the first test checks, while each refusal
 * returns no script and one exact message. The fixture gives each test its own folder and stream,
 * so a message can be compared whole.
 */
#include "platform/web/script_file.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "platform/script/script_parser.h"
#include "tests/support/temp_dir.h"

namespace {

class ScriptFileTest : public ::testing::Test {
protected:
    std::filesystem::path write(const std::string& text) {
        const auto file = dir_.path() / "page.script";
        // The stream is a temporary, so it is flushed and closed before the path is returned;
        // binary mode keeps the newlines as written.
        std::ofstream(file, std::ios::binary) << text;
        return file;
    }

    testing_support::TempDir dir_;
    std::ostringstream err_;
};

TEST_F(ScriptFileTest, ReadsEveryCommandInOrderSkippingBlankAndCommentLines) {
    const auto script =
        holiday::readScriptFile(write("wait 3\n# the menu\n\ntap 403 233  # play\nscreenshot menu"), err_);
    ASSERT_TRUE(script.has_value()) << err_.str();
    ASSERT_EQ(script->size(), 3u);
    EXPECT_DOUBLE_EQ(std::get<holiday::Wait>((*script)[0]).seconds, 3.0);
    EXPECT_FLOAT_EQ(std::get<holiday::Tap>((*script)[1]).point.x, 403.0f);
    EXPECT_FLOAT_EQ(std::get<holiday::Tap>((*script)[1]).point.y, 233.0f);
    EXPECT_EQ(std::get<holiday::Screenshot>((*script)[2]).name, "menu");
    EXPECT_EQ(err_.str(), "");
}

// A bad line anywhere refuses the whole script (the page plays none of it),
// named by its number with the parser's own message.
TEST_F(ScriptFileTest, ABadLineRefusesTheScriptNamingTheLine) {
    const std::string bad = "tap 403";
    const auto script = holiday::readScriptFile(write("wait 1\n\n" + bad + "\nwait 2\n"), err_);
    EXPECT_FALSE(script.has_value());
    const std::string why = holiday::parseScriptLine(bad).error;
    ASSERT_FALSE(why.empty());
    // The blank second line still counts, which makes the bad line number 3.
    EXPECT_EQ(err_.str(), "line 3: " + why + "\n");
}

TEST_F(ScriptFileTest, ALineTooLongIsRefused) {
    // One byte over the limit is the smallest length that must be refused.
    const auto script =
        holiday::readScriptFile(write("wait 1\n" + std::string(holiday::kMaxScriptLine + 1, 'x')), err_);
    EXPECT_FALSE(script.has_value());
    EXPECT_EQ(err_.str(), "line 2: line is longer than " + std::to_string(holiday::kMaxScriptLine) + " bytes\n");
}

TEST_F(ScriptFileTest, AMissingFileIsSaidSo) {
    const auto missing = dir_.path() / "none.script";
    EXPECT_FALSE(holiday::readScriptFile(missing, err_).has_value());
    EXPECT_EQ(err_.str(), "holiday: cannot read the script " + missing.string() + "\n");
}

TEST_F(ScriptFileTest, AnEmptyFileIsAnEmptyScript) {
    const auto script = holiday::readScriptFile(write(""), err_);
    ASSERT_TRUE(script.has_value());
    EXPECT_TRUE(script->empty());
}

}  // namespace
