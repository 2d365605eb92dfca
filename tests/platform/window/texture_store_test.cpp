// Textures made once per picture, without their clear margins; engine-made
// pixels replaced by new versions and dropped once no longer drawn.
#include <gtest/gtest.h>

#include <array>

#include "engine/resources/texture_cache.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "platform/window/affine_picture.h"
#include "platform/window/sdl_handles.h"
#include "platform/window/sdl_textures.h"
#include "tests/platform/window/render_fixture.h"

namespace window_tests {
namespace {

engine::Image image(int w, int h, const std::function<engine::Color4B(int, int)>& fill) {
    engine::Image out{w, h, std::vector<std::uint8_t>(static_cast<std::size_t>(w * h * 4))};
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const engine::Color4B c = fill(x, y);
            std::uint8_t* p = &out.rgba[static_cast<std::size_t>((y * w + x) * 4)];
            p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = c.a;
        }
    }
    return out;
}

struct Part {
    const char* name;
    std::function<engine::Color4B(int, int)> fill;
    SDL_Rect expected;
};

TEST(VisiblePart, IsTheDrawingGrownByTheMarginWithinThePicture) {
    const Part parts[] = {
        {"all clear", [](int, int) { return kClear; }, {0, 0, 0, 0}},
        {"all solid", [](int, int) { return kRed; }, {0, 0, 10, 8}},
        {"one dot", [](int x, int y) { return x == 3 && y == 4 ? kRed : kClear; }, {2, 3, 3, 3}},
        {"corner dot", [](int x, int y) { return x == 0 && y == 0 ? kRed : kClear; }, {0, 0, 2, 2}},
        {"faint",
         [](int x, int) {
             return x >= 5 ? engine::Color4B{0, 0, 0, 1} : kClear;
         },
         {4, 0, 6, 8}},
    };
    for (const Part& part : parts) {
        const SDL_Rect r = holiday::visiblePart(image(10, 8, part.fill), 1);
        EXPECT_EQ(r.x, part.expected.x) << part.name;
        EXPECT_EQ(r.y, part.expected.y) << part.name;
        EXPECT_EQ(r.w, part.expected.w) << part.name;
        EXPECT_EQ(r.h, part.expected.h) << part.name;
    }
}

class TextureStoreTest : public RenderTest {
protected:
    holiday::TextureStore& store() { return frames().textures(); }
    static engine::TextureRef picture(std::string_view name) { return {engine::TextureRef::Kind::Picture, name}; }
};

TEST_F(TextureStoreTest, APictureIsLoadedOnceAndKeptWithoutItsMargins) {
    writeImage(pictures() / "dot.png", 100, 80,
               [](int x, int y) { return x >= 40 && x < 50 && y >= 20 && y < 30 ? kRed : kClear; });
    writeImage(pictures() / "solid.png", 30, 20, [](int, int) { return kRed; });
    const holiday::TextureEntry* dot = store().find(picture("dot.png"));
    ASSERT_NE(dot, nullptr);
    EXPECT_EQ(store().find(picture("dot.png")), dot);
    EXPECT_EQ(store().pictureCount(), 1u);
    EXPECT_TRUE(dot->isTrimmed());
    EXPECT_EQ(dot->kept.x, 39);
    EXPECT_EQ(dot->kept.w, 12);
    EXPECT_FLOAT_EQ(dot->keptUv().u0, 0.39f);
    EXPECT_FLOAT_EQ(dot->keptUv().v1, 31.0f / 80);
    EXPECT_FALSE(dot->opaque);
    int w = 0, h = 0;
    SDL_QueryTexture(dot->texture.get(), nullptr, nullptr, &w, &h);
    EXPECT_EQ(w, 12);
    EXPECT_EQ(h, 12);

    const holiday::TextureEntry* solid = store().find(picture("solid.png"));
    ASSERT_NE(solid, nullptr);
    EXPECT_FALSE(solid->isTrimmed());
    EXPECT_TRUE(solid->opaque);
}

