/*
 * Turns manifest text into a list of entries and a list of errors. readManifest loads the file and
 * hands its text to parseManifest, which cuts each entry line into kind, size and name. A bad line
 * adds one error with its line number and is skipped while parsing goes on, so a single run
 * reports every bad line. Entries can therefore be present alongside errors, and callers need to
 * look at both.
 */
#include "assets/tools/manifest.h"

#include <charconv>
#include <fstream>
#include <set>
#include <sstream>
#include <utility>

namespace assets {
namespace {

// Counts the carriage return as a blank, because the file is read in binary and CRLF lines keep
// theirs.
constexpr std::string_view kBlanks = " \t\r";

std::string_view trim(std::string_view s) {
    const auto first = s.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    const auto last = s.find_last_not_of(kBlanks);
    return s.substr(first, last - first + 1);
}

// Splits off the first blank-separated word; the rest keeps inner blanks.
std::string_view takeWord(std::string_view& s) {
    s = trim(s);
    const auto end = s.find_first_of(kBlanks);
    const auto word = s.substr(0, end);
    // The test for npos is needed because substr throws when its start lies past the end.
    s = end == std::string_view::npos ? std::string_view{} : s.substr(end);
    return word;
}

bool parsePositive(std::string_view s, int& out) {
    // The whole text must be one number: "12px", "0", "-3", an empty string and a value too big
    // for int all fail. The output may have been changed even then.
    const auto* end = s.data() + s.size();
    const auto result = std::from_chars(s.data(), end, out);
    return result.ec == std::errc{} && result.ptr == end && out > 0;
}

bool parseSize(std::string_view s, int& w, int& h) {
    const auto x = s.find('x');
    return x != std::string_view::npos && parsePositive(s.substr(0, x), w) && parsePositive(s.substr(x + 1), h);
}

std::string lineError(int line, const std::string& message) { return "line " + std::to_string(line) + ": " + message; }

// "# Tile screens: level list, loader" is the section "Tile screens".
std::string sectionTitle(std::string_view comment) {
    std::string_view title = comment.substr(1);
    title = title.substr(0, title.find_first_of(":("));
    return std::string(trim(title));
}

}  // namespace

std::optional<Kind> kindFromWord(std::string_view word) {
    if (word == "picture") return Kind::Picture;
    if (word == "effect") return Kind::Effect;
    if (word == "music") return Kind::Music;
    if (word == "particle") return Kind::Particle;
    if (word == "font") return Kind::Font;
    return std::nullopt;
}

std::string_view kindWord(Kind kind) {
    switch (kind) {
        case Kind::Picture:
            return "picture";
        case Kind::Effect:
            return "effect";
        case Kind::Music:
            return "music";
        case Kind::Particle:
            return "particle";
        case Kind::Font:
            return "font";
    }
    return "?";
}

Manifest parseManifest(std::string_view text) {
    Manifest manifest;
    std::set<std::string, std::less<>> seen;
    int lineNo = 0;
    std::string_view previous;
    std::string section;
    while (!text.empty()) {
        const auto eol = text.find('\n');
        const std::string_view raw = text.substr(0, eol);
        std::string_view rest = trim(raw);
        text = eol == std::string_view::npos ? std::string_view{} : text.substr(eol + 1);
        ++lineNo;
        // Updated before the skip below, so that comments and blank lines also count as the line
        // above.
        const std::string_view above = std::exchange(previous, raw);
        if (rest.empty() || rest.front() == '#') continue;
        // Only a comment directly above an entry starts a section; after a blank line in between,
        // the entry stays in the previous one.
        if (above.substr(0, 2) == "# ") section = sectionTitle(above);

        const auto kindText = takeWord(rest);
        const auto sizeText = takeWord(rest);
        const auto name = trim(rest);
        const auto kind = kindFromWord(kindText);
        if (!kind) {
            manifest.errors.push_back(lineError(lineNo, "unknown kind '" + std::string(kindText) + "'"));
            continue;
        }
        Entry entry{*kind, 0, 0, std::string(name), lineNo, section};
        // Checked before the size, so "picture star.png", where the name is taken as the size,
        // reports a missing file name.
        if (name.empty()) {
            manifest.errors.push_back(lineError(lineNo, "no file name"));
            continue;
        }
        if (*kind == Kind::Picture) {
            if (!parseSize(sizeText, entry.width, entry.height)) {
                manifest.errors.push_back(
                    lineError(lineNo, "picture size must be WxH, got '" + std::string(sizeText) + "'"));
                continue;
            }
        } else if (sizeText != "-") {
            manifest.errors.push_back(lineError(lineNo, "size must be '-' for " + std::string(kindText)));
            continue;
        }
        // Comes after the other checks, so a rejected line does not reserve its name. Names are
        // unique across all kinds.
        if (!seen.insert(entry.name).second) {
            manifest.errors.push_back(lineError(lineNo, "duplicate name '" + entry.name + "'"));
            continue;
        }
        manifest.entries.push_back(std::move(entry));
    }
    return manifest;
}

Manifest readManifest(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Manifest missing;
        missing.errors.push_back("cannot read " + path);
        return missing;
    }
    std::ostringstream text;
    text << in.rdbuf();
    // The temporary string outlives the call, and the parser copies names out of it.
    return parseManifest(text.str());
}

}  // namespace assets
