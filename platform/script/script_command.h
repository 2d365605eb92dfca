// One line of an input script, parsed.
#pragma once

#include <cstdint>
#include <string>
#include <variant>

#include "engine/base/geometry.h"

namespace holiday {

struct Wait {
    double seconds;
};
struct Frames {
    std::uint64_t count;
};
enum class TouchStep { Down, Move, Up };
struct TouchAt {
    TouchStep step;
    engine::Vec2 point;
};
struct Tap {
    engine::Vec2 point;
};
struct Drag {
    engine::Vec2 from, to;
    int moves;
};
struct Back {};
struct Background {};
struct Foreground {};
struct HostAnswer {
    std::string method;
    std::string value;  // the rest of the line, possibly empty
    bool missing;       // `--missing`: the method is absent
};
enum class RewardCallback { Loaded, Failed, Earned };
struct Reward {
    RewardCallback which;
};
struct Dump {};
struct Events {};
struct Screenshot {
    std::string name;
};

using ScriptCommand = std::variant<Wait, Frames, TouchAt, Tap, Drag, Back, Background, Foreground, HostAnswer, Reward,
                                   Dump, Events, Screenshot>;

}  // namespace holiday
