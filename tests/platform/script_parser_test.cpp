/*
 * Pins down how one line of script text becomes a command or an error. A parsed line has three
 * outcomes: a command, ok without a command for blank and comment lines, or an error text.
 * parseNumber decides which numbers are taken, and isOutOfRangeNumber tells one that is too big
 * from one that is badly written. The bad-line tests look for a fragment of the message, so the
 * words around the fragment may change freely.
 */
#include "platform/script/script_parser.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using holiday::parseNumber;
using holiday::parseScriptLine;

// The whole text has to be one decimal number, so a trailing unit or a comma refuses it all
// instead of giving the leading part. Hex, nan and inf, which the C library's strtod would accept,
// are refused too, and so is 1e999, which no double holds. The good values are all exact in
// binary, so plain equality is enough.
TEST(ParseNumber, TakesTheUsualDecimalForms) {
    struct Case {
        const char* text;
        std::optional<double> value;
    };
    for (const Case& c : {Case{"12", 12}, Case{"-3", -3}, Case{"+4.5", 4.5}, Case{".5", 0.5}, Case{"6.", 6},
                          Case{"1e3", 1000}, Case{"2.5E-1", 0.25}, Case{"0x10", std::nullopt}, Case{"", std::nullopt},
                          Case{"++1", std::nullopt}, Case{"1,5", std::nullopt}, Case{"nan", std::nullopt},
                          Case{"inf", std::nullopt}, Case{"1e999", std::nullopt}, Case{"12px", std::nullopt}}) {
        EXPECT_EQ(parseNumber(c.text), c.value) << c.text;
    }
}

// std::get throws when the line became another kind of command, and gtest reports that as a
// failure, so each check covers the kind as well as the fields.
TEST(ParseScriptLine, ReadsEveryCommand) {
    auto command = [](const char* line) {
        const auto parsed = parseScriptLine(line);
        EXPECT_TRUE(parsed.ok()) << line << ": " << parsed.error;
        EXPECT_TRUE(parsed.command.has_value()) << line;
        return *parsed.command;
    };
    EXPECT_DOUBLE_EQ(std::get<holiday::Wait>(command("wait 2.5")).seconds, 2.5);
    EXPECT_EQ(std::get<holiday::Frames>(command("frames 30")).count, 30u);
    // Spaces before, between and after the words do not count, however many there are.
    const auto down = std::get<holiday::TouchAt>(command("  down   10  20.5  "));
    EXPECT_EQ(down.step, holiday::TouchStep::Down);
    EXPECT_EQ(down.point, (engine::Vec2{10, 20.5f}));
    EXPECT_EQ(std::get<holiday::TouchAt>(command("move 1 2")).step, holiday::TouchStep::Move);
    EXPECT_EQ(std::get<holiday::TouchAt>(command("up 1 2")).step, holiday::TouchStep::Up);
    // A # after the arguments starts a comment, so these words are not counted as extra arguments.
    EXPECT_EQ(std::get<holiday::Tap>(command("tap 403 233 # the play button")).point, (engine::Vec2{403, 233}));
    // The number of moves may be left out and is then 20; the line with a fifth number below
    // overrides it.
    const auto drag = std::get<holiday::Drag>(command("drag 0 0 100 50"));
    EXPECT_EQ(drag.moves, 20);
    EXPECT_EQ(drag.to, (engine::Vec2{100, 50}));
    EXPECT_EQ(std::get<holiday::Drag>(command("drag 0 0 100 50 5")).moves, 5);
    EXPECT_TRUE(std::holds_alternative<holiday::Back>(command("back")));
    EXPECT_TRUE(std::holds_alternative<holiday::Background>(command("background")));
    EXPECT_TRUE(std::holds_alternative<holiday::Foreground>(command("foreground")));
    EXPECT_EQ(std::get<holiday::Reward>(command("reward earned")).which, holiday::RewardCallback::Earned);
    EXPECT_TRUE(std::holds_alternative<holiday::Dump>(command("dump")));
    EXPECT_TRUE(std::holds_alternative<holiday::Events>(command("events")));
    EXPECT_EQ(std::get<holiday::Screenshot>(command("screenshot menu-1")).name, "menu-1");
}

