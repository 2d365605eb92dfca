/*
 * Checks that a sprite takes its size from its picture file, and what it becomes when the file
 * cannot be used. SetUp writes two pictures of different shapes into a temporary folder and makes
 * that folder the search root, so the tests name files relative to it. A picture that cannot be
 * used shows as a content size of zero rather than as a null sprite.
 */
#include "engine/scene/sprite.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/resources/file_utils.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/log_capture.h"

using testing_support::TempDir;
using testing_support::writePicture;

namespace {

class SpriteTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        writePicture(dir_.path() / "wide.png", 120, 40);
        writePicture(dir_.path() / "tall.png", 30, 90);
        engine::FileUtils::instance().setSearchRoot(dir_.path());
    }
    TempDir dir_;
};

TEST_F(SpriteTest, ContentSizeIsThePicturesPixelSize) {
    auto* sprite = engine::Sprite::create("wide.png");
    EXPECT_EQ(sprite->getContentSize(), (engine::Size{120, 40}));
    EXPECT_EQ(sprite->getAnchorPoint(), (engine::Vec2{0.5f, 0.5f}));
    sprite->setTexture("tall.png");
    EXPECT_EQ(sprite->getContentSize(), (engine::Size{30, 90}));
    EXPECT_EQ(sprite->getFileName(), "tall.png");
}

TEST_F(SpriteTest, MissingOrBrokenPictureGivesAnEmptySpriteAndOneWarning) {
    testing_support::LogCapture log;
    std::ofstream(dir_.path() / "broken.png") << "not a png";
    // Both names are asked for three times, so the counts of 1 below show one warning for each
    // name, not one for each sprite.
    for (int i = 0; i < 3; ++i) {
        auto* missing = engine::Sprite::create("nowhere.png");
        EXPECT_EQ(missing->getContentSize(), (engine::Size{0, 0}));
        auto* broken = engine::Sprite::create("broken.png");
        EXPECT_EQ(broken->getContentSize(), (engine::Size{0, 0}));
    }
    EXPECT_EQ(log.count("nowhere.png"), 1);
    EXPECT_EQ(log.count("broken.png"), 1);
}

TEST_F(SpriteTest, NamesThatLeaveTheAssetFolderAreRefused) {
    testing_support::LogCapture log;
    // This picture exists and can be read, so an empty sprite means that the name was refused, not
    // that the file was missing.
    writePicture(dir_.path().parent_path() / "outside.png", 10, 10);
    auto* sprite = engine::Sprite::create("../outside.png");
    EXPECT_EQ(sprite->getContentSize(), (engine::Size{0, 0}));
    // The picture lies outside dir_, so the test removes it by hand.
    std::filesystem::remove(dir_.path().parent_path() / "outside.png");
}

}  // namespace
