#include "engine/base/decimal_text.h"

#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <string>
#include <string_view>

namespace engine {
namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

const char* skipDigits(const char* p, const char* last) {
    while (p != last && isDigit(*p)) ++p;
    return p;
}

// `word` at `p` in any case: past it, or null.
const char* matchWord(const char* p, const char* last, std::string_view word) {
    if (p == nullptr || static_cast<std::size_t>(last - p) < word.size()) return nullptr;
    for (const char w : word) {
        if (std::tolower(static_cast<unsigned char>(*p)) != w) return nullptr;
        ++p;
    }
    return p;
}

// "infinity", "inf", "nan" or "nan(chars)": past it, or null.
const char* scanSpecial(const char* p, const char* last) {
    if (const char* end = matchWord(p, last, "infinity")) return end;
    if (const char* end = matchWord(p, last, "inf")) return end;
    const char* end = matchWord(p, last, "nan");
    if (end == nullptr || end == last || *end != '(') return end;
    const char* q = end + 1;
    while (q != last && (std::isalnum(static_cast<unsigned char>(*q)) || *q == '_')) ++q;
    return q != last && *q == ')' ? q + 1 : end;
}

// Digits, an optional point and more digits (one digit at least), then an
// exponent when digits follow its sign: past it, or null.
const char* scanDecimal(const char* p, const char* last) {
    const char* end = skipDigits(p, last);
    bool digits = end != p;
    if (end != last && *end == '.') {
        const char* fraction = end + 1;
        end = skipDigits(fraction, last);
        digits = digits || end != fraction;
    }
    if (!digits) return nullptr;
    if (end != last && (*end == 'e' || *end == 'E')) {
        const char* q = end + 1;
        if (q != last && (*q == '+' || *q == '-')) ++q;
        if (const char* exponent = skipDigits(q, last); exponent != q) end = exponent;
    }
    return end;
}

}  // namespace

std::from_chars_result doubleFromChars(const char* first, const char* last, double& value) {
    const char* p = first;
    if (p != last && *p == '-') ++p;
    const char* end = scanSpecial(p, last);
    if (end == nullptr) end = scanDecimal(p, last);
    if (end == nullptr) return {first, std::errc::invalid_argument};
    // The scan has checked the form; strtod (in the C locale the program
    // keeps) only converts it.
    const std::string text(first, end);
    errno = 0;
    const double parsed = std::strtod(text.c_str(), nullptr);
    // strtod flags subnormal results too; from_chars takes them, and refuses
    // only what overflows or underflows to zero.
    if (errno == ERANGE && (parsed == 0 || std::isinf(parsed))) return {end, std::errc::result_out_of_range};
    value = parsed;
    return {end, std::errc()};
}

}  // namespace engine
