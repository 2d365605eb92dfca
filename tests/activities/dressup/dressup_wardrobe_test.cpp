// Opening categories and paging the wardrobe.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "tests/activities/dressup/dressup_fixture.h"

namespace dressup_testing {
namespace {

// The hat column sits at 915 after a page turn but at 925 when the category is first opened; the
// other two-page categories use 928 in the paging test.
constexpr float kHatX = 915;
constexpr float kOtherX = 928;

TEST_F(DressupTest, OpeningACategorySlidesInItsPanelFirstPageAndDownButton) {
    openWithIconsIn();
    engine().tap(iconPlace(kHat));
    EXPECT_EQ(takeEffects(), std::vector<std::string>{"button_tap_new.mp3"});
    EXPECT_EQ(screen->state.iconReady, IconState::Opening);
    EXPECT_EQ(screen->state.panelState[kHat], Wardrobe::Open);
    // Just past the one second for which the icons are locked, so the slides are over and the lock
    // is released.
    engine().advance(1.05);
    expectAt(screen->panel, {930, 345});
    // Heights for the first opening only. Coming back with the up button uses a different row,
    // checked in the paging test.
    const float ys[] = {535, 445, 355, 260, 165};
    for (int i = 1; i <= 5; ++i) expectAt(screen->thumbnails[kHat][i], {925, ys[i - 1]});
    for (int i = 6; i <= 10; ++i) EXPECT_TRUE(parked(screen->thumbnails[kHat][i]));
    expectAt(screen->downButtons[kHat], {934, 66});
    EXPECT_TRUE(parked(screen->upButtons[kHat]));
    EXPECT_EQ(screen->state.iconReady, IconState::Ready);
    EXPECT_NEAR(screen->icons[kHat]->getScaleX(), 1, 1e-5);
}

// Checks both sides of the limit: at 0.9 s a second icon is ignored without a sound, and after
// another 0.1 s the same tap opens the bag and closes the hat.
TEST_F(DressupTest, IconsAreLockedForOneSecondAfterAnOpening) {
    openWithIconsIn();
    engine().tap(iconPlace(kHat));
    engine().advance(0.9);
    engine().tap(iconPlace(kBag));
    EXPECT_EQ(screen->state.panelState[kBag], Wardrobe::Closed);
    // Reading the list here also empties it, so the bag's own click later is not mixed with the
    // hat's.
    EXPECT_EQ(takeEffects(), std::vector<std::string>{"button_tap_new.mp3"});  // the hat opening's only
    EXPECT_EQ(screen->state.iconReady, IconState::Opening);
    engine().advance(0.1);
    EXPECT_EQ(screen->state.iconReady, IconState::Ready);
    engine().tap(iconPlace(kBag));
    EXPECT_EQ(screen->state.panelState[kBag], Wardrobe::Open);
    EXPECT_EQ(screen->state.panelState[kHat], Wardrobe::Closed);
    // The hat thumbnails left the moment the bag opened.
    for (int i = 1; i <= 10; ++i) EXPECT_TRUE(parked(screen->thumbnails[kHat][i]));
}

TEST_F(DressupTest, TheOpenCategorysIconDoesNothing) {
    openWithIconsIn();
    openCategory(kShoes);
    takeEffects();
    engine().tap(iconPlace(kShoes));
    EXPECT_TRUE(takeEffects().empty());
    // Still Ready: the tap must not start a new one-second lock for a category that is already
    // open.
    EXPECT_EQ(screen->state.iconReady, IconState::Ready);
}

// Down then up, for each two-page category.
struct PagingCase {
    int category;
    float x;
};

class DressupPaging : public DressupTest, public ::testing::WithParamInterface<PagingCase> {};

// Turns one page down and one up. Each turn has to bring in five thumbnails, park the other five
// and swap the page button.
TEST_P(DressupPaging, DownShowsItemsSixToTenAndUpBringsOneToFiveToTheirOwnRow) {
    const auto [c, x] = GetParam();
    openWithIconsIn();
    openCategory(c);
    takeEffects();
    engine().tap(kDownShown);
    EXPECT_EQ(takeEffects(), std::vector<std::string>{"button_tap_new.mp3"});
    // Checked before time moves on: the pressed button leaves at once, so a second tap in the same
    // place finds nothing.
    EXPECT_TRUE(parked(screen->downButtons[c]));
    engine().advance(1.05);
    const float downYs[] = {535, 435, 330, 218, 125};
    // Items 6 to 10 map to entries 0 to 4, so item 8 must stand at downYs[2], which is 330.
    for (int i = 6; i <= 10; ++i) expectAt(screen->thumbnails[c][i], {x, downYs[i - 6]});
    for (int i = 1; i <= 5; ++i) EXPECT_TRUE(parked(screen->thumbnails[c][i]));
    expectAt(screen->upButtons[c], {934, 630});

    engine().tap(kUpShown);
    engine().advance(1.05);
    // These heights differ from those of the first opening: hat 1 stands at 535 after opening and
    // at 540 after coming back.
    const float upYs[] = {540, 460, 340, 238, 125};
    for (int i = 1; i <= 5; ++i) expectAt(screen->thumbnails[c][i], {x, upYs[i - 1]});
    for (int i = 6; i <= 10; ++i) EXPECT_TRUE(parked(screen->thumbnails[c][i]));
    expectAt(screen->downButtons[c], {934, 66});
    EXPECT_TRUE(parked(screen->upButtons[c]));
}

// Cloth is absent because it has four pages and a turn of its own; DressupCloth covers it.
INSTANTIATE_TEST_SUITE_P(TwoPages, DressupPaging,
                         ::testing::Values(PagingCase{kHat, kHatX}, PagingCase{kGoggles, kOtherX},
                                           PagingCase{kBag, kOtherX}, PagingCase{kShoes, kOtherX}));

// A page left before its slide is over must not drift back onto the screen.
TEST_F(DressupTest, LeavingAPageMidSlideParksItsThumbnailsForGood) {
    openWithIconsIn();
    openCategory(kHat);
    engine().tap(kDownShown);
    engine().advance(0.6);  // the up button is on screen, items 6-10 still sliding
    // The up button is still short of its final x of 934, so the tap goes further right, where it
    // is at this moment.
    engine().tap({1000, 630});
    // Waits longer than a whole slide. A move left running on items 6 to 10 would by now have
    // carried them back into view.
    engine().advance(1.05);
    for (int i = 6; i <= 10; ++i) EXPECT_TRUE(parked(screen->thumbnails[kHat][i])) << "item " << i;
    expectAt(screen->thumbnails[kHat][1], {kHatX, 540});
}

TEST_F(DressupTest, PressingTheDownButtonWhileItArrivesStillFreesTheIcons) {
    openWithIconsIn();
    engine().tap(iconPlace(kBag));
    engine().advance(0.85);  // the down button is sliding in
    // The press comes at 0.85 s, before the icon lock ends, and parks the button while it is still
    // moving.
    engine().tap({1000, 66});
    EXPECT_TRUE(parked(screen->thumbnails[kBag][1]));
    engine().advance(0.2);
    // 0.85 + 0.2 s is past the one-second lock. Its release must not depend on the down button
    // finishing its slide, or the icons would stay dead.
    EXPECT_EQ(screen->state.iconReady, IconState::Ready);
    EXPECT_TRUE(parked(screen->downButtons[kBag]));
}

// ---- cloth

struct ClothView {
    int page;
    bool downShown;
    bool upShown;
};

class DressupCloth : public DressupTest {
protected:
    // Checks the whole cloth wardrobe against one page: its items stand in their slots, all the
    // others are parked, and each page button is either in place or parked. Call it only once a
    // turn is over, since sliding thumbnails match neither.
    void expectPage(const ClothView& view) {
        SCOPED_TRACE("page " + std::to_string(view.page));
        EXPECT_EQ(screen->state.clothPage, view.page);
        for (int i = kFirstItem; i <= kLastItem; ++i) {
            // First and last are both included, so the pages may hold different numbers of items.
            const bool onPage = i >= kClothPages[view.page].first && i <= kClothPages[view.page].last;
            if (onPage) {
                expectAt(screen->thumbnails[kCloth][i], kClothSlots[i]);
            } else {
                EXPECT_TRUE(parked(screen->thumbnails[kCloth][i])) << "item " << i;
            }
        }
        EXPECT_EQ(!parked(screen->downButtons[kCloth]), view.downShown);
        EXPECT_EQ(!parked(screen->upButtons[kCloth]), view.upShown);
        if (view.downShown) expectAt(screen->downButtons[kCloth], {934, 66});
        if (view.upShown) expectAt(screen->upButtons[kCloth], {934, 630});
    }
    // Waits 0.85 s, a little over the 0.8 s after which pageReady is known to be Ready again, so
    // that calls can follow each other. A shorter wait would make the next press a mere click.
    void forward() {
        engine().tap(kDownShown);
        engine().advance(0.85);
    }
    void back() {
        engine().tap(kUpShown);
        engine().advance(0.85);
    }
};

// Walks through all four pages and back. The inner pages show both buttons, page 1 only down and
// page 4 only up.
TEST_F(DressupCloth, PagesForwardAndBackShowTheirItemsAndTheRightButtons) {
    openWithIconsIn();
    openCategory(kCloth);
    expectPage({1, true, false});
    forward();
    expectPage({2, true, true});
    forward();
    expectPage({3, true, true});
    forward();
    expectPage({4, false, true});
    back();
    expectPage({3, true, true});
    back();
    expectPage({2, true, true});
    back();
    expectPage({1, true, false});
}

TEST_F(DressupCloth, OnlyTheShownButtonsWorkAtTheEnds) {
    openWithIconsIn();
    openCategory(kCloth);
    takeEffects();
    engine().tap(kUpShown);  // parked on page 1: nothing there
    EXPECT_TRUE(takeEffects().empty());
    expectPage({1, true, false});
    forward();
    forward();
    forward();
    takeEffects();
    // The list was emptied just before, so silence proves that the button was not there to press,
    // and not just that the page number was capped.
    engine().tap(kDownShown);  // gone on page 4
    engine().advance(0.85);
    EXPECT_TRUE(takeEffects().empty());
    expectPage({4, false, true});
}

TEST_F(DressupCloth, PageButtonsDuringATurnOnlyClick) {
    openWithIconsIn();
    openCategory(kCloth);
    takeEffects();
    engine().tap(kDownShown);
    EXPECT_EQ(screen->state.pageReady, PageTurn::Turning);
    engine().advance(0.3);
    // Both presses come 0.3 s into the turn. They click but are not queued: three sounds are
    // heard, yet the page goes from 1 to 2 only.
    engine().tap(kDownShown);
    engine().tap(kUpShown);
    EXPECT_EQ(takeEffects(),
              (std::vector<std::string>{"button_tap_new.mp3", "button_tap_new.mp3", "button_tap_new.mp3"}));
    EXPECT_EQ(screen->state.clothPage, 2);
    // 0.3 + 0.5 puts the end of the turn at 0.8 s at the latest.
    engine().advance(0.5);
    EXPECT_EQ(screen->state.pageReady, PageTurn::Ready);
    expectPage({2, true, true});
}

TEST_F(DressupCloth, ReopeningAfterLeavingOnPageThreeShowsPageOne) {
    openWithIconsIn();
    openCategory(kCloth);
    forward();
    forward();
    ASSERT_EQ(screen->state.clothPage, 3);
    openCategory(kHat);
    for (int i = kFirstItem; i <= kLastItem; ++i) EXPECT_TRUE(parked(screen->thumbnails[kCloth][i]));
    openCategory(kCloth);
    expectPage({1, true, false});
    // One step forward must lead to page 2. If only the thumbnails were reset and the page number
    // stayed at 3, this would land on page 4.
    forward();
    expectPage({2, true, true});
}

// Another category opened during a turn must not leave the cloth pages stuck.
TEST_F(DressupCloth, OpeningAnotherCategoryDuringATurnEndsIt) {
    openWithIconsIn();
    openCategory(kCloth);
    engine().tap(kDownShown);
    // 0.2 s is well inside the turn, so its thumbnails are still moving when the goggles open.
    engine().advance(0.2);
    openCategory(kGoggles);
    for (int i = kFirstItem; i <= kLastItem; ++i) EXPECT_TRUE(parked(screen->thumbnails[kCloth][i]));
    EXPECT_EQ(screen->state.pageReady, PageTurn::Ready);
    openCategory(kCloth);
    // A turn state left at Turning would reduce this press to a click and keep the cloth on page
    // 1.
    forward();
    expectPage({2, true, true});
}

}  // namespace
}  // namespace dressup_testing
