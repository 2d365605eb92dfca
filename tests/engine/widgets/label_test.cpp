/*
 * Checks how a Label measures, renders and draws text, and how it copes with bad fonts, sizes and
 * effects. Expected sizes are computed separately from stb_truetype metrics, so the label's layout
 * is not tested against itself. The fixture copies an installed font into a temporary search root
 * under a fixed name and skips the tests when none is found. Pixel checks read the label's
 * picture, drawing checks use a recording canvas, and warnings are counted in a captured log.
 * UTF-8 decoding is tested on its own, without engine or font.
 */
#include "engine/widgets/label.h"

#include <gtest/gtest.h>

#include <stb_truetype.h>

#include <cmath>
#include <fstream>
#include <string>
#include <vector>

#include "engine/resources/file_utils.h"
#include "engine/scene/scene.h"
#include "engine/widgets/font.h"
#include "engine/widgets/text_layout.h"
#include "tests/engine/widgets/font_files.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/log_capture.h"
#include "tests/support/recording_canvas.h"

using engine::Color4B;
using engine::Label;
using engine::Size;

namespace {

// Metrics straight from stb_truetype, to check the label's arithmetic.
struct ReferenceFont {
    std::string bytes;
    // Keeps pointers into bytes rather than a copy, so bytes must stay alive and unmoved for as
    // long as info is used.
    stbtt_fontinfo info{};
    float scale = 0;

    ReferenceFont(const std::filesystem::path& file, float size) {
        bytes = engine::readWholeFile(file, 64u << 20).value_or(std::string());
        const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
        stbtt_InitFont(&info, data, stbtt_GetFontOffsetForIndex(data, 0));
        // Size means pixels per em here, not ascent to descent; the label has to use the same
        // convention for the sizes to agree.
        scale = stbtt_ScaleForMappingEmToPixels(&info, size);
    }
    float width(const std::string& ascii) const {
        float w = 0;
        for (std::size_t i = 0; i < ascii.size(); ++i) {
            int advance = 0, bearing = 0;
            stbtt_GetCodepointHMetrics(&info, ascii[i], &advance, &bearing);
            w += static_cast<float>(advance) * scale;
            // Kerning belongs to a pair, so the last character adds its advance alone.
            if (i + 1 < ascii.size())
                w += static_cast<float>(stbtt_GetCodepointKernAdvance(&info, ascii[i], ascii[i + 1])) * scale;
        }
        return w;
    }
    void vertical(float& lineHeight, float& lineAdvance) const {
        int ascent = 0, descent = 0, gap = 0;
        stbtt_GetFontVMetrics(&info, &ascent, &descent, &gap);
        lineHeight = static_cast<float>(ascent - descent) * scale;
        lineAdvance = lineHeight + static_cast<float>(gap) * scale;
    }
};

class LabelTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        font_ = widget_tests::systemFont();
        // Leaves SetUp at once and keeps the test body from running, so the bodies may dereference
        // font_ and use scene_ without checking.
        if (!font_) GTEST_SKIP() << "no system TrueType font installed";
        std::filesystem::copy_file(*font_, dir_.path() / "font.ttf");
        engine::FileUtils::instance().setSearchRoot(dir_.path());
        scene_ = engine().runScene();
    }

    // Alpha-weighted colour of the picture's pixel (x, y), rows down.
    static Color4B pixel(const engine::Image& image, int x, int y) {
        // Four bytes per pixel, row after row from the top. The index is widened before
        // multiplying, so it is computed in size_t and not in int.
        const std::uint8_t* p = &image.rgba[(static_cast<std::size_t>(y) * image.width + x) * 4];
        return {p[0], p[1], p[2], p[3]};
    }
    static int countPixels(const engine::Image& image, Color4B colour) {
        int n = 0;
        for (int y = 0; y < image.height; ++y) {
            for (int x = 0; x < image.width; ++x) {
                const Color4B c = pixel(image, x, y);
                // Only fully opaque, exact matches count. Blended edge pixels are left out, which
                // is why the tests ask for a minimum and not an exact number.
                if (c.a == 255 && c.r == colour.r && c.g == colour.g && c.b == colour.b) ++n;
            }
        }
        return n;
    }

    std::optional<std::filesystem::path> font_;
    testing_support::TempDir dir_;
    engine::Scene* scene_ = nullptr;
};

