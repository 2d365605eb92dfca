/*
 * Checks how TextureCache measures, decodes, names and counts pictures, using files made for each
 * test in a temporary folder. The cache is a single shared object, so the fixture clears it and
 * the record of warnings already given before and after each test. Files that cannot be used must
 * yield no size and no image, with a warning that says why. The later tests follow ids and
 * PictureHandle counts through copies, moves and a clear.
 */
#include "engine/resources/texture_cache.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include <stb_image_write.h>
#include <sys/stat.h>

#include "engine/resources/file_utils.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_dir.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

class TextureCacheTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Has to come before the test's first lookup: a warning already given for the same thing
        // would otherwise stay silent and the log would lack it.
        resetWarnOnce();
        TextureCache::instance().clear();
        FileUtils::instance().setSearchRoot(dir_.path());
    }
    void TearDown() override {
        TextureCache::instance().clear();
        resetWarnOnce();
    }

    void writePicture(const std::string& name, int width, int height) const {
        // The cast comes first so that the product is worked out in std::size_t and not in int.
        // The 4 stands for the RGBA bytes of a pixel.
        const std::vector<unsigned char> pixels(static_cast<std::size_t>(width) * height * 4, 200);
        // stb returns 0 on failure. An ASSERT here leaves only this helper, not the test that
        // called it.
        ASSERT_NE(stbi_write_png((dir_.path() / name).c_str(), width, height, 4, pixels.data(), width * 4), 0);
    }
    void writeBytes(const std::string& name, const std::string& bytes) const {
        std::ofstream(dir_.path() / name, std::ios::binary) << bytes;
    }

    testing_support::TempDir dir_;
    testing_support::LogCapture log_;
};

// A PNG signature and header claiming `width` x `height`, with no pixel data:
// a few bytes that would decode to a huge picture.
std::string pngHeaderClaiming(std::uint32_t width, std::uint32_t height) {
    // The explicit length is the size of the signature, 8 bytes.
    std::string bytes("\x89PNG\r\n\x1a\n", 8);
    // PNG stores numbers with the highest byte first: 16000 is 0x3e80 and becomes 00 00 3e 80.
    const auto be32 = [&bytes](std::uint32_t v) {
        for (int shift = 24; shift >= 0; shift -= 8) bytes.push_back(static_cast<char>((v >> shift) & 0xff));
    };
    // The length of the header's data: two sizes of 4 bytes and the 5 bytes that follow them.
    be32(13);
    bytes += "IHDR";
    be32(width);
    be32(height);
    // The length must be given, since a plain C string would end at the first zero byte and leave
    // 2 of the 5.
    bytes += std::string("\x08\x06\x00\x00\x00", 5);
    be32(0);  // the checksum, which the header reader does not check
    return bytes;
}

TEST_F(TextureCacheTest, APictureThatCannotBeUsedIsNamedWithItsCause) {
    writeBytes("broken.png", "this is no picture at all");
    // Decoded at 4 bytes a pixel this would take 1,024,000,000 bytes, so it has to be refused on
    // its header alone.
    writeBytes("huge.png", pngHeaderClaiming(16000, 16000));
    // So large that stb refuses the header itself, before any size check of ours.
    writeBytes("vast.png", pngHeaderClaiming(100000, 100000));
    // One pixel over on one side and tiny in area, which shows that the limit applies to each
    // side.
    writePicture("wide.png", 4097, 1);
    // Neither may be read: a pipe blocks, a device never ends.
    ASSERT_EQ(::mkfifo((dir_.path() / "pipe.png").c_str(), 0600), 0);
    // The expected cause is "a device", so the file type has to be that of the link's target and
    // not of the link.
    fs::create_symlink("/dev/zero", dir_.path() / "zero.png");
    fs::create_directory(dir_.path() / "folder.png");
    struct Case {
        const char* name;
        const char* cause;
    };
    for (const Case& c :
         {Case{"absent.png", "not found"}, Case{"broken.png", "header cannot be read"},
          Case{"huge.png", "16000 x 16000, larger than 4096 x 4096"},
          Case{"vast.png", "100000 x 100000, larger than 4096 x 4096"},
          Case{"wide.png", "4097 x 1, larger than 4096 x 4096"}, Case{"pipe.png", "a named pipe, not a regular file"},
          Case{"zero.png", "a device, not a regular file"}, Case{"folder.png", "a folder, not a regular file"}}) {
        SCOPED_TRACE(c.name);
        // Both ways in are tried, because measuring and decoding must each refuse the file.
        EXPECT_FALSE(TextureCache::instance().pictureSize(c.name));
        EXPECT_EQ(TextureCache::instance().image(c.name), nullptr);
        ASSERT_FALSE(log_.warnings().empty());
        // The log gathers warnings from the earlier cases too. If this case added none, the last
        // one would carry another name and the next check would fail.
        const std::string& warning = log_.warnings().back();
        EXPECT_NE(warning.find(std::string("\"") + c.name + "\""), std::string::npos) << warning;
        EXPECT_NE(warning.find(c.cause), std::string::npos) << warning;
        EXPECT_NE(warning.find("cannot be touched"), std::string::npos) << warning;
    }
}

