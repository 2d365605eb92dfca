// The recorder's lines: every command written reads back as the very same
// command, floats to the last bit, the few words percent-encoded.
#include "platform/script/script_writer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "platform/script/percent_text.h"
#include "platform/script/script_parser.h"

namespace holiday {

// Equal as a script means them: the same kind and the same fields.
bool operator==(const TouchAt& a, const TouchAt& b) { return a.step == b.step && a.point == b.point; }
bool operator==(const TouchPhaseAt& a, const TouchPhaseAt& b) { return a.step == b.step && a.point == b.point; }
bool operator==(const Tap& a, const Tap& b) { return a.point == b.point; }
bool operator==(const Drag& a, const Drag& b) { return a.from == b.from && a.to == b.to && a.moves == b.moves; }
// Compared without a tolerance, so a number that lost its last digit on the way through the text
// counts as a difference.
bool operator==(const Wait& a, const Wait& b) { return a.seconds == b.seconds; }
bool operator==(const Frames& a, const Frames& b) { return a.count == b.count; }
bool operator==(const HostAnswer& a, const HostAnswer& b) {
    return a.method == b.method && a.value == b.value && a.missing == b.missing;
}
bool operator==(const Reward& a, const Reward& b) { return a.which == b.which; }
bool operator==(const Screenshot& a, const Screenshot& b) { return a.name == b.name; }
bool operator==(const AtFrame& a, const AtFrame& b) { return a.frame == b.frame; }
bool operator==(const KeyPress& a, const KeyPress& b) { return a.key == b.key && a.pressed == b.pressed; }
bool operator==(const Scroll& a, const Scroll& b) { return a.point == b.point && a.notches == b.notches; }
bool operator==(const FrameSize& a, const FrameSize& b) { return a.size == b.size; }
bool operator==(const Seed& a, const Seed& b) { return a.value == b.value; }
// A `saved none` line carries no key and no value, so those fields mean nothing once both are
// none.
bool operator==(const SavedKey& a, const SavedKey& b) {
    return a.none == b.none && (a.none || (a.key == b.key && a.value == b.value));
}
// An `assets arrived` line has no place for the progress, so it is compared only while the group
// still waits. Two arrived states of one group are equal even if one says 1 and the other 0.5.
bool operator==(const AssetsState& a, const AssetsState& b) {
    return a.group == b.group && a.arrived == b.arrived && (a.arrived || a.progress == b.progress);
}
// Covers the commands without fields, such as Back or Quit, which are equal whenever their kind
// is. The visit below is compiled for each kind of command, so each needs an operator. The
// constraint matters: without it, a new command with fields but no operator of its own would
// always compare equal, where now it does not compile.
template <typename T>
bool operator==(const T&, const T&) requires std::is_empty_v<T> {
    return true;
}

namespace {

// A line that gives no command comes back as a Dump, so the caller can go on to compare kinds
// without touching an empty optional.
ScriptCommand readBack(const std::string& line) {
    const ParsedLine parsed = parseScriptLine(line);
    EXPECT_TRUE(parsed.ok()) << line << ": " << parsed.error;
    return parsed.command.value_or(ScriptCommand{Dump{}});
}

TEST(ScriptWriter, EveryCommandReadsBackAsItself) {
    // Points a window's pixels make at odd sizes, as the window hands them over.
    const float third = 1024.0f / 3, tiny = std::numeric_limits<float>::denorm_min();
    // The values are the ones that text easily spoils: 1/3 and 2/9 have no finite decimal form,
    // denorm_min is the smallest float above zero, 3e38 lies near the largest, and the seed is
    // 2^64 - 1. The words are hard ones too: a host value with a leading space, an empty answer
    // beside a missing one, a key with a tab, a # and a %, and a saved value that is empty. A new
    // kind of command needs an entry here, or its round trip goes untested.
    const std::vector<ScriptCommand> commands = {Wait{2.5},
                                                 Wait{0.1},
                                                 Wait{1.0 / 3},
                                                 Frames{7},
                                                 TouchAt{TouchStep::Down, {third, 0.1f}},
                                                 TouchAt{TouchStep::Move, {-0.0f, 767.99f}},
                                                 TouchAt{TouchStep::Up, {600, 1e-7f}},
                                                 Tap{{403.2f, 232.96f}},
                                                 Drag{{0, 0}, {3e38f, -3e38f}, 5},
                                                 Back{},
                                                 Background{},
                                                 Foreground{},
                                                 HostAnswer{"bannerHeight", " 90px", false},
                                                 HostAnswer{"isIconLoaded", "", false},
                                                 HostAnswer{"isIconLoaded", "", true},
                                                 Reward{RewardCallback::Earned},
                                                 Dump{},
                                                 Events{},
                                                 Screenshot{"menu-1"},
                                                 AtFrame{123456789},
                                                 TouchPhaseAt{TouchStep::Cancel, {tiny, third}},
                                                 TouchPhaseAt{TouchStep::Move, {1.0f / 7, 2.0f / 9}},
                                                 KeyPress{engine::KeyCode::Escape, true},
                                                 KeyPress{engine::KeyCode::Back, false},
                                                 Scroll{{600.32f, 399.36f}, -0.3f},
                                                 FrameSize{{800, 600}},
                                                 Seed{18446744073709551615u},
                                                 SavedKey{"LevelPlay1", "3", false},
                                                 SavedKey{"a key\t#%", "", false},
                                                 SavedKey{{}, {}, true},
                                                 AssetsState{"Slide repair and seesaw", true, 1},
                                                 AssetsState{"Main menu", false, 0.37f},
                                                 Quit{}};
    for (const ScriptCommand& command : commands) {
        const std::string line = scriptLine(command);
        const ScriptCommand back = readBack(line);
        // The kinds have to agree before the fields are compared: std::get below throws if `back`
        // holds another kind.
        ASSERT_EQ(back.index(), command.index()) << line;
        // The visit gives `written` its real type, and decay strips the const reference from that
        // type to name the alternative to take out of `back`.
        EXPECT_TRUE(std::visit(
            [&](const auto& written) { return written == std::get<std::decay_t<decltype(written)>>(back); }, command))
            << line;
    }
}

// A number gets the fewest digits that read back as the same value in its own type. The float
// 403.2f is really 403.20001220703125, but 403.2 already leads back to it, so the rest is not
// written. Whole numbers carry no decimal point.
TEST(ScriptWriter, NumbersAreWrittenAsShortAsTheyReadBack) {
    EXPECT_EQ(scriptLine(TouchPhaseAt{TouchStep::Down, {600, 150}}), "touch began 600 150");
    EXPECT_EQ(scriptLine(TouchPhaseAt{TouchStep::Down, {403.2f, 0.1f}}), "touch began 403.2 0.1");
    EXPECT_EQ(scriptLine(Wait{0.1}), "wait 0.1");
    EXPECT_EQ(scriptLine(AssetsState{"Main menu", false, 0}), "assets waiting 0 Main menu");
    EXPECT_EQ(scriptLine(SavedKey{"FirstTimeRateUs", "true", false}), "saved FirstTimeRateUs true");
}

TEST(PercentText, OnlyWhatWouldBreakTheWordIsEncoded) {
    // The empty text needs a word of its own, since a `saved` line with only a key is refused. The
    // parser reads a lone % as empty, so the text "%" has to be written differently to stay
    // distinct. The last sample holds two control bytes and a two-byte letter.
    for (const std::string& text :
         std::vector<std::string>{"LevelPlay1", "", "two words", "%", "#1", std::string("\x01\x7f\xc3\xa9", 4)}) {
        const std::string word = percentEncoded(text);
        // A space or tab would split the word in two, and a # would turn the rest of the line into
        // a comment.
        EXPECT_EQ(word.find_first_of(" \t#"), std::string::npos) << word;
        // The decoder returns an optional, and an empty one equals no text, so a refused word
        // fails here as well, even for the empty sample.
        EXPECT_EQ(percentDecoded(word), text) << word;
    }
    EXPECT_EQ(percentEncoded("LevelPlay1"), "LevelPlay1");
    EXPECT_EQ(percentEncoded("a b"), "a%20b");
    // An escape needs two hex digits: %4 has one and %zz has none. A lone % means empty only when
    // it is the whole word, so a% and %% are refused.
    for (const char* bad : {"%4", "%zz", "a%", "%%"}) EXPECT_FALSE(percentDecoded(bad).has_value()) << bad;
}

}  // namespace
}  // namespace holiday
