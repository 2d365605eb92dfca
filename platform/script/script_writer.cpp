/*
 * Turns a command back into the line of script text that the parser reads, without a newline at
 * the end. scriptLine picks the form by the command's type and leaves numbers, points and phase
 * words to the helpers. Numbers are checked through the parser's own reader while they are
 * written, so the words and number forms here must change together with the parser's.
 */
#include "platform/script/script_writer.h"

#include <cmath>
#include <cstdio>
#include <type_traits>

#include "platform/script/percent_text.h"
#include "platform/script/script_parser.h"

namespace holiday {
namespace {

// The shortest %g form that reads back as `value` through the script's own
// number reader (9 significant digits always do for a float, 17 for a double).
// No fewer digits than the whole part has, so that 600 is not written 6e+02.
template <typename Number>
std::string numberText(Number value) {
    constexpr int kMostDigits = std::is_same_v<Number, float> ? 9 : 17;
    int wholeDigits = 1;
    // The bound also ends the loop for infinity, which stays infinite however often it is divided.
    // 600 gives 3 digits and is written "600"; 0.5 keeps the single digit it starts with.
    for (double whole = std::fabs(static_cast<double>(value)); whole >= 10 && wholeDigits < kMostDigits; whole /= 10)
        ++wholeDigits;
    char text[40];
    for (int digits = wholeDigits;; ++digits) {
        // 17 significant digits and an exponent always fit in the buffer.
        (void)std::snprintf(text, sizeof text, "%.*g", digits, static_cast<double>(value));
        // Compared in the value's own type: 0.1f is about 0.1000000015 as a double, so comparing
        // doubles would refuse "0.1", although it reads back to the same float.
        const auto read = parseNumber(text);
        // The digit limit ends the loop even for text that never reads back, such as nan.
        if (digits == kMostDigits || (read && static_cast<Number>(*read) == value)) return text;
    }
}

std::string point(engine::Vec2 p) { return numberText(p.x) + " " + numberText(p.y); }

const char* touchWord(TouchStep step) {
    switch (step) {
        case TouchStep::Down:
            return "began";
        case TouchStep::Move:
            return "moved";
        case TouchStep::Up:
            return "ended";
        case TouchStep::Cancel:
            return "cancelled";
    }
    // Reached only for a value outside the enumeration; the result is still a word the parser
    // knows.
    return "cancelled";
}

// down, move and up step a frame after the touch; a cancelled touch comes
// only from the window, which steps frames on its own.
std::string touchThenFrameLine(const TouchAt& touch) {
    switch (touch.step) {
        case TouchStep::Down:
            return "down " + point(touch.point);
        case TouchStep::Move:
            return "move " + point(touch.point);
        case TouchStep::Up:
            return "up " + point(touch.point);
        case TouchStep::Cancel:
            break;
    }
    // The parser has no one-word form for a cancelled touch, so this line reads back as a
    // TouchPhaseAt, with no frame after it.
    return std::string("touch ") + touchWord(touch.step) + " " + point(touch.point);
}

const char* rewardWord(RewardCallback which) {
    switch (which) {
        case RewardCallback::Loaded:
            return "loaded";
        case RewardCallback::Failed:
            return "failed";
        case RewardCallback::Earned:
            return "earned";
    }
    return "failed";
}

}  // namespace

std::string scriptLine(const ScriptCommand& command) {
    // A new kind of command needs a branch here: without one the lambda would run off its end with
    // no string to return.
    return std::visit(
        [](const auto& c) -> std::string {
            using T = std::decay_t<decltype(c)>;
            if constexpr (std::is_same_v<T, Wait>) return "wait " + numberText(c.seconds);
            if constexpr (std::is_same_v<T, Frames>) return "frames " + std::to_string(c.count);
            if constexpr (std::is_same_v<T, TouchAt>) return touchThenFrameLine(c);
            if constexpr (std::is_same_v<T, Tap>) return "tap " + point(c.point);
            // The number of moves is written even when it is the default, so the line keeps its
            // meaning if the default changes.
            if constexpr (std::is_same_v<T, Drag>)
                return "drag " + point(c.from) + " " + point(c.to) + " " + std::to_string(c.moves);
            if constexpr (std::is_same_v<T, Back>) return "back";
            if constexpr (std::is_same_v<T, Background>) return "background";
            if constexpr (std::is_same_v<T, Foreground>) return "foreground";
            if constexpr (std::is_same_v<T, HostAnswer>) {
                // Missing is tested first, as the value means nothing then. An empty value leaves
                // just the method name, which the parser reads as an empty answer.
                if (c.missing) return "host " + c.method + " --missing";
                return c.value.empty() ? "host " + c.method : "host " + c.method + " " + c.value;
            }
            if constexpr (std::is_same_v<T, Reward>) return std::string("reward ") + rewardWord(c.which);
            if constexpr (std::is_same_v<T, Dump>) return "dump";
            if constexpr (std::is_same_v<T, Events>) return "events";
            if constexpr (std::is_same_v<T, Screenshot>) return "screenshot " + c.name;
            if constexpr (std::is_same_v<T, AtFrame>) return "at " + std::to_string(c.frame);
            if constexpr (std::is_same_v<T, TouchPhaseAt>)
                return std::string("touch ") + touchWord(c.step) + " " + point(c.point);
            // Any key but Escape is written as back; the parser makes no other keys than these
            // two.
            if constexpr (std::is_same_v<T, KeyPress>)
                return std::string("key ") + (c.key == engine::KeyCode::Escape ? "escape" : "back") +
                       (c.pressed ? " down" : " up");
            if constexpr (std::is_same_v<T, Scroll>) return "scroll " + point(c.point) + " " + numberText(c.notches);
            // Written as whole numbers because the parser takes only digits for a window size:
            // 1280.0f becomes "1280", and a fraction would be cut off.
            if constexpr (std::is_same_v<T, FrameSize>)
                return "window " + std::to_string(static_cast<long>(c.size.width)) + " " +
                       std::to_string(static_cast<long>(c.size.height));
            if constexpr (std::is_same_v<T, Seed>) return "seed " + std::to_string(c.value);
            // Encoding keeps the key and the value one word each, even when empty or holding
            // blanks: the key "my key" with no value becomes "saved my%20key %".
            if constexpr (std::is_same_v<T, SavedKey>)
                return c.none ? "saved none" : "saved " + percentEncoded(c.key) + " " + percentEncoded(c.value);
            // The group is not encoded, so it has to come last, where the parser takes the rest of
            // the line with its blanks.
            if constexpr (std::is_same_v<T, AssetsState>)
                return c.arrived ? "assets arrived " + c.group
                                 : "assets waiting " + numberText(c.progress) + " " + c.group;
            if constexpr (std::is_same_v<T, Quit>) return "quit";
        },
        command);
}

}  // namespace holiday
