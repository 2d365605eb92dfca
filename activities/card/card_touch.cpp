// Touch handling of the card making screen: the two-tap opening, category
// switches, page turns and sticker state.dragging. Choosing items is in
// card_items.cpp.
#include <utility>

#include "activities/card/card.h"
#include "engine/actions/composite_actions.h"
#include "engine/actions/instant_actions.h"
#include "engine/actions/move_actions.h"
#include "engine/actions/transform_actions.h"
#include "engine/audio/audio_engine.h"
#include "engine/scene/sprite.h"
#include "kit/choreography.h"
#include "kit/sprites.h"

using namespace card_layout;

namespace {

// Turns touches into the opening, category switches, page turns and sticker drags. A touch first
// stores its point, which the hit tests read, and is then offered to the handlers in turn; each
// decides from opacity, scale or flags whether it applies. Switches and page turns share one
// pattern: raise a flag, reset the page, start the growth and let its end clear the flag. The
// touch guard covers both, and is lifted by iconman after a switch and by a timer after a page
// turn.
constexpr float kIconTurn = 360;

}  // namespace

// The table card's handler runs before the closed card's, yet one touch doesn't do both steps: the
// closed card has only begun its fall from y 3500. Thumbnails are tried outside the guard, so a
// sticker can be picked up while a page is still growing.
bool Cardmakingview::onTouchBegan(engine::Touch& touch, engine::Event&) {
    touchPoint = touchPointOf(touch);
    tapTableCard();
    tapClosedCard();
    if (state.touchGuard == Guard::Off) {
        tapCategoryIcons();
        tapPageButtons();
    }
    tapThumbnails();
    return true;
}

// A sticker follows the finger only while the finger is on it and it still
// overlaps the card.
void Cardmakingview::onTouchMoved(engine::Touch& touch, engine::Event&) {
    touchPoint = touchPointOf(touch);
    // Tags start at 1 and the vector at 0, so the range test has to come before the lookup with
    // dragTag - 1.
    if (state.dragging != Flag::Set || state.dragTag < 1 || state.dragTag > state.stickerCount) return;
    engine::Sprite* sticker = stickers[state.dragTag - 1];
    // Both tests use the sticker's place before this move, so a finger that jumps clear of the
    // sticker leaves it behind.
    if (hits(sticker) && kit::overlap(sticker, openCard)) {
        sticker->setPosition(touchPoint);
    }
}

// Dropped off the card, a sticker jumps back to where stickers appear.
void Cardmakingview::onTouchEnded(engine::Touch& touch, engine::Event&) {
    touchPoint = touchPointOf(touch);
    if (state.dragTag < 1 || state.dragTag > state.stickerCount || state.dragging != Flag::Set) return;
    // dragTag keeps its old value after the drop; this flag alone says whether a drag is running.
    state.dragging = Flag::Clear;
    engine::Sprite* sticker = stickers[state.dragTag - 1];
    const bool onCard = kit::overlap(sticker, openCard);
    sticker->setPosition(onCard ? touchPoint : kStickerHome);
}

// ---- opening

void Cardmakingview::tapTableCard() {
    // Only opacity 255 lies above the threshold of 250. The tap lowers it to 245, so this step
    // can't run twice.
    if (!hits(tableCard) || tableCard->getOpacity() <= kOpacityTableThreshold) return;
    engine::AudioEngine::instance().stopAllEffects();
    app::playEffect(app::sounds::kGeneralClick);
    tableCard->setOpacity(kOpacityDropped);
    tableCard->setVisible(false);
    hintHand1->setVisible(false);
    hintHand1->stopAllActions();
    closedCard->runAction(engine::Spawn::create(engine::MoveTo::create(kMoveTime, scaled(kClosedCardDropped)),
                                                engine::CallFunc::create([this] { iconsound(); })));
    // The delay of 1 s outlasts the fall of 0.5 s, so the hand appears once the card has landed.
    hintHand2->runAction(kit::showAfter(kHand2Delay));
}

void Cardmakingview::tapClosedCard() {
    // Needs exactly 245, which only the table card's tap sets, so the card can't be opened out of
    // turn or a second time.
    if (!hits(closedCard) || tableCard->getOpacity() != kOpacityDropped) return;
    engine::AudioEngine::instance().stopAllEffects();
    app::playEffect(app::sounds::kGeneralClick);
    tableCard->setOpacity(kOpacityOpen);
    closedCard->setVisible(false);
    hintHand2->setVisible(false);
    // This also cancels the delayed show started by the first tap; otherwise a quick second tap
    // would be followed by a hand popping up over the open card.
    hintHand2->stopAllActions();
    for (engine::Sprite* part : {cardShadow, openCard, openCardShadow, cardFlowers, cardText, cardClipArt, frameBack,
                                 framePhoto, cardFrame, openCardCaption}) {
        part->setVisible(true);
    }
    // She stands at x 950, almost where the icons will line up at 940, and is gone after 0.5 s,
    // before the first icon starts at 1 s.
    girl->runAction(engine::Spawn::create(engine::MoveTo::create(kMoveTime, scaled(kGirlGone)),
                                          engine::CallFunc::create([this] { iconsound(); })));
    // The delays stagger the icons by 0.2 s: paper starts at 1.0 s and flowers at 2.0 s, arriving
    // at 2.5 s. The sound sits inside the delayed part, so it plays as each icon sets off.
    for (int category = 1; category <= kCategoryCount; ++category) {
        categoryIcons[category]->runAction(kit::after(
            kIcons[category].delay,
            engine::Spawn::create(engine::MoveTo::create(kMoveTime, scaled({kIconShownX, kIcons[category].y})),
                                  engine::RotateBy::create(kMoveTime, kIconTurn),
                                  engine::CallFunc::create([this] { iconsound(); }))));
    }
}

