// One line of an input script, parsed.
#pragma once

#include <cstdint>
#include <string>
#include <variant>

#include "engine/base/geometry.h"
#include "engine/input/key_code.h"

namespace holiday {

struct Wait {
    double seconds;
};
struct Frames {
    std::uint64_t count;
};
enum class TouchStep { Down, Move, Up, Cancel };
// down, move, up: one touch phase, then one frame.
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

// What a recording is made of (as the window and the web page hear it), also
// open to hand-written scripts.

// The lines that follow reach the game once it has stepped `frame` frames
// since it started (frames are run until then).
struct AtFrame {
    std::uint64_t frame;
};
// One touch phase, with no frame after it.
struct TouchPhaseAt {
    TouchStep step;
    engine::Vec2 point;
};
// A key pressed or let go (the back key or Escape), with no frame after it.
struct KeyPress {
    engine::KeyCode key;
    bool pressed;
};
// The mouse wheel over `point`, turned by `notches` (away from the user: positive).
struct Scroll {
    engine::Vec2 point;
    float notches;
};
// The device frame (the window's pixels) is `size` from here on; before the
// game starts, the size it starts with.
struct FrameSize {
    engine::Size size;
};
// Before the game starts: the seed of its random choices.
struct Seed {
    std::uint64_t value;
};
// Before the game starts: a saved key it starts with, its value as the
// settings file holds it; `none` alone: it starts with no saved keys. Either
// way the game plays on a fresh folder of its own, not the data folder.
struct SavedKey {
    std::string key;
    std::string value;
    bool none = false;
};
// What the web page has of one group of the game's files: arrived, or still
// on its way with `progress` (0 to 1) of its download in.
struct AssetsState {
    std::string group;
    bool arrived;
    float progress;
};
// The player closed the window: the game ends.
struct Quit {};

using ScriptCommand =
    std::variant<Wait, Frames, TouchAt, Tap, Drag, Back, Background, Foreground, HostAnswer, Reward, Dump, Events,
                 Screenshot, AtFrame, TouchPhaseAt, KeyPress, Scroll, FrameSize, Seed, SavedKey, AssetsState, Quit>;

// Seed and saved keys set up the game before it starts; a script gives them
// before its first other line (a frame size may come anywhere).
bool isStartingLine(const ScriptCommand& command);

}  // namespace holiday
