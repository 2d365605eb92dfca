// Category switches and page turns, with the guards that keep them apart.
#include <ostream>
#include <string>
#include <vector>

#include "app/globals.h"
#include "engine/scene/sprite.h"
#include "tests/activities/card/card_test.h"

using namespace card_layout;
using Items = std::vector<int>;
using Effects = std::vector<std::string>;

namespace card_testing {
namespace {

// Each of these tests starts with the card already open and the category icons flown in, so its
// first tap can go straight to an icon. LockManage is set before the screen is created.
class CardPagesTest : public CardTest {
protected:
    void SetUp() override {
        CardTest::SetUp();
        LockManage = true;  // badges on items 3 to 10 show which page is on display
        openScreen();
        openTheCard();
    }
};

// The two waits bracket the end of the switch: 0.95 s after the tap it still runs, at 1.05 s it is
// over. The panel and the badges of page 1 are checked before any time passes, so both must be in
// place at the tap itself. On page 1 the previous-page button stays at scale 0.
TEST_F(CardPagesTest, CategoryIconShowsTheFirstPageOfItsRow) {
    engine().tap(iconAt(kFrame));
    EXPECT_EQ(card->state.touchGuard, Guard::On);
    EXPECT_EQ(card->state.switching, Flag::Set);
    EXPECT_EQ(takeEffects(), (Effects{"button_tap_new.mp3"}));
    EXPECT_EQ(card->thumbnailPanel->getPosition(), engine::Vec2(425, 85));
    EXPECT_EQ(visibleBadges(kFrame), (Items{3, 4}));
    engine().advance(0.95);
    EXPECT_EQ(card->state.switching, Flag::Set);
    EXPECT_EQ(card->categoryIcons[kFrame]->getScaleX(), 1.0f);  // the squash is over
    engine().advance(0.1);
    EXPECT_EQ(card->state.switching, Flag::Clear);
    EXPECT_EQ(card->state.touchGuard, Guard::Off);
    EXPECT_EQ(shownItems(kFrame), (Items{1, 2, 3, 4}));
    EXPECT_EQ(card->rows[rowOf(kFrame)].nextPage->getScaleX(), 1.0f);
    EXPECT_EQ(card->rows[rowOf(kFrame)].previousPage->getScaleX(), 0.0f);
}

// switchTo() returns 1.05 s after the tap, when the photos have finished growing. Photos 3 and 4
// rest at 0.9, which a float can't hold exactly, hence the float comparison.
TEST_F(CardPagesTest, PhotoIconGrowsTheFourPhotosAndEndsTheSwitchWithTheLast) {
    switchTo(kPhoto);
    EXPECT_EQ(card->state.switching, Flag::Clear);
    EXPECT_EQ(card->photos[1]->getScaleX(), 1.0f);
    EXPECT_EQ(card->photos[2]->getScaleX(), 1.0f);
    EXPECT_FLOAT_EQ(card->photos[3]->getScaleX(), 0.9f);
    EXPECT_FLOAT_EQ(card->photos[4]->getScaleX(), 0.9f);
}

// rowPage[0] belongs to the frame row, so turning its page makes it 1. Switching to clip art must
// put that back to 0 although the frame row is no longer on display.
TEST_F(CardPagesTest, ASwitchLeavesTheOtherRowsAtScaleZeroAndResetsEveryPage) {
    switchTo(kFrame);
    turnPage(true);
    EXPECT_EQ(card->state.rowPage[0], 1);
    switchTo(kClipArt);
    EXPECT_EQ(card->state.rowPage, (std::array<int, 4>{0, 0, 0, 0}));
    EXPECT_EQ(shownItems(kClipArt), (Items{1, 2, 3, 4}));
    EXPECT_TRUE(shownItems(kFrame).empty());
    EXPECT_TRUE(shownItems(kPaper).empty());
}

// Built on CardTest because the SetUp of CardPagesTest waits until the icons have landed. The two
// opening taps are repeated here with a wait of 1.4 s instead of 2.6 s. The two asserts on x prove
// that the icon is caught in mid-flight; without them a change in timing could turn this into a
// test of an icon at rest.
TEST_F(CardTest, IconsReactWhileFlyingIn) {
    openScreen();
    engine().tap(kTableCardAt);
    engine().advance(0.6);
    engine().tap(kClosedCardDropped);
    engine().advance(1.4);  // the paper icon is on its way in
    const engine::Vec2 flying = card->categoryIcons[kPaper]->getPosition();
    ASSERT_LT(flying.x, 1000.0f);
    ASSERT_GT(flying.x, 940.0f);
    takeEffects();
    engine().tap(flying);
    EXPECT_EQ(card->state.switching, Flag::Set);
    EXPECT_EQ(takeEffects(), (Effects{"button_tap_new.mp3"}));
}

// The second tap comes 0.5 s into the switch. The 1.5 s after it would be enough for a photo
// switch to finish, so an empty photo row means that the tap was dropped and not merely delayed.
TEST_F(CardPagesTest, IconsAreIgnoredDuringASwitch) {
    engine().tap(iconAt(kFrame));
    engine().advance(0.5);
    takeEffects();
    engine().tap(iconAt(kPhoto));
    EXPECT_TRUE(takeEffects().empty());
    engine().advance(1.5);
    EXPECT_TRUE(shownItems(kPhoto).empty());
    EXPECT_EQ(shownItems(kFrame), (Items{1, 2, 3, 4}));
}

// The two guards end at different times: pageTurning is clear 1.0 s after the tap, touchGuard is
// off only at 1.1 s. The photo tap in between shows that touchGuard alone is enough to block the
// icons.
TEST_F(CardPagesTest, IconsAreIgnoredFor1_1SecondsAfterAPageTurn) {
    switchTo(kFrame);
    engine().tap(kNextPageAt);
    engine().advance(1.0);
    EXPECT_EQ(card->state.pageTurning, Flag::Clear);
    EXPECT_EQ(card->state.touchGuard, Guard::On);
    takeEffects();
    engine().tap(iconAt(kPhoto));
    EXPECT_TRUE(takeEffects().empty());
    EXPECT_EQ(card->state.switching, Flag::Clear);
    engine().advance(0.1);
    EXPECT_EQ(card->state.touchGuard, Guard::Off);
    engine().tap(iconAt(kPhoto));
    EXPECT_EQ(card->state.switching, Flag::Set);
}

// The guards alone would hide the scale test: lift them by hand while the
// previous-page button is still growing.
TEST_F(CardPagesTest, APageButtonReactsOnlyOnceFullyGrown) {
    switchTo(kFrame);
    engine().tap(kNextPageAt);
    engine().advance(0.5);
    card->state.touchGuard = Guard::Off;
    card->state.pageTurning = Flag::Clear;
    takeEffects();
    engine().tap(kPreviousPageAt);
    EXPECT_TRUE(takeEffects().empty());
    EXPECT_EQ(card->state.rowPage[0], 1);
    // 0.5 s and 0.65 s make 1.15 s since the page turn began, the same wait as in turnPage(). By
    // now the button has its full size and the same tap works.
    engine().advance(0.65);
    engine().tap(kPreviousPageAt);
    EXPECT_EQ(takeEffects(), (Effects{"button_tap_new.mp3"}));
    EXPECT_EQ(card->state.rowPage[0], 0);
}

// One row of the table: how to reach a page, which button to tap there and what must be on display
// afterwards. For a tap that is ignored, the "after" fields describe the page that was already
// showing.
struct PageCase {
    const char* name;
    int category;
    std::vector<bool> turnsBefore;  // page buttons tapped to reach the page (true = next)
    bool next;                      // the button tapped
    bool reacts;
    Items shownAfter;
    bool nextButtonAfter;
    bool previousButtonAfter;
    Items badgesAfter;  // visible at scale 1; items 1 and 2 never show one
    int pageAfter;      // rowPage of the row; -1 for paper, which has none
};

// GoogleTest prints a parameter through this operator, so a failure shows the name of the case
// instead of its raw bytes.
std::ostream& operator<<(std::ostream& out, const PageCase& c) { return out << c.name; }

class CardPageTableTest : public CardPagesTest, public ::testing::WithParamInterface<PageCase> {};

// Reaches the starting page with taps, then checks twice: right after the tap for the sound and
// the guards, and 1.15 s later for the page that has settled. switchTo() and turnPage() drain the
// recorded sounds and outlast the guards, so what is seen after the tap comes from that tap alone.
TEST_P(CardPageTableTest, TurnsToThePageOfTheTable) {
    const PageCase& c = GetParam();
    switchTo(c.category);
    for (const bool next : c.turnsBefore) turnPage(next);
    const int row = rowOf(c.category);
    engine().tap(c.next ? kNextPageAt : kPreviousPageAt);
    if (c.reacts) {
        EXPECT_EQ(takeEffects(), (Effects{"button_tap_new.mp3"}));
        EXPECT_EQ(card->state.touchGuard, Guard::On);
        // Paper turns its page under touchGuard only; pageTurning stays clear there. Its pageAfter
        // of -1 selects that case.
        EXPECT_EQ(card->state.pageTurning, c.pageAfter >= 0 ? Flag::Set : Flag::Clear);
    } else {
        EXPECT_TRUE(takeEffects().empty());
        EXPECT_EQ(card->state.touchGuard, Guard::Off);
    }
    engine().advance(1.15);
    EXPECT_EQ(card->state.pageTurning, Flag::Clear);
    EXPECT_EQ(card->state.touchGuard, Guard::Off);
    EXPECT_EQ(shownItems(c.category), c.shownAfter);
    // shownItems() accepts any scale above 0, so full size needs a check of its own.
    for (const int item : c.shownAfter) EXPECT_EQ(thumbnail(c.category, item)->getScaleX(), 1.0f) << item;
    EXPECT_EQ(card->rows[row].nextPage->getScaleX(), c.nextButtonAfter ? 1.0f : 0.0f);
    EXPECT_EQ(card->rows[row].previousPage->getScaleX(), c.previousButtonAfter ? 1.0f : 0.0f);
    EXPECT_EQ(visibleBadges(c.category), c.badgesAfter);
    // Paper has no entry in rowPage, so its row must not be used to look one up.
    if (c.pageAfter >= 0) {
        EXPECT_EQ(card->state.rowPage[rowPageIndex(row)], c.pageAfter);
    }
    for (int other = 0; other < kRowCount; ++other) {
        if (other == row) continue;
        EXPECT_TRUE(shownItems(kRowCategory[other]).empty()) << other;
        EXPECT_EQ(card->rows[other].nextPage->getScaleX(), 0.0f) << other;
        EXPECT_EQ(card->rows[other].previousPage->getScaleX(), 0.0f) << other;
    }
}

// Paper has two pages of five items; the other rows here have three, with items 1 to 4, 5 to 8 and
// 9 to 10. Case names count pages from 1, pageAfter from 0. ClipArtNextFromPage2, for example,
// turns once to reach items 5 to 8; the tap then shows 9 and 10, takes the next button away and
// leaves rowPage at 2.
INSTANTIATE_TEST_SUITE_P(
    Rows, CardPageTableTest,
    ::testing::Values(
        PageCase{"FrameNextFromPage1", kFrame, {}, true, true, {5, 6, 7, 8}, true, true, {5, 6, 7, 8}, 1},
        PageCase{"ClipArtNextFromPage2", kClipArt, {true}, true, true, {9, 10}, false, true, {9, 10}, 2},
        PageCase{"TextNextOnPage3IsIgnored", kText, {true, true}, true, false, {9, 10}, false, true, {9, 10}, 2},
        PageCase{
            "FlowersPreviousFromPage3", kFlowers, {true, true}, false, true, {5, 6, 7, 8}, true, true, {5, 6, 7, 8}, 1},
        PageCase{"FramePreviousFromPage2", kFrame, {true}, false, true, {1, 2, 3, 4}, true, false, {3, 4}, 0},
        PageCase{"ClipArtPreviousOnPage1IsIgnored", kClipArt, {}, false, false, {1, 2, 3, 4}, true, false, {3, 4}, 0},
        PageCase{"PaperNext", kPaper, {}, true, true, {6, 7, 8, 9, 10}, false, true, {6, 7, 8, 9, 10}, -1},
        PageCase{"PaperPrevious", kPaper, {true}, false, true, {1, 2, 3, 4, 5}, true, false, {3, 4, 5}, -1}),
    [](const ::testing::TestParamInfo<PageCase>& c) { return std::string(c.param.name); });

}  // namespace
}  // namespace card_testing