// The decoded pixels go once the texture holds them; a software renderer
// also keeps the rasteriser's form, and both count in the budget.
TEST_F(TextureStoreTest, ThePicturesPixelsAreHeldOnlyInTheFormsThatDrawThem) {
    writeImage(pictures() / "solid.png", 30, 20, [](int, int) { return kRed; });
    ASSERT_NE(engine::TextureCache::instance().image("solid.png"), nullptr);  // decoded before the window needs it
    const holiday::TextureEntry* entry = store().find(picture("solid.png"));
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(engine::TextureCache::instance().heldImageCount(), 0u);
    ASSERT_TRUE(entry->affine);
    EXPECT_EQ(entry->affine->width(), 30);
    EXPECT_EQ(store().pictureBytes(), 30u * 20 * 4 + entry->affine->bytes());
    EXPECT_EQ(store().affinePicture(picture("solid.png")), entry->affine.get());
}

// A size drawn once (a picture growing) is drawn directly; one drawn again
// in a later frame gets its stretched form, kept a while after its last use.
TEST_F(TextureStoreTest, AStretchedFormIsMadeForASizeDrawnAgainAndKeptForAWhile) {
    writeImage(pictures() / "solid.png", 30, 20, [](int, int) { return kRed; });
    ASSERT_NE(store().find(picture("solid.png")), nullptr);
    const SDL_Rect all{0, 0, 30, 20};
    const auto stretched = [&](int w, int h) { return store().stretchedPicture(picture("solid.png"), all, w, h); };
    EXPECT_EQ(stretched(45, 30), nullptr);
    EXPECT_EQ(stretched(45, 30), nullptr) << "the same frame again";
    EXPECT_EQ(stretched(46, 31), nullptr);
    store().endFrame();
    const holiday::AffinePicture* big = stretched(45, 30);
    ASSERT_NE(big, nullptr);
    EXPECT_EQ(big->width(), 45);
    EXPECT_EQ(big->height(), 30);
    EXPECT_EQ(big->row(29)[44], 0xFFFF0000u);  // opaque red, premultiplied
    const holiday::AffinePicture* other = stretched(46, 31);
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(store().stretchedBytes(), big->bytes() + other->bytes());
    // A pulsing picture comes back to its sizes: they stay a while.
    for (std::uint64_t i = 0; i < holiday::TextureStore::kStretchedFrames; ++i) store().endFrame();
    EXPECT_EQ(stretched(45, 30), big);
    store().endFrame();
    store().endFrame();
    // Not drawn for longer than that: gone.
    EXPECT_EQ(store().stretchedBytes(), big->bytes());
}

TEST_F(TextureStoreTest, StretchedFormsStayWithinTheirBudgetKeepingThoseTheLastFrameDrew) {
    writeImage(pictures() / "wide.png", 400, 400, [](int, int) { return kRed; });
    ASSERT_NE(store().find(picture("wide.png")), nullptr);
    const SDL_Rect all{0, 0, 400, 400};
    // Each about 1.2 MiB: more sizes than the budget holds, each drawn in two frames.
    const holiday::AffinePicture* last = nullptr;
    for (int size = 540; size < 560; ++size) {
        store().stretchedPicture(picture("wide.png"), all, size, size);
        store().endFrame();
        last = store().stretchedPicture(picture("wide.png"), all, size, size);
        ASSERT_NE(last, nullptr);
        store().endFrame();
        EXPECT_LE(store().stretchedBytes(), holiday::TextureStore::kStretchedBudget);
    }
    EXPECT_EQ(store().stretchedPicture(picture("wide.png"), all, 559, 559), last);
}

