/*
 * Builds the touches that play an activity without a person. nextGesture looks up the play-through
 * for the screen's class, asks it for a move in the screen's own coordinates and converts the
 * result to design coordinates, the space in which scripts touch. The small builders and the popup
 * answer therefore work in screen coordinates and leave the conversion to that last step.
 * Converting earlier as well would shift the touches twice on a screen that is not at the origin.
 */
#include "tests/activities/playthrough.h"

#include <algorithm>
#include <array>
#include <type_traits>

#include "engine/scene/layer.h"
#include "engine/scene/sprite.h"
#include "kit/activity_screen.h"
#include "kit/coin_panal.h"
#include "kit/video_locks.h"

namespace playthrough {
namespace {

constexpr engine::Size kScreen{1024, 768};

engine::Vec2 toDesign(const kit::ActivityScreen& screen, engine::Vec2 place) {
    return screen.convertToWorldSpace(place);
}

}  // namespace

Gesture tap(engine::Vec2 at) { return {holiday::Tap{at}}; }

// At least one move is kept, even if the caller asks for zero or fewer.
Gesture drag(engine::Vec2 from, engine::Vec2 to, int moves) { return {holiday::Drag{from, to, std::max(1, moves)}}; }

// Goes down at the first point, moves evenly along each leg and lifts at the last. Two points with
// four moves give steps at 0.25, 0.5, 0.75 and 1 of the way; a single point gives down and up, and
// an empty list gives no touch.
Gesture stroke(std::initializer_list<engine::Vec2> through, int movesPerLeg) {
    Gesture gesture;
    if (through.size() == 0) return gesture;
    const engine::Vec2* last = through.begin();
    gesture.push_back(holiday::TouchAt{holiday::TouchStep::Down, *last});
    for (const engine::Vec2* next = last + 1; next != through.end(); last = next++) {
        for (int i = 1; i <= movesPerLeg; ++i) {
            const float f = static_cast<float>(i) / static_cast<float>(movesPerLeg);
            gesture.push_back(holiday::TouchAt{holiday::TouchStep::Move, *last + (*next - *last) * f});
        }
    }
    gesture.push_back(holiday::TouchAt{holiday::TouchStep::Up, *last});
    return gesture;
}

Gesture rub(engine::Vec2 from, engine::Vec2 a, engine::Vec2 b, int moves) {
    Gesture gesture{holiday::TouchAt{holiday::TouchStep::Down, from}};
    // Even steps go to a and odd ones to b, so three moves visit a, b, a. The lift is at a either
    // way.
    for (int i = 0; i < moves; ++i) gesture.push_back(holiday::TouchAt{holiday::TouchStep::Move, i % 2 == 0 ? a : b});
    gesture.push_back(holiday::TouchAt{holiday::TouchStep::Up, a});
    return gesture;
}

Gesture wait(double seconds) { return {holiday::Wait{seconds}}; }

// The lower limit keeps the range valid when n is zero or negative; the answer is then 1.
int Choices::upTo(int n) { return std::uniform_int_distribution<int>(1, std::max(1, n))(random_); }

std::span<const PlayThrough* const> playThroughs() {
    // Static, so the span handed out stays valid after the call.
    static const std::array<const PlayThrough*, 7> all = {
        &kCardPlayThrough,       &kDotsPlayThrough,  &kDressupPlayThrough, &kPoolPlayThrough,
        &kSandCastlePlayThrough, &kSlidePlayThrough, &kTentPlayThrough};
    return all;
}

const PlayThrough* playThroughOf(std::string_view activityClass) {
    for (const PlayThrough* p : playThroughs()) {
        if (p->activityClass == activityClass) return p;
    }
    return nullptr;
}

Gesture nextGesture(const kit::ActivityScreen& screen, Choices& choose) {
    const PlayThrough* playThrough = playThroughOf(screen.className());
    // An unknown activity gives an empty gesture, so callers must be ready for no commands at all.
    if (playThrough == nullptr) return {};
    return inScreenSpace(screen, playThrough->next(screen, choose));
}

bool nextButtonShown(const kit::ActivityScreen& screen) {
    const coin_panal* panel = screen.panel();
    return panel != nullptr && panel->nextButton != nullptr && reachable(screen, placeOf(screen, panel->nextButton));
}

// The node must not be null. A child of the screen already has its position in screen space; a
// deeper one goes through its parent's world space and back.
engine::Vec2 placeOf(const kit::ActivityScreen& screen, const engine::Node* node) {
    const engine::Node* parent = node->getParent();
    if (parent == nullptr || parent == &screen) return node->getPosition();
    return screen.convertToNodeSpace(parent->convertToWorldSpace(node->getPosition()));
}

bool reachable(const kit::ActivityScreen& screen, engine::Vec2 place) {
    // The limits are those of the design screen, edges included, so a parked node at x 1200 on an
    // unmoved screen is out of reach.
    const engine::Vec2 p = toDesign(screen, place);
    return p.x >= 0 && p.y >= 0 && p.x <= kScreen.width && p.y <= kScreen.height;
}

bool standsReady(const kit::ActivityScreen& screen, const engine::Node* node) {
    return node != nullptr && node->getNumberOfRunningActions() == 0 && reachable(screen, placeOf(screen, node));
}

std::optional<Gesture> answerUnlockPopup(const kit::ActivityScreen& screen, const kit::VideoLocks& locks,
                                         Choices& choose) {
    const kit::UnlockPopup& popup = locks.popup();
    // No value means that no popup is in the way and the activity can go on; it differs from an
    // empty gesture.
    if (popup.layer == nullptr || !popup.layer->isVisible()) return std::nullopt;
    // A popup still growing or shrinking has its buttons in motion, so the answer is to wait and
    // ask again.
    if (popup.layer->getNumberOfRunningActions() != 0) return wait(0.3);
    const engine::Node* button = choose.oneIn(3) ? popup.close : popup.watch;
    return tap(placeOf(screen, button));
}

Gesture inScreenSpace(const kit::ActivityScreen& screen, Gesture gesture) {
    for (holiday::ScriptCommand& command : gesture) {
        std::visit(
            [&screen](auto& c) {
                using T = std::decay_t<decltype(c)>;
                // Wait holds no point and falls through unchanged. A new command with a point
                // needs a branch here, or it would stay in screen coordinates.
                if constexpr (std::is_same_v<T, holiday::TouchAt> || std::is_same_v<T, holiday::Tap>) {
                    c.point = toDesign(screen, c.point);
                } else if constexpr (std::is_same_v<T, holiday::Drag>) {
                    c.from = toDesign(screen, c.from);
                    c.to = toDesign(screen, c.to);
                }
            },
            command);
    }
    return gesture;
}

}  // namespace playthrough
