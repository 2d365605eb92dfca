// The completion sequence: praise, the coloured shape flies into the basket,
// the basket carries it away, and the next shape is announced and shown.
#include "activities/dots/dots.h"

#include "engine/actions/composite_actions.h"
#include "engine/actions/instant_actions.h"
#include "engine/actions/move_actions.h"
#include "engine/actions/transform_actions.h"
#include "engine/scene/sprite.h"
#include "engine/widgets/draw_node.h"
#include "kit/choreography.h"
#include "kit/sprites.h"

using namespace dots;

// Runs 0.3 seconds after closeOutline. The counter is one ahead of the shape drawn: with 2, drawn
// is 1 and next is 2; with 11, drawn is 10, next wraps to 1 and cycleEnds is true. The steps only
// start delayed actions, so this returns at once with the state at NotTracing. What keeps a new
// trace from starting during the following 7 seconds is the pen lock set by closeOutline.
void Connectdotsview::last_tatoo_creator(float) {
    if (state.traceState != TraceState::Tracing) return;
    const int drawn = state.nextShapeCounter - 1;
    const bool cycleEnds = drawn == kShapeCount;
    const int next = shapeAfter(drawn);
    state.traceState = TraceState::Completing;
    rendomsound();
    // Must come before the steps below: it stops the actions of the pen, the dots and the shapes,
    // and would cancel what they start.
    resetForNextShape();
    sendShapeToBasket(drawn);
    carryBasketAway(drawn, next);
    showNextShape(next, cycleEnds);
    placeDots(next);
    placePen(next);
    state.traceState = TraceState::NotTracing;
    state.reachedDot = 0;
    // After shape 10 the counter stays at 11 until the outlines are restored.
    if (!cycleEnds) state.nextShapeCounter = drawn + 2;
}

void Connectdotsview::resetForNextShape() {
    pen->stopAllActions();
    penTip->stopAllActions();
    pen->setVisible(false);
    for (engine::Sprite* s : finishedShapes) s->stopAllActions();
    for (engine::Sprite* s : basketShapes) s->stopAllActions();
    // Stopping the pen's actions ended its pulse as well, so it is started anew while the pen is
    // hidden.
    pulsePen();
    for (engine::Sprite* d : dotSprites) {
        d->stopAllActions();
        d->setTexture(kOddDot);
        d->setVisible(false);
    }
    rubberBand->clear();
    lineLayer->clear();
}

void Connectdotsview::sendShapeToBasket(int shape) {
    const Shape& place = shapeOf(shape);
    thinkingPopup->runAction(engine::Spawn::create(engine::ScaleTo::create(timing::kPopupShrink, 0),
                                                   engine::CallFunc::create([this] { closepopup(); })));
    popupThumbnails[shape]->setVisible(false);

    // For one second the outline node itself shows the coloured picture. It then hides at the
    // moment the finished shape appears in the same place, so the change of node is not seen.
    linePictures[shape]->setTexture(kit::numberedName(kShapePattern, shape));
    linePictures[shape]->runAction(kit::hideAfter(timing::kOutlineHides));

    // Back on the board first: the last round left it in the basket.
    finishedShapes[shape]->setPosition(scaled(place.board));
    // Shows at 1 second and lands at 2, just when carryBasketAway shows the matching picture
    // inside the basket.
    finishedShapes[shape]->runAction(kit::after(timing::kOutlineHides, engine::Show::create(),
                                                engine::MoveTo::create(timing::kShapeFlight, scaled(place.basket)),
                                                engine::Hide::create(),
                                                engine::CallFunc::create([this] { particleshow(); })));
}

void Connectdotsview::carryBasketAway(int drawn, int next) {
    // One chain times the whole exit: the shape shows at 2 seconds, hides at 3.8 as the basket
    // leaves, and the next shape is announced at 5.8. The popup is full size at 6.8, shortly
    // before the new outline appears at 7.
    basketShapes[drawn]->runAction(kit::after(
        timing::kBasketShapeShows, engine::Show::create(), engine::DelayTime::create(timing::kBasketShapeStays),
        engine::Spawn::create(engine::Hide::create(), engine::CallFunc::create([this] { basketaction(); })),
        engine::DelayTime::create(timing::kAnnounceAfterBasket),
        engine::CallFunc::create([this, next] { thinkpopopen(next); })));
}

void Connectdotsview::showNextShape(int next, bool cycleEnds) {
    constexpr float shows = timing::kNextShapeShows;
    engine::Sprite* outline = linePictures[next];
    if (cycleEnds) {
        // Restore the pictures before showing: the outline of shape 1 still carries its coloured
        // picture from the round just ended.
        outline->runAction(
            kit::after(shows, engine::CallFunc::create([this] { changeobject(); }), engine::Show::create()));
    } else {
        // Within a cycle the next shape has not been completed yet, so its outline picture is
        // still in place.
        outline->runAction(kit::showAfter(shows));
    }
    dotSprites[1]->runAction(kit::showAfter(shows));
    // The pen takes the finger again only once it and dot 1 are back.
    pen->runAction(kit::after(shows, engine::Show::create(), engine::CallFunc::create([this] { releasePen(); })));
}

void Connectdotsview::releasePen() { state.penLocked = PenLock::Free; }

// Only moves the sprites. For a following shape this happens while the dots are hidden, so the
// jump is not visible.
void Connectdotsview::placeDots(int shape) {
    const Shape& layout = shapeOf(shape);
    for (int d = 1; d <= kDotCount; ++d) dotSprites[d]->setPosition(scaled(layout.dots[d]));
}

// The tip's place matters little: every move puts it by the finger before a test.
void Connectdotsview::placePen(int shape) {
    const engine::Vec2 start = shapeOf(shape).penStart;
    pen->setPosition(scaled(start));
    penTip->setPosition(scaled(start + kPenTipOffset));
}
