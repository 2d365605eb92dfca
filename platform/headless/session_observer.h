// What watches a game session from outside: told of everything that reaches
// the game, in the order it does, each as the script line that does the same
// (the starting lines first: seed, frame size, saved keys), and of every
// frame stepped. The recorder is one.
#pragma once

#include <cstdint>

#include "platform/script/script_command.h"

namespace holiday {

class SessionObserver {
public:
    virtual ~SessionObserver() = default;
    virtual void heard(const ScriptCommand& line) = 0;
    // `frames` have been stepped since the game started.
    virtual void stepped(std::uint64_t frames) = 0;
};

}  // namespace holiday
