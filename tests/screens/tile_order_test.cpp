/*
 * Checks that the activities opened least often come first, at two levels. The table of cases
 * calls leastPlayedOrder directly, while the fixture tests save counts to the settings store, open
 * a real screen and compare each tile's position with the slot it should fill. The counts have to
 * be saved before the screen opens. Tiles and tags are looked up by activity number from 1, slots
 * by index from 0.
 */
#include <gtest/gtest.h>

#include <array>

#include "app/globals.h"
#include "engine/scene/sprite.h"
#include "engine/storage/user_default.h"
#include "engine/ui/button.h"
#include "screens/activity_tile.h"
#include "screens/exit_popup_ad_view.h"
#include "screens/loading_screen.h"
#include "screens/play_area_new_screen.h"
#include "tests/support/screens_fixture.h"

namespace {

using Order = std::array<int, 7>;

struct OrderCase {
    const char* name;
    screens::PlayCounts counts;  // activities 1 to 7
    Order order;                 // activity shown in slot 1, 2, ...
};

class LeastPlayedOrder : public ::testing::TestWithParam<OrderCase> {};

// In LevelListExample activities 2, 4 and 6 have 0 opens and keep their own order, then comes 5
// with 1, then 1 and 7 tied on 2, and 3 with 5 is last.
TEST_P(LeastPlayedOrder, PutsTheLeastOpenedFirstAndKeepsTiesInActivityOrder) {
    EXPECT_EQ(screens::leastPlayedOrder(GetParam().counts), GetParam().order);
}

// The last argument makes each case's name part of its test name, so names must be unique and hold
// only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Examples, LeastPlayedOrder,
    ::testing::Values(OrderCase{"LevelListExample", {2, 0, 5, 0, 1, 0, 2}, {2, 4, 6, 5, 1, 7, 3}},
                      OrderCase{"NothingPlayed", {0, 0, 0, 0, 0, 0, 0}, {1, 2, 3, 4, 5, 6, 7}},
                      OrderCase{"PickerExample", {3, 1, 0, 0, 2, 0, 5}, {3, 4, 6, 2, 5, 1, 7}},
                      OrderCase{"OnlyActivityOnePlayedTwice", {2, 0, 0, 0, 0, 0, 0}, {2, 3, 4, 5, 6, 7, 1}},
                      OrderCase{"AllEqual", {4, 4, 4, 4, 4, 4, 4}, {1, 2, 3, 4, 5, 6, 7}},
                      OrderCase{"Reversed", {7, 6, 5, 4, 3, 2, 1}, {7, 6, 5, 4, 3, 2, 1}},
                      // A damaged store may hold anything; each tile still gets one slot.
                      OrderCase{"NegativeCounts", {-1, 0, -1, 3, -5, 0, 1}, {5, 1, 3, 2, 6, 7, 4}}),
    [](const ::testing::TestParamInfo<OrderCase>& c) { return std::string(c.param.name); });

// The screens place their tiles by that order over their own slots.
class TileSlotsTest : public testing_support::ScreensTest {
protected:
    void saveCounts(const screens::PlayCounts& counts) {
        for (int n = 1; n <= 7; ++n) {
            engine::UserDefault::instance().setIntegerForKey("LevelPlay" + std::to_string(n), counts[n]);
        }
    }
    // order[k] is the activity expected in slot k + 1: with an order that starts 3, 4 the first
    // two passes check tiles[3] against slots[0] and tiles[4] against slots[1].
    static void expectTilesAt(const screens::ActivityTiles& tiles, const std::array<engine::Vec2, 7>& slots,
                              const Order& order) {
        for (std::size_t k = 0; k < 7; ++k) {
            EXPECT_EQ(tiles.tiles[order[k]]->getPosition(), slots[k]) << "slot " << k + 1;
        }
    }
};

TEST_F(TileSlotsTest, ThePickerFillsItsGridSlotsLeastPlayedFirst) {
    saveCounts({3, 1, 0, 0, 2, 0, 5});
    auto* picker = open<PlayArea_NewScreen>(PlayArea_NewScreen::createScene());
    expectTilesAt(picker->tiles(), picker->slots(), {3, 4, 6, 2, 5, 1, 7});
    // Slot 1 is the top left, slot 7 the top centre of the grid.
    EXPECT_EQ(picker->slots()[0], (engine::Vec2{252, 752}));
    EXPECT_EQ(picker->slots()[6], (engine::Vec2{482, 752}));
}

TEST_F(TileSlotsTest, TheLoaderAndThePopupColumnsShowTheLeastPlayedAtTheTop) {
    saveCounts({2, 0, 0, 0, 0, 0, 0});
    auto* popup = open<Exit_PopUp_Ad_View>(Exit_PopUp_Ad_View::scene());
    expectTilesAt(popup->tileColumn().tiles, popup->tileColumn().slots, {2, 3, 4, 5, 6, 7, 1});
    EXPECT_EQ(popup->tileColumn().slots[0], (engine::Vec2{128.5f, 2160}));
    EXPECT_EQ(popup->tileColumn().slots[6], (engine::Vec2{128.5f, 480}));

    // New counts go in before the loader opens. The popup above was opened with the earlier ones,
    // where activity 1 alone had been played and so comes last.
    saveCounts({2, 0, 5, 0, 1, 0, 2});
    auto* loader = open<Loading_Screen>(Loading_Screen::scene());
    expectTilesAt(loader->tileColumn().tiles, loader->tileColumn().slots, {2, 4, 6, 5, 1, 7, 3});
    // The NEW tags follow LevelValue.
    for (int n = 1; n <= 7; ++n) {
        EXPECT_EQ(loader->tileColumn().tiles.newTags[n]->isVisible(), LevelValue[n] == 0) << "tile " << n;
    }
}

}  // namespace