TEST(ParseScriptLine, ReadsTheLinesOfARecording) {
    auto command = [](const char* line) {
        const auto parsed = parseScriptLine(line);
        EXPECT_TRUE(parsed.ok()) << line << ": " << parsed.error;
        EXPECT_TRUE(parsed.command.has_value()) << line;
        // A line that gave no command becomes a Dump, which none of the lines here should be, so
        // std::get throws on it and no empty optional is read.
        return parsed.command.value_or(holiday::Dump{});
    };
    EXPECT_EQ(std::get<holiday::AtFrame>(command("at 1234")).frame, 1234u);
    const auto touch = std::get<holiday::TouchPhaseAt>(command("touch cancelled 403.2 232.96"));
    EXPECT_EQ(touch.step, holiday::TouchStep::Cancel);
    EXPECT_EQ(touch.point, (engine::Vec2{403.2f, 232.96f}));
    EXPECT_EQ(std::get<holiday::TouchPhaseAt>(command("touch began 1 2")).step, holiday::TouchStep::Down);
    const auto key = std::get<holiday::KeyPress>(command("key escape up"));
    EXPECT_EQ(key.key, engine::KeyCode::Escape);
    EXPECT_FALSE(key.pressed);
    EXPECT_TRUE(std::get<holiday::KeyPress>(command("key back down")).pressed);
    const auto scroll = std::get<holiday::Scroll>(command("scroll 600 400 -0.25"));
    EXPECT_EQ(scroll.point, (engine::Vec2{600, 400}));
    EXPECT_EQ(scroll.notches, -0.25f);
    EXPECT_EQ(std::get<holiday::FrameSize>(command("window 800 600")).size, (engine::Size{800, 600}));
    // The largest 64-bit number, 2^64 - 1. A seed must not be read by way of a double, whose 53
    // bits would round it up to 2^64.
    EXPECT_EQ(std::get<holiday::Seed>(command("seed 18446744073709551615")).value, 18446744073709551615u);
    // Key and value are split at the space, so a space inside the key comes as %20 and a percent
    // sign as %25. An empty value still needs a word to stand for it, and that is a lone %.
    const auto saved = std::get<holiday::SavedKey>(command("saved level%20one%25 %"));
    EXPECT_EQ(saved.key, "level one%");
    EXPECT_EQ(saved.value, "");
    EXPECT_FALSE(saved.none);
    EXPECT_TRUE(std::get<holiday::SavedKey>(command("saved none")).none);
    // `none` has its special meaning only when it stands alone; with a value after it, it is an
    // ordinary key.
    EXPECT_FALSE(std::get<holiday::SavedKey>(command("saved none 3")).none) << "a key named none";
    const auto arrived = std::get<holiday::AssetsState>(command("assets arrived Slide repair and seesaw"));
    EXPECT_EQ(arrived.group, "Slide repair and seesaw");
    EXPECT_TRUE(arrived.arrived);
    // The group's name is the rest of the line and may hold spaces. The extra spaces before it are
    // skipped, and the comment goes together with the space in front of it.
    const auto waiting = std::get<holiday::AssetsState>(command("assets  waiting 0.37  Main menu # the menu's"));
    EXPECT_EQ(waiting.group, "Main menu");
    EXPECT_FALSE(waiting.arrived);
    EXPECT_EQ(waiting.progress, 0.37f);
    EXPECT_TRUE(std::holds_alternative<holiday::Quit>(command("quit")));
}

TEST(ParseScriptLine, BadRecordingLinesSayWhatIsWrong) {
    struct Case {
        const char* line;
        const char* message;
    };
    // Too few and too many arguments give different messages for `touch`, and both are tried. In
    // the `saved` lines, k%4 has half an escape, while k%00 is well formed but decodes to a NUL
    // byte, which is refused for itself.
    for (const Case& c :
         {Case{"at", "1 frame number"}, Case{"at -1", "whole number"}, Case{"at 1.5", "whole number"},
          Case{"touch pressed 1 2", "is not began"}, Case{"touch began 1", "needs 2 numbers"},
          Case{"touch began 1 2 3", "a phase and 2 numbers"}, Case{"key menu down", "back or escape"},
          Case{"key back", "back or escape"}, Case{"scroll 1 2", "needs 3 numbers"},
          Case{"window 0 600", "from 1 to 16384"}, Case{"window 800", "a width and a height"},
          Case{"seed -3", "one whole number"}, Case{"saved key", "a key and its value"}, Case{"saved k%4 1", "%XX"},
          Case{"saved k%00 1", "NUL"}, Case{"assets waiting 2 Main menu", "from 0 to 1"},
          Case{"assets gone Main menu", "arrived"}, Case{"quit now", "takes no arguments"}}) {
        const auto parsed = parseScriptLine(c.line);
        EXPECT_FALSE(parsed.ok()) << c.line;
        EXPECT_NE(parsed.error.find(c.message), std::string::npos) << c.line << " -> " << parsed.error;
    }
}

// One space ends the method's name and everything after it is the value, so "host bannerHeight
// 120" gives " 120" with its second space kept. A # is part of the value here, unlike in the other
// commands. No value at all means an empty answer; `--missing` alone sets the flag that there is
// none.
TEST(ParseScriptLine, HostValueIsTheRestOfTheLineAsItStands) {
    struct Case {
        const char* line;
        const char* method;
        const char* value;
        bool missing;
    };
    for (const Case& c : {Case{"host isIconLoaded YES", "isIconLoaded", "YES", false},
                          Case{"host bannerHeight  120", "bannerHeight", " 120", false},
                          Case{"host isIconLoaded", "isIconLoaded", "", false},
                          Case{"host Show_Level_call level 3 # of 7", "Show_Level_call", "level 3 # of 7", false},
                          Case{"host bannerHeight --missing", "bannerHeight", "", true}}) {
        const auto parsed = parseScriptLine(c.line);
        ASSERT_TRUE(parsed.ok()) << c.line;
        const auto& answer = std::get<holiday::HostAnswer>(*parsed.command);
        EXPECT_EQ(answer.method, c.method) << c.line;
        EXPECT_EQ(answer.value, c.value) << c.line;
        EXPECT_EQ(answer.missing, c.missing) << c.line;
    }
}

