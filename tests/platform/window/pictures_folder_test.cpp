/*
 * Checks the order in which screenshotFolder picks a folder: an absolute variable, then the
 * pictures line of the user-dirs file with $HOME replaced by the home given, then Pictures in the
 * home, each with holiday added below it. With none of these and no home the path is empty. All
 * three sources are passed in as arguments, so the cases set no environment variable.
 */
#include "platform/window/pictures_folder.h"

#include <gtest/gtest.h>

#include <fstream>

#include "tests/support/temp_dir.h"

namespace holiday {
namespace {

struct Case {
    const char* name;
    std::optional<std::string> variable;  // $XDG_PICTURES_DIR
    std::string userDirs;                 // the user-dirs.dirs file's text; empty: no file
    std::filesystem::path home;
    std::filesystem::path expected;
};

TEST(PicturesFolder, TheDesktopsPicturesFolderElsePicturesInTheHome) {
    const std::vector<Case> cases{
        {"variable", "/data/pics", "XDG_PICTURES_DIR=\"$HOME/Bilder\"\n", "/home/ann", "/data/pics/holiday"},
        {"user dirs below home", std::nullopt,
         "# written by xdg-user-dirs-update\nXDG_DESKTOP_DIR=\"$HOME/Desktop\"\nXDG_PICTURES_DIR=\"$HOME/Bilder\"\n",
         "/home/ann", "/home/ann/Bilder/holiday"},
        {"user dirs absolute", std::nullopt, "XDG_PICTURES_DIR=\"/srv/photos\"\n", "/home/ann", "/srv/photos/holiday"},
        {"relative variable ignored", "pics", "", "/home/ann", "/home/ann/Pictures/holiday"},
        {"no such line", std::nullopt, "XDG_MUSIC_DIR=\"$HOME/Music\"\n", "/home/ann", "/home/ann/Pictures/holiday"},
        {"no file", std::nullopt, "", "/home/ann", "/home/ann/Pictures/holiday"},
        {"no home at all", std::nullopt, "", "", ""},
    };
    for (const Case& c : cases) {
        // A new folder for each case, so a case without a file does not find an earlier one's.
        testing_support::TempDir dir;
        const std::filesystem::path file = dir.path() / "user-dirs.dirs";
        // The temporary stream closes at the end of the statement, so the text is written out
        // before it is read.
        if (!c.userDirs.empty()) std::ofstream(file) << c.userDirs;
        EXPECT_EQ(screenshotFolder(c.variable, file, c.home), c.expected) << c.name;
    }
}

}  // namespace
}  // namespace holiday
