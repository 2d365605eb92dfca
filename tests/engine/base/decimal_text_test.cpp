#include "engine/base/decimal_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

// Each text read by doubleFromChars and by the standard library's own
// from_chars (general format), which the host's library has.
class DecimalTextTest : public ::testing::TestWithParam<std::string> {};

TEST_P(DecimalTextTest, ReadsAsFromChars) {
    const std::string& text = GetParam();
    const char* first = text.data();
    const char* last = first + text.size();
    double ours = -7.25, theirs = -7.25;
    const auto mine = engine::doubleFromChars(first, last, ours);
    const auto standard = std::from_chars(first, last, theirs, std::chars_format::general);
    EXPECT_EQ(mine.ec, standard.ec) << text;
    EXPECT_EQ(mine.ptr - first, standard.ptr - first) << text;
    if (std::isnan(theirs)) {
        EXPECT_TRUE(std::isnan(ours)) << text;
    } else {
        EXPECT_EQ(ours, theirs) << text;  // bit for bit: both round to nearest
    }
}

INSTANTIATE_TEST_SUITE_P(Texts, DecimalTextTest,
                         ::testing::Values(
                             // plain numbers
                             "0", "12", "-3", "4.5", ".5", "6.", "-0.0", "0.1", "123456789012345678901234567890",
                             "3.14159265358979323846", "2.2250738585072014e-308",
                             // exponents, complete or not
                             "1e3", "1E-3", "2.5e+2", "7e", "7e+", "7e-x", "8.e2",
                             // what from_chars refuses or stops at
                             "", "-", ".", "-.", "+1", " 1", "1 ", "0x10", "1,5", "--1", "e5", "1.2.3", "12abc",
                             // out of range, both ways
                             "1e400", "-1e400", "1e-400", "4e-320",
                             // the special values, any case, with and without a payload
                             "inf", "-Infinity", "INFINITY", "infin", "nan", "-NaN", "nan(123)", "nan(", "nan(1"));

}  // namespace