// These lines are ok and yet hold no command, so a caller has to look at both before using one.
// The lone \r is what an empty line of a file with Windows line ends leaves behind.
TEST(ParseScriptLine, BlankAndCommentLinesAreNothing) {
    for (const char* line : {"", "   ", "# a comment", "   # indented", "\r"}) {
        const auto parsed = parseScriptLine(line);
        EXPECT_TRUE(parsed.ok()) << line;
        EXPECT_FALSE(parsed.command.has_value()) << line;
    }
}

TEST(ParseScriptLine, BadLinesSayWhatIsWrong) {
    struct Case {
        // The line is owned here, where the other tables hold pointers: the 5000-letter case is
        // built on the spot, and a pointer into that temporary would dangle once the list is made.
        std::string line;
        const char* message;
    };
    // Six plain bytes, then two control characters where the second number would be. The message
    // must name the control bytes and not call them a bad number.
    const std::string binary("tap 1 \x01\x02", 8);
    for (const Case& c :
         {Case{"jump 1 2", "unknown command"}, Case{"tap 1", "needs 2 numbers"}, Case{"tap 1 2 3", "takes 2 numbers"},
          Case{"tap one 2", "is not a number"}, Case{"wait", "takes 1 number"}, Case{"wait -1", "from 0"},
          Case{"frames 1.5", "whole number"}, Case{"drag 0 0 1 1 0", "moves"}, Case{"back now", "takes no arguments"},
          Case{"reward maybe", "loaded, failed or earned"}, Case{"host", "method name"},
          Case{"screenshot ../../etc/x", "only letters"}, Case{"screenshot", "one name"},
          Case{binary, "control or binary"}, Case{std::string(5000, 'a'), "longer than"}}) {
        const auto parsed = parseScriptLine(c.line);
        EXPECT_FALSE(parsed.ok()) << c.line;
        EXPECT_NE(parsed.error.find(c.message), std::string::npos) << c.line << " -> " << parsed.error;
    }
}

TEST(ParseScriptLine, NumbersNoEngineTypeHoldsAreOutOfRange) {
    // 1e39 is finite as a double but infinite as the float a coordinate is.
    for (const char* line :
         {"move 1e39 300", "down 1 -1e39", "tap 1e400 3", "drag 0 0 4e38 1", "wait 1e999", "frames 1e400"}) {
        // Each line has the right shape and only its size is wrong. The largest float is about
        // 3.4e38, so 4e38 is refused although a double holds it, while 3e38 below passes. The
        // seconds of `wait` are a double, so it takes 1e999 to overflow them.
        const auto parsed = parseScriptLine(line);
        EXPECT_FALSE(parsed.ok()) << line;
        // rfind from position 0 can match only at the very start, so the message has to begin with
        // these words.
        EXPECT_EQ(parsed.error.rfind("number out of range", 0), 0u) << line << " -> " << parsed.error;
    }
    EXPECT_TRUE(parseScriptLine("move 3e38 -3e38").ok()) << "the largest floats are still numbers";
    EXPECT_TRUE(holiday::isOutOfRangeNumber("+1e39"));
    // Only a well-formed number can be out of range. 1e39x is malformed and must get the other
    // message, and 1e38 still fits a float.
    for (const char* text : {"12", "1e38", "abc", "1e39x", "nan", "inf", ""})
        EXPECT_FALSE(holiday::isOutOfRangeNumber(text)) << text;
}

TEST(ParseScriptLine, ErrorsQuoteOnlyAShortPrefixOfALongToken) {
    const std::string token(4000, '7');
    // The cut must not split the two-byte letter at the limit.
    const std::string wide = std::string(31, 'x') + "\xc3\xa9" + std::string(4000, 'x');
    // The long token goes through the different places that quote one: a malformed number, a
    // number out of range and an unknown command. In `wide` the 31 x's put the two-byte letter at
    // bytes 32 and 33, so a cut after 32 bytes would keep its first byte, 0xc3, alone.
    for (const std::string& line : {"tap " + token + "x 1", "wait " + token + "x", "tap " + token + "e999 1",
                                    "x" + token, "tap 1 " + wide, wide}) {
        const auto parsed = parseScriptLine(line);
        ASSERT_FALSE(parsed.ok());
        EXPECT_LT(parsed.error.size(), 100u) << parsed.error.substr(0, 200);
        EXPECT_NE(parsed.error.find("...\""), std::string::npos) << parsed.error;
        EXPECT_EQ(parsed.error.find("\xc3\""), std::string::npos) << "a letter was cut in half: " << parsed.error;
        // Half a letter would show as 0xc3 right before the dots that mark the cut, or before the
        // closing quote if the dots came after it, hence two searches.
        EXPECT_EQ(parsed.error.find("\xc3."), std::string::npos) << "a letter was cut in half: " << parsed.error;
    }
    EXPECT_NE(parseScriptLine("tap 12x 1").error.find("\"12x\""), std::string::npos) << "short tokens stay whole";
}

}  // namespace
