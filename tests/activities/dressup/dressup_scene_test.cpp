// The dress-up scene as it opens: the girl's first outfit, the node order,
// the state fields, the icon fly-in and the video badges.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/globals.h"
#include "engine/storage/user_default.h"
#include "kit/coin_panal.h"
#include "kit/coin_panal_layout.h"
#include "screens/activity_launcher.h"
#include "tests/activities/dressup/dressup_fixture.h"

namespace dressup_testing {
namespace {

// The cast gives null for a null node or one that is not a Sprite. Both come back as an empty
// string, so a stray node in a list of pictures fails as a mismatch and does not crash the test.
std::string pictureOf(const engine::Node* node) {
    const auto* sprite = dynamic_cast<const engine::Sprite*>(node);
    return sprite != nullptr ? sprite->getFileName() : std::string();
}

TEST_F(DressupTest, OpensWearingHatNineClothTwoBagFiveShoesTenAndNoGoggles) {
    openDressup();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(runningClass(), "Dressup");
    EXPECT_EQ(screen->getTag(), 200);

    struct Worn {
        int category;
        const char* picture;
        engine::Vec2 place;
        bool shown;
    };
    // The goggles row has a picture and a place like the others: the sprite exists from the start
    // and only its visibility is off.
    const Worn worn[] = {
        {kHat, "dress_up_view_hat_9.png", {487, 564}, true},
        {kCloth, "dress_up_view_cloth_2.png", {505, 332}, true},
        {kGoggles, "dress_up_view_goggles_1.png", {503, 457}, false},
        {kBag, "dress_up_view_bag_5.png", {392.198334f, 267.192444f}, true},
        {kShoes, "dress_up_view_shuze_10.png", {498, 49.55f}, true},
    };
    for (const Worn& w : worn) {
        // Puts the picture name into any failure below, since the loop runs the same three checks
        // for all five rows.
        SCOPED_TRACE(w.picture);
        const engine::Sprite* node = screen->wornItems[w.category];
        EXPECT_EQ(node->getFileName(), w.picture);
        EXPECT_EQ(node->isVisible(), w.shown);
        expectAt(node, w.place);
    }
    expectAt(screen->necklace, {507.00946f, 330.088989f});
    expectAt(screen->panel, {1200, 345});
}

TEST_F(DressupTest, ActivitySevenIsTheDressUp) {
    screen = open<Dressup>(screens::createActivityScene(7));
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(runningClass(), "Dressup");
}

TEST_F(DressupTest, StateFieldsStartAtTheirInitialValues) {
    openDressup();
    EXPECT_EQ(screen->state.iconReady, IconState::Ready);
    EXPECT_EQ(screen->state.itemBusy, ItemState::Free);
    EXPECT_EQ(screen->state.currentCategory, 0);
    EXPECT_EQ(screen->state.clothPage, 1);
    EXPECT_EQ(screen->state.pageReady, PageTurn::Ready);
    EXPECT_EQ(screen->state.popupButtonTag, 0);
    for (int c = kFirstCategory; c <= kLastCategory; ++c) {
        EXPECT_EQ(screen->state.panelState[c], Wardrobe::Closed);
        // Item 1 is the starting value for every category even though the girl wears hat 9, cloth
        // 2, bag 5 and shoes 10. Right after opening, selectedItem therefore does not say which
        // picture is on her.
        EXPECT_EQ(screen->state.selectedItem[c], 1);
    }
}

TEST_F(DressupTest, PanelIsStoredWithItsNextButtonOnScreenAndTheUnlockPopupWaitsAtScaleZero) {
    openDressup();
    // The panel is reached through a global, so a null here would crash the lines that follow; the
    // assertion stops the test first.
    ASSERT_NE(coinpanel_dressup, nullptr);
    EXPECT_EQ(coinpanel_dressup->getParent(), screen);
    EXPECT_EQ(coinpanel_dressup->getLocalZOrder(), 10);
    expectAt(coinpanel_dressup->nextButton, coin_panal_layout::kNextAt);
    EXPECT_EQ(screen->locks.popup().layer->getLocalZOrder(), 1000);
    EXPECT_EQ(screen->locks.popup().layer->getScaleX(), 0);
    EXPECT_EQ(screen->locks.popup().layer->getScaleY(), 0);
    // These two tags are what popupButtonTag holds after a press. Its starting value 0 belongs to
    // neither button, so 0 means none was pressed.
    EXPECT_EQ(screen->locks.popup().watch->getTag(), 1);
    EXPECT_EQ(screen->locks.popup().close->getTag(), 2);
}

// Compares the screen's children with the expected add order. Nodes of equal z order are told
// apart only by that order, so moving an addChild call in the set-up changes what covers what and
// fails here.
TEST_F(DressupTest, NodesDrawInTheOrderTheyWereAdded) {
    openDressup();
    std::vector<std::string> pictures;
    for (const auto& child : screen->getChildren()) {
        // Keeps to z order 0, which leaves out the coin panel at 10. Anything else added at order
        // 0 would shift the indices used below.
        if (child->getLocalZOrder() == 0) pictures.push_back(pictureOf(child.get()));
    }
    const std::vector<std::string> head = {"dress_up_view_bg.png",
                                           "dress_up_view_icon_1.png",
                                           "dress_up_view_icon_2.png",
                                           "dress_up_view_icon_3.png",
                                           "dress_up_view_icon_4.png",
                                           "dress_up_view_icon_5.png",
                                           "dress_up_view_girl_shadow.png",
                                           "dress_up_view_girl.png",
                                           "dress_up_view_hat_9.png",
                                           "dress_up_view_cloth_2.png",
                                           "dress_up_view_goggles_1.png",
                                           "dress_up_view_bag_5.png",
                                           "dress_up_view_shuze_10.png",
                                           "dress_up_view_girl_neckles.png",
                                           "dress_up_view_panel.png",
                                           "dress_up_view_panel_down_button.png",
                                           "dress_up_view_panel_up_button.png"};
    // 17 pictures, four more pairs of page buttons, 50 thumbnails, 30 fly copies.
    ASSERT_EQ(pictures.size(), head.size() + 8 + 50 + 30);
    // The three-argument form of std::equal reads as many entries from pictures as head has, and
    // the fixed indices below go up to 77. The size assertion above makes both safe to read: 17 +
    // 8 + 50 + 30 = 105 entries.
    EXPECT_TRUE(std::equal(head.begin(), head.end(), pictures.begin()));
    // Thumbnails by category in the order hat, goggles, bag, shoes, cloth.
    EXPECT_EQ(pictures[25], "dress_up_view_hat_thumb_1.png");
    // Each category takes ten places. The first thumbnail is at 17 + 8 = 25, so the goggles start
    // at 35, the bags at 45, the shoes at 55 and the cloth at 65.
    EXPECT_EQ(pictures[35], "dress_up_view_goggles_thumb_1.png");
    EXPECT_EQ(pictures[45], "dress_up_view_bag_thumb_1.png");
    EXPECT_EQ(pictures[55], "dress_up_view_shuze_thumb_1.png");
    EXPECT_EQ(pictures[65], "dress_up_view_cloth_thumb_1.png");
    // Fly copies item by item: the cloth copy shows the worn picture.
    EXPECT_EQ(pictures[75], "dress_up_view_cloth_1.png");
    // Fly copies start at 25 + 50 = 75 and come in threes: cloth, bag, hat. Item i has its cloth
    // copy at 75 + 3 * (i - 1), so the hat copy of item 10 is at 75 + 27 + 2 = 104, the last
    // entry.
    EXPECT_EQ(pictures[76], "dress_up_view_bag_thumb_1.png");
    EXPECT_EQ(pictures[77], "dress_up_view_hat_thumb_1.png");
    EXPECT_EQ(pictures.back(), "dress_up_view_hat_thumb_10.png");
}

TEST_F(DressupTest, ThumbnailsWaitOffScreenWithTheirOwnScalesAndABadgeAtTheirCentre) {
    openDressup();
    for (int c = kFirstCategory; c <= kLastCategory; ++c) {
        for (int i = kFirstItem; i <= kLastItem; ++i) {
            const engine::Sprite* thumb = screen->thumbnails[c][i];
            // An x of 1200 lies beyond the right edge of the 1024-wide screen. Only the height
            // differs by category: cloth waits at 340, the other four at 355.
            expectAt(thumb, {1200, c == kCloth ? 340.0f : 355.0f});
            const engine::Sprite* badge = screen->locks.badge(c, i);
            // The badge position is relative to its parent, so half the thumbnail's content size
            // is the centre only if the thumbnail really is the parent. That is why this is an
            // assertion.
            ASSERT_EQ(badge->getParent(), thumb);
            EXPECT_EQ(badge->getFileName(), "video_button.png");
            expectAt(badge, {thumb->getContentSize().width / 2, thumb->getContentSize().height / 2});
        }
    }
    // Scales are set per axis and per item, so these are samples: hat 4 is narrowed in x and keeps
    // its full height. Bags 10 and 5 stand for items left at full size on the axis checked.
    EXPECT_EQ(screen->thumbnails[kHat][4]->getScaleX(), 0.9f);
    EXPECT_EQ(screen->thumbnails[kHat][4]->getScaleY(), 1.0f);
    EXPECT_EQ(screen->thumbnails[kBag][2]->getScaleX(), 0.9f);
    EXPECT_EQ(screen->thumbnails[kBag][3]->getScaleY(), 0.9f);
    EXPECT_EQ(screen->thumbnails[kBag][6]->getScaleY(), 0.7f);
    EXPECT_EQ(screen->thumbnails[kBag][10]->getScaleX(), 1.0f);
    EXPECT_EQ(screen->thumbnails[kBag][5]->getScaleY(), 1.0f);
}

TEST_F(DressupTest, FlyCopiesWaitHiddenAtTheirHomes) {
    openDressup();
    expectAt(screen->flyCopies[kHat][1], {925, 535});
    expectAt(screen->flyCopies[kBag][7], {925, 445});
    expectAt(screen->flyCopies[kCloth][5], {932, 336});
    expectAt(screen->flyCopies[kCloth][10], {933, 494});
    // The copies are built with the scene but must stay invisible until used, or they would cover
    // the wardrobe slots where they wait.
    for (const int c : kFlyingCategories) {
        for (int i = kFirstItem; i <= kLastItem; ++i) EXPECT_FALSE(screen->flyCopies[c][i]->isVisible());
    }
    for (int i = kFirstItem; i <= kLastItem; ++i) {
        // Goggles and shoes have no fly copies and their entries are null. Code that walks
        // flyCopies over all five categories has to skip these two, or go through
        // kFlyingCategories as above.
        EXPECT_EQ(screen->flyCopies[kGoggles][i], nullptr);
        EXPECT_EQ(screen->flyCopies[kShoes][i], nullptr);
    }
}

// Samples the flights at chosen moments. The times noted beside the steps run 0.02 s ahead of the
// sum of the advances, so 1.0 + 1.25 is marked 2.27 s; keep that offset in mind when moving a
// sample close to a start or a landing.
TEST_F(DressupTest, IconsFlyInOneByOneAndTheLastLandsAfterTwoPointThreeSeconds) {
    openDressup();
    EXPECT_FLOAT_EQ(screen->icons[1]->getPositionX(), -300);
    engine().advance(1.0);
    EXPECT_FLOAT_EQ(screen->icons[5]->getPositionX(), -300);  // its flight starts at 1.8 s
    EXPECT_LT(screen->icons[1]->getPositionX(), 90);
    engine().advance(1.25);  // 2.27 s
    EXPECT_LT(screen->icons[5]->getPositionX(), 90);
    EXPECT_FLOAT_EQ(screen->icons[4]->getPositionX(), 90);
    engine().advance(0.05);  // 2.32 s
    for (int c = kFirstCategory; c <= kLastCategory; ++c) {
        expectAt(screen->icons[c], {90, static_cast<float>(kLooks[c].iconY)});
        // The icon makes one full turn on its way and its angle is left at 360, not set back to 0.
        // The tolerance allows for rounding in the animation steps.
        EXPECT_NEAR(screen->icons[c]->getRotation(), 360, 0.01);
    }
    const auto effects = takeEffects();
    // Counts one sound per icon and ignores other effects, so an extra sound at opening does not
    // fail this test.
    EXPECT_EQ(std::count(effects.begin(), effects.end(), "tool_fly_in.mp3"), 5);
}

TEST_F(DressupTest, AnIconStillOffScreenCannotBeTapped) {
    openDressup();
    engine().advance(1.55);  // icon 1 has landed, icon 5 has not left
    // Aims at the place where the shoes icon will land, which is still empty at this moment.
    engine().tap({90, 125});
    EXPECT_EQ(screen->state.panelState[kShoes], Wardrobe::Closed);
    // The hat icon has landed and reacts at the same moment, which shows that taps do work by now
    // and that the shoes stayed closed because of where their icon was.
    engine().tap(iconPlace(kHat));
    EXPECT_EQ(screen->state.panelState[kHat], Wardrobe::Open);
}

// ---- badges at set-up

struct LockCase {
    // Becomes part of the test name, so it must be unique and hold only letters and digits.
    const char* name;
    bool lockManage;
    int savedKey;  // "dressup_key_<savedFor>" holds this value (0: not written)
    int savedFor;
    int lockedCategoryMask;  // bit c set: items 3-10 of category c carry a badge
};

class DressupLocks : public DressupTest, public ::testing::WithParamInterface<LockCase> {};

// Opens the scene with a given flag and saved key and compares all fifty badges with the mask.
// Flag and key must be in place before the scene opens, because the badges are checked as the
// set-up leaves them.
TEST_P(DressupLocks, BadgesFollowTheFlagAndTheSavedKeys) {
    const LockCase& lock = GetParam();
    LockManage = lock.lockManage;
    // A zero skips the write, so those cases cover a key that does not exist, not one that holds
    // 0.
    if (lock.savedKey != 0) {
        engine::UserDefault::instance().setIntegerForKey("dressup_key_" + std::to_string(lock.savedFor), lock.savedKey);
    }
    openDressup();
    for (int c = kFirstCategory; c <= kLastCategory; ++c) {
        for (int i = kFirstItem; i <= kLastItem; ++i) {
            // Items 1 and 2 are free in every case. With GogglesUnlocked the mask is 0b110110:
            // shifted by 3 its lowest bit is 0, so no goggles badge shows, while shifted by 4 it
            // is 1, so items 3 to 10 of category 4 do.
            const bool locked = ((lock.lockedCategoryMask >> c) & 1) != 0 && i > 2;
            EXPECT_EQ(screen->locks.badge(c, i)->isVisible(), locked) << "category " << c << " item " << i;
        }
    }
}

// Bits 1 to 5 stand for the categories; bit 0 stays clear because the numbering starts at 1.
constexpr int kAll = 0b111110;
// With the flag off no badge shows, whatever is saved. With it on, only the value 1 frees a
// category: 2 leaves it locked.
INSTANTIATE_TEST_SUITE_P(SetUp, DressupLocks,
                         ::testing::Values(LockCase{"NoVideoLoaded", false, 0, 0, 0},
                                           LockCase{"NoVideoLoadedIgnoresKeys", false, 2, 3, 0},
                                           LockCase{"VideoLoaded", true, 0, 0, kAll},
                                           LockCase{"GogglesUnlocked", true, 1, 3, kAll & ~(1 << kGoggles)},
                                           LockCase{"OtherValueIsLocked", true, 2, 3, kAll},
                                           LockCase{"ShoesUnlocked", true, 1, 5, kAll & ~(1 << kShoes)}),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace dressup_testing
