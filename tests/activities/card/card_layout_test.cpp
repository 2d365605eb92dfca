// The screen as set-up builds it, and what a fresh screen does with taps.
#include <string>
#include <vector>

#include "app/globals.h"
#include "engine/scene/sprite.h"
#include "kit/coin_panal.h"
#include "kit/coin_panal_layout.h"
#include "tests/activities/card/card_test.h"

using namespace card_layout;

namespace card_testing {
namespace {

// Names a sprite by its picture and another node by its type, so one list of strings can describe
// mixed children. The node must not be null, as a failed cast still leads to a call on it.
std::string pictureOf(const engine::Node* node) {
    const auto* sprite = dynamic_cast<const engine::Sprite*>(node);
    return sprite != nullptr ? sprite->getFileName() : std::string(node->typeName());
}

// The drawing order set-up promises: fixed sprites, thumbnails item by item,
// photos, icons, page buttons, hands; the panel at 10, the popup at 1000.
std::vector<std::string> expectedOrder() {
    // The list comes to 89 entries: 15 fixed sprites, 50 thumbnails, 4 photos, 6 icons, 10 page
    // buttons, 2 hands and 2 layers. A node added in set-up needs its entry at the matching place
    // here.
    std::vector<std::string> order = {"card_making_view_bg.png",
                                      "card_making_view_bg_table_card.png",
                                      "card_making_view_card_bg_shadow.png",
                                      "card_making_view_girl.png",
                                      "card_making_view_card_close.png",
                                      "card_making_view_card_open_shedow.png",
                                      "card_making_view_card_open.png",
                                      "card_making_view_penal.png",
                                      "card_making_view_card_flowers_4.png",
                                      "card_making_view_card_text_1.png",
                                      "card_making_view_card_clipart_10.png",
                                      "card_making_view_card_frame_1_back.png",
                                      "frame_1_photo_1.png",
                                      "card_making_view_card_frame_1.png",
                                      "card_making_view_card_open_text.png"};
    // Thumbnails go in by item and then by category, so item 1 of all five categories comes before
    // item 2 of the first. The text entry is the same in each round because its thumbnails share
    // one picture.
    for (int k = 1; k <= 10; ++k) {
        const std::string n = std::to_string(k);
        order.push_back("card_making_view_card_clipart_thumb_" + n + ".png");
        order.push_back("card_making_view_card_flowers_thumb_" + n + ".png");
        order.push_back("card_making_view_card_frame_thumb_" + n + ".png");
        order.push_back("card_making_view_card_paper_thumb_" + n + ".png");
        order.push_back("card_making_view_card_text_thumb_1.png");
    }
    for (int k = 1; k <= 4; ++k) order.push_back("photo_" + std::to_string(k) + ".png");
    for (const char* icon : {"paper_i_con.png", "frame_i_con.png", "photo_i_con.png", "clip_art_i_con.png",
                             "text_i_con.png", "flowers_i_con.png"}) {
        order.push_back(icon);
    }
    // One down and up pair for each of the five paged categories; the four photos have no page
    // buttons.
    for (int pair = 0; pair < 5; ++pair) {
        order.push_back("dress_up_view_panel_down_button.png");
        order.push_back("dress_up_view_panel_up_button.png");
    }
    order.push_back("hand_pointer (1).png");
    order.push_back("hand_pointer (1).png");
    order.push_back("Layer");  // the navigation panel, z 10
    order.push_back("Layer");  // the unlock popup, z 1000
    return order;
}

TEST_F(CardTest, SetUpAddsEveryNodeInDrawingOrder) {
    openScreen();
    ASSERT_NE(card, nullptr);
    std::vector<std::string> order;
    // Whole lists are compared, so a missing, extra or swapped node fails, and the printed lists
    // show where.
    for (const auto& child : card->getChildren()) order.push_back(pictureOf(child.get()));
    EXPECT_EQ(order, expectedOrder());
    EXPECT_EQ(card->background->getLocalZOrder(), -1);
    // Pictures cannot tell the two layers apart, since both appear as "Layer". The panel is
    // identified by its pointer at the second place from the end, and the popup by its z order of
    // 1000, which puts it last.
    EXPECT_EQ(card->getChildren()[order.size() - 2].get(), coinpanel_cardmakingview);
    EXPECT_EQ(coinpanel_cardmakingview->getLocalZOrder(), 10);
    EXPECT_EQ(card->locks.popup().layer->getLocalZOrder(), 1000);
}

TEST_F(CardTest, FreshScreenWaitsWithTheCardOnTheTable) {
    openScreen();
    EXPECT_EQ(runningClass(), "Cardmakingview");
    EXPECT_EQ(card->getTag(), 100);
    EXPECT_EQ(card->state.frameNumber, 1);
    EXPECT_EQ(card->tableCard->getOpacity(), 255);
    // Parts that enter later are parked out of view: the closed card far above at 3500, the
    // thumbnail panel below at -300 and the category icons to the right at 1200.
    EXPECT_EQ(card->closedCard->getPosition(), engine::Vec2(470, 3500));
    EXPECT_EQ(card->thumbnailPanel->getPosition(), engine::Vec2(425, -300));
    // Values such as 1.1 have no exact float form, so they are compared with a tolerance; 0 and
    // whole coordinates are compared exactly.
    EXPECT_FLOAT_EQ(card->thumbnailPanel->getScaleX(), 1.1f);
    EXPECT_EQ(coinpanel_cardmakingview->nextButton->getPosition(), coin_panal_layout::kNextAt);
    for (const engine::Sprite* hidden :
         {card->cardShadow, card->openCard, card->openCardShadow, card->cardFlowers, card->cardText, card->cardClipArt,
          card->frameBack, card->framePhoto, card->cardFrame, card->openCardCaption, card->hintHand2}) {
        EXPECT_FALSE(hidden->isVisible()) << hidden->getFileName();
    }
    EXPECT_TRUE(card->hintHand1->isVisible());
    EXPECT_EQ(card->hintHand1->getNumberOfRunningActions(), 1u);
    // The second hand has its action running although it is hidden, so visibility and running
    // actions are checked separately.
    EXPECT_EQ(card->hintHand2->getNumberOfRunningActions(), 1u);
    EXPECT_FLOAT_EQ(card->hintHand2->getRotation(), 90);
    // Categories count from 1, so entry 0 of the icon array is left alone.
    for (int category = 1; category <= kCategoryCount; ++category) {
        EXPECT_EQ(card->categoryIcons[category]->getPosition(), engine::Vec2(1200, kIcons[category].y));
    }
    for (const auto& row : card->rows) {
        EXPECT_EQ(row.nextPage->getPosition(), engine::Vec2(695, 82));
        EXPECT_EQ(row.previousPage->getPosition(), engine::Vec2(146, 82));
        EXPECT_FLOAT_EQ(row.nextPage->getRotation(), -90);
        // Page buttons are at their places from the start but at scale 0, so nothing shows until
        // they grow.
        EXPECT_EQ(row.nextPage->getScaleX(), 0);
        EXPECT_EQ(row.previousPage->getScaleX(), 0);
    }
    EXPECT_EQ(card->locks.popup().layer->getScaleX(), 0);
}

// The badge is a child of its thumbnail, so it takes on the thumbnail's scale of 0 and its
// position is in the thumbnail's own coordinates: on a picture of 100 by 80 the centre is (50,
// 40).
TEST_F(CardTest, EveryTenItemThumbnailCarriesACentredBadge) {
    openScreen();
    for (const int category : kRowCategory) {
        for (int item = 1; item <= kRowItems; ++item) {
            const engine::Sprite* t = thumbnail(category, item);
            const engine::Sprite* b = badge(category, item);
            // Stops the test at a wrong parent, because the position below has meaning only inside
            // the thumbnail.
            ASSERT_EQ(b->getParent(), t);
            EXPECT_EQ(b->getFileName(), "video_button.png");
            EXPECT_EQ(b->getPosition(), engine::Vec2(t->getContentSize().width / 2, t->getContentSize().height / 2));
            EXPECT_EQ(t->getPosition(), thumbnailAt(category, item));
            EXPECT_EQ(t->getScaleX(), 0);
        }
    }
}

// Page buttons and most thumbnails need their full scale, photos half of it,
// and a clip-art thumbnail at scale 0 is a single point, so nothing reacts
// anywhere near them.
TEST_F(CardTest, FreshScreenIgnoresEveryThumbnailAndPageButton) {
    openScreen();
    // Drops whatever sounds opening the screen made, so the empty check after the taps speaks for
    // the taps alone.
    takeEffects();
    std::vector<engine::Vec2> taps = {kNextPageAt, kPreviousPageAt};
    for (const int category : kRowCategory) {
        // The offset of (3, 3) avoids the exact centre, the one point where a clip-art thumbnail
        // at scale 0 could still be hit. Photos need no offset, as they wait for half their scale.
        for (int item = 1; item <= kRowItems; ++item) taps.push_back(thumbnailAt(category, item) + engine::Vec2(3, 3));
    }
    for (int item = 1; item <= kPhotoItems; ++item) taps.push_back(thumbnailAt(kPhoto, item));
    for (const engine::Vec2 at : taps) engine().tap(at);
    // Silence alone would not prove that a tap was ignored, so the category, the stickers, the
    // touch guard and the unlock popup must also be as they were.
    EXPECT_TRUE(takeEffects().empty());
    EXPECT_EQ(card->state.currentCategory, 0);
    EXPECT_EQ(card->state.stickerCount, 0);
    EXPECT_EQ(card->state.touchGuard, Guard::Off);
    EXPECT_EQ(card->locks.popup().layer->getNumberOfRunningActions(), 0u);
}

}  // namespace
}  // namespace card_testing