TEST_F(LabelTest, ContentSizeComesFromTheFontsAdvancesKerningAndLineMetrics) {
    const ReferenceFont reference(*font_, 40);
    float lineHeight = 0, lineAdvance = 0;
    reference.vertical(lineHeight, lineAdvance);

    Label* one = Label::createWithTTF("AVATAR 100", "font.ttf", 40);
    // Each dimension is rounded up to whole points after summing, not glyph by glyph. Pairs such
    // as AV are often kerned, so plain advances could give a different width.
    EXPECT_EQ(one->getContentSize(), (Size{std::ceil(reference.width("AVATAR 100")), std::ceil(lineHeight)}));
    EXPECT_EQ(one->getAnchorPoint(), (engine::Vec2{0.5f, 0.5f}));
    EXPECT_STREQ(one->typeName(), "Label");

    // The longer line sets the width. The height is one full line plus one advance, so the font's
    // gap counts between lines but not after the last.
    Label* two = Label::createWithTTF("wide line\nx", "font.ttf", 40);
    EXPECT_EQ(two->getContentSize(),
              (Size{std::ceil(reference.width("wide line")), std::ceil(lineHeight + lineAdvance)}));

    Label* narrow = Label::createWithTTF("iiii", "font.ttf", 40);
    Label* wide = Label::createWithTTF("WWWW", "font.ttf", 40);
    EXPECT_LT(narrow->getContentSize().width, wide->getContentSize().width);
}

TEST_F(LabelTest, EffectsMakeRoomAroundTheText) {
    Label* plain = Label::createWithTTF("42", "font.ttf", 40);
    const Size base = plain->getContentSize();
    float lineHeight = 0, lineAdvance = 0;
    ReferenceFont(*font_, 40).vertical(lineHeight, lineAdvance);

    Label* outlined = Label::createWithTTF("42", "font.ttf", 40);
    outlined->enableOutline({255, 255, 0, 255}, 5);
    // The outline needs its width on both sides: 2 * 5 = 10 in each dimension.
    EXPECT_EQ(outlined->getContentSize(), (Size{base.width + 10, base.height + 10}));

    Label* shadowed = Label::createWithTTF("42", "font.ttf", 40);
    shadowed->enableShadow({0, 0, 0, 255}, {2, -3});
    // A shadow grows the box by the size of its offset whatever the direction, so -3 adds 3 to the
    // height.
    EXPECT_EQ(shadowed->getContentSize(), (Size{base.width + 2, base.height + 3}));

    Label* slanted = Label::createWithTTF("42", "font.ttf", 40);
    slanted->enableItalics();
    // Slanting shifts the top of a line sideways in proportion to its height, so only the width
    // grows.
    EXPECT_EQ(slanted->getContentSize(),
              (Size{base.width + std::ceil(engine::kItalicSlope * lineHeight), base.height}));

    Label* bold = Label::createWithTTF("42", "font.ttf", 40);
    bold->enableBold();
    const float stroke = static_cast<float>(engine::boldStrokeWidth(40));
    // Bold is a stroke around the glyphs and takes room on both sides, as an outline does.
    EXPECT_EQ(bold->getContentSize(), (Size{base.width + 2 * stroke, base.height + 2 * stroke}));

    bold->disableEffects();
    // Turning effects off must give back exactly the plain size, with no leftover margin.
    EXPECT_EQ(bold->getContentSize(), base);
}

TEST_F(LabelTest, PictureHasTheTextOutlineAndShadowColours) {
    Label* label = Label::createWithTTF("I", "font.ttf", 60);
    label->setTextColor({255, 0, 0, 255});
    label->enableOutline({255, 255, 0, 255}, 4);
    label->enableShadow({0, 0, 255, 255}, {6, -6});
    const engine::Image* picture = label->getPicture();
    ASSERT_NE(picture, nullptr);
    // One picture pixel per point of content size, so the drawn quad shows the picture
    // unstretched.
    EXPECT_EQ(picture->width, static_cast<int>(label->getContentSize().width));
    EXPECT_EQ(picture->height, static_cast<int>(label->getContentSize().height));
    EXPECT_GT(countPixels(*picture, {255, 0, 0, 255}), 50);
    EXPECT_GT(countPixels(*picture, {255, 255, 0, 255}), 50);
    EXPECT_GT(countPixels(*picture, {0, 0, 255, 255}), 10);
    // The shadow falls right and down: the picture's top-left corner stays clear.
    EXPECT_EQ(pixel(*picture, 0, 0).a, 0);
    EXPECT_EQ(pixel(*picture, picture->width - 1, picture->height - 1).a, 0);
}

