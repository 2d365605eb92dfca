// Connect the dots as a child plays it: the pen follows the finger, so each
// drag runs from where the pen is to just below the next dot, where the pen's
// tip touches it; the fifteenth closes the outline on dot 1. The end is a
// completed shape; the next one comes a few seconds later.
#include "activities/dots/dots.h"
#include "engine/scene/sprite.h"
#include "tests/activities/playthrough.h"

namespace playthrough {
namespace {

using namespace dots;

// Dot 1 starts the outline and closes it again.
int dotToReach(const Connectdotsview& board) {
    return board.state.reachedDot >= 1 && board.state.reachedDot < kDotCount ? board.state.reachedDot + 1 : 1;
}

// The finger that puts the pen's tip on the dot, wherever the board shows it.
engine::Vec2 fingerFor(const Connectdotsview& board, int dot) {
    return placeOf(board, board.dotSprites[dot]) - kPenTipOffset;
}

Gesture next(const kit::ActivityScreen& screen, Choices&) {
    const auto& board = static_cast<const Connectdotsview&>(screen);
    // Closed, or the next shape not shown yet: the pen does not follow.
    if (board.state.penLocked != PenLock::Free || board.state.traceState == TraceState::Completing ||
        !board.pen->isVisible())
        return wait(0.5);
    return drag(placeOf(board, board.pen), fingerFor(board, dotToReach(board)), 8);
}

bool finished(const kit::ActivityScreen& screen) {
    return static_cast<const Connectdotsview&>(screen).state.reachedDot == kOutlineClosed;
}

}  // namespace

const PlayThrough kDotsPlayThrough{"Connectdotsview", &next, &finished};

}  // namespace playthrough
