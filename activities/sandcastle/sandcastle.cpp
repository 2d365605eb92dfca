/*
 * Sets up the sand castle table before play starts: the scenery, and the parts later steps show or
 * move, created up front and kept in members. Positions are worked out from the screen factors as
 * nodes are added, and stacking follows the order of adding, so the sequence of calls in the
 * set-up matters. The scenery's loops run by themselves from here on, while a delayed call to
 * Tool_come starts the building.
 */
#include "activities/sandcastle/sandcastle.h"

#include "engine/actions/animate.h"
#include "engine/actions/composite_actions.h"
#include "engine/actions/fade_actions.h"
#include "engine/actions/instant_actions.h"
#include "engine/actions/move_actions.h"
#include "engine/actions/transform_actions.h"
#include "engine/scene/sprite.h"
#include "kit/choreography.h"
#include "kit/sprites.h"

using namespace sandcastle;

namespace {

constexpr int kActivityNumber = 5;
// One above the other nodes, so the hand is drawn over parts added after it too.
constexpr int kHandZ = 1;

}  // namespace

bool SandCastleView::init() {
    if (!runActivityPrologue({kActivityNumber, false})) return false;
    // Placed by the orientation-aware factors, which a portrait window tells apart.
    useOrientationFactors();
    // The factors must be chosen before this: nodes are placed by them while being added, and
    // later changes would not move them.
    addScenery();
    addFrame();
    addNailing();
    addSand();
    addCastleChoice();
    addBoxes();
    addDecorationPanel();
    callAfter<&SandCastleView::Tool_come>(timing::kToolsCome);
    return true;
}

// Every node of the table sits at z 0 (the hand excepted), so the order of
// adding is the draw order.
engine::Sprite* SandCastleView::addHidden(std::string_view picture, engine::Vec2 at) {
    engine::Sprite* sprite = addSprite(picture, at);
    sprite->setVisible(false);
    return sprite;
}

void SandCastleView::addScenery() {
    backdrop = addSprite(kBackdrop, kScreenCentre);
    // Set ahead of the delayed fade, or the backdrop would show at full opacity until the delay
    // ends.
    backdrop->setOpacity(kBackdropStartOpacity);
    backdrop->runAction(kit::fadeInAfter(timing::kBackdropDelay, timing::kBackdropFade));
    // Added between backdrop and beach, so the sun moves in front of the first and behind the
    // second.
    sun = addSprite(kSun, kSunStart);
    sun->runAction(kit::moveAfter(timing::kSunDelay, timing::kSunRise, scaled(kSunRisen)));
    beach = addSprite(kBeach, kScreenCentre);

    bird = addSprite(kBirdUp, kBirdStart);
    bird->runAction(kit::forever(engine::Animate::create(
        engine::Animation::fromPictures({std::string(kBirdDown), std::string(kBirdUp)}, timing::kBirdFlap))));
    // Runs beside the wing flapping. The bird is hidden for the way back, so only the crossing is
    // seen.
    bird->runAction(kit::forever(engine::Sequence::create(
        engine::MoveTo::create(timing::kBirdCrossing, scaled(kBirdGone)), engine::Hide::create(),
        engine::MoveTo::create(timing::kBirdReturn, scaled(kBirdStart)), engine::Show::create())));

    // Cloud 0 comes back to a place of its own, cloud 1 to its start. From its second lap cloud 0
    // therefore crosses from kCloudOneReturn, still in the same crossing time.
    const std::array<engine::Vec2, 2> returns{kCloudOneReturn, kClouds[1].start};
    for (std::size_t c = 0; c < kClouds.size(); ++c) {
        const Drift& drift = kClouds[c];
        clouds[c] = kit::addSprite(this, drift.picture, scaled(drift.start));
        clouds[c]->runAction(kit::forever(engine::Sequence::create(
            engine::MoveTo::create(drift.crossing, scaled(drift.end)), engine::Hide::create(),
            engine::MoveTo::create(timing::kCloudReturn, scaled(returns[c])), engine::Show::create())));
    }
}

void SandCastleView::addFrame() {
    for (int p = 1; p <= kPlanks; ++p) {
        planks[p] = addHidden(kPlank, kPlankPiles[p]);
        framePieces[p] = addHidden(kit::numberedName(kFramePiecePattern, p), kFramePlace);
    }
    dropZone = addHidden(kDropZone, kDropZonePlace);
    dropZone->setScale(kDropZoneScale * sx, kDropZoneScale * sy);
}

