// Pictures held once each, without their clear margins, and let go when no
// node holds them once the scene stack changes (or past the budget); engine-made
// pixels replaced by new versions and dropped once no longer drawn.
#include <gtest/gtest.h>

#include <array>

#include "engine/resources/texture_cache.h"
#include "engine/scene/director.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/scene/sprite.h"
#include "platform/window/affine_picture.h"
#include "platform/window/sdl_handles.h"
#include "platform/window/sdl_textures.h"
#include "tests/platform/window/render_fixture.h"

namespace window_tests {
namespace {

using engine::Color4B;

// Builds a test picture by asking fill for the colour of each pixel, stored row by row as four
// bytes in the order red, green, blue, alpha.
engine::Image image(int w, int h, const std::function<engine::Color4B(int, int)>& fill) {
    engine::Image out{w, h, std::vector<std::uint8_t>(static_cast<std::size_t>(w * h * 4))};
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const engine::Color4B c = fill(x, y);
            // In a picture 10 wide, pixel (3, 4) starts at byte (4 * 10 + 3) * 4 = 172.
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
    static engine::TextureRef picture(std::string_view name) {
        return engine::TextureRef::ofPicture(engine::TextureCache::instance().resolve(name));
    }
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
    ASSERT_TRUE(dot->affine);
    EXPECT_EQ(dot->affine->width(), 12);
    EXPECT_EQ(dot->affine->height(), 12);

    const holiday::TextureEntry* solid = store().find(picture("solid.png"));
    ASSERT_NE(solid, nullptr);
    EXPECT_FALSE(solid->isTrimmed());
    EXPECT_TRUE(solid->opaque);
}

// The decoded pixels go once the store holds them; a software renderer holds
// only the rasteriser's form, an SDL texture being made (and counted) only
// for a drawing that needs SDL's own.
TEST_F(TextureStoreTest, APictureIsHeldOnceInTheFormThatDrawsIt) {
    writeImage(pictures() / "solid.png", 30, 20, [](int, int) { return Color4B{200, 100, 50, 255}; });
    ASSERT_NE(engine::TextureCache::instance().image("solid.png"), nullptr);  // decoded before the window needs it
    holiday::TextureEntry* entry = store().find(picture("solid.png"));
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(engine::TextureCache::instance().heldImageCount(), 0u);
    ASSERT_TRUE(entry->affine);
    EXPECT_EQ(entry->affine->width(), 30);
    EXPECT_FALSE(entry->texture);
    EXPECT_EQ(store().pictureBytes(), entry->affine->bytes());
    EXPECT_LT(store().pictureBytes(), 30u * 20 * 4 * 2);

    SDL_Texture* texture = store().sdlTexture(*entry);
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(store().sdlTexture(*entry), texture);
    int w = 0, h = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
    EXPECT_EQ(w, 30);
    EXPECT_EQ(h, 20);
    EXPECT_EQ(store().pictureBytes(), entry->affine->bytes() + 30u * 20 * 4);
}

// The pixels SDL gets back from the rasteriser's premultiplied form: the
// picture's own colours, exactly where it is opaque, to a unit elsewhere.
TEST(AffinePictureColours, ComeBackStraightFromThePremultipliedForm) {
    const engine::Image pixels{4, 1, {200, 100, 50, 255, 200, 100, 50, 128, 255, 255, 255, 3, 9, 9, 9, 0}};
    const std::vector<std::uint32_t> argb = holiday::AffinePicture(pixels, SDL_Rect{0, 0, 4, 1}).straightArgb();
    EXPECT_EQ(argb[0], 0xFFC86432u);
    const auto channel = [&](int i, int shift) {
        return static_cast<int>((argb[static_cast<std::size_t>(i)] >> shift) & 0xFF);
    };
    EXPECT_EQ(channel(1, 24), 128);
    EXPECT_NEAR(channel(1, 16), 200, 1);
    EXPECT_NEAR(channel(1, 8), 100, 1);
    EXPECT_NEAR(channel(1, 0), 50, 1);
    EXPECT_EQ(channel(2, 24), 3);
    EXPECT_EQ(argb[3], 0u);
}

// A size drawn once (a picture growing) is drawn directly; one drawn again
// in a later frame gets its stretched form, kept a while after its last use.
TEST_F(TextureStoreTest, AStretchedFormIsMadeForASizeDrawnAgainAndKeptForAWhile) {
    writeImage(pictures() / "solid.png", 30, 20, [](int, int) { return kRed; });
    const holiday::TextureEntry* solid = store().find(picture("solid.png"));
    ASSERT_NE(solid, nullptr);
    const SDL_Rect all{0, 0, 30, 20};
    const auto stretched = [&](int w, int h) { return store().stretchedPicture(*solid, all, w, h); };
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
    const holiday::TextureEntry* wide = store().find(picture("wide.png"));
    ASSERT_NE(wide, nullptr);
    const SDL_Rect all{0, 0, 400, 400};
    // Each about 1.2 MiB: more sizes than the budget holds, each drawn in two frames.
    const holiday::AffinePicture* last = nullptr;
    for (int size = 540; size < 560; ++size) {
        store().stretchedPicture(*wide, all, size, size);
        store().endFrame();
        last = store().stretchedPicture(*wide, all, size, size);
        ASSERT_NE(last, nullptr);
        store().endFrame();
        EXPECT_LE(store().stretchedBytes(), holiday::TextureStore::kStretchedBudget);
    }
    EXPECT_EQ(store().stretchedPicture(*wide, all, 559, 559), last);
}

TEST_F(TextureStoreTest, OverTheBudgetTheLeastRecentlyDrawnPictureGoesButNoneTheFrameNeeds) {
    for (const char* name : {"a.png", "b.png", "c.png"})
        writeImage(pictures() / name, 50, 50, [](int, int) { return kRed; });
    // The rasteriser's form (one run a row).
    constexpr std::size_t kPicture = 50 * 50 * 4 + 50 * sizeof(holiday::AffinePicture::Run);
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

// A screen that leaves the stack takes along the pictures only it showed;
// those of a screen covered by another, and those two screens share, stay.
TEST_F(TextureStoreTest, PicturesNoNodeHoldsGoWhenTheSceneStackChanges) {
    for (const char* name : {"menu.png", "shared.png", "popup.png"})
        writeImage(pictures() / name, 20, 20, [](int, int) { return kRed; });
    sprite("menu.png", {100, 100});
    sprite("shared.png", {200, 100});
    frames().renderRunningScene();
    engine::Scene* popup = engine::Scene::create();
    for (const char* name : {"popup.png", "shared.png"}) {
        engine::Sprite* s = engine::Sprite::create(name);
        s->setPosition(300, 300);
        popup->addChild(s);
    }
    engine::Director::instance().pushScene(popup);
    engine().frames(1);
    frames().renderRunningScene();
    for (const char* name : {"menu.png", "shared.png", "popup.png"}) EXPECT_TRUE(store().holdsPicture(name)) << name;

    engine::Director::instance().popScene();
    engine().frames(1);
    frames().renderRunningScene();
    EXPECT_TRUE(store().holdsPicture("menu.png"));
    EXPECT_TRUE(store().holdsPicture("shared.png"));
    EXPECT_FALSE(store().holdsPicture("popup.png"));

    // Within a screen a picture no node holds any more stays (it may come back).
    scene()->removeAllChildren();
    engine().frames(1);
    frames().renderRunningScene();
    EXPECT_TRUE(store().holdsPicture("menu.png"));
    engine::Director::instance().replaceScene(engine::Scene::create());
    engine().frames(1);
    frames().renderRunningScene();
    EXPECT_EQ(store().pictureCount(), 0u);
    EXPECT_EQ(store().pictureBytes(), 0u);
}

TEST_F(TextureStoreTest, MissingAndInvisiblePicturesGiveNothingAndAreNotRetried) {
    writeImage(pictures() / "clear.png", 16, 16, [](int, int) { return kClear; });
    EXPECT_EQ(store().find(picture("nowhere.png")), nullptr);
    EXPECT_EQ(store().find(picture("nowhere.png")), nullptr);
    EXPECT_EQ(store().find(picture("clear.png")), nullptr);
    // A failed picture is remembered as an entry too: one for nowhere.png, though asked for twice,
    // and one for clear.png.
    EXPECT_EQ(store().pictureCount(), 2u);
    // A reference of no kind gives nothing, while the soft dot needs no file or name.
    EXPECT_EQ(store().find(engine::TextureRef{}), nullptr);
    EXPECT_NE(store().find(engine::TextureRef{engine::TextureRef::Kind::SoftDot, {}}), nullptr);
}

// A node showing pixels of its own, as a label does with its text picture.
class PixelsNode final : public engine::Node {
public:
    engine::Image pixels;
    std::uint64_t version = 1;
    // As a label does when its text changes.
    void show(engine::Image newPixels, std::uint64_t newVersion) {
        pixels = std::move(newPixels);
        version = newVersion;
        drawChanged();
    }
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
    node->show(image(40, 20, [](int, int) { return kBlue; }), 1);
    render();
    EXPECT_TRUE(near(at({520, 310}), kRed));
    // ...a new version is.
    node->show(node->pixels, 2);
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
    // Alpha is the fourth byte of a pixel, hence the + 3.
    const auto alpha = [&](int x, int y) { return dot.rgba[static_cast<std::size_t>((y * 32 + x) * 4 + 3)]; };
    // With 32 pixels a side the true centre lies between pixels 15 and 16, so the check asks for
    // nearly full alpha and not exactly 255.
    EXPECT_GT(alpha(16, 16), 250);
    EXPECT_EQ(alpha(0, 0), 0);
    EXPECT_EQ(alpha(31, 16) < 20, true);
    // Pixel 24 is halfway from the centre to the rim, so this catches a flat disc with a hard
    // edge.
    EXPECT_GT(alpha(16, 16), alpha(24, 16));
}

}  // namespace
}  // namespace window_tests
