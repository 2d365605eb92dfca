// The style table: how the generator draws, voices or shapes each file.
//
//   PATTERN | KIND | COLOURS | LABEL | OPTIONS
//
// PATTERN is a file name, where %d stands for a number; the first line that
// fits a name is its style. KIND says what to make (a drawing, a sound recipe
// or a particle preset). COLOURS is a comma-separated list of #rrggbb or
// #rrggbbaa, or "-". LABEL is the text drawn on a picture or spoken by a voice
// ("-" for none); $1, $2 are the numbers of the name, "\n" breaks a line.
// OPTIONS are blank-separated key=value pairs (a bare word means key=1).
//   @points NAME x,y x,y ...     defines a named point list for drawings.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace assets {

struct Colour {
    double r = 0, g = 0, b = 0, a = 1;
};

struct Point {
    double x = 0, y = 0;
};

struct Style {
    std::string pattern;
    std::string kind;
    std::vector<Colour> colours;
    std::string label;
    std::map<std::string, std::string, std::less<>> options;
    int line = 0;

    Colour colour(std::size_t i, Colour fallback = {}) const;
    std::string option(std::string_view key, std::string_view fallback = "") const;
    double number(std::string_view key, double fallback) const;
    bool flag(std::string_view key) const { return options.contains(key); }
    // Numbers of an option written as "a,b,c"; empty when absent or malformed.
    std::vector<double> numbers(std::string_view key) const;
};

// A style chosen for one file, with its label's $N filled in.
struct ResolvedStyle {
    const Style* style = nullptr;
    std::string label;
    std::vector<int> numbers;
};

struct StyleTable {
    std::vector<Style> styles;
    std::map<std::string, std::vector<Point>, std::less<>> pointSets;
    std::vector<std::string> errors;

    std::optional<ResolvedStyle> find(std::string_view name) const;
};

std::optional<Colour> parseColour(std::string_view text);
StyleTable parseStyles(std::string_view text);
StyleTable readStyles(const std::string& path);

}  // namespace assets
