// The monkey: seeded random play. Taps, drags, the back key, host answers,
// the three reward callbacks, background and foreground, and waits, over
// every screen it reaches; when the app ends it is launched again with the
// same data folder. The seed is printed first, so --seed replays a run.
//
// Guided, it also plays, at random moments, a step of the running activity
// the way a child would (the activities' play-throughs), says no to an exit
// popup opened over an activity now and then, goes on with the next button
// once an activity shows its end, and answers the host's video requests,
// mostly with the reward: random events then land in every stage of every
// activity, its finale and its next button.
//
// The closing tally counts the screens opened and, per activity, how often
// its end state was reached (its next button on screen; for connect the
// dots, a completed shape).
#pragma once

#include <cstdint>
#include <optional>
#include <ostream>

namespace holiday {

class GameSession;

// A seed from the system's random source.
std::uint64_t freshSeed();

struct MonkeyRun {
    std::uint64_t events = 0;
    std::optional<std::uint64_t> seed;  // none: a fresh one
    bool guided = false;
};

// Returns 0; guided, 1 when some activity's end state was never reached (a
// crash or a sanitizer ends the process before either).
int runMonkey(GameSession& session, const MonkeyRun& run, std::ostream& log);

}  // namespace holiday
