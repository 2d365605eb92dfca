/*
 * Turns the command line into options and writes the help from the same table that drives the
 * parsing. Each argument is looked up in the table, and the row found checks its value and stores
 * it through its `apply` function. Parsing stops at the first fault; rules between options are
 * checked after the loop, and defaults that depend on the environment or the program's place are
 * filled in last. Faults are reported as text in the result, so the caller must look at `error`
 * before it uses the options.
 */
#include "platform/options.h"

#include <charconv>
#include <cstdlib>
#include <string_view>
#include <system_error>

#include <pwd.h>
#include <unistd.h>

#include "platform/assets_folder.h"

#ifndef HOLIDAY_VERSION
#error "HOLIDAY_VERSION names the version (the VERSION file, through CMake)"
#endif

namespace holiday {
namespace {

// Takes plain decimal digits and nothing else. std::from_chars skips no spaces and accepts no sign
// for an unsigned type, so " 5", "+5" and "-5" fail at once. "12x" parses as 12 but stops before
// the x, which the comparison of `end` catches, and a number beyond 64 bits comes back as an error
// in `ec`.
std::optional<std::uint64_t> parseUnsigned(const std::string& text) {
    std::uint64_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

// Splits at the first x: "1280x720" gives 1280 and 720. In "1280x720x2" the second part is
// "720x2", which parseUnsigned refuses, as it does the empty part of "1280x". The range is checked
// on the whole numbers, before they become floats.
std::optional<engine::Size> parseWindow(const std::string& text) {
    const auto x = text.find('x');
    if (x == std::string::npos) return std::nullopt;
    const auto w = parseUnsigned(text.substr(0, x));
    const auto h = parseUnsigned(text.substr(x + 1));
    const auto fits = [](std::uint64_t side) { return side >= kMinimumWindowSide && side <= kMaximumWindowSide; };
    if (!w || !h || !fits(*w) || !fits(*h)) return std::nullopt;
    return engine::Size{static_cast<float>(*w), static_cast<float>(*h)};
}

std::optional<RendererChoice> parseRenderer(const std::string& text) {
    if (text == "auto") return RendererChoice::Auto;
    if (text == "gpu") return RendererChoice::Gpu;
    if (text == "software") return RendererChoice::Software;
    return std::nullopt;
}

// A value that names something (a file, a folder): any text but an empty one.
template <typename Field>
bool takeName(Field& field, const std::string& value) {
    // The field is assigned even when the value is empty; the false result is what makes
    // parseOptions report the fault. Being a template, it fills both optional strings and paths.
    field = value;
    return !value.empty();
}

// One option of the command line. `value` names its value in the help (empty:
// the option takes none), `need` says what the value must be, and `apply`
// takes it into the options, false when it is not such a value. --help is
// made from this table, in its order.
struct OptionSpec {
    std::string_view name;
    std::string_view shortName;
    std::string_view value;
    std::string_view need;
    std::string_view help;
    // A plain function pointer, so the lambdas in the table cannot capture anything; they reach
    // the options only through `parsed`.
    bool (*apply)(ParsedOptions& parsed, const std::string& value);
};

// The order of the rows is the order of the help. An option given twice is applied twice, so its
// last value stands. A new row is parsed and listed by --help without further code, but the short
// text in usage() is written by hand and has to be changed with it. In a row with a value, `need`
// completes the message "NAME needs ...", so it must read as a noun phrase.
constexpr OptionSpec kOptions[] = {
    {"--headless", "", "", "", "play without a window or sound, on a virtual clock; needs --script or --monkey",
     [](ParsedOptions& p, const std::string&) { return p.options.headless = true; }},
    {"--script", "", "FILE|-", "a file name or -",
     "play the input script FILE (- reads standard input), then end with its status; in the window it plays in "
     "real time",
     [](ParsedOptions& p, const std::string& v) { return takeName(p.options.script, v); }},
    {"--monkey", "", "N", "a number of events",
     "play N seeded random events over every screen (with --headless); the seed is printed first",
     [](ParsedOptions& p, const std::string& v) { return (p.options.monkeyEvents = parseUnsigned(v)).has_value(); }},
    {"--guided", "", "", "",
     "with --monkey: also play, at random moments, a step of the running activity as a child would; the run ends "
     "with status 1 when some activity's end was never reached",
     [](ParsedOptions& p, const std::string&) { return p.options.guided = true; }},
    {"--seed", "", "N", "a whole number",
     "fix the game's random choices, so that a run repeats exactly (default: a fresh seed from the system)",
     [](ParsedOptions& p, const std::string& v) { return (p.options.seed = parseUnsigned(v)).has_value(); }},
    {"--data-dir", "", "DIR", "a folder",
     "the folder that keeps the player's progress (default: $XDG_DATA_HOME/holiday, else ~/.local/share/holiday)",
     [](ParsedOptions& p, const std::string& v) { return takeName(p.options.dataDir, v); }},
    {"--assets", "", "DIR", "a folder",
     "the game's pictures, sounds and font (default: share/holiday of the installation the program is in, else "
     "assets/res of the source tree it was built in)",
     [](ParsedOptions& p, const std::string& v) { return p.options.assetsGiven = takeName(p.options.assetsDir, v); }},
    {"--window", "", "WxH", "WxH with each side from 64 to 16384, e.g. 1280x720",
     "the window's size in pixels, each side from 64 to 16384; headless, the size of the screenshots (default: "
     "1024x768)",
     [](ParsedOptions& p, const std::string& v) {
         // `window` and `renderer` are not optional fields, so a refused value must leave their
         // defaults alone; they are written only after the parse succeeds.
         const auto size = parseWindow(v);
         if (size) p.options.window = *size;
         return size.has_value();
     }},
    {"--renderer", "", "auto|gpu|software", "auto, gpu or software",
     "how the window draws (default: auto, the GPU unless its only OpenGL is a software one)",
     [](ParsedOptions& p, const std::string& v) {
         const auto choice = parseRenderer(v);
         if (choice) p.options.renderer = *choice;
         return choice.has_value();
     }},
    {"--screenshot-dir", "", "DIR", "a folder",
     "where screenshots go: F12 and the script's screenshot lines (default: in the window $XDG_PICTURES_DIR/holiday, "
     "else ~/Pictures/holiday; headless, none are taken without it)",
     [](ParsedOptions& p, const std::string& v) { return takeName(p.options.screenshotDir, v); }},
    {"--log", "", "FILE|-", "a file name or -",
     "where the JSON lines go, - for standard output: the window's event log as it fills, a script's dump and events "
     "lines (default: standard output for a script's lines; none in the window's free play)",
     [](ParsedOptions& p, const std::string& v) { return takeName(p.options.log, v); }},
    {"--record", "", "FILE", "a file name",
     "record the session in FILE as it plays, as a script that replays it exactly with --headless --script FILE: "
     "the seed, the window's size, the saved keys at the start, every touch, key and answer of the host with the "
     "frame it came in; on a crash the recording is closed and its place said",
     [](ParsedOptions& p, const std::string& v) { return takeName(p.options.record, v); }},
    {"--help", "-h", "", "", "print this help and exit",
     [](ParsedOptions& p, const std::string&) { return p.help = true; }},
    {"--version", "", "", "", "print the version and exit",
     [](ParsedOptions& p, const std::string&) { return p.version = true; }},
};

// Names must match in full; abbreviations are not recognised. Most rows have an empty short name,
// and without the check for it an empty argument would match the first of them, --headless. The
// pointer returned leads into the constant table and stays valid while the program runs.
const OptionSpec* findOption(std::string_view name) {
    for (const OptionSpec& spec : kOptions) {
        if (name == spec.name || (!spec.shortName.empty() && name == spec.shortName)) return &spec;
    }
    return nullptr;
}

// The statuses, as --help and the README give them.
constexpr std::string_view kExitStatuses =
    "Exit status:\n"
    "  0  the game, its script or the monkey ended normally\n"
    "  1  the window or its renderer could not be made; a guided monkey never\n"
    "     reached some activity's end\n"
    "  2  a fault in the command line, a script line or a script file; an assets or\n"
    "     data folder refused; no display to show the window on\n"
    "  3  another program is using the data folder\n";

// Together these leave 49 characters (79 - 30) for the description on each line.
constexpr std::size_t kHelpColumn = 30;
constexpr std::size_t kHelpWidth = 79;

// Appends `text` wrapped at kHelpWidth, each line starting at kHelpColumn
// (the first after `used` characters already on it).
void appendWrapped(std::string& out, std::string_view text, std::size_t used) {
    std::size_t column = used;
    // Names that reach the help column get a line of their own. "      --renderer
    // auto|gpu|software" is 34 characters long, so its description starts on the next line; "
    // --headless" is 16 long and is padded with 14 spaces.
    if (column >= kHelpColumn) {
        out += '\n';
        column = 0;
    }
    out.append(kHelpColumn - column, ' ');
    column = kHelpColumn;
    bool lineStart = true;
    while (!text.empty()) {
        const std::size_t space = text.find(' ');
        const std::string_view word = text.substr(0, space);
        // The last word has no space after it. Adding 1 to npos would wrap round to 0 and give the
        // same text again, so the loop would never end; the text is emptied instead.
        text = space == std::string_view::npos ? std::string_view{} : text.substr(space + 1);
        // The 1 counts the space before the word: at column 70 a word of 8 characters still fits
        // (79), one of 9 moves to the next line. A word too long for a whole line is not split,
        // since nothing wraps at the start of a line. Widths are counted in bytes, so the help
        // texts need to stay ASCII to line up.
        if (!lineStart && column + 1 + word.size() > kHelpWidth) {
            out += '\n';
            out.append(kHelpColumn, ' ');
            column = kHelpColumn;
            lineStart = true;
        }
        if (!lineStart) {
            out += ' ';
            ++column;
        }
        out += word;
        column += word.size();
        lineStart = false;
    }
    out += '\n';
}

}  // namespace

std::string usage() {
    return "usage: holiday [--headless] [--script FILE|-] [--monkey N [--guided]]\n"
           "               [--seed N] [--data-dir DIR] [--assets DIR] [--window WxH]\n"
           "               [--renderer auto|gpu|software] [--screenshot-dir DIR]\n"
           "               [--log FILE|-] [--record FILE] [--help] [--version]\n"
           "Try 'holiday --help' for more.\n";
}

std::string helpText() {
    std::string text =
        "Usage: holiday [OPTION]...\n"
        "The holiday activities game for children: a splash, a menu, a list of seven\n"
        "activities and the activities themselves. It opens in a window, where the\n"
        "mouse is the finger, Escape or Backspace the back key, the mouse wheel\n"
        "scrolls the lists, F11 toggles full screen and F12 takes a screenshot. With\n"
        "--headless it plays an input script or the monkey on a virtual clock.\n"
        "\n"
        "Options:\n";
    for (const OptionSpec& spec : kOptions) {
        // Six spaces are as wide as "  -h, ", so the long names line up whether or not there is a
        // short one.
        std::string names = spec.shortName.empty() ? "      " : "  " + std::string(spec.shortName) + ", ";
        names += spec.name;
        if (!spec.value.empty()) names += " " + std::string(spec.value);
        text += names;
        appendWrapped(text, spec.help, names.size());
    }
    text += "\n";
    text += kExitStatuses;
    return text;
}

// The version is joined to its neighbours as adjacent string literals, so HOLIDAY_VERSION must be
// defined as a quoted string.
std::string versionText() {
    return "holiday " HOLIDAY_VERSION
           "\n"
           "Copyright (C) 2026-2027 the Holiday activities developers.\n"
           "The code and the generated assets are under the MIT licence; the font is\n"
           "under its own, the SIL Open Font Licence 1.1.\n";
}

std::string programVersion() { return HOLIDAY_VERSION; }

// Tries XDG_DATA_HOME, then HOME, then the home folder in the effective user's password entry.
// Each is used only when it starts with a slash: a relative path would move the saved progress
// with the current directory. An empty path means that none of them served, and parseOptions turns
// that into an error.
std::filesystem::path defaultDataDir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && *xdg == '/') {
        return std::filesystem::path(xdg) / "holiday";
    }
    if (const char* home = std::getenv("HOME"); home != nullptr && *home == '/') {
        return std::filesystem::path(home) / ".local" / "share" / "holiday";
    }
    // Never a folder shared between users, such as one under /tmp.
    if (const passwd* user = ::getpwuid(::geteuid());
        user != nullptr && user->pw_dir != nullptr && *user->pw_dir == '/') {
        return std::filesystem::path(user->pw_dir) / ".local" / "share" / "holiday";
    }
    return {};
}

