// The monkey: seeded random play. Taps, drags, the back key, host answers,
// the three reward callbacks, background and foreground, and waits, over
// every screen it reaches; when the app ends it is launched again with the
// same data folder. The seed is printed first, so --seed replays a run.
#pragma once

#include <cstdint>
#include <optional>
#include <ostream>

namespace holiday {

class GameSession;

// A seed from the system's random source.
std::uint64_t freshSeed();

// Returns 0 (a crash or a sanitizer ends the process before that).
int runMonkey(GameSession& session, std::uint64_t events, std::optional<std::uint64_t> seed, std::ostream& log);

}  // namespace holiday