// ---- category switch

void Cardmakingview::tapCategoryIcons() {
    for (int category = 1; category <= kCategoryCount; ++category) {
        // The flag is read again for each icon because switchCategory sets it, so one touch starts
        // at most one switch.
        if (state.switching == Flag::Clear && hits(categoryIcons[category])) switchCategory(category);
    }
}

void Cardmakingview::switchCategory(int category) {
    state.touchGuard = Guard::On;
    state.switching = Flag::Set;
    app::playEffect(app::sounds::kButtonTapNew);
    moveallobject();
    // Three steps of 0.2 s end after 0.6 s, well within the 1 s growth that holds the guard, so
    // two squashes never run on the same icon.
    categoryIcons[category]->runAction(engine::Sequence::create(engine::ScaleTo::create(kSquashStep, 0.9f, 1.1f),
                                                                engine::ScaleTo::create(kSquashStep, 1.1f, 0.9f),
                                                                engine::ScaleTo::create(kSquashStep, 1, 1)));
    thumbnailPanel->setPosition(scaled(kPanelShown));
    // Photos have no row: rowOf would give -1, which must not be used as an index.
    if (category == kPhoto) {
        showFirstPhotos();
    } else {
        showFirstPage(rowOf(category));
    }
}

void Cardmakingview::showFirstPage(int row) {
    const Page first = kRows[row].pages[0];
    setBadgeScales(row, first);
    growItems(row, first);
    // The button grows for as long as the thumbnails, so its callback marks the end of the whole
    // switch. The previous button stays at scale 0, as there is no page before the first.
    grow(rows[row].nextPage, [this] { iconman(); });
}

// The photo row has no page buttons: the switch ends with the last photo.
void Cardmakingview::showFirstPhotos() {
    for (int item = 1; item <= kPhotoItems; ++item) {
        const float scale = kPhotoScale[item];
        // Written out instead of calling grow, which knows only the full scale.
        auto scaleUp = engine::ScaleTo::create(kGrowTime, scale * sx, scale * sy);
        if (item < kPhotoItems) {
            photos[item]->runAction(std::move(scaleUp));
        } else {
            photos[item]->runAction(
                engine::Sequence::create(std::move(scaleUp), engine::CallFunc::create([this] { iconman(); })));
        }
    }
}

// ---- page turns

void Cardmakingview::tapPageButtons() {
    for (int row = 0; row < kRowCount; ++row) {
        for (const bool next : {true, false}) {
            engine::Sprite* button = next ? rows[row].nextPage : rows[row].previousPage;
            // Buttons of all rows overlap, so the scale test picks the row on display. It also
            // stops a touch that has just switched category from turning a page, since the switch
            // set the buttons to 0.
            if (!hits(button) || !isShown(button)) continue;
            if (row == kPaperRow) {
                turnPaperPage(next);
            } else {
                turnRowPage(row, next);
            }
        }
    }
}

// Sets the tapped button to 0 as well, so the caller has to bring back whatever the new page
// needs.
void Cardmakingview::beginPageTurn() {
    app::playEffect(app::sounds::kButtonTapNew);
    moveallobject();
}

void Cardmakingview::endPageTurn() {
    state.touchGuard = Guard::On;
    // 1.1 s is slightly longer than the growth of 1 s, so no button works before the new page is
    // complete.
    callAfter<&Cardmakingview::TouchManageMethod>(kPageTurnGuard);
}

// The paper row has two pages and no page-turn flag.
void Cardmakingview::turnPaperPage(bool next) {
    beginPageTurn();
    ItemRow& paper = rows[kPaperRow];
    const auto& pages = kRows[kPaperRow].pages;
    if (next) {
        growItems(kPaperRow, pages[1]);
        grow(paper.previousPage);
        setBadgeScales(kPaperRow, pages[1]);
    } else {
        grow(paper.nextPage);
        growItems(kPaperRow, pages[0]);
        // Starts at item 3, since the badges of the two free items are hidden anyway.
        setBadgeScales(kPaperRow, {kFreeItems + 1, pages[0].last});
    }
    endPageTurn();
}

// Three pages: the middle page shows both buttons (the tapped one at once,
// the other growing); an end page shows only the button leading back, at
// once, and the turn ends with its last thumbnail.
void Cardmakingview::turnRowPage(int row, bool next) {
    // A reference, so the later assignment updates the saved page. Frame is row 1 and uses entry
    // 0.
    int& page = state.rowPage[rowPageIndex(row)];
    const int target = page + (next ? 1 : -1);
    // Refused turns leave before anything changes. From page 2, next would give 3, which is not
    // below the page count of 3. The flag matters within a single touch too, because the guard is
    // not read again between buttons.
    if (state.pageTurning == Flag::Set || target < 0 || target >= kRows[row].pageCount) return;
    state.pageTurning = Flag::Set;
    beginPageTurn();
    page = target;
    ItemRow& buttons = rows[row];
    const Page shown = kRows[row].pages[target];
    setBadgeScales(row, shown);
    if (target == 1) {
        // Going from page 0 to 1 by next, the next button returns at once and the previous one
        // grows, its end clearing the flag.
        setFullScale(next ? buttons.nextPage : buttons.previousPage);
        growItems(row, shown);
        grow(next ? buttons.previousPage : buttons.nextPage, [this] { nextbackmange(); });
    } else {
        // Page 0 gets the next button and page 2 the previous one; on page 2, thumbnail 10 clears
        // the flag.
        setFullScale(target == 0 ? buttons.nextPage : buttons.previousPage);
        growItems(row, shown, [this] { nextbackmange(); });
    }
    endPageTurn();
}