TEST_F(TextureStoreTest, OverTheBudgetTheLeastRecentlyDrawnPictureGoesButNoneTheFrameNeeds) {
    for (const char* name : {"a.png", "b.png", "c.png"})
        writeImage(pictures() / name, 50, 50, [](int, int) { return kRed; });
    // A texture and the rasteriser's form (one run a row).
    constexpr std::size_t kPicture = 50 * 50 * 4 * 2 + 50 * sizeof(holiday::AffinePicture::Run);
    holiday::SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888));
    holiday::RendererPtr renderer(SDL_CreateSoftwareRenderer(surface.get()));
    ASSERT_TRUE(renderer);
    {
        holiday::TextureStore small(renderer.get(), 2 * kPicture);
        const auto frame = [&small](std::initializer_list<const char*> names) {
            for (const char* name : names) ASSERT_NE(small.find(picture(name)), nullptr) << name;
            small.endFrame();
        };
        frame({"a.png"});
        frame({"b.png"});
        frame({"a.png", "c.png"});  // b was drawn longest ago
        EXPECT_TRUE(small.holdsPicture("a.png"));
        EXPECT_FALSE(small.holdsPicture("b.png"));
        EXPECT_TRUE(small.holdsPicture("c.png"));
        EXPECT_EQ(small.pictureBytes(), 2 * kPicture);
        frame({"a.png", "b.png", "c.png"});  // one frame needing all three keeps them
        EXPECT_EQ(small.pictureCount(), 3u);
        frame({"a.png", "b.png"});  // at its end, back within the budget: c goes
        EXPECT_FALSE(small.holdsPicture("c.png"));
        EXPECT_EQ(small.pictureBytes(), 2 * kPicture);
    }
}

TEST_F(TextureStoreTest, MissingAndInvisiblePicturesGiveNothingAndAreNotRetried) {
    writeImage(pictures() / "clear.png", 16, 16, [](int, int) { return kClear; });
    EXPECT_EQ(store().find(picture("nowhere.png")), nullptr);
    EXPECT_EQ(store().find(picture("nowhere.png")), nullptr);
    EXPECT_EQ(store().find(picture("clear.png")), nullptr);
    EXPECT_EQ(store().pictureCount(), 2u);
    EXPECT_EQ(store().find(engine::TextureRef{}), nullptr);
    EXPECT_NE(store().find(engine::TextureRef{engine::TextureRef::Kind::SoftDot, {}}), nullptr);
}

// A node showing pixels of its own, as a label does with its text picture.
class PixelsNode final : public engine::Node {
public:
    engine::Image pixels;
    std::uint64_t version = 1;
    void draw(engine::Canvas& canvas, const engine::AffineTransform& world) const override {
        std::array<engine::Vertex, 6> quad;
        engine::appendQuad(quad, world, {static_cast<float>(pixels.width), static_cast<float>(pixels.height)},
                           engine::Rect{0, 0, 1, 1}, kWhite);
        canvas.drawTriangles(engine::TextureRef{engine::TextureRef::Kind::Image, {}, &pixels, version}, quad,
                             engine::BlendMode::Alpha);
    }
};

TEST_F(TextureStoreTest, EngineMadePixelsAreCopiedOncePerVersionAndDroppedWhenNoLongerDrawn) {
    engine::RefPtr<PixelsNode> node(new PixelsNode());
    node->release();  // the RefPtr holds the only reference
    node->pixels = image(40, 20, [](int, int) { return kRed; });
    node->setPosition(500, 300);
    scene()->addChild(node.get());
    render();
    EXPECT_TRUE(near(at({520, 310}), kRed));
    // New pixels under the same version are not looked at again...
    node->pixels = image(40, 20, [](int, int) { return kBlue; });
    render();
    EXPECT_TRUE(near(at({520, 310}), kRed));
    // ...a new version is.
    node->version = 2;
    render();
    EXPECT_TRUE(near(at({520, 310}), kBlue));
    EXPECT_EQ(store().imageCount(), 1u);
    node->setVisible(false);
    render();
    EXPECT_EQ(store().imageCount(), 0u);
    const engine::Image empty{};
    EXPECT_EQ(store().find(engine::TextureRef{engine::TextureRef::Kind::Image, {}, &empty, 1}), nullptr);
}

TEST(SoftDot, IsOpaqueAtTheCentreAndClearAtTheRim) {
    const engine::Image dot = holiday::makeSoftDot(32);
    const auto alpha = [&](int x, int y) { return dot.rgba[static_cast<std::size_t>((y * 32 + x) * 4 + 3)]; };
    EXPECT_GT(alpha(16, 16), 250);
    EXPECT_EQ(alpha(0, 0), 0);
    EXPECT_EQ(alpha(31, 16) < 20, true);
    EXPECT_GT(alpha(16, 16), alpha(24, 16));
}

}  // namespace
}  // namespace window_tests
