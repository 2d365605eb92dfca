// Opens the connect-the-dots activity on the game fixture and draws with a
// finger the way a child would: the pen's tip sits 41 points above and 5 to
// the left of the finger, so the finger goes a little below each dot.
#pragma once

#include <string>
#include <vector>

#include "activities/dots/dots.h"
#include "activities/dots/dots_layout.h"
#include "engine/scene/sprite.h"
#include "engine/widgets/draw_node.h"
#include "tests/support/game_fixture.h"

namespace dots_testing {

using namespace dots;

inline engine::Vec2 dotPlace(int shape, int dot) { return shapeOf(shape).dots[dot]; }
// Where the finger goes to put the pen's tip on `point`.
inline engine::Vec2 fingerFor(engine::Vec2 point) { return point - kPenTipOffset; }
inline engine::Vec2 fingerOnDot(int shape, int dot) { return fingerFor(dotPlace(shape, dot)); }

// Expects the node at the design point, within a hundredth of a point.
inline void expectAt(const engine::Node* node, engine::Vec2 expected) {
    EXPECT_NEAR(node->getPositionX(), expected.x, 0.01f);
    EXPECT_NEAR(node->getPositionY(), expected.y, 0.01f);
}

inline int countNodes(const engine::Node* node) {
    int count = 1;
    for (const auto& child : node->getChildren()) count += countNodes(child.get());
    return count;
}

class DotsTest : public testing_support::GameTest {
protected:
    Connectdotsview* openDots() {
        screen = open<Connectdotsview>(Connectdotsview::createScene());
        return screen;
    }
    // The shape being drawn (1 to 10).
    int currentShape() const { return (screen->state.nextShapeCounter - 2) % kShapeCount + 1; }

    // One drag of the finger from the tip on dot `from` to the tip on dot
    // `to` of the current shape (dot 15 is dot 1 again, closing the outline).
    void dragBetween(int from, int to, int moves = 8) {
        const int shape = currentShape();
        engine().drag(fingerOnDot(shape, from), fingerOnDot(shape, wrap(to)), moves);
    }
    // Puts the pen's tip on dot 1 with one move, which starts the tracing.
    void startAtDotOne() {
        const engine::Vec2 finger = fingerOnDot(currentShape(), 1);
        engine().touchDown(finger);
        engine().touchMove(finger);
        engine().touchUp(finger);
    }
    // Starts at dot 1 and draws on to dot `last` (15: closes the outline).
    void traceTo(int last) {
        startAtDotOne();
        for (int d = 1; d < last; ++d) dragBetween(d, d + 1);
    }
    // Draws the current shape up to dot 14 and closes it with one move;
    // returns the game time of the closing move.
    double closeOutline() {
        const int shape = currentShape();
        traceTo(kDotCount);
        engine().touchDown(fingerOnDot(shape, kDotCount));
        const double closedAt = engine().time();
        engine().touchMove(fingerOnDot(shape, 1));
        engine().touchUp(fingerOnDot(shape, 1));
        return closedAt;
    }
    // Draws the current shape, closes it and waits until the next one shows.
    void drawShape() {
        traceTo(kOutlineClosed);
        engine().advance(timing::kCompletionDelay + timing::kNextShapeShows + 0.1);
    }
    std::size_t lineSegments() const { return screen->lineLayer->segments().size(); }
    std::size_t bandSegments() const { return screen->rubberBand->segments().size(); }
    int count(const std::vector<std::string>& effects, const std::string& file) const {
        int n = 0;
        for (const auto& e : effects) n += e == file ? 1 : 0;
        return n;
    }

    static int wrap(int dot) { return dot > kDotCount ? 1 : dot; }

    Connectdotsview* screen = nullptr;
};

}  // namespace dots_testing