TEST_F(TextureCacheTest, PicturesUpToTheLimitAreSizedAndDecoded) {
    // Exactly 4096 wide, the largest side accepted, and only 2 high to keep the file small.
    writePicture("edge.png", 4096, 2);
    EXPECT_EQ(TextureCache::instance().pictureSize("edge.png"), (Size{4096, 2}));
    const Image* image = TextureCache::instance().image("edge.png");
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->width, 4096);
    EXPECT_EQ(image->rgba.size(), 4096u * 2 * 4);
    EXPECT_TRUE(log_.warnings().empty());
}

// A name resolves once to an id that stays for the program's life; the
// cache counts the handles holding each picture.
TEST_F(TextureCacheTest, ANameResolvesToOneIdAndItsHandlesAreCounted) {
    writePicture("a.png", 4, 3);
    TextureCache& cache = TextureCache::instance();
    const PictureId a = cache.resolve("a.png");
    EXPECT_NE(a, kNoPicture);
    EXPECT_EQ(cache.resolve("a.png"), a);
    // No b.png is ever written here: resolving a name gives it an id whether or not the file
    // exists.
    EXPECT_NE(cache.resolve("b.png"), a);
    EXPECT_EQ(cache.resolve(""), kNoPicture);
    EXPECT_EQ(cache.nameOf(a), "a.png");
    EXPECT_EQ(cache.nameOf(kNoPicture), "");
    // Counts below are compared with this starting value, not with zero.
    const std::size_t held = cache.holders(a);
    {
        PictureHandle first("a.png");
        EXPECT_EQ(first.id(), a);
        ASSERT_TRUE(first.size());
        EXPECT_EQ(first.size()->width, 4);
        PictureHandle copy = first;
        // Copying adds a holder and moving hands it on, so three handle objects make only two
        // holders.
        PictureHandle moved = std::move(copy);
        EXPECT_EQ(cache.holders(a), held + 2);
        EXPECT_TRUE(moved == first);
        // Assigning another picture gives up the hold on "a.png", leaving just the first handle.
        moved = PictureHandle("b.png");
        EXPECT_EQ(cache.holders(a), held + 1);
    }
    EXPECT_EQ(cache.holders(a), held);
    EXPECT_TRUE(PictureHandle().empty());
}

// A new asset folder (clear) keeps every id and handle: sizes are read again.
TEST_F(TextureCacheTest, ClearingKeepsIdsAndHandlesAndReadsSizesAgain) {
    writePicture("c.png", 4, 3);
    const PictureHandle handle("c.png");
    // Reading the size before the clear matters: the 7 found later then proves that an earlier
    // answer was dropped.
    ASSERT_EQ(handle.size()->width, 4);
    TextureCache::instance().clear();
    writePicture("c.png", 7, 2);
    EXPECT_EQ(TextureCache::instance().resolve("c.png"), handle.id());
    EXPECT_EQ(handle.name(), "c.png");
    ASSERT_TRUE(handle.size());
    EXPECT_EQ(handle.size()->width, 7);
    // The handle is still counted exactly once, so clearing neither lost its hold nor added
    // another.
    EXPECT_EQ(TextureCache::instance().holders(handle.id()), 1u);
}

}  // namespace
}  // namespace engine