TEST_F(LabelTest, PictureIsRenderedOnlyWhenTextOrStyleChanges) {
    Label* label = Label::createWithTTF("7", "font.ttf", 30);
    const auto first = label->getPictureVersion();
    const engine::Image* picture = label->getPicture();
    // A copy, because rendering again may replace the pixels behind the picture pointer.
    const std::vector<std::uint8_t> pixels = picture->rgba;
    // Setting equal values must not count as a change, otherwise the version would rise and the
    // same picture would be rendered again.
    label->setString("7");
    label->setTextColor(label->getTextColor());
    EXPECT_EQ(label->getPictureVersion(), first);
    label->setString("8");
    EXPECT_NE(label->getPictureVersion(), first);
    EXPECT_NE(label->getPicture()->rgba, pixels);
    EXPECT_EQ(label->getString(), "8");
    Label* other = Label::createWithTTF("7", "font.ttf", 30);
    // Versions differ between labels too, so a version seen on one label is not mistaken for
    // another's.
    EXPECT_NE(other->getPictureVersion(), label->getPictureVersion());
}

TEST_F(LabelTest, DrawsOneQuadOfItsSizeWithItsPicture) {
    Label* label = Label::createWithTTF("Hi", "font.ttf", 32);
    scene_->addChild(label);
    label->setPosition(100, 200);
    label->setOpacity(128);
    label->setColor({10, 20, 30});
    testing_support::RecordingCanvas canvas;
    testing_support::drawTree(scene_, canvas);
    ASSERT_EQ(canvas.calls.size(), 1u);
    const auto& call = canvas.calls[0];
    EXPECT_EQ(call.kind, engine::TextureRef::Kind::Image);
    EXPECT_EQ(call.image, label->getPicture());
    EXPECT_EQ(call.imageVersion, label->getPictureVersion());
    EXPECT_EQ(call.vertices.size(), 6u);
    // Colour and opacity travel in the vertices and leave the picture alone, so a fade needs no
    // new rendering.
    EXPECT_EQ(call.vertices[0].color, (Color4B{10, 20, 30, 128}));
    const Size s = label->getContentSize();
    // The anchor is the label's middle, so the quad starts half its size to the left of and below
    // (100, 200).
    EXPECT_EQ(canvas.extent(), (engine::Rect{100 - s.width / 2, 200 - s.height / 2, s.width, s.height}));
}

TEST_F(LabelTest, MissingOrBrokenFontGivesAnEmptyLabelAndOneWarning) {
    testing_support::LogCapture log;
    std::ofstream(dir_.path() / "broken.ttf") << "not a font at all, just words";
    {
        // A real font cut short: its tables point past the end.
        std::ifstream in(*font_, std::ios::binary);
        std::string head(4096, '\0');
        in.read(head.data(), static_cast<std::streamsize>(head.size()));
        std::ofstream(dir_.path() / "cut.ttf", std::ios::binary) << head;
    }
    for (const char* file : {"nowhere.ttf", "broken.ttf", "cut.ttf", "../font.ttf"}) {
        // The second label shows that a failure is remembered: it ends up just as empty, but the
        // log still holds one line for that file.
        for (int i = 0; i < 2; ++i) {
            Label* label = Label::createWithTTF("text", file, 40);
            EXPECT_FALSE(label->hasFont()) << file;
            EXPECT_EQ(label->getContentSize(), (Size{0, 0})) << file;
            EXPECT_EQ(label->getPicture(), nullptr);
            testing_support::RecordingCanvas canvas;
            label->draw(canvas, engine::AffineTransform::identity());
            EXPECT_TRUE(canvas.calls.empty());
        }
        EXPECT_EQ(log.count(file), 1) << file;
    }
}

TEST_F(LabelTest, BadSizesAndEmptyTextDrawNothing) {
    // Infinity is rejected like NaN, while the finite 1e9 below is clamped to the largest size and
    // still gives a usable label.
    for (const float size : {0.0f, -12.0f, NAN, INFINITY}) {
        Label* label = Label::createWithTTF("text", "font.ttf", size);
        EXPECT_EQ(label->getContentSize(), (Size{0, 0})) << size;
        EXPECT_EQ(label->getPicture(), nullptr);
    }
    Label* huge = Label::createWithTTF("x", "font.ttf", 1e9f);
    EXPECT_EQ(huge->getFontSize(), Label::kMaxFontSize);
    Label* empty = Label::createWithTTF("", "font.ttf", 40);
    EXPECT_EQ(empty->getContentSize(), (Size{0, 0}));
    EXPECT_EQ(empty->getPicture(), nullptr);
    // A text too long to render keeps its size and draws nothing.
    Label* endless = Label::createWithTTF(std::string(20000, 'W'), "font.ttf", 200);
    EXPECT_GT(endless->getContentSize().width, 100000);
    EXPECT_EQ(endless->getPicture(), nullptr);
}

