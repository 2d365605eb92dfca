/*
 * Builds the scene of the connect-the-dots activity and holds the small moves and sounds that
 * tracing and completion set off. Set-up creates the nodes in draw order, keeps them in arrays
 * indexed from 1 by shape or dot number, and then starts the basket, the popup and the pen's
 * pulse. From there touch moves drive the play through the shared state, and the completion
 * sequence calls basketaction, thinkpopopen, particleshow and changeobject from delayed actions.
 */
#include "activities/dots/dots.h"

#include "engine/actions/composite_actions.h"
#include "engine/actions/ease_actions.h"
#include "engine/actions/instant_actions.h"
#include "engine/actions/move_actions.h"
#include "engine/actions/transform_actions.h"
#include "engine/scene/sprite.h"
#include "engine/widgets/draw_node.h"
#include "engine/widgets/particle_system.h"
#include "kit/bursts.h"
#include "kit/choreography.h"
#include "kit/coin_panal.h"
#include "kit/coin_panal_layout.h"
#include "kit/sprites.h"

using namespace dots;

namespace {

constexpr int kActivityNumber = 1;

}  // namespace

// The add steps must come before basketaction and announceFirstShape, which run actions on sprites
// whose pointers are null until then. A failed prologue ends init before any of these sprites is
// made.
bool Connectdotsview::init() {
    // The activity places the panel's next button itself.
    if (!runActivityPrologue({kActivityNumber, false})) return false;
    placePanelButtons();
    addBasketAndPopup();
    addBoard();
    addPenAndShapes();
    basketaction();
    announceFirstShape();
    return true;
}

// More and next stand 520 points right of the panel's own places, which
// brings next on screen from the start.
void Connectdotsview::placePanelButtons() {
    panel()->moreButton->setPosition(coin_panal::shiftedRight(coin_panal_layout::kMoreAt));
    panel()->nextButton->setPosition(coin_panal::shiftedRight(coin_panal_layout::kNextAt));
}

// Every node sits at z 0, so the order of adding is the draw order.

void Connectdotsview::addBasketAndPopup() {
    background = addSprite(kBackground, kScreenCentre);
    girl = addSprite(kGirl, kGirlPlace);
    basketBack = addSprite(kBasketBack, kBasketAway);
    for (int s = 1; s <= kShapeCount; ++s) {
        const Shape& shape = shapeOf(s);
        // Added between the back and the front of the basket, so a shape looks as if it lies
        // inside. Each one stays hidden until its own outline has been completed.
        engine::Sprite* inBasket = addSprite(kit::numberedName(kSmallShapePattern, s), shape.basket);
        inBasket->setRotation(shape.basketRotation);
        inBasket->setVisible(false);
        basketShapes[s] = inBasket;
    }
    basketFront = addSprite(kBasketFront, kBasketAway);
    thinkingPopup = addSprite(kPopup, kPopupPlace);
    // Scale 0 hides the popup without setVisible, so thinkpopopen can grow it from nothing and the
    // completion sequence can shrink it back.
    thinkingPopup->setScale(0);
}

void Connectdotsview::addBoard() {
    boardShadow = addSprite(kBoardShadow, kBoardPlace);
    board = addSprite(kBoard, kBoardPlace);
    for (int s = 1; s <= kShapeCount; ++s) {
        engine::Sprite* outline = addSprite(kit::numberedName(kLinePattern, s), shapeOf(s).board);
        outline->setVisible(s == 1);
        linePictures[s] = outline;
    }
    // Two draw nodes are needed because clear() empties a whole node: lineLayer keeps the segments
    // between reached dots, while rubberBand is cleared and redrawn on each tracing move. Both
    // come before the dots, so the dots cover the line ends.
    lineLayer = engine::DrawNode::create(kDrawNodeLineWidth);
    addChild(lineLayer);
    rubberBand = engine::DrawNode::create(kDrawNodeLineWidth);
    addChild(rubberBand);
    for (int d = 1; d <= kDotCount; ++d) {
        engine::Sprite* sprite = addSprite(kOddDot, {});
        sprite->setVisible(d == 1);
        dotSprites[d] = sprite;
    }
    // The dot sprites were created without a real place; this gives them the layout of shape 1 and
    // needs the whole dotSprites array filled.
    placeDots(1);
}

