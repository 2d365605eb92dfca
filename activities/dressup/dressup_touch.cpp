// Touches of the dress-up activity: opening a category, paging the wardrobe,
// and choosing and putting on items.
#include "activities/dressup/dressup.h"

#include "engine/actions/composite_actions.h"
#include "engine/actions/instant_actions.h"
#include "engine/actions/move_actions.h"
#include "engine/actions/transform_actions.h"
#include "engine/scene/sprite.h"
#include "engine/widgets/particle_system.h"
#include "kit/bursts.h"
#include "kit/choreography.h"
#include "kit/sprites.h"

using namespace dressup;

namespace {

constexpr int kParticlesZ = 10;
// Categories whose wardrobe has two pages of five; cloth has its own four.
constexpr std::array<int, 4> kTwoPageCategories{kHat, kGoggles, kBag, kShoes};

}  // namespace

bool Dressup::onTouchBegan(engine::Touch& touch, engine::Event&) {
    touchPoint = touchPointOf(touch);
    runTouchTable();
    return true;
}

void Dressup::onTouchMoved(engine::Touch& touch, engine::Event&) { touchPoint = touchPointOf(touch); }

void Dressup::onTouchEnded(engine::Touch& touch, engine::Event&) { touchPoint = touchPointOf(touch); }

bool Dressup::hits(const engine::Node* node) const { return kit::hits(node, touchPoint); }

// Each test looks at one node where it is now, so one touch may act on more
// than one; parked nodes are off screen and cannot be hit.
void Dressup::runTouchTable() {
    for (const int c : kTwoPageCategories) {
        if (hits(icons[c]) && state.iconReady == IconState::Ready && state.panelState[c] == Wardrobe::Closed)
            openCategory(c);
        if (hits(downButtons[c])) showLowerPage(c);
        if (hits(upButtons[c])) showUpperPage(c);
    }
    if (hits(icons[kCloth]) && state.iconReady == IconState::Ready && state.panelState[kCloth] == Wardrobe::Closed)
        openCategory(kCloth);
    if (hits(downButtons[kCloth])) turnClothPageForward();
    if (hits(upButtons[kCloth])) turnClothPageBack();
    if (state.itemBusy != ItemState::Free) return;
    for (const int c : kThumbnailTestOrder) {
        for (int i = kFirstItem; i <= kLastItem; ++i) {
            if (hits(thumbnails[c][i])) chooseItem(c, i);
        }
    }
}

// Thumbnails and page buttons slide only while their page is on show: parking
// them stops the slide, or it would carry them back onto the screen.
void Dressup::moveall() {
    locks.applyLockRule();
    for (int c = kFirstCategory; c <= kLastCategory; ++c) {
        for (int i = kFirstItem; i <= kLastItem; ++i) {
            thumbnails[c][i]->stopAllActions();
            thumbnails[c][i]->setPosition(scaled({kParkedX, kLooks[c].thumbParkedY}));
        }
        downButtons[c]->stopAllActions();
        downButtons[c]->setPosition(scaled(kDownParked));
        upButtons[c]->stopAllActions();
        upButtons[c]->setPosition(scaled(kUpParked));
    }
}

void Dressup::slide(engine::Node* node, engine::Vec2 to, float duration) {
    node->runAction(engine::MoveTo::create(duration, scaled(to)));
}

void Dressup::slideItems(int category, int first, int last, const Row& row, float duration) {
    for (int i = first; i <= last; ++i) {
        slide(thumbnails[category][i], {row.x[category], row.y[i - first]}, duration);
    }
}

void Dressup::slideClothPage(int page, float duration) {
    for (int i = kClothPages[page].first; i <= kClothPages[page].last; ++i) {
        slide(thumbnails[kCloth][i], kClothSlots[i], duration);
    }
}

void Dressup::openCategory(int category) {
    app::playEffect(app::sounds::kButtonTapNew);
    state.iconReady = IconState::Opening;
    for (int c = kFirstCategory; c <= kLastCategory; ++c)
        state.panelState[c] = c == category ? Wardrobe::Open : Wardrobe::Closed;
    if (category == kCloth) state.clothPage = kFirstClothPage;
    moveall();
    icons[category]->runAction(engine::Sequence::create(engine::ScaleTo::create(timing::kIconBounceStep, 0.9f, 1.1f),
                                                        engine::ScaleTo::create(timing::kIconBounceStep, 1.1f, 0.9f),
                                                        engine::ScaleTo::create(timing::kIconBounceStep, 1.0f, 1.0f)));
    slide(panel, kPanelOpen, timing::kPanelSlide);
    if (category == kCloth) {
        slideClothPage(kFirstClothPage, timing::kThumbnailSlide);
    } else {
        slideItems(category, 1, 5, kOpeningRow, timing::kThumbnailSlide);
    }
    downButtons[category]->runAction(
        kit::moveAfter(timing::kDownButtonDelay, timing::kDownButtonSlide, scaled(kDownShown)));
    // The guards come back by an action of the layer, not at the end of a
    // slide, so that parking the sliding node cannot leave them closed.
    runAction(kit::after(timing::kDownButtonDelay + timing::kDownButtonSlide,
                         engine::CallFunc::create([this] { iconman(); })));
}

