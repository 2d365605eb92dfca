/*
 * Checks how the game finds its assets from the path of its own program, using throwaway folder
 * trees. An installed layout wins over a source tree, and a built program climbs through its
 * parents until it reaches one. A separate check reports in words why a folder cannot serve as the
 * assets.
 */
#include "platform/assets_folder.h"

#include <gtest/gtest.h>

#include <fstream>

#include "tests/support/temp_dir.h"

namespace holiday {
namespace {

namespace fs = std::filesystem;

TEST(AssetsFolder, AnInstalledProgramTakesShareHolidayBesideItsBinFolder) {
    testing_support::TempDir root;
    fs::create_directories(root.path() / "usr" / "bin");
    fs::create_directories(root.path() / "usr" / "share" / "holiday");
    // A source tree further up is for development only: the installation comes first.
    fs::create_directories(root.path() / "assets" / "res");
    EXPECT_EQ(findAssetsFolder(root.path() / "usr" / "bin" / "holiday"), root.path() / "usr" / "share" / "holiday");
}

TEST(AssetsFolder, ABuiltProgramClimbsToItsSourceTree) {
    testing_support::TempDir root;
    fs::create_directories(root.path() / "build" / "play");
    fs::create_directories(root.path() / "assets" / "res");
    const fs::path program = root.path() / "build" / "play" / "holiday";
    const std::vector<fs::path> candidates = assetsFolderCandidates(program);
    // Stops here on a wrong size, since the next line indexes the list. The first candidate does
    // not exist on disk, so the search passes over it.
    ASSERT_EQ(candidates.size(), 2u);
    EXPECT_EQ(candidates[0], root.path() / "build" / "share" / "holiday");
    EXPECT_EQ(findAssetsFolder(program), root.path() / "assets" / "res");
    // The folder elsewhere is never created, yet the climb still works from the path. Dropping res
    // and assets from the result leaves the root.
    EXPECT_EQ(findAssetsFolder(root.path() / "elsewhere" / "holiday").parent_path().parent_path(), root.path());
}

TEST(AssetsFolder, OnlyAFolderWithEveryFileOfTheManifestIsTheGamesAssets) {
    EXPECT_EQ(assetsFolderProblem(HOLIDAY_SOURCE_ASSETS), "");
    testing_support::TempDir partial;
    // One picture alone is not enough: the folder exists but is incomplete, which gives a
    // different message from an absent one.
    std::ofstream(partial.path() / "bg.png") << "a picture";
    const std::string problem = assetsFolderProblem(partial.path());
    EXPECT_NE(problem.find(partial.path().string() + " lacks "), std::string::npos) << problem;
    EXPECT_NE(assetsFolderProblem(partial.path() / "absent").find("there is no folder"), std::string::npos);
}

}  // namespace
}  // namespace holiday