std::filesystem::path defaultAssetsDir(const std::filesystem::path& programPath) {
    return findAssetsFolder(programLocation(programPath));
}

// `args` comes without the program's name, which is passed apart because the search for the assets
// starts from it.
ParsedOptions parseOptions(const std::vector<std::string>& args, const std::filesystem::path& programPath) {
    ParsedOptions parsed;
    for (std::size_t i = 0; i < args.size() && parsed.error.empty(); ++i) {
        // --name VALUE, or --name=VALUE.
        const std::string& arg = args[i];
        // Only arguments that start with two dashes are split, at their first equals sign:
        // "--log=a=b" is the option --log with the value "a=b". Without an equals sign npos makes
        // the name the whole argument.
        const std::size_t equals = arg.rfind("--", 0) == 0 ? arg.find('=') : std::string::npos;
        const std::string name = arg.substr(0, equals);
        const OptionSpec* spec = findOption(name);
        if (spec == nullptr) {
            parsed.error = "unknown option " + arg;
        } else if (spec->value.empty()) {
            // Even "--headless=" is refused: what counts is the sign, not whether text follows it.
            if (equals != std::string::npos)
                parsed.error = name + " takes no value";
            else
                spec->apply(parsed, "");
        } else {
            const bool inline_ = equals != std::string::npos;
            const bool present = inline_ || i + 1 < args.size();
            // The next argument is taken as the value whatever it looks like, which lets "--script
            // -" work. The increment of `i` skips it in the loop and runs only when `present` has
            // shown that it exists.
            const std::string value = inline_ ? arg.substr(equals + 1) : present ? args[++i] : "";
            if (!present || !spec->apply(parsed, value)) {
                // "--seed abc" gives "--seed needs a whole number (not abc)"; a missing or empty
                // value leaves out the brackets.
                parsed.error = name + " needs " + std::string(spec->need);
                if (present && !value.empty()) parsed.error += " (not " + value + ")";
            }
        }
    }
    Options& o = parsed.options;
    // Checked after the loop so that the order of the arguments does not matter: --guided may come
    // before --monkey. Each check first asks for an empty error, so the earliest message is kept.
    if (parsed.error.empty() && o.script && o.monkeyEvents)
        parsed.error = "--script and --monkey cannot be used together";
    if (parsed.error.empty() && o.guided && !o.monkeyEvents) parsed.error = "--guided goes with --monkey N";
    if (parsed.error.empty() && o.record && o.monkeyEvents)
        parsed.error = "--record and --monkey cannot be used together (the monkey's seed replays it)";
    if (o.dataDir.empty()) o.dataDir = defaultDataDir();
    if (o.dataDir.empty() && parsed.error.empty())
        parsed.error =
            "no data folder: neither HOME nor XDG_DATA_HOME is set and the user has no home; pass --data-dir DIR";
    // Finding no assets folder sets no error here; the path stays empty and checkAssets in main
    // reports it, after --help and --version have been answered.
    if (!o.assetsGiven) o.assetsDir = defaultAssetsDir(programPath);
    return parsed;
}

}  // namespace holiday
