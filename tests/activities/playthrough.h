// How a child plays each activity: for the activity on screen, the next
// thing a finger does there, read from what the screen shows. Each activity
// keeps its own play-through beside its tests (tests/activities/<name>/);
// the end-to-end test plays every activity to its end with them, and the
// guided monkey plays their steps between its random events, so a
// play-through that no longer fits its activity fails a test.
//
// A play-through knows what a child knows: where things are (the activity's
// layout tables and where its nodes stand), which step the screen asks for
// (a few reads of its state), and what a child chooses (a few random picks).
// It needs nothing of the test framework, since the program uses it too.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <random>
#include <span>
#include <string_view>
#include <vector>

#include "engine/base/geometry.h"
#include "platform/script/script_command.h"

namespace engine {
class Node;
}
namespace kit {
class ActivityScreen;
class VideoLocks;
}  // namespace kit

namespace playthrough {

// One gesture in the words of the program's scripts: touch phases (each
// followed by a frame), taps, drags and waits. Places are in the activity
// screen's own space; `inScreenSpace` turns them into design points.
using Gesture = std::vector<holiday::ScriptCommand>;

Gesture tap(engine::Vec2 at);
Gesture drag(engine::Vec2 from, engine::Vec2 to, int moves = 20);
// Down at the first place, on through the others (`movesPerLeg` moves each),
// up at the last.
Gesture stroke(std::initializer_list<engine::Vec2> through, int movesPerLeg);
// Rubbing: down at `from`, `moves` moves to and fro between `a` and `b`, up.
Gesture rub(engine::Vec2 from, engine::Vec2 a, engine::Vec2 b, int moves);
// The child watches for a moment.
Gesture wait(double seconds);

// What a child picks, seeded: the same seed plays the same game.
class Choices {
public:
    explicit Choices(std::uint64_t seed) : random_(seed) {}
    // 1 to n.
    int upTo(int n);
    bool oneIn(int n) { return upTo(n) == 1; }
    // One of them (there must be one).
    template <typename T>
    const T& oneOf(const std::vector<T>& items) {
        return items[static_cast<std::size_t>(upTo(static_cast<int>(items.size())) - 1)];
    }

private:
    std::mt19937_64 random_;
};

struct PlayThrough {
    std::string_view activityClass;
    // The next gesture on `screen`, an activity of that class; empty when the
    // child has nothing left to do there.
    Gesture (*next)(const kit::ActivityScreen& screen, Choices& choose);
    // Whether the screen shows the end of the activity.
    bool (*finished)(const kit::ActivityScreen& screen);
};

// One per activity.
std::span<const PlayThrough* const> playThroughs();
const PlayThrough* playThroughOf(std::string_view activityClass);

// The next gesture of the activity's play-through in design points (null
// play-through: none).
Gesture nextGesture(const kit::ActivityScreen& screen, Choices& choose);

// ---- what the play-throughs share

// The usual end: the navigation panel's next button is on screen.
bool nextButtonShown(const kit::ActivityScreen& screen);
// Where a node of the screen (at any depth) stands, in the screen's space.
engine::Vec2 placeOf(const kit::ActivityScreen& screen, const engine::Node* node);
// Whether a finger on the 1024 x 768 screen can touch that place of the screen.
bool reachable(const kit::ActivityScreen& screen, engine::Vec2 place);
// A node that has come to rest where a finger reaches it.
bool standsReady(const kit::ActivityScreen& screen, const engine::Node* node);
// While the unlock popup of the screen's video locks is open: the child
// mostly watches the video, sometimes closes the popup. Nothing while it is shut.
std::optional<Gesture> answerUnlockPopup(const kit::ActivityScreen& screen, const kit::VideoLocks& locks,
                                         Choices& choose);
// The gesture's places turned from the screen's space into design points.
Gesture inScreenSpace(const kit::ActivityScreen& screen, Gesture gesture);

// The activities' own (tests/activities/<name>/<name>_playthrough.cpp).
extern const PlayThrough kCardPlayThrough;
extern const PlayThrough kDotsPlayThrough;
extern const PlayThrough kDressupPlayThrough;
extern const PlayThrough kPoolPlayThrough;
extern const PlayThrough kSandCastlePlayThrough;
extern const PlayThrough kSlidePlayThrough;
extern const PlayThrough kTentPlayThrough;

}  // namespace playthrough
