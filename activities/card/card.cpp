// The card making screen's set-up and the small operations its touch
// handling calls.
#include "activities/card/card.h"

#include <utility>

#include "app/globals.h"
#include "engine/actions/composite_actions.h"
#include "engine/actions/instant_actions.h"
#include "engine/actions/move_actions.h"
#include "engine/actions/transform_actions.h"
#include "engine/scene/sprite.h"
#include "kit/choreography.h"
#include "kit/sprites.h"

using namespace card_layout;

namespace {

// Builds the card making screen and supplies the scaling and reset helpers that its touch code
// uses. Set-up creates thumbnails, photos and page buttons at scale 0, so showing a page later
// means growing nodes that already exist, never creating them. Scale doubles as state: a thumbnail
// or page button counts as tappable once it stands at the full factors sx and sy. A page change
// runs moveallobject first, then grows the new page, and a callback at the end of the growth
// clears the flags that held back further input.
constexpr int kActivityNumber = 3;
constexpr int kBackgroundZ = -1;
constexpr float kHandJumpHeight = 25;
constexpr float kHand2Rotation = 90;

}  // namespace

// The order matters: badges are attached to the thumbnails, the popup is handed the background
// sprite, and the saved unlocks are applied last, when the badges they act on exist.
bool Cardmakingview::init() {
    if (!runActivityPrologue({kActivityNumber, true})) return false;
    addFixedSprites();
    addThumbnailRows();
    addVideoBadges();
    addCategoryIcons();
    addPageButtons();
    addHintHands();
    buildUnlockPopup();
    applySavedLocks();
    return true;
}

void Cardmakingview::addFixedSprites() {
    background = addSprite("card_making_view_bg.png", kScreenCentre, kBackgroundZ);
    tableCard = addSprite("card_making_view_bg_table_card.png", kTableCardAt);
    // This opacity is the first opening step: 255 on the table, 245 once the card has dropped, 240
    // once it is open. Changing it for looks would break the opening.
    tableCard->setOpacity(kOpacityOnTable);
    cardShadow = addSprite("card_making_view_card_bg_shadow.png", kScreenCentre);
    cardShadow->setVisible(false);
    girl = addSprite("card_making_view_girl.png", kGirlAt);
    closedCard = addSprite("card_making_view_card_close.png", kClosedCardAt);
    openCardShadow = addSprite("card_making_view_card_open_shedow.png", kOpenCardAt);
    openCardShadow->setVisible(false);
    openCard = addSprite("card_making_view_card_open.png", kOpenCardAt);
    openCard->setVisible(false);
    thumbnailPanel = addSprite("card_making_view_penal.png", kPanelParked);
    thumbnailPanel->setScale(kPanelWiden * sx, sy);
    cardFlowers = addSprite("card_making_view_card_flowers_4.png", kCardFlowersAt);
    cardText = addSprite("card_making_view_card_text_1.png", kCardTextAt);
    cardClipArt = addSprite("card_making_view_card_clipart_10.png", kStickerHome);
    // Creation order is drawing order here: the photo must come between the frame's back and its
    // front. The starting pictures belong to frame 1, matching the initial frameNumber.
    frameBack = addSprite("card_making_view_card_frame_1_back.png", kFrameAt);
    framePhoto = addSprite("frame_1_photo_1.png", kFrameAt);
    cardFrame = addSprite("card_making_view_card_frame_1.png", kFrameAt);
    openCardCaption = addSprite("card_making_view_card_open_text.png", kCaptionAt);
    for (engine::Sprite* part :
         {cardFlowers, cardText, cardClipArt, frameBack, framePhoto, cardFrame, openCardCaption}) {
        part->setVisible(false);
    }
}

void Cardmakingview::addThumbnailRows() {
    for (int item = 1; item <= kRowItems; ++item) {
        // The outer loop is the item, so item 1 of all five rows is added before any item 2. The
        // creation order lists categories, not rows: clip art comes first and rowOf turns it into
        // row 2.
        for (const int category : kCreationOrder) {
            const int row = rowOf(category);
            engine::Sprite* thumbnail = addSprite(thumbnailPicture(row, item), kRows[row].slots[item]);
            thumbnail->setScale(0);
            rows[row].thumbnails[item] = thumbnail;
        }
    }
    for (int item = 1; item <= kPhotoItems; ++item) {
        photos[item] = addSprite(kit::numberedName(kPhotoThumbnail, item), kPhotoSlots[item]);
        photos[item]->setScale(0);
    }
}

