/*
 * Plays the card making screen with taps and timed waits, and reads what is on display from the
 * scale and visibility of its nodes. openScreen() has to come first, since it sets the pointer the
 * queries read; openTheCard() follows, then switchTo() and turnPage(). Those three end by draining
 * the recorded sounds, so a test's next takeEffects() starts from an empty list. Photos are kept
 * apart from the rows, so lookups by category branch on kPhoto.
 */
#include "tests/activities/card/card_test.h"

#include <algorithm>

#include "app/sound_cues.h"
#include "engine/scene/sprite.h"
#include "engine/widgets/particle_system.h"

using namespace card_layout;

namespace card_testing {

Cardmakingview* CardTest::openScreen() {
    card = open<Cardmakingview>(Cardmakingview::createScene());
    return card;
}

void CardTest::openTheCard() {
    engine().tap(kTableCardAt);
    engine().advance(0.6);
    engine().tap(kClosedCardDropped);
    engine().advance(2.6);
    takeEffects();
}

void CardTest::switchTo(int category) {
    engine().tap(iconAt(category));
    // The switch ends between 0.95 and 1.05 s after the tap; a shorter wait would leave touchGuard
    // on and the next tap ignored.
    engine().advance(1.05);
    takeEffects();
}

void CardTest::turnPage(bool next) {
    engine().tap(next ? kNextPageAt : kPreviousPageAt);
    // Outlasts the guard, which stays on for 1.1 s after a page turn.
    engine().advance(1.15);
    takeEffects();
}

engine::Vec2 CardTest::thumbnailAt(int category, int item) {
    if (category == kPhoto) return kPhotoSlots[item];
    return kRows[rowOf(category)].slots[item];
}

// Gives the icon's resting place, so a tap here finds it only once it has flown in.
engine::Vec2 CardTest::iconAt(int category) { return {kIconShownX, kIcons[category].y}; }

engine::Sprite* CardTest::thumbnail(int category, int item) const {
    if (category == kPhoto) return card->photos[item];
    return card->rows[rowOf(category)].thumbnails[item];
}

engine::Sprite* CardTest::badge(int category, int item) const { return card->locks.badge(category, item); }

std::vector<int> CardTest::shownItems(int category) const {
    std::vector<int> items;
    const int count = category == kPhoto ? kPhotoItems : kRowItems;
    for (int item = 1; item <= count; ++item) {
        // A thumbnail counts from the moment its scale leaves 0, so one that is still growing is
        // listed too.
        if (thumbnail(category, item)->getScaleX() > 0) items.push_back(item);
    }
    return items;
}

std::vector<int> CardTest::visibleBadges(int category) const {
    std::vector<int> items;
    for (int item = 1; item <= kRowItems; ++item) {
        const engine::Sprite* b = badge(category, item);
        if (b->isVisible() && b->getScaleX() == 1.0f) items.push_back(item);
    }
    return items;
}

std::vector<int> CardTest::lockedItems(int category) const {
    std::vector<int> items;
    for (int item = 1; item <= kRowItems; ++item) {
        // Scale is ignored on purpose: locked items on pages or rows not on display are listed as
        // well, unlike in visibleBadges().
        if (badge(category, item)->isVisible()) items.push_back(item);
    }
    return items;
}

std::vector<engine::ParticleSystem*> CardTest::bursts() const {
    std::vector<engine::ParticleSystem*> found;
    for (const auto& child : card->getChildren()) {
        if (auto* p = dynamic_cast<engine::ParticleSystem*>(child.get())) found.push_back(p);
    }
    // Sorted by arrival, so that the order does not depend on how the screen keeps its children.
    std::sort(found.begin(), found.end(),
              [](const auto* a, const auto* b) { return a->orderOfArrival() < b->orderOfArrival(); });
    return found;
}

bool CardTest::isPraise(const std::string& effect) {
    return std::find(app::kPraiseSounds.begin(), app::kPraiseSounds.end(), effect) != app::kPraiseSounds.end();
}

}  // namespace card_testing