void SandCastleView::addNailing() {
    hammer = addSprite(kHammer, kHammerParked);
    for (int n = 1; n <= kNailsPerSide; ++n) {
        // Each mark goes in before its nail, so the nail covers it.
        leftMarks[n] = addHidden(kLeftMark, kLeftNails[n].mark);
        leftNails[n] = addHidden(kNail, kLeftNails[n].nail);
        rightMarks[n] = addHidden(kRightMark, kRightNails[n].mark);
        rightNails[n] = addHidden(kNail, kRightNails[n].nail);
    }
    leftHitPoint = addHidden(kNail, kHitPointStarts[0]);
    rightHitPoint = addHidden(kNail, kHitPointStarts[1]);
    for (engine::Sprite* hitPoint : {leftHitPoint, rightHitPoint}) {
        hitPoint->setScale(kHitPointScale * sx, kHitPointScale * sy);
    }
}

void SandCastleView::addSand() {
    sandPile = addHidden(kit::numberedName(kSandPilePattern, 1), kSandPilePlace);
    hintHand = addHidden(kHand, kHandStart);
    hintHand->setLocalZOrder(kHandZ);
    bucket = addSprite(kBucket, kBucketParked);
    shovel = addSprite(kShovel, kShovelParked);
    shells = addHidden(kShells, kShellsPlace);
    // The reference matters: a copy would leave the members null.
    for (engine::Sprite*& lump : lumps) lump = addHidden(kLump, kLumpWaiting);
    for (std::size_t m = 0; m < kMoulds; ++m) {
        moulds[m] = addHidden(kit::numberedName(kMouldTable[m].picturePattern, 1), kMouldTable[m].home);
    }
    tray = addSprite(kTray, kTrayParked);
}

void SandCastleView::addCastleChoice() {
    castlePanel = addSprite(kCastlePanel, kCastlePanelParked);
    for (int d = 1; d <= kDesigns; ++d) {
        thumbnails[d] = addSprite(kit::numberedName(kThumbnailPattern, d), {kParkedX, kThumbnailStartY[d]});
    }
    // Separate loops keep all shadows above all thumbnails, and all castle pieces above both.
    for (int d = 1; d <= kDesigns; ++d) {
        shadows[d] = addHidden(kit::numberedName(kShadowPattern, d), kDesignTable[d].centre);
    }
    for (int d = 1; d <= kDesigns; ++d) {
        const Design& design = kDesignTable[d];
        // The pieces of all designs exist from the start; a design's count must not exceed
        // kMostPieces, the size of its row.
        for (int p = 1; p <= design.pieces; ++p) {
            castlePieces[d][p] = addHidden(kit::numberedName(kPiecePattern, {d, p}), design.centre);
        }
    }
}

void SandCastleView::addBoxes() {
    for (int b = 1; b <= kBoxes; ++b) {
        engine::Sprite* box = addSprite(kit::numberedName(kBoxPattern, b), kBoxPlaces[b]);
        // Taken off the position already set, so the drop itself is not multiplied by the factors.
        box->setPositionY(box->getPositionY() - kBoxDrop);
        box->setRotation(kBoxTurn);
        // The box's own space already carries the factors.
        fillings[b] = kit::addSprite(box, kit::numberedName(kFillingPattern, b), kFillingPlaces[b]);
        boxes[b] = box;
    }
    doneButton = addHidden(kDoneButton, kDonePlace);
    // The pulse already runs while the button is hidden, so showing it is enough.
    doneButton->runAction(kit::forever(kit::pulse(timing::kDonePulseHalf, kDonePulse)));
}

void SandCastleView::addDecorationPanel() {
    // The panel goes in first so that its buttons and items are drawn on top of it.
    decorationPanel = addSprite(kDecorationPanel, kDecorationPanelParked);
    decorationDownButton = addSprite(kDownButton, {kParkedX, kDownButtonY});
    decorationUpButton = addSprite(kUpButton, {kParkedX, kUpButtonY});
    for (int i = 1; i <= kDecorations; ++i) {
        decorationItems[i] = addSprite(kit::numberedName(kDecorationPattern, i), {kParkedX, kDecorationParkedY[i]});
    }
}
