// Choosing items: what lands on the card, with its sounds and burst; frames
// and photos; clip-art stickers and dragging them.
#include <ostream>
#include <string>
#include <vector>

#include "engine/scene/sprite.h"
#include "engine/widgets/particle_system.h"
#include "tests/activities/card/card_test.h"

using namespace card_layout;

namespace card_testing {
namespace {

// Starts each test with the card already open, so a test can go straight to a category.
class CardItemsTest : public CardTest {
protected:
    void SetUp() override {
        CardTest::SetUp();  // LockManage stays false: every item is free
        openScreen();
        openTheCard();
    }
    // Taking the effects also empties the record, so each call covers just the sounds since the
    // last take. The praise varies, so it is checked for membership and printed on failure. A
    // failed ASSERT leaves this helper only; the calling test goes on.
    void expectChosenSounds() {
        const auto effects = takeEffects();
        ASSERT_EQ(effects.size(), 3u);
        EXPECT_EQ(effects[0], "button_tap_new.mp3");
        EXPECT_EQ(effects[1], "coloring_selected.mp3");
        EXPECT_TRUE(isPraise(effects[2])) << effects[2];
    }
    // Looks at the last burst in the list, so earlier ones may still be playing. Call it before
    // advancing the clock far, since a spent burst removes itself. The emptiness check must come
    // first because back() needs an element.
    void expectBurst(std::string_view file, engine::Vec2 at, float scale) {
        const auto found = bursts();
        ASSERT_FALSE(found.empty());
        const engine::ParticleSystem* burst = found.back();
        EXPECT_EQ(burst->getFileName(), file);
        EXPECT_EQ(burst->getPosition(), at);
        EXPECT_EQ(burst->getScaleX(), scale);
        EXPECT_EQ(burst->getScaleY(), scale);
        EXPECT_EQ(burst->getLocalZOrder(), 10);
    }
};

struct ChoiceCase {
    const char* name;
    int category;
    int pageTurns;  // next-page taps to reach the item's page
    int item;
    // A pointer to member lets one test body read a different sprite of the card in each case.
    engine::Sprite* Cardmakingview::*onCard;
    const char* picture;
    const char* burst;  // empty: none
    engine::Vec2 burstAt;
    float burstScale;
};

// Lets the test framework print a failing case by its name instead of dumping its bytes.
std::ostream& operator<<(std::ostream& out, const ChoiceCase& c) { return out << c.name; }

class CardChoiceTest : public CardItemsTest, public ::testing::WithParamInterface<ChoiceCase> {};

TEST_P(CardChoiceTest, PutsTheItemOnTheCardWithItsSoundsAndBurst) {
    const ChoiceCase& c = GetParam();
    switchTo(c.category);
    for (int i = 0; i < c.pageTurns; ++i) turnPage(true);
    // Counted after the category switch and the page turns, so that the comparison below sees only
    // what the tap itself adds.
    const std::size_t burstsBefore = bursts().size();
    engine().tap(thumbnailAt(c.category, c.item));
    expectChosenSounds();
    const engine::Sprite* part = card->*c.onCard;
    EXPECT_EQ(part->getFileName(), c.picture);
    EXPECT_TRUE(part->isVisible());
    // Choosing a photo leaves the current category at 0, the value a fresh screen has; the other
    // categories record themselves.
    EXPECT_EQ(card->state.currentCategory, c.category == kPhoto ? 0 : c.category);
    // A case without a burst compares counts rather than asking for an empty list, so a burst
    // still playing from an earlier step would not fail it.
    if (std::string_view(c.burst).empty()) {
        EXPECT_EQ(bursts().size(), burstsBefore);
    } else {
        expectBurst(c.burst, c.burstAt, c.burstScale);
    }
    // One-shot bursts leave once spent.
    engine().advance(2.0);
    EXPECT_TRUE(bursts().empty());
}

// The last argument builds each test's name from the case name, so names must be unique and hold
// only letters, digits or underscores. Photo4 expects a frame_1 picture because no frame has been
// chosen and the frame number starts at 1.
INSTANTIATE_TEST_SUITE_P(
    Categories, CardChoiceTest,
    ::testing::Values(
        ChoiceCase{"Paper7",
                   kPaper,
                   1,
                   7,
                   &Cardmakingview::openCard,
                   "card_making_view_card_paper_7.png",
                   "Capfinal.plist",
                   {414, 372},
                   2},
        ChoiceCase{"Frame3",
                   kFrame,
                   0,
                   3,
                   &Cardmakingview::cardFrame,
                   "card_making_view_card_frame_3.png",
                   "frameparicle.plist",
                   {577, 458},
                   1},
        ChoiceCase{"Photo4",
                   kPhoto,
                   0,
                   4,
                   &Cardmakingview::framePhoto,
                   "frame_1_photo_4.png",
                   "photosframe.plist",
                   {577, 458},
                   1},
        // Every text thumbnail shows the first picture; the card shows the item's own.
        ChoiceCase{"Text2", kText, 0, 2, &Cardmakingview::cardText, "card_making_view_card_text_2.png", "", {}, 0},
        ChoiceCase{"Flowers10",
                   kFlowers,
                   2,
                   10,
                   &Cardmakingview::cardFlowers,
                   "card_making_view_card_flowers_10.png",
                   "flowerpartilce.plist",
                   {315, 436},
                   1}),
    [](const ::testing::TestParamInfo<ChoiceCase>& c) { return std::string(c.param.name); });

// Thumbnails are not guarded by the switch: they react once grown.
TEST_F(CardItemsTest, AThumbnailReactsOnlyOnceFullyGrown) {
    // The icon is tapped directly and the clock moved by hand to catch the thumbnails while they
    // grow. At 0.5 s a tap gives no sound and the card keeps text 1; at 1.05 s the same tap works.
    engine().tap(iconAt(kText));
    engine().advance(0.5);
    // Drops the sounds of the icon tap, so the empty check below covers the thumbnail alone.
    takeEffects();
    engine().tap(thumbnailAt(kText, 2));
    EXPECT_TRUE(takeEffects().empty());
    EXPECT_EQ(card->cardText->getFileName(), "card_making_view_card_text_1.png");
    engine().advance(0.55);
    engine().tap(thumbnailAt(kText, 2));
    expectChosenSounds();
    EXPECT_EQ(card->cardText->getFileName(), "card_making_view_card_text_2.png");
}

// A photo's picture name combines the frame number with the photo's own: photo 2 under frame 1 is
// frame_1_photo_2, and photo 3 after frame 6 is frame_6_photo_3. Choosing a frame hides the photo,
// and going back to the photo category does not show it again; only a new choice does.
TEST_F(CardItemsTest, AFrameHidesThePhotoAndThePhotoFollowsTheFrameChosenLast) {
    switchTo(kPhoto);
    engine().tap(thumbnailAt(kPhoto, 2));
    EXPECT_EQ(card->framePhoto->getFileName(), "frame_1_photo_2.png");
    switchTo(kFrame);
    engine().tap(thumbnailAt(kFrame, 2));
    EXPECT_EQ(card->state.frameNumber, 2);
    EXPECT_FALSE(card->framePhoto->isVisible());
    EXPECT_EQ(card->cardFrame->getFileName(), "card_making_view_card_frame_2.png");
    EXPECT_EQ(card->frameBack->getFileName(), "card_making_view_card_frame_2_back.png");
    EXPECT_TRUE(card->cardFrame->isVisible());
    EXPECT_TRUE(card->frameBack->isVisible());
    turnPage(true);
    engine().tap(thumbnailAt(kFrame, 6));
    EXPECT_EQ(card->state.frameNumber, 6);
    switchTo(kPhoto);
    EXPECT_FALSE(card->framePhoto->isVisible());
    engine().tap(thumbnailAt(kPhoto, 3));
    EXPECT_EQ(card->framePhoto->getFileName(), "frame_6_photo_3.png");
    EXPECT_TRUE(card->framePhoto->isVisible());
}

TEST_F(CardItemsTest, FiveClipArtChoicesGiveFiveStickersAndTheNewestIsPickedUp) {
    switchTo(kClipArt);
    // Item 1 comes twice to show that a repeated choice adds another sticker rather than reusing
    // the first.
    const int items[] = {1, 2, 3, 4, 1};
    for (const int item : items) {
        engine().tap(thumbnailAt(kClipArt, item));
        expectChosenSounds();
        expectBurst("clipartpart.plist", {381, 274}, 1);
    }
    ASSERT_EQ(card->state.stickerCount, 5);
    ASSERT_EQ(card->stickers.size(), 5u);
    // Tags count from 1 while the list counts from 0, so the sticker with tag 5 is stickers[4].
    for (int tag = 1; tag <= 5; ++tag) {
        const engine::Sprite* sticker = card->stickers[tag - 1];
        EXPECT_EQ(sticker->getTag(), tag);
        EXPECT_EQ(sticker->getParent(), card);
        EXPECT_EQ(sticker->getPosition(), kStickerHome);
        EXPECT_EQ(sticker->getFileName(), "card_making_view_card_clipart_" + std::to_string(items[tag - 1]) + ".png");
    }
    EXPECT_EQ(card->state.currentCategory, kClipArt);
    // All five stickers lie at the same place, so the touch is over each of them and tag 5, the
    // newest, must win. On release the sticker's position becomes the finger's: the offset of (20,
    // 20) is not kept as a grip distance.
    engine().touchDown(kStickerHome + engine::Vec2(20, 20));
    EXPECT_EQ(card->state.dragging, Flag::Set);
    EXPECT_EQ(card->state.dragTag, 5);
    engine().touchUp(kStickerHome + engine::Vec2(20, 20));
    EXPECT_EQ(card->state.dragging, Flag::Clear);
    EXPECT_EQ(card->stickers[4]->getPosition(), kStickerHome + engine::Vec2(20, 20));
}

TEST_F(CardItemsTest, AStickerDraggedOnTheCardStaysWhereItIsDropped) {
    switchTo(kClipArt);
    engine().tap(thumbnailAt(kClipArt, 2));
    engine().drag(kStickerHome, {520, 430});
    EXPECT_EQ(card->stickers[0]->getPosition(), engine::Vec2(520, 430));
    EXPECT_EQ(card->state.dragging, Flag::Clear);
}

TEST_F(CardItemsTest, AStickerDroppedOffTheCardJumpsBack) {
    switchTo(kClipArt);
    engine().tap(thumbnailAt(kClipArt, 2));
    engine().touchDown(kStickerHome);
    // It follows while it overlaps the card, then stays behind the finger.
    for (float y = 257; y >= 57; y -= 10) engine().touchMove({410, y});
    // The range shows that the sticker did move down but stopped before the finger's final 57.
    EXPECT_LT(card->stickers[0]->getPositionY(), 110.0f);
    EXPECT_GT(card->stickers[0]->getPositionY(), 57.0f);
    engine().touchUp({410, 57});
    EXPECT_EQ(card->stickers[0]->getPosition(), kStickerHome);
    EXPECT_EQ(card->state.dragging, Flag::Clear);
}

TEST_F(CardItemsTest, AStickerFollowsOnlyAFingerThatIsOnIt) {
    switchTo(kClipArt);
    engine().tap(thumbnailAt(kClipArt, 1));
    engine().touchDown(kStickerHome);
    // A single move of 200 lands beside the sticker, so it stays put during the move, yet the drag
    // is still on and the release decides the final place.
    engine().touchMove(kStickerHome + engine::Vec2(200, 0));  // jumped off the sticker
    EXPECT_EQ(card->stickers[0]->getPosition(), kStickerHome);
    engine().touchUp(kStickerHome + engine::Vec2(200, 0));
    // Released over the card: it goes to the finger.
    EXPECT_EQ(card->stickers[0]->getPosition(), kStickerHome + engine::Vec2(200, 0));
}

}  // namespace
}  // namespace card_testing