void Dressup::showLowerPage(int category) {
    app::playEffect(app::sounds::kButtonTapNew);
    moveall();
    slideItems(category, 6, 10, kDownRow, timing::kPageSlide);
    slide(upButtons[category], kUpShown, timing::kPageSlide);
}

void Dressup::showUpperPage(int category) {
    app::playEffect(app::sounds::kButtonTapNew);
    moveall();
    slide(downButtons[category], kDownShown, timing::kPageSlide);
    slideItems(category, 1, 5, kUpRow, timing::kPageSlide);
}

void Dressup::turnClothPageForward() {
    app::playEffect(app::sounds::kButtonTapNew);
    if (state.clothPage < kFirstClothPage || state.clothPage >= kLastClothPage || state.pageReady != PageTurn::Ready)
        return;
    moveall();
    state.pageReady = PageTurn::Turning;
    const int from = state.clothPage;
    slideClothPage(from + 1, timing::kClothTurn);
    engine::Sprite* down = downButtons[kCloth];
    engine::Sprite* up = upButtons[kCloth];
    down->setPosition(scaled(kDownShown));
    up->setPosition(scaled(kUpShown));
    state.clothPage = from + 1;
    if (from == 1) slide(up, kUpShown, timing::kClothTurn);
    // The last page has nothing further: the down button leaves.
    if (state.clothPage == kLastClothPage) slide(down, kDownParked, timing::kButtonLeave);
    runAction(kit::after(timing::kClothTurn, engine::CallFunc::create([this] { nextbackman(); })));
}

void Dressup::turnClothPageBack() {
    app::playEffect(app::sounds::kButtonTapNew);
    if (state.clothPage <= kFirstClothPage || state.clothPage > kLastClothPage || state.pageReady != PageTurn::Ready)
        return;
    moveall();
    state.pageReady = PageTurn::Turning;
    const int from = state.clothPage;
    slideClothPage(from - 1, timing::kClothTurn);
    state.clothPage = from - 1;
    engine::Sprite* down = downButtons[kCloth];
    engine::Sprite* up = upButtons[kCloth];
    up->setPosition(scaled(kUpShown));
    if (from == kLastClothPage) {
        slide(down, kDownShown, timing::kClothTurn);  // back from the last page: it returns
    } else {
        down->setPosition(scaled(kDownShown));
    }
    // The first page has nothing before it: the up button leaves.
    if (state.clothPage == kFirstClothPage) slide(up, kUpParked, timing::kButtonLeave);
    runAction(kit::after(timing::kClothTurn, engine::CallFunc::create([this] { nextbackman(); })));
}

void Dressup::chooseItem(int category, int item) {
    // A locked pair of goggles stays silent; everything else clicks at once.
    if (category != kGoggles) app::playEffect(app::sounds::kGeneralClick);
    state.currentCategory = category;
    if (locks.isLocked(category, item)) {
        locks.openPopup();
        return;
    }
    if (category == kGoggles) app::playEffect(app::sounds::kGeneralClick);
    movereturn();
    state.selectedItem[category] = item;
    state.itemBusy = ItemState::GoingOn;
    if (fliesCopy(category)) {
        flyCopyToGirl(category, item);
    } else {
        change();
    }
}

void Dressup::flyCopyToGirl(int category, int item) {
    engine::Sprite* copy = flyCopies[category][item];
    copy->setVisible(true);
    copy->runAction(engine::Sequence::create(
        engine::Spawn::create(engine::ScaleTo::create(timing::kItemFlight, 1.0f),
                              engine::MoveTo::create(timing::kItemFlight, scaled(kDressing[category].flightTarget))),
        engine::Hide::create(), engine::CallFunc::create([this] { change(); })));
}

void Dressup::change() {
    app::playEffect(app::sounds::kColoringSelected);
    const int c = state.currentCategory;
    if (isCategory(c)) {
        wornItems[c]->setTexture(kit::numberedName(kLooks[c].wornPattern, state.selectedItem[c]));
        wornItems[c]->setVisible(true);
        burstParticles(c);
        rendomsound();
    }
    state.itemBusy = ItemState::Free;
}

// One-shot: a spent burst leaves the tree.
void Dressup::burstParticles(int category) {
    const Dressing& dressing = kDressing[category];
    engine::ParticleSystem* particles =
        kit::addBurst(this, dressing.particles, scaled(dressing.particlePlace), kParticlesZ);
    if (category == kCloth) particles->setDuration(kClothParticleDuration);
}
