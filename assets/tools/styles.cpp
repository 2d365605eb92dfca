/*
 * Turns the text of a style table into styles, point sets and error messages, and picks the style
 * for a file name. readStyles loads the file and hands it to parseStyles, which cuts it into lines
 * and passes each to the point or the style parser, both filling one StyleTable. A bad line leaves
 * a message in errors and is dropped while parsing goes on, so a caller has to look at errors
 * itself. Labels keep their $N until find fills them in for a matching name.
 */
#include "assets/tools/styles.h"

#include <charconv>
#include <fstream>
#include <sstream>

#include "assets/tools/name_check.h"

namespace assets {
namespace {

// The set includes "\r" so that lines ending in "\r\n" lose it; parseStyles has already cut at
// "\n". The result is a view into `s`, not a copy.
std::string_view trim(std::string_view s) {
    const auto first = s.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    return s.substr(first, s.find_last_not_of(" \t\r") - first + 1);
}

// Empty parts are kept, so "a,,b" gives three and an empty string gives one empty part;
// parseStyleLine's field count relies on this. The parts point into the caller's text, which must
// outlive them.
std::vector<std::string_view> split(std::string_view s, char sep) {
    std::vector<std::string_view> parts;
    while (true) {
        const auto at = s.find(sep);
        parts.push_back(trim(s.substr(0, at)));
        if (at == std::string_view::npos) return parts;
        s = s.substr(at + 1);
    }
}

// Dropping the empty parts makes a run of spaces count as one separator.
std::vector<std::string_view> words(std::string_view s) {
    std::vector<std::string_view> out;
    for (auto part : split(s, ' ')) {
        if (!part.empty()) out.push_back(part);
    }
    return out;
}

// The whole text must be a number: "1.5x" and an empty string both fail. `out` may already be
// overwritten on failure (1.5 for "1.5x"), so callers must test the result first.
bool toDouble(std::string_view s, double& out) {
    const auto* end = s.data() + s.size();
    const auto result = std::from_chars(s.data(), end, out);
    return result.ec == std::errc{} && result.ptr == end;
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::string unescape(std::string_view label) {
    std::string out;
    for (std::size_t i = 0; i < label.size(); ++i) {
        // A backslash before any other character, or at the very end of the label, is kept as it
        // is.
        if (label[i] == '\\' && i + 1 < label.size() && label[i + 1] == 'n') {
            out += '\n';
            ++i;
        } else {
            out += label[i];
        }
    }
    return out;
}

std::string fillNumbers(const std::string& label, const std::vector<int>& numbers) {
    std::string out;
    for (std::size_t i = 0; i < label.size(); ++i) {
        const char next = i + 1 < label.size() ? label[i + 1] : '\0';
        // $1 stands for numbers[0], and just one digit is read: with numbers {7}, "$1" becomes "7"
        // and "$12" becomes "72". A $N beyond the numbers there are stays in the label unchanged.
        if (label[i] == '$' && next >= '1' && next <= '9' && static_cast<std::size_t>(next - '1') < numbers.size()) {
            out += std::to_string(numbers[static_cast<std::size_t>(next - '1')]);
            ++i;
        } else {
            out += label[i];
        }
    }
    return out;
}

std::optional<std::vector<Point>> parsePoints(const std::vector<std::string_view>& items) {
    std::vector<Point> points;
    for (auto item : items) {
        const auto xy = split(item, ',');
        Point p;
        // One bad item refuses the whole list, so a point set is never stored in part.
        if (xy.size() != 2 || !toDouble(xy[0], p.x) || !toDouble(xy[1], p.y)) return std::nullopt;
        points.push_back(p);
    }
    return points;
}

std::string lineError(int line, const std::string& message) {
    return "styles line " + std::to_string(line) + ": " + message;
}

void parsePointLine(std::string_view line, int lineNo, StyleTable& table) {
    auto items = words(line);
    if (items.size() < 3) {
        table.errors.push_back(lineError(lineNo, "@points needs a name and points"));
        return;
    }
    const std::string name(items[1]);
    // Removes "@points" and the name, leaving just the x,y items; the size check above makes sure
    // at least one is left.
    items.erase(items.begin(), items.begin() + 2);
    auto points = parsePoints(items);
    if (!points) {
        table.errors.push_back(lineError(lineNo, "bad point in @points " + name));
        return;
    }
    // A later @points line with the same name replaces the earlier one, unlike styles, where the
    // first match wins.
    table.pointSets[name] = std::move(*points);
}

void parseStyleLine(std::string_view line, int lineNo, StyleTable& table) {
    const auto fields = split(line, '|');
    // Five fields mean exactly four bars, so a label cannot contain one. OPTIONS may be empty, but
    // the bar before it must be there.
    if (fields.size() != 5 || fields[0].empty() || fields[1].empty()) {
        table.errors.push_back(lineError(lineNo, "expected PATTERN | KIND | COLOURS | LABEL | OPTIONS"));
        return;
    }
    Style style;
    style.pattern = std::string(fields[0]);
    style.kind = std::string(fields[1]);
    style.line = lineNo;
    // An empty COLOURS field is not the same as "-": split gives one empty part, which parseColour
    // refuses, and the line is dropped.
    if (fields[2] != "-") {
        for (auto text : split(fields[2], ',')) {
            const auto colour = parseColour(text);
            if (!colour) {
                table.errors.push_back(lineError(lineNo, "bad colour '" + std::string(text) + "'"));
                return;
            }
            style.colours.push_back(*colour);
        }
    }
    style.label = fields[3] == "-" ? std::string{} : unescape(fields[3]);
    for (auto word : words(fields[4])) {
        const auto eq = word.find('=');
        // Cuts at the first "=", so "a=b=c" stores "b=c" under "a". Without one, eq is npos and
        // substr takes the whole word as the key. A repeated key keeps its last value.
        style.options[std::string(word.substr(0, eq))] =
            eq == std::string_view::npos ? std::string("1") : std::string(word.substr(eq + 1));
    }
    table.styles.push_back(std::move(style));
}

}  // namespace

Colour Style::colour(std::size_t i, Colour fallback) const { return i < colours.size() ? colours[i] : fallback; }

std::string Style::option(std::string_view key, std::string_view fallback) const {
    const auto it = options.find(key);
    return it == options.end() ? std::string(fallback) : it->second;
}

double Style::number(std::string_view key, double fallback) const {
    double value = 0;
    const auto it = options.find(key);
    // A malformed number gives the fallback just as a missing key does, with no error recorded.
    return it != options.end() && toDouble(it->second, value) ? value : fallback;
}

std::vector<double> Style::numbers(std::string_view key) const {
    const auto it = options.find(key);
    if (it == options.end()) return {};
    std::vector<double> out;
    for (auto part : split(it->second, ',')) {
        double value = 0;
        if (!toDouble(part, value)) return {};
        out.push_back(value);
    }
    return out;
}

std::optional<ResolvedStyle> StyleTable::find(std::string_view name) const {
    for (const auto& style : styles) {
        std::vector<int> numbers;
        if (matchesPattern(style.pattern, name, &numbers)) {
            // Holds a pointer into `styles`, so the table must outlive the result and its styles
            // must not be added to or moved meanwhile.
            return ResolvedStyle{&style, fillNumbers(style.label, numbers), numbers};
        }
    }
    return std::nullopt;
}

std::optional<Colour> parseColour(std::string_view text) {
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return std::nullopt;
    // Alpha starts at 1 because "#rrggbb" runs the loop three times and leaves it alone. "#ff8000"
    // gives 1, 128/255 (about 0.502), 0 and alpha 1.
    double channels[4] = {0, 0, 0, 1};
    for (std::size_t i = 0; i < (text.size() - 1) / 2; ++i) {
        const int hi = hexDigit(text[1 + 2 * i]);
        const int lo = hexDigit(text[2 + 2 * i]);
        if (hi < 0 || lo < 0) return std::nullopt;
        channels[i] = (hi * 16 + lo) / 255.0;
    }
    return Colour{channels[0], channels[1], channels[2], channels[3]};
}

StyleTable parseStyles(std::string_view text) {
    StyleTable table;
    int lineNo = 0;
    while (!text.empty()) {
        const auto eol = text.find('\n');
        const auto line = trim(text.substr(0, eol));
        text = eol == std::string_view::npos ? std::string_view{} : text.substr(eol + 1);
        // Counted before blank and comment lines are skipped, so the numbers in error messages
        // match the file.
        ++lineNo;
        if (line.empty() || line.front() == '#') continue;
        if (line.starts_with("@points")) {
            parsePointLine(line, lineNo, table);
        } else {
            parseStyleLine(line, lineNo, table);
        }
    }
    return table;
}

StyleTable readStyles(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        StyleTable missing;
        missing.errors.push_back("cannot read " + path);
        return missing;
    }
    std::ostringstream text;
    text << in.rdbuf();
    // The temporary string may go after this call, since the table holds its own copies and no
    // views into the text.
    return parseStyles(text.str());
}

}  // namespace assets