void Connectdotsview::addPenAndShapes() {
    pen = addSprite(kPen, shapeOf(1).penStart);
    penTip = addSprite(kPenTip, kFirstPenTip);
    penTip->setVisible(false);  // only its box is used
    for (int s = 1; s <= kShapeCount; ++s) {
        // Added after the basket, so a shape in flight passes in front of it. On landing it is
        // hidden and the picture in basketShapes takes over, which sits behind the basket front.
        engine::Sprite* finished = addSprite(kit::numberedName(kShapePattern, s), shapeOf(s).board);
        finished->setVisible(false);
        finishedShapes[s] = finished;
    }
    for (int s = 1; s <= kShapeCount; ++s) {
        engine::Sprite* thumbnail = addSprite(kit::numberedName(kSmallShapePattern, s), shapeOf(s).thumbnail);
        thumbnail->setVisible(false);
        popupThumbnails[s] = thumbnail;
    }
}

void Connectdotsview::announceFirstShape() {
    // The first shape can be traced at once, since its outline, dot 1 and the pen are already
    // visible. Later shapes wait for releasePen.
    state.penLocked = PenLock::Free;
    thinkpopopen(1);
    pulsePen();
}

void Connectdotsview::pulsePen() {
    pen->runAction(kit::forever(kit::pulse(timing::kPenPulseStep, kPenPulseSmall, kPenPulseFull)));
}

// Both pieces run the same motion, so each sound starts twice at once.
void Connectdotsview::basketaction() {
    for (engine::Sprite* piece : {basketBack, basketFront}) {
        // The run takes 0.2 + 1 + 1 = 2.2 seconds. During set-up the basket already stands at
        // kBasketAway, so the first move covers no distance and only its sound is noticed.
        piece->runAction(engine::Sequence::create(
            engine::Spawn::create(engine::MoveTo::create(timing::kBasketLeave, scaled(kBasketAway)),
                                  engine::CallFunc::create([this] { chargoback(); })),
            engine::DelayTime::create(timing::kBasketWait),
            engine::Spawn::create(
                engine::EaseBackInOut(engine::MoveTo::create(timing::kBasketArrive, scaled(kBasketHome))),
                engine::CallFunc::create([this] { charcome(); }))));
    }
}

void Connectdotsview::chargoback() { app::playEffect(app::sounds::kToolBackToPlace); }

void Connectdotsview::charcome() { app::playEffect(app::sounds::kToolFlyIn); }

void Connectdotsview::thinkpopopen(int n) {
    thinkingPopup->runAction(engine::Spawn::create(engine::ScaleTo::create(timing::kPopupGrow, kPopupOpenScale),
                                                   engine::CallFunc::create([this] { openpopup(); })));
    // The thumbnail waits 1 second, the time the popup takes to grow, so it appears once the popup
    // has its full size.
    popupThumbnails[n]->runAction(kit::showAfter(timing::kThumbnailDelay));
}

void Connectdotsview::openpopup() { app::playEffect(kPopupOpenSound); }

void Connectdotsview::closepopup() { app::playEffect(kPopupCloseSound); }

void Connectdotsview::changeobject() {
    for (int s = 1; s <= kShapeCount; ++s) {
        // Completing a shape swaps its outline for the coloured picture, and that swap lasts for
        // the rest of the cycle. All ten are put back here, and the counter goes from 11 to 2,
        // which means shape 1 is being drawn.
        linePictures[s]->setTexture(kit::numberedName(kLinePattern, s));
    }
    state.nextShapeCounter = kFirstShapeCounter;
}

// The burst removes itself once spent, so an hour of drawing leaves none behind.
void Connectdotsview::particleshow() {
    app::playEffect(app::sounds::kColoringSelected);
    engine::ParticleSystem* burst = kit::addBurst(this, kParticles, scaled(kBurstPlace));
    burst->setTotalParticles(kBurstParticles);
    burst->setDuration(kBurstDuration);
}