void Cardmakingview::addCategoryIcons() {
    for (int category = 1; category <= kCategoryCount; ++category) {
        categoryIcons[category] = addSprite(kIcons[category].picture, {kIconWaitingX, kIcons[category].y});
    }
}

void Cardmakingview::addPageButtons() {
    // The buttons of all five rows share the same two positions, so a hit test alone can't tell
    // them apart; scale 0 keeps the other rows' buttons out.
    for (ItemRow& row : rows) {
        row.nextPage = addSprite(kNextPagePicture, kNextPageAt);
        row.previousPage = addSprite(kPreviousPagePicture, kPreviousPageAt);
        for (engine::Sprite* button : {row.nextPage, row.previousPage}) {
            button->setRotation(kPageButtonRotation);
            button->setScale(0);
        }
    }
}

void Cardmakingview::addHintHands() {
    hintHand1 = addSprite(kHandPicture, kHand1At);
    // The jump ends where it starts, so the hand bobs on the spot.
    hintHand1->runAction(kit::forever(engine::JumpTo::create(kMoveTime, hintHand1->getPosition(), kHandJumpHeight, 1)));
    hintHand2 = addSprite(kHandPicture, kHand2At);
    hintHand2->setRotation(kHand2Rotation);
    hintHand2->setVisible(false);
    // The swing between x 697 and 685 already runs while the hand is hidden; the opening code only
    // has to show it.
    hintHand2->runAction(kit::forever(engine::Sequence::create(engine::MoveTo::create(kMoveTime, scaled(kHand2At)),
                                                               engine::MoveTo::create(kMoveTime, scaled(kHand2Out)))));
}

// Callers must set new scales after this call, or they are wiped again. It does not stop grow
// actions still running; the touch guard keeps switches and page turns away until those have
// ended.
void Cardmakingview::moveallobject() {
    locks.applyLockRule();
    for (ItemRow& row : rows) {
        for (engine::Sprite* thumbnail : row.thumbnails) thumbnail->setScale(0);
        row.nextPage->setScale(0);
        row.previousPage->setScale(0);
    }
    for (engine::Sprite* photo : photos) photo->setScale(0);
}

void Cardmakingview::iconman() {
    state.touchGuard = Guard::Off;
    state.switching = Flag::Clear;
    // A switch opens its row at the first page, so the stored indexes go back to 0 with it,
    // whichever page a row was left on.
    state.rowPage.fill(0);
}

void Cardmakingview::nextbackmange() { state.pageTurning = Flag::Clear; }

void Cardmakingview::TouchManageMethod(float) { state.touchGuard = Guard::Off; }

void Cardmakingview::iconsound() { app::playEffect(app::sounds::kToolFlyIn); }

// ---- helpers shared by the touch handling

bool Cardmakingview::hits(const engine::Node* node) const { return kit::hits(node, touchPoint); }

// Shown means grown all the way: anything still growing (or shrunk) is not.
bool Cardmakingview::isShown(const engine::Node* node) const {
    // The comparison is exact. Photos 3 and 4 stop at 0.9 of the factors and would never pass,
    // which is why photos are tested against half scale instead.
    return node->getScaleX() == sx && node->getScaleY() == sy;
}

void Cardmakingview::setFullScale(engine::Node* node) const { node->setScale(sx, sy); }

// An empty callback gives a plain scale action; otherwise the callback runs once the growth of 1 s
// is over.
void Cardmakingview::grow(engine::Node* node, std::function<void()> then) const {
    auto scaleUp = engine::ScaleTo::create(kGrowTime, sx, sy);
    if (!then) {
        node->runAction(std::move(scaleUp));
        return;
    }
    node->runAction(engine::Sequence::create(std::move(scaleUp), engine::CallFunc::create(std::move(then))));
}

// All items grow together and only the last carries the callback: for page 9 to 10, item 9 just
// grows and item 10 reports the end. The page must not be empty, because its last item is always
// looked up.
void Cardmakingview::growItems(int row, Page page, std::function<void()> afterLast) const {
    for (int item = page.first; item < page.last; ++item) grow(rows[row].thumbnails[item]);
    grow(rows[row].thumbnails[page.last], std::move(afterLast));
}

// Only the badges of the page on display keep their full scale.
void Cardmakingview::setBadgeScales(int row, Page page) {
    // All ten badges are set, so those of the page just left shrink to 0 in the same pass. Whether
    // a badge is visible at all is the lock's business and stays untouched.
    for (int item = 1; item <= kRowItems; ++item) {
        const bool onPage = item >= page.first && item <= page.last;
        badge(row, item)->setScale(onPage ? sx : 0, onPage ? sy : 0);
    }
}
