// Choosing items and putting them on the girl.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/sound_cues.h"
#include "engine/widgets/particle_system.h"
#include "tests/activities/dressup/dressup_fixture.h"

namespace dressup_testing {
namespace {

// Which praise is played is not fixed, so the tests ask whether the file belongs to the set and
// don't expect a particular name.
bool isPraise(const std::string& file) {
    return std::find(app::kPraiseSounds.begin(), app::kPraiseSounds.end(), file) != app::kPraiseSounds.end();
}

// Looks at direct children only and keeps their order, so an earlier burst comes before a later
// one. The pointers are borrowed from the scene: a burst that has left the tree must not be used
// through them.
std::vector<engine::ParticleSystem*> particlesIn(engine::Node* layer) {
    std::vector<engine::ParticleSystem*> found;
    for (const auto& child : layer->getChildren()) {
        if (auto* p = dynamic_cast<engine::ParticleSystem*>(child.get())) found.push_back(p);
    }
    return found;
}

// One row for each category. The flies flag separates hat, cloth and bag, whose copy first travels
// to the girl, from goggles and shoes, which are put on within the tap.
struct DressCase {
    const char* name;
    int category;
    int item;
    engine::Vec2 thumbnail;  // where it sits on the first page
    const char* worn;
    const char* particles;
    engine::Vec2 particlePlace;
    bool flies;
};

class DressupPutOn : public DressupTest, public ::testing::WithParamInterface<DressCase> {};

// Both kinds of category must end the same way, with the selection sound, a praise, the worn
// picture and one burst. They differ in when that happens: within the tap, or after a flight of up
// to a second.
TEST_P(DressupPutOn, ChoosingAThumbnailDressesTheGirlWithSoundAndABurst) {
    const DressCase& d = GetParam();
    openWithIconsIn();
    openCategory(d.category);
    // Opening the category makes sounds too, so they are dropped to let the click be the first one
    // seen.
    takeEffects();
    engine().tap(d.thumbnail);
    EXPECT_EQ(screen->state.currentCategory, d.category);
    EXPECT_EQ(screen->state.selectedItem[d.category], d.item);
    auto effects = takeEffects();
    ASSERT_FALSE(effects.empty());
    EXPECT_EQ(effects.front(), "general_click.mp3");
    if (d.flies) {
        // During the flight only the click has sounded and the girl still wears her earlier
        // picture. The busy state set here is what holds back further choices until the landing.
        EXPECT_EQ(effects.size(), 1u);
        EXPECT_EQ(screen->state.itemBusy, ItemState::GoingOn);
        EXPECT_TRUE(screen->flyCopies[d.category][d.item]->isVisible());
        EXPECT_NE(screen->wornItems[d.category]->getFileName(), d.worn);
        engine().advance(1.0);
        effects = takeEffects();
        EXPECT_FALSE(screen->flyCopies[d.category][d.item]->isVisible());
    } else {
        // Without a flight all the sounds arrive together. Removing the click leaves the same two
        // sounds that a flying item gives on landing, so the checks below serve both.
        effects.erase(effects.begin());
    }
    ASSERT_EQ(effects.size(), 2u);
    EXPECT_EQ(effects[0], "coloring_selected.mp3");
    EXPECT_TRUE(isPraise(effects[1])) << effects[1];
    EXPECT_EQ(screen->state.itemBusy, ItemState::Free);

    const engine::Sprite* worn = screen->wornItems[d.category];
    EXPECT_EQ(worn->getFileName(), d.worn);
    EXPECT_TRUE(worn->isVisible());
    const auto bursts = particlesIn(screen);
    ASSERT_EQ(bursts.size(), 1u);
    EXPECT_EQ(bursts[0]->getFileName(), d.particles);
    EXPECT_EQ(bursts[0]->getLocalZOrder(), 10);
    expectAt(bursts[0], d.particlePlace);
}

INSTANTIATE_TEST_SUITE_P(
    Categories, DressupPutOn,
    ::testing::Values(
        DressCase{"Hat", kHat, 3, {925, 355}, "dress_up_view_hat_3.png", "Capfinal.plist", {485, 560}, true},
        DressCase{"Cloth", kCloth, 3, {933, 198}, "dress_up_view_cloth_3.png", "dressupdress.plist", {505, 285}, true},
        DressCase{
            "Goggles", kGoggles, 4, {928, 260}, "dress_up_view_goggles_4.png", "dressupglass.plist", {508, 465}, false},
        DressCase{"Bag",
                  kBag,
                  1,
                  {928, 535},
                  "dress_up_view_bag_1.png",
                  "hiddenobject.plist",
                  {397.190125f, 264.197388f},
                  true},
        DressCase{
            "Shoes", kShoes, 2, {928, 445}, "dress_up_view_shuze_2.png", "Shoes_Background.plist", {498, 57}, false}),
    [](const auto& test) { return std::string(test.param.name); });

// The wait of one second covers the flight, because the burst is created on landing and not at the
// tap.
TEST_F(DressupTest, TheClothBurstLastsHalfASecond) {
    openWithIconsIn();
    openCategory(kCloth);
    engine().tap({933, 340});
    engine().advance(1.0);
    const auto bursts = particlesIn(screen);
    ASSERT_EQ(bursts.size(), 1u);
    EXPECT_FLOAT_EQ(bursts[0]->getDuration(), 0.5f);
}

// Halfway through the flight both place and scale must lie strictly between start and end, which
// rules out a jump. On landing the copy is hidden but keeps its place and full size on the girl.
TEST_F(DressupTest, TheFlyCopyTravelsToTheGirlAndGrowsToFullSize) {
    openWithIconsIn();
    openCategory(kBag);
    engine().tap({928, 445});  // item 2; its copy starts small from home
    engine().advance(0.5);
    const engine::Sprite* copy = screen->flyCopies[kBag][2];
    EXPECT_GT(copy->getScaleX(), 0.3f);
    EXPECT_LT(copy->getScaleX(), 1.0f);
    EXPECT_LT(copy->getPositionX(), 925);
    EXPECT_GT(copy->getPositionX(), 392);
    engine().advance(0.5);
    expectAt(copy, {392.198334f, 267.192444f});
    EXPECT_FLOAT_EQ(copy->getScaleX(), 1.0f);
    EXPECT_FALSE(copy->isVisible());
}

// The second tap falls 0.3 s into a one-second flight and is dropped without even a click, so item
// 4 neither flies nor replaces the selection. The page button is not held back by the busy state.
TEST_F(DressupTest, ASecondChoiceDuringAFlightIsIgnoredButButtonsStillWork) {
    openWithIconsIn();
    openCategory(kHat);
    engine().tap({925, 355});  // item 3
    takeEffects();
    engine().advance(0.3);
    engine().tap({925, 260});  // item 4
    EXPECT_TRUE(takeEffects().empty());
    EXPECT_EQ(screen->state.selectedItem[kHat], 3);
    EXPECT_FALSE(screen->flyCopies[kHat][4]->isVisible());
    engine().tap(kDownShown);
    EXPECT_EQ(takeEffects(), std::vector<std::string>{"button_tap_new.mp3"});
    // Together with the first 0.3 s this completes the flight, so item 3 must now be worn and the
    // choice free again.
    engine().advance(0.7);
    EXPECT_EQ(screen->wornItems[kHat]->getFileName(), "dress_up_view_hat_3.png");
    EXPECT_EQ(screen->state.itemBusy, ItemState::Free);
}

// Item 3 has landed and would stay at full size on the girl. The next choice resets it to its
// thumbnail's place at scale 0.3, ready to fly again if it is chosen later.
TEST_F(DressupTest, ANewChoiceSendsEarlierCopiesHomeSmallAndHidden) {
    openWithIconsIn();
    openCategory(kHat);
    engine().tap({925, 355});  // item 3
    engine().advance(1.0);
    engine().tap({925, 445});  // item 2
    const engine::Sprite* earlier = screen->flyCopies[kHat][3];
    expectAt(earlier, {925, 355});
    EXPECT_FLOAT_EQ(earlier->getScaleX(), 0.3f);
    EXPECT_FALSE(earlier->isVisible());
}

// Wearing an item already does not block choosing it again. Shoes have no flight, so click,
// selection sound and praise are all there straight after the tap.
TEST_F(DressupTest, ChoosingTheSameItemAgainPutsItOnAgainWithANewBurst) {
    openWithIconsIn();
    openCategory(kShoes);
    engine().tap({928, 445});
    ASSERT_EQ(particlesIn(screen).size(), 1u);
    const engine::ParticleSystem* first = particlesIn(screen)[0];
    takeEffects();
    engine().tap({928, 445});
    const auto effects = takeEffects();
    ASSERT_EQ(effects.size(), 3u);
    EXPECT_EQ(effects[0], "general_click.mp3");
    EXPECT_EQ(effects[1], "coloring_selected.mp3");
    const auto bursts = particlesIn(screen);
    ASSERT_EQ(bursts.size(), 2u);  // the first burst is not spent yet
    // Comparing addresses works because the first burst is still in the scene. Had it left, a new
    // one could have been given the same address.
    EXPECT_EQ(bursts[0], first);
    EXPECT_NE(bursts[1], first);
}

// A long session of taps piles nothing up: a spent burst leaves the tree.
TEST_F(DressupTest, SpentBurstsLeaveTheScene) {
    openWithIconsIn();
    openCategory(kShoes);
    engine().tap({928, 445});
    ASSERT_EQ(particlesIn(screen).size(), 1u);
    // The wait is much longer than the burst lasts, so an empty result means that it was removed
    // and not merely that it stopped emitting.
    engine().advance(10);
    EXPECT_TRUE(particlesIn(screen).empty());
}

// LockManage is not switched on here, unlike in the unlock fixture, so even item 10 goes on
// without the popup. Goggles don't fly, so the picture changes within the tap, and a popup layer
// with no running action shows that it did not start to open.
TEST_F(DressupTest, WithoutALoadedVideoTheLastItemsArePutOnAtOnce) {
    openWithIconsIn();
    openCategory(kGoggles);
    engine().tap(kDownShown);
    engine().advance(1.05);
    engine().tap({928, 125});  // item 10
    EXPECT_EQ(screen->wornItems[kGoggles]->getFileName(), "dress_up_view_goggles_10.png");
    EXPECT_EQ(screen->locks.popup().layer->getNumberOfRunningActions(), 0u);
}

// Calls change directly with category 0, which no icon stands for. The busy state is set
// beforehand to show that it is released even when there is nothing to wear; otherwise later
// choices would stay blocked. Praise and burst are left out.
TEST_F(DressupTest, ChangeOutsideTheCategoriesOnlyClicksAndFreesTheChoice) {
    openDressup();
    takeEffects();
    screen->state.itemBusy = ItemState::GoingOn;
    screen->state.currentCategory = 0;
    screen->change();
    EXPECT_EQ(takeEffects(), std::vector<std::string>{"coloring_selected.mp3"});
    EXPECT_EQ(screen->state.itemBusy, ItemState::Free);
    EXPECT_TRUE(particlesIn(screen).empty());
}

}  // namespace
}  // namespace dressup_testing
