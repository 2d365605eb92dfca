/*
 * Pulls quoted asset names out of text with a regular expression and compares them with the
 * manifest's names. collectNames sorts each find into exact names or %d patterns and may be called
 * for several texts with the same NamedFiles, which then gathers them all. checkNames reads that
 * result: exact names are looked up in a set, patterns are tried against the entries by a
 * recursive matcher, and on request each entry must be named in turn.
 */
#include "assets/tools/name_check.h"

#include <algorithm>
#include <cctype>
#include <regex>
#include <set>

namespace assets {
namespace {

const std::regex& quotedName() {
    static const std::regex re(R"re("([^"\n]*\.(png|mp3|wav|plist|ttf))")re");
    return re;
}

const std::regex& rangeTail() {
    static const std::regex re(R"re(^ to "([^"\n]*)")re");
    return re;
}

struct Numbered {
    std::string head, digits, tail;
};

// Splits a name around its last run of digits; false when it has none.
bool splitLastNumber(const std::string& name, Numbered& out) {
    const auto last = name.find_last_of("0123456789");
    if (last == std::string::npos) return false;
    auto first = last;
    while (first > 0 && std::isdigit(static_cast<unsigned char>(name[first - 1]))) --first;
    out = {name.substr(0, first), name.substr(first, last - first + 1), name.substr(last + 1)};
    return true;
}

// "a_01.png" to "a_04.png" gives a_01 .. a_04, zero-padded like the first.
std::vector<std::string> expandRange(const std::string& from, const std::string& to) {
    Numbered a, b;
    // Both ends must differ in that number alone. An empty result is not an error: collectNames
    // has already added the first name by itself.
    if (!splitLastNumber(from, a) || !splitLastNumber(to, b) || a.head != b.head || a.tail != b.tail) return {};
    const int lo = std::stoi(a.digits);
    const int hi = std::stoi(b.digits);
    if (hi < lo || hi - lo > 1000) return {};
    std::vector<std::string> names;
    for (int i = lo; i <= hi; ++i) {
        std::string number = std::to_string(i);
        // "a_08.png" to "a_11.png" gives 08, 09, 10, 11: the first name sets the minimum width,
        // and longer numbers are not cut.
        if (number.size() < a.digits.size()) number.insert(0, a.digits.size() - number.size(), '0');
        names.push_back(a.head + number + a.tail);
    }
    return names;
}

void addOnce(std::vector<std::string>& list, std::string name) {
    if (std::find(list.begin(), list.end(), name) == list.end()) list.push_back(std::move(name));
}

void addName(NamedFiles& into, std::string name) {
    if (name.find("%d") != std::string::npos) {
        addOnce(into.patterns, std::move(name));
    } else {
        addOnce(into.literals, std::move(name));
    }
}

bool matchNumberAt(std::string_view name, std::size_t& pos) {
    if (pos >= name.size() || !std::isdigit(static_cast<unsigned char>(name[pos]))) return false;
    // A leading 0 is a whole number by itself, so "hit_%d.wav" fits "hit_0.wav" but not
    // "hit_01.wav", where the 1 is left over.
    if (name[pos] == '0') {
        ++pos;
        return true;
    }
    while (pos < name.size() && std::isdigit(static_cast<unsigned char>(name[pos]))) ++pos;
    return true;
}

// Backtracking is needed only when a %d is followed by digits in the pattern.
bool matchFrom(std::string_view pattern, std::size_t p, std::string_view name, std::size_t n,
               std::vector<int>* numbers) {
    while (p < pattern.size()) {
        if (pattern.compare(p, 2, "%d") == 0) {
            std::size_t end = n;
            if (!matchNumberAt(name, end)) return false;
            // Tries the longest number first and gives digits back one at a time. Pattern
            // "a%d5.png" on "a125.png" first takes 125, finds no 5 left, then takes 12 and
            // succeeds.
            for (std::size_t cut = end; cut > n; --cut) {
                if (!matchFrom(pattern, p + 2, name, cut, numbers)) continue;
                // Runs while the recursion unwinds after a full match, so later numbers are
                // already stored and this one goes in front: "p%d_%d.png" on "p3_12.png" gives 3,
                // 12. Failed attempts store nothing.
                if (numbers) numbers->insert(numbers->begin(), std::stoi(std::string(name.substr(n, cut - n))));
                return true;
            }
            return false;
        }
        if (n >= name.size() || pattern[p] != name[n]) return false;
        ++p;
        ++n;
    }
    return n == name.size();
}

}  // namespace

void collectNames(std::string_view text, NamedFiles& into) {
    // The match iterators point into this copy, so it has to live as long as the loop.
    const std::string owned(text);
    for (auto it = std::sregex_iterator(owned.begin(), owned.end(), quotedName()); it != std::sregex_iterator(); ++it) {
        const std::string name = (*it)[1].str();
        addName(into, name);
        std::smatch range;
        const auto after = (*it)[0].second;
        // The range must begin right after the closing quote. This search does not advance `it`,
        // so the second name is met again by the loop and addOnce drops the repeat.
        if (std::regex_search(after, owned.cend(), range, rangeTail(), std::regex_constants::match_continuous)) {
            for (auto& member : expandRange(name, range[1].str())) addName(into, std::move(member));
        }
    }
}

bool matchesPattern(std::string_view pattern, std::string_view name, std::vector<int>* numbers) {
    if (numbers) numbers->clear();
    return matchFrom(pattern, 0, name, 0, numbers);
}

std::vector<std::string> checkNames(const NamedFiles& named, const std::vector<std::string>& manifestNames,
                                    NameCheck options) {
    std::vector<std::string> problems;
    const std::set<std::string, std::less<>> listed(manifestNames.begin(), manifestNames.end());
    for (const auto& literal : named.literals) {
        if (!listed.contains(literal)) problems.push_back("not in the manifest: \"" + literal + "\"");
    }
    for (const auto& pattern : named.patterns) {
        const bool any = std::any_of(manifestNames.begin(), manifestNames.end(),
                                     [&](const std::string& n) { return matchesPattern(pattern, n); });
        if (!any) problems.push_back("no manifest entry fits the pattern \"" + pattern + "\"");
    }
    if (!options.requireEveryEntryNamed) return problems;
    const std::set<std::string, std::less<>> literals(named.literals.begin(), named.literals.end());
    for (const auto& entry : manifestNames) {
        if (literals.contains(entry)) continue;
        const bool any = std::any_of(named.patterns.begin(), named.patterns.end(),
                                     [&](const std::string& p) { return matchesPattern(p, entry); });
        if (!any) problems.push_back("listed but never named: \"" + entry + "\"");
    }
    return problems;
}

}  // namespace assets
