/*
 * Turns one line of script text into a command or an error message, keeping no state between
 * lines. The line is checked for length and stray bytes, trimmed and split into words, and the
 * first word picks the routine that checks the argument count and ranges. Those words are views
 * into the caller's text, so it must stay alive during the call; the strings a command holds are
 * copies. Whether a line may stand at its place in the script is not decided here but when the
 * command is run.
 */
#include "platform/script/script_parser.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>
#include <vector>

#include "engine/base/decimal_text.h"
#include "engine/storage/user_default_format.h"
#include "platform/script/percent_text.h"

namespace holiday {
namespace {

constexpr int kDefaultDragMoves = 20;
constexpr int kMaxDragMoves = 100000;
// One day, 86400 seconds; parseTime's error message spells this number out, so the two must change
// together.
constexpr double kMaxWaitSeconds = 24 * 3600;
// A day of frames at 60 a second: 5184000.
constexpr std::uint64_t kMaxFrames = 24ull * 3600 * 60;
// A year of frames at 60 a second.
constexpr std::uint64_t kMaxAtFrame = 365ull * 24 * 3600 * 60;
constexpr std::uint64_t kMaxFrameSide = 16384;

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\r'; }

std::string_view trim(std::string_view s) {
    while (!s.empty() && isSpace(s.front())) s.remove_prefix(1);
    while (!s.empty() && isSpace(s.back())) s.remove_suffix(1);
    return s;
}

// Runs of blanks count as one separator, so no word is empty. The views point into `s` and die
// with its text.
std::vector<std::string_view> words(std::string_view s) {
    std::vector<std::string_view> out;
    std::size_t i = 0;
    while (i < s.size()) {
        while (i < s.size() && isSpace(s[i])) ++i;
        const std::size_t start = i;
        while (i < s.size() && !isSpace(s[i])) ++i;
        if (i > start) out.push_back(s.substr(start, i - start));
    }
    return out;
}

std::string_view withoutComment(std::string_view s) {
    // Starts at 1 because a '#' needs a blank before it to open a comment: "tap 1 2 # here" is cut
    // to "tap 1 2 ", while "a#b" stays whole. A line that begins with '#' is dropped before this
    // is called.
    for (std::size_t i = 1; i < s.size(); ++i) {
        if (s[i] == '#' && isSpace(s[i - 1])) return s.substr(0, i);
    }
    return s;
}

ParsedLine fail(std::string message) { return ParsedLine{std::nullopt, std::move(message)}; }

// A decimal number that fills the whole token; `status` is out of range for
// one beyond a double, invalid for anything that is no such number.
struct DecimalRead {
    double value = 0;
    std::errc status = std::errc::invalid_argument;
};

DecimalRead readDecimal(std::string_view text) {
    // One leading '+' is dropped here so that +4.5 reads like 4.5; a second one makes the token
    // invalid.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty() || text.front() == '+') return {};
    DecimalRead read;
    const auto [end, ec] = engine::doubleFromChars(text.data(), text.data() + text.size(), read.value);
    // The conversion's own status counts only if it used up the token. "12px" stops at the 'p' and
    // becomes invalid, even though 12 was read.
    read.status = end == text.data() + text.size() ? ec : std::errc::invalid_argument;
    return read;
}

// A token as error messages quote it: a short prefix, cut on a character
// boundary, so that a 4 KB token does not fill the terminal.
constexpr std::size_t kQuotedTokenBytes = 32;

std::string quoted(std::string_view token) {
    if (token.size() <= kQuotedTokenBytes) return "\"" + std::string(token) + "\"";
    // UTF-8 continuation bytes look like 10xxxxxx. While the first byte left out is one of these,
    // the cut would split a character, so it moves back: a three-byte character at bytes 31 to 33
    // moves the cut from 32 to 31.
    std::size_t cut = kQuotedTokenBytes;
    while (cut > 0 && (static_cast<unsigned char>(token[cut]) & 0xC0) == 0x80) --cut;
    return "\"" + std::string(token.substr(0, cut)) + "...\"";
}

// Why a token is not a usable number: it is no number at all, or a number
// beyond what the engine's type holds.
std::string numberError(std::string_view command, std::string_view token) {
    if (isOutOfRangeNumber(token)) return "number out of range (" + quoted(token) + " in " + std::string(command) + ")";
    return std::string(command) + ": " + quoted(token) + " is not a number";
}

// Coordinates become floats in the engine: finite as a double is not enough.
std::optional<float> parseCoordinate(std::string_view text) {
    const auto n = parseNumber(text);
    // 1e39 is a fine double but beyond the largest float (about 3.4e38), and converting it would
    // be undefined, so the range is tested before the cast.
    if (!n || std::fabs(*n) > static_cast<double>(std::numeric_limits<float>::max())) return std::nullopt;
    return static_cast<float>(*n);
}
ParsedLine ok(ScriptCommand command) { return ParsedLine{std::move(command), {}}; }

// Reads `count` coordinates from word `first` on (by default, after the
// command word); an error names the command.
std::optional<std::string> readCoordinates(const std::vector<std::string_view>& w, std::size_t count,
                                           std::vector<float>& out, std::size_t first = 1) {
    // Checks only that enough words are there; refusing extra words is left to the caller, which
    // knows its full form. Values are appended to `out`, so callers pass an empty vector and index
    // it from 0 after success.
    const std::string name(w[0]);
    if (w.size() < first + count) return name + " needs " + std::to_string(count) + " numbers";
    for (std::size_t i = first; i < first + count; ++i) {
        const auto n = parseCoordinate(w[i]);
        if (!n) return numberError(name, w[i]);
        out.push_back(*n);
    }
    return std::nullopt;
}

// Shared by down, move, up and tap. For a tap `step` is ignored, as the command holds just the
// point.
ParsedLine parsePoint(const std::vector<std::string_view>& w, TouchStep step, bool isTap) {
    std::vector<float> n;
    if (auto err = readCoordinates(w, 2, n)) return fail(*err);
    if (w.size() > 3) return fail(std::string(w[0]) + " takes 2 numbers");
    const engine::Vec2 p{n[0], n[1]};
    if (isTap) return ok(Tap{p});
    return ok(TouchAt{step, p});
}

ParsedLine parseDrag(const std::vector<std::string_view>& w) {
    std::vector<float> n;
    if (auto err = readCoordinates(w, 4, n)) return fail(*err);
    int moves = kDefaultDragMoves;
    // Six words are the command, four coordinates and the optional number of moves; with five
    // words the default stands.
    if (w.size() == 6) {
        const auto m = parseNumber(w[5]);
        // The checks come before the cast to int, which therefore gets a whole number within
        // range. At least one move is required because playing a drag divides by the count.
        if (!m || *m != std::floor(*m) || *m < 1 || *m > kMaxDragMoves) {
            return fail("drag: the number of moves must be a whole number from 1 to " + std::to_string(kMaxDragMoves));
        }
        moves = static_cast<int>(*m);
    } else if (w.size() > 6) {
        return fail("drag takes 4 or 5 numbers");
    }
    auto at = [&](std::size_t i) { return engine::Vec2{n[i], n[i + 1]}; };
    return ok(Drag{at(0), at(2), moves});
}

// Serves both wait and frames, told apart by the first word. Fractions are fine for wait but not
// for frames; as both go through parseNumber, "frames 1e3" is accepted and means 1000.
ParsedLine parseTime(const std::vector<std::string_view>& w) {
    if (w.size() != 2) return fail(std::string(w[0]) + " takes 1 number");
    const auto n = parseNumber(w[1]);
    if (!n) return fail(numberError(w[0], w[1]));
    if (w[0] == "wait") {
        if (*n < 0 || *n > kMaxWaitSeconds) return fail("wait: seconds must be from 0 to 86400");
        return ok(Wait{*n});
    }
    if (*n < 0 || *n != std::floor(*n) || *n > static_cast<double>(kMaxFrames)) {
        return fail("frames: the count must be a whole number from 0 to " + std::to_string(kMaxFrames));
    }
    return ok(Frames{static_cast<std::uint64_t>(*n)});
}

// `host METHOD [VALUE...]`: the value is everything after the one space that
// follows the method name, kept as it is (it may start with blanks).
ParsedLine parseHost(std::string_view line) {
    // The caller has matched "host" at the start, so four characters can be dropped. This works on
    // the raw text instead of split words because blanks and '#' belong to the value.
    std::string_view rest = line.substr(4);
    if (rest.empty() || !isSpace(rest.front())) return fail("host needs a method name");
    while (!rest.empty() && isSpace(rest.front())) rest.remove_prefix(1);
    std::size_t end = 0;
    while (end < rest.size() && !isSpace(rest[end])) ++end;
    const std::string method(rest.substr(0, end));
    if (method.empty()) return fail("host needs a method name");
    // Exactly one separator is skipped: with two blanks after the method name, the second is the
    // first character of the value. With no text after the name the value is empty, which is still
    // an answer and not the same as missing.
    std::string_view value = end < rest.size() ? rest.substr(end + 1) : std::string_view{};
    while (!value.empty() && value.back() == '\r') value.remove_suffix(1);
    // Only a value that is nothing but --missing marks the method absent; "--missing x" is an
    // ordinary value.
    if (trim(value) == "--missing") return ok(HostAnswer{method, {}, true});
    return ok(HostAnswer{method, std::string(value), false});
}

ParsedLine parseReward(const std::vector<std::string_view>& w) {
    if (w.size() == 2) {
        if (w[1] == "loaded") return ok(Reward{RewardCallback::Loaded});
        if (w[1] == "failed") return ok(Reward{RewardCallback::Failed});
        if (w[1] == "earned") return ok(Reward{RewardCallback::Earned});
    }
    return fail("reward takes loaded, failed or earned");
}

bool isPrintable(std::string_view line) {
    // Read as unsigned so that bytes from 0x80 up, as in UTF-8 text, pass; as negative chars they
    // would fall below 0x20 and be refused. Tab and carriage return pass because they count as
    // blanks.
    for (unsigned char c : line) {
        if (c < 0x20 && c != '\t' && c != '\r') return false;
        if (c == 0x7f) return false;
    }
    return true;
}

// Screenshot names become file names in the screenshot folder: nothing that
// could climb out of it or hide the file.
bool isSafeFileStem(std::string_view name) {
    // Refusing a leading dot also rules out "." and "..", and path separators fail the character
    // test below.
    if (name.empty() || name.size() > 100 || name.front() == '.') return false;
    // std::isalnum is undefined for negative values, hence the unsigned char.
    for (unsigned char c : name) {
        if (!std::isalnum(c) && c != '-' && c != '_' && c != '.') return false;
    }
    return true;
}

ParsedLine parseWithoutArguments(const std::vector<std::string_view>& w, ScriptCommand command) {
    if (w.size() != 1) return fail(std::string(w[0]) + " takes no arguments");
    return ok(std::move(command));
}

// Reads digits only, over the full 64 bits. A double is exact for whole numbers only up to 2^53,
// so a large seed read through parseNumber could change. Signs, fractions and exponents are
// refused, and so is 18446744073709551616, one more than the type holds.
std::optional<std::uint64_t> parseWhole(std::string_view text) {
    std::uint64_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

ParsedLine parseAt(const std::vector<std::string_view>& w) {
    if (w.size() != 2) return fail("at takes 1 frame number");
    const auto frame = parseWhole(w[1]);
    if (!frame || *frame > kMaxAtFrame)
        return fail("at: the frame must be a whole number from 0 to " + std::to_string(kMaxAtFrame));
    return ok(AtFrame{*frame});
}

std::optional<TouchStep> touchStepNamed(std::string_view word) {
    if (word == "began") return TouchStep::Down;
    if (word == "moved") return TouchStep::Move;
    if (word == "ended") return TouchStep::Up;
    if (word == "cancelled") return TouchStep::Cancel;
    return std::nullopt;
}

ParsedLine parseTouch(const std::vector<std::string_view>& w) {
    if (w.size() < 2) return fail("touch needs began, moved, ended or cancelled and 2 numbers");
    const auto step = touchStepNamed(w[1]);
    if (!step) return fail("touch: " + quoted(w[1]) + " is not began, moved, ended or cancelled");
    std::vector<float> n;
    // Coordinates start at word 2, after the command and the phase: "touch began 10 20" gives n =
    // {10, 20}.
    if (auto err = readCoordinates(w, 2, n, 2)) return fail(*err);
    if (w.size() > 4) return fail("touch takes a phase and 2 numbers");
    return ok(TouchPhaseAt{*step, {n[0], n[1]}});
}

ParsedLine parseKey(const std::vector<std::string_view>& w) {
    if (w.size() != 3 || (w[2] != "down" && w[2] != "up")) return fail("key takes back or escape, then down or up");
    if (w[1] != "back" && w[1] != "escape") return fail("key takes back or escape, then down or up");
    return ok(KeyPress{w[1] == "back" ? engine::KeyCode::Back : engine::KeyCode::Escape, w[2] == "down"});
}

ParsedLine parseScroll(const std::vector<std::string_view>& w) {
    std::vector<float> n;
    // The notches are read as a third coordinate, so they too must be a number that fits a float.
    if (auto err = readCoordinates(w, 3, n)) return fail(*err);
    if (w.size() > 4) return fail("scroll takes 3 numbers");
    return ok(Scroll{{n[0], n[1]}, n[2]});
}

ParsedLine parseFrameSize(const std::vector<std::string_view>& w) {
    const std::string limits =
        "window: the width and height must be whole numbers from 1 to " + std::to_string(kMaxFrameSide);
    if (w.size() != 3) return fail("window takes a width and a height");
    const auto width = parseWhole(w[1]), height = parseWhole(w[2]);
    // Zero is refused as well as anything above the limit. Whole numbers up to 16384 are exact as
    // floats, so the casts below lose nothing.
    if (!width || !height || *width < 1 || *height < 1 || *width > kMaxFrameSide || *height > kMaxFrameSide)
        return fail(limits);
    return ok(FrameSize{{static_cast<float>(*width), static_cast<float>(*height)}});
}

ParsedLine parseSeed(const std::vector<std::string_view>& w) {
    // A wrong number of words and a bad number both end as nothing here and share one message.
    const auto seed = w.size() == 2 ? parseWhole(w[1]) : std::nullopt;
    if (!seed) return fail("seed takes one whole number");
    return ok(Seed{*seed});
}

ParsedLine parseSaved(const std::vector<std::string_view>& w) {
    // The word count keeps this apart from a key that is itself called none: "saved none 5" has
    // three words and stores the value 5 under that key.
    if (w.size() == 2 && w[1] == "none") return ok(SavedKey{{}, {}, true});
    if (w.size() != 3) return fail("saved takes a key and its value, or none");
    // Decoding comes after the split into words, so blanks that were escaped stay inside their key
    // or value: "saved my%20key %" gives the key "my key" and an empty value.
    auto key = percentDecoded(w[1]), value = percentDecoded(w[2]);
    if (!key || !value) return fail("saved: a '%' must start %XX (two hex digits), or stand alone for nothing");
    // The line was already checked for control bytes, but %00 turns into a NUL only on decoding,
    // so the key has to be tested again here.
    if (!engine::isStorableKey(*key)) return fail("saved: a key cannot hold a NUL character");
    return ok(SavedKey{std::move(*key), std::move(*value), false});
}

// `assets arrived GROUP` or `assets waiting PROGRESS GROUP`: the group is the
// rest of the line (its names hold spaces).
ParsedLine parseAssets(const std::vector<std::string_view>& w, std::string_view line) {
    // Drops the first `words` words and the blanks after them, leaving the blanks inside the rest
    // as written: after three words, "assets waiting 0.5 level one" leaves "level one". `line`
    // must be the trimmed text that `w` was split from, or the word lengths would not match it.
    const auto restAfter = [&](std::size_t words) {
        std::string_view rest = line;
        for (std::size_t i = 0; i < words; ++i) rest = trim(rest.substr(w[i].size()));
        return std::string(rest);
    };
    // A group that has arrived carries progress 1, so the field is meaningful in both states.
    if (w.size() >= 3 && w[1] == "arrived") return ok(AssetsState{restAfter(2), true, 1});
    if (w.size() >= 4 && w[1] == "waiting") {
        const auto progress = parseNumber(w[2]);
        if (!progress || *progress < 0 || *progress > 1)
            return fail("assets waiting: the progress must be from 0 to 1");
        return ok(AssetsState{restAfter(3), false, static_cast<float>(*progress)});
    }
    return fail("assets takes arrived GROUP, or waiting PROGRESS GROUP");
}

}  // namespace

std::optional<double> parseNumber(std::string_view text) {
    const DecimalRead read = readDecimal(text);
    // The finite test refuses nan and infinity even if the conversion accepts them as numbers.
    if (read.status != std::errc() || !std::isfinite(read.value)) return std::nullopt;
    return read.value;
}

bool isOutOfRangeNumber(std::string_view text) {
    const DecimalRead read = readDecimal(text);
    // Covers 1e999, which no double holds. The test below covers 1e39, which parseNumber accepts
    // but a coordinate cannot hold; for nan and plain words the answer is false, so they are
    // reported as no number.
    if (read.status == std::errc::result_out_of_range) return true;
    return read.status == std::errc() && std::isfinite(read.value) &&
           std::fabs(read.value) > static_cast<double>(std::numeric_limits<float>::max());
}

bool isStartingLine(const ScriptCommand& command) {
    // A frame size and the state of the assets are left out because they may also come after the
    // start; these two are refused there.
    return std::holds_alternative<Seed>(command) || std::holds_alternative<SavedKey>(command);
}

ParsedLine parseScriptLine(std::string_view line) {
    // Length and bytes are checked before anything else, so the routines below see bounded text
    // without control bytes other than tab and carriage return.
    if (line.size() > kMaxScriptLine) return fail("line is longer than " + std::to_string(kMaxScriptLine) + " bytes");
    if (!isPrintable(line)) return fail("line holds control or binary bytes");
    const std::string_view trimmed = trim(line);
    // An empty result has neither command nor error: it counts as ok, and the caller has nothing
    // to run.
    if (trimmed.empty() || trimmed.front() == '#') return {};
    // Must come before the comment is cut off, since a '#' belongs to a host value. The test of
    // the fifth character keeps words that merely begin with "host" from being taken for it.
    if (trimmed.substr(0, 4) == "host" && (trimmed.size() == 4 || isSpace(trimmed[4]))) return parseHost(trimmed);

    const auto w = words(withoutComment(trimmed));
    if (w.empty()) return {};
    const std::string_view cmd = w[0];
    if (cmd == "wait" || cmd == "frames") return parseTime(w);
    if (cmd == "down") return parsePoint(w, TouchStep::Down, false);
    if (cmd == "move") return parsePoint(w, TouchStep::Move, false);
    if (cmd == "up") return parsePoint(w, TouchStep::Up, false);
    if (cmd == "tap") return parsePoint(w, TouchStep::Down, true);
    if (cmd == "drag") return parseDrag(w);
    if (cmd == "back") return parseWithoutArguments(w, Back{});
    if (cmd == "background") return parseWithoutArguments(w, Background{});
    if (cmd == "foreground") return parseWithoutArguments(w, Foreground{});
    if (cmd == "reward") return parseReward(w);
    if (cmd == "dump") return parseWithoutArguments(w, Dump{});
    if (cmd == "events") return parseWithoutArguments(w, Events{});
    if (cmd == "at") return parseAt(w);
    if (cmd == "touch") return parseTouch(w);
    if (cmd == "key") return parseKey(w);
    if (cmd == "scroll") return parseScroll(w);
    if (cmd == "window") return parseFrameSize(w);
    if (cmd == "seed") return parseSeed(w);
    if (cmd == "saved") return parseSaved(w);
    // Needs the text as well as the words, since the group name may hold blanks; it gets the same
    // comment-free text that `w` came from.
    if (cmd == "assets") return parseAssets(w, withoutComment(trimmed));
    if (cmd == "quit") return parseWithoutArguments(w, Quit{});
    if (cmd == "screenshot") {
        if (w.size() != 2) return fail("screenshot takes one name");
        if (!isSafeFileStem(w[1])) return fail("screenshot: the name may hold only letters, digits, '-', '_' and '.'");
        return ok(Screenshot{std::string(w[1])});
    }
    return fail("unknown command " + quoted(cmd));
}

}  // namespace holiday