// Width times height just past 2^32: counted in 32 bits (a long on 32-bit
// ARM) it wraps to a picture small enough to render.
TEST_F(LabelTest, APictureOfOverFourBillionPixelsDrawsNothingOnEveryProcessor) {
    const float size = Label::kMaxFontSize;
    const Size one = Label::createWithTTF("W", "font.ttf", size)->getContentSize();
    const Size two = Label::createWithTTF("W\nW", "font.ttf", size)->getContentSize();
    const double wanted = 4294967296.0 + static_cast<double>(Label::kMaxPicturePixels) / 2;
    // Solves width * (first + (lines - 1) * step) = wanted for the number of lines. With a width,
    // first line and step of 1000 each, 2^32 pixels need (4294967 - 1000) / 1000 + 1, or about
    // 4295 lines. Aiming half a limit past 2^32 leaves room for rounding to whole lines.
    const long lines = std::lround((wanted / one.width - one.height) / (two.height - one.height)) + 1;
    std::string text = "W";
    // Starts at 1 because the text already holds its first line.
    for (long i = 1; i < lines; ++i) text += "\nW";
    Label* tall = Label::createWithTTF(text, "font.ttf", size);
    const Size box = tall->getContentSize();
    const auto pixels = static_cast<std::int64_t>(box.width) * static_cast<std::int64_t>(box.height);
    ASSERT_GT(pixels, std::int64_t{1} << 32);
    // Together with the check above, this proves the case is the intended one: reduced by 2^32,
    // the product falls below the picture limit and would pass a 32-bit check.
    ASSERT_LT(pixels, (std::int64_t{1} << 32) + Label::kMaxPicturePixels);
    EXPECT_EQ(tall->getPicture(), nullptr);
}

TEST_F(LabelTest, OutlineWidthAndShadowOffsetAreKeptSane) {
    Label* label = Label::createWithTTF("1", "font.ttf", 20);
    const Size base = label->getContentSize();
    label->enableOutline({0, 0, 0, 255}, -3);
    // A negative width switches the outline off instead of shrinking the box.
    EXPECT_FALSE(label->isOutlineEnabled());
    EXPECT_EQ(label->getContentSize(), base);
    label->enableOutline({0, 0, 0, 255}, 1000);
    EXPECT_EQ(label->getOutlineWidth(), Label::kMaxOutlineWidth);
    label->enableShadow({0, 0, 0, 255}, {NAN, INFINITY});
    // NaN and infinity both become 0, so the content size stays finite.
    EXPECT_EQ(label->getShadowOffset(), (Size{0, 0}));
}

TEST_F(LabelTest, FontsAreLoadedOncePerFile) {
    const engine::Font* a = engine::FontCache::instance().font("font.ttf");
    Label::createWithTTF("a", "font.ttf", 10);
    EXPECT_EQ(engine::FontCache::instance().font("font.ttf"), a);
    // Two failed loads would also compare equal, so the shared pointer must not be null.
    EXPECT_NE(a, nullptr);
}

TEST(Utf8, InvalidSequencesBecomeReplacementCharacters) {
    struct Case {
        std::string in;
        std::u32string out;
    };
    // A valid sequence joins its payload bits: C3 A9 gives 3 * 64 + 0x29 = 0xE9. In the overlong
    // and surrogate cases each byte gets a replacement of its own. The last input is split into
    // two literals because a hex escape takes every hex digit that follows, and "a" is one.
    const std::vector<Case> cases{
        {"abc", U"abc"},
        {"caf\xC3\xA9", U"caf\u00E9"},
        {"\xE2\x82\xAC\xF0\x9F\x98\x80", U"\u20AC\U0001F600"},
        {"\xC3", U"\uFFFD"},                      // cut off
        {"\xC0\xAF", U"\uFFFD\uFFFD"},            // overlong
        {"\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},  // surrogate
        {"\xFF"
         "a",
         U"\uFFFDa"},
    };
    for (const Case& c : cases) EXPECT_EQ(engine::decodeUtf8(c.in), c.out) << c.in;
}

}  // namespace
