// How the bridge reads the host's answers: the "YES" rule, the banner height
// read like a string stream, a null string as empty, a missing method as no value.
#include <climits>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "bridge/host_answers.h"
#include "bridge/vantix.h"
#include "tests/bridge/bridge_fixture.h"

namespace bridge_testing {
namespace {

using testing_support::HostAnswer;

struct BoolCase {
    const char* label;
    HostAnswer answer;
    bool expected;
};

// The table is built on the first call and lives until the program ends, so the returned reference
// stays valid.
const std::vector<BoolCase>& boolCases() {
    static const std::vector<BoolCase> cases = {
        {"YES", HostAnswer::value("YES"), true},
        {"yes", HostAnswer::value("yes"), false},
        {"Yes", HostAnswer::value("Yes"), false},
        {"NO", HostAnswer::value("NO"), false},
        {"YES newline", HostAnswer::value("YES\n"), false},
        {"YES blank", HostAnswer::value("YES "), false},
        {"empty", HostAnswer::value(""), false},
        {"null", HostAnswer::null(), false},
        {"missing method", HostAnswer::missing(), false},
    };
    return cases;
}

// run is the bridge function under test, and method is the host method it asks, whose name differs
// from the label.
struct BoolQuery {
    const char* label;
    bool (*run)();
    std::string_view method;
};

// The answer must be scripted under the host's name to reach the query: isOverlayADLoaded, for
// example, asks isAlertLoaded.
const std::vector<BoolQuery> kBoolQueries = {
    {"isIconADLoaded", Vantix::isIconADLoaded, "isIconLoaded"},
    {"isInterstitalADLoaded", Vantix::isInterstitalADLoaded, "isLoadinterstitialAd"},
    {"isOverlayADLoaded", Vantix::isOverlayADLoaded, "isAlertLoaded"},
};

class QueryAnswersTest : public BridgeTest {};

TEST_F(QueryAnswersTest, BoolQueriesAreTrueOnlyForExactlyYES) {
    for (const BoolQuery& query : kBoolQueries) {
        for (const BoolCase& c : boolCases()) {
            SCOPED_TRACE(std::string(query.label) + " / " + c.label);
            // One fixture serves all the pairs, so the answer is set anew before each query.
            host().script(query.method, c.answer);
            EXPECT_EQ(query.run(), c.expected);
        }
    }
}

struct HeightCase {
    const char* label;
    HostAnswer answer;
    int expected;
};

TEST_F(QueryAnswersTest, BannerHeightIsTheLeadingDecimalNumber) {
    // White space and one sign may come before the digits, and reading ends at the first other
    // character: "1e3" gives 1 and "90.7" gives 90. In "+-5" the second sign stands where a digit
    // is needed, so the result is 0. Text without a leading number, a null answer and a missing
    // method give 0 as well, so a caller cannot tell them from a real height of 0.
    const std::vector<HeightCase> cases = {
        {"90", HostAnswer::value("90"), 90},
        {"leading blank", HostAnswer::value(" 120"), 120},
        {"leading newline and tab", HostAnswer::value("\n\t64"), 64},
        {"trailing newline", HostAnswer::value("64\n"), 64},
        {"plus sign", HostAnswer::value("+90"), 90},
        {"0", HostAnswer::value("0"), 0},
        {"empty", HostAnswer::value(""), 0},
        {"blanks only", HostAnswer::value("  "), 0},
        {"abc", HostAnswer::value("abc"), 0},
        {"px90", HostAnswer::value("px90"), 0},
        // Reading stops at the first character that is no digit, as a host
        // answering "90px" relies on.
        {"90px", HostAnswer::value("90px"), 90},
        {"90abc", HostAnswer::value("90abc"), 90},
        {"exponent", HostAnswer::value("1e3"), 1},
        {"decimal point", HostAnswer::value("90.7"), 90},
        {"two numbers", HostAnswer::value("90 90"), 90},
        {"two signs", HostAnswer::value("+-5"), 0},
        {"signed", HostAnswer::value("-5"), -5},
        {"int max", HostAnswer::value("2147483647"), INT_MAX},
        // A stream clamps these to the limit; such a height is nonsense, so 0.
        {"too large", HostAnswer::value("99999999999"), 0},
        {"too small", HostAnswer::value("-99999999999"), 0},
        {"null", HostAnswer::null(), 0},
        {"missing method", HostAnswer::missing(), 0},
    };
    for (const HeightCase& c : cases) {
        SCOPED_TRACE(c.label);
        // Each row replaces the answer of the row before, as the host is not renewed inside the
        // loop.
        host().script("bannerHeight", c.answer);
        EXPECT_EQ(Vantix::getBannerHeight(), c.expected);
    }
}

// A plain TEST is enough, since textOrEmpty works on the optional alone and needs no host. An
// absent string and an empty one look the same after it.
TEST(HostAnswersTest, NullTextReadsAsEmpty) {
    EXPECT_EQ(host_answers::textOrEmpty(std::nullopt), "");
    EXPECT_EQ(host_answers::textOrEmpty(std::string("Level 2")), "Level 2");
}

}  // namespace
}  // namespace bridge_testing
