/*
 * Sets up the dress-up scene: category icons, the girl with her worn items, a parked wardrobe
 * panel with its thumbnails, and hidden copies used for flying items. Places and pictures come
 * from per-category tables, and the sprites are kept in arrays indexed by category and item
 * number. Once the nodes exist, the icons fly in one after another. movereturn puts the flying
 * copies back into a hidden waiting state so that they can be used again.
 */
#include "activities/dressup/dressup.h"

#include "app/globals.h"
#include "engine/actions/composite_actions.h"
#include "engine/actions/instant_actions.h"
#include "engine/actions/move_actions.h"
#include "engine/actions/transform_actions.h"
#include "engine/scene/sprite.h"
#include "kit/choreography.h"
#include "kit/sprites.h"

using namespace dressup;

namespace {

constexpr int kActivityNumber = 7;

}  // namespace

// flyIconsIn needs the icons made by addScenery. The fly copies are added after the wardrobe, so a
// flying item is drawn over the panel and the thumbnails.
bool Dressup::init() {
    if (!runActivityPrologue({kActivityNumber, true})) return false;
    addScenery();
    addWardrobe();
    addFlyCopies();
    flyIconsIn();
    addLocks();
    return true;
}

// Every node of the scene sits at z 0, so the order of adding is the draw order.

void Dressup::addScenery() {
    background = addSprite(kBackground, kScreenCentre);
    for (int c = kFirstCategory; c <= kLastCategory; ++c) {
        icons[c] = addSprite(kit::numberedName(kIconPattern, c), {kIconStartX, kLooks[c].iconY});
    }
    girlShadow = addSprite(kGirlShadow, kGirlPlace);
    girl = addSprite(kGirl, kGirlPlace);
    for (int c = kFirstCategory; c <= kLastCategory; ++c) {
        const CategoryLook& look = kLooks[c];
        // Each category has a single worn sprite, which starts with the picture numbered firstWorn
        // even where wornAtStart keeps it hidden.
        wornItems[c] = addSprite(kit::numberedName(look.wornPattern, look.firstWorn), look.wornPlace);
        wornItems[c]->setVisible(look.wornAtStart);
    }
    necklace = addSprite(kNecklace, kNecklacePlace);
}

void Dressup::addWardrobe() {
    panel = addSprite(kPanel, kPanelParked);
    for (int c = kFirstCategory; c <= kLastCategory; ++c) {
        // Each category has its own pair of buttons, though all pairs are parked at the same two
        // places.
        downButtons[c] = addSprite(kDownButton, kDownParked);
        upButtons[c] = addSprite(kUpButton, kUpParked);
    }
    // This order, not the category number, decides which thumbnails are drawn over others.
    for (const int c : kThumbnailAddOrder) {
        for (int i = kFirstItem; i <= kLastItem; ++i) {
            thumbnails[c][i] =
                addSprite(kit::numberedName(kLooks[c].thumbPattern, i), {kParkedX, kLooks[c].thumbParkedY});
        }
    }
    // Pictures drawn a little large for their slots.
    thumbnails[kHat][4]->setScale(0.9f, 1.0f);
    thumbnails[kBag][2]->setScale(0.9f);
    thumbnails[kBag][3]->setScale(0.9f);
    for (int i = 6; i <= kLastItem; ++i) thumbnails[kBag][i]->setScale(1.0f, 0.7f);
}

namespace {

// Items count from 1. Cloth has a slot for each item, while hat and bag share one x and cycle
// through the heights: item 1 takes entry 0, and the item after the last entry starts at 0 again.
// An item below 1 would make the index wrong, because size() is unsigned.
engine::Vec2 flyHome(int category, int item) {
    if (category == kCloth) return kClothSlots[item];
    return {kFlyHomeX, kFlyHomeY[(item - 1) % kFlyHomeY.size()]};
}

// Cloth flies the worn picture; hat and bag fly their thumbnails.
std::string flyPicture(int category, int item) {
    const CategoryLook& look = kLooks[category];
    return kit::numberedName(category == kCloth ? look.wornPattern : look.thumbPattern, item);
}

}  // namespace

void Dressup::addFlyCopies() {
    for (int i = kFirstItem; i <= kLastItem; ++i) {
        for (const int c : kFlyingCategories) {
            engine::Sprite* copy = engine::Sprite::create(flyPicture(c, i));
            copy->setPosition(scaled(flyHome(c, i)));
            copy->setVisible(false);
            // These copies are created directly rather than through addSprite, so the screen
            // factors are applied here by hand to both place and scale.
            copy->setScale(sx, sy);
            addChild(copy);
            flyCopies[c][i] = copy;
        }
    }
}

// Hides the copies before moving them, and uses the same flyHome as addFlyCopies so both agree on
// the place. The scale becomes kFlyWaitingScale, not the screen factors set at creation. No
// running action is stopped here.
void Dressup::movereturn() {
    for (const int c : kFlyingCategories) {
        for (int i = kFirstItem; i <= kLastItem; ++i) {
            engine::Sprite* copy = flyCopies[c][i];
            copy->setVisible(false);
            copy->setScale(kFlyWaitingScale);
            copy->setPosition(scaled(flyHome(c, i)));
        }
    }
}

void Dressup::flyIconsIn() {
    for (int c = kFirstCategory; c <= kLastCategory; ++c) {
        // The delay grows by one step per category, so the icons set off in category order.
        const float delay = timing::kIconFirstDelay + timing::kIconDelayStep * static_cast<float>(c);
        const engine::Vec2 arrival = scaled({kIconX, kLooks[c].iconY});
        // Move and turn last equally long, so an icon has made one full turn and stands upright
        // again on arrival. The sound plays at the start of each flight.
        icons[c]->runAction(
            kit::after(delay, engine::Spawn::create(engine::MoveTo::create(timing::kIconFlight, arrival),
                                                    engine::RotateBy::create(timing::kIconFlight, 360),
                                                    engine::CallFunc::create([this] { iconsound(); }))));
    }
}

void Dressup::iconsound() { app::playEffect(app::sounds::kToolFlyIn); }
