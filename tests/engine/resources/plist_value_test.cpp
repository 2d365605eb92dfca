/*
 * Checks the value type that plists are read into, using values built directly in code, without a
 * parser. Typed lookups by key return the stored value where its type allows and the caller's
 * fallback otherwise. Indexing never fails in these tests: whatever is not there reads as null, so
 * lookups can be chained without checks in between.
 */
#include "engine/resources/plist_value.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

namespace engine {
namespace {

// One entry for each kind of value, null included, eight in all. Tests below count on that number.
PlistValue sample() {
    return PlistValue(PlistDict{
        {"count", PlistValue(std::int64_t{12})},
        {"speed", PlistValue(2.75)},
        {"negative", PlistValue(-3.9)},
        {"name", PlistValue("spark.png")},
        {"on", PlistValue(true)},
        {"list", PlistValue(PlistArray{PlistValue(std::int64_t{1}), PlistValue("two")})},
        {"inner", PlistValue(PlistDict{{"x", PlistValue(4.5)}})},
        {"nothing", PlistValue()},
    });
}

TEST(PlistValue, TypedLookupsTakeTheirTypeAndOtherwiseTheFallback) {
    const PlistValue v = sample();
    EXPECT_DOUBLE_EQ(v.number("count", 0), 12.0);
    EXPECT_DOUBLE_EQ(v.number("speed", 0), 2.75);
    EXPECT_EQ(v.integer("count", 0), 12);
    // Reals are cut toward zero, not rounded or floored: 2.75 gives 2 and -3.9 gives -3.
    EXPECT_EQ(v.integer("speed", 0), 2);
    EXPECT_EQ(v.integer("negative", 0), -3);
    EXPECT_EQ(v.string("name"), "spark.png");
    EXPECT_TRUE(v.boolean("on", false));

    // Wrong types, null and missing keys all give the fallback.
    for (const char* key : {"name", "on", "list", "inner", "nothing", "absent"}) {
        EXPECT_DOUBLE_EQ(v.number(key, -1.5), -1.5) << key;
        EXPECT_EQ(v.integer(key, -7), -7) << key;
    }
    for (const char* key : {"count", "speed", "name", "list", "nothing", "absent"}) {
        EXPECT_TRUE(v.boolean(key, true)) << key;
    }
    for (const char* key : {"count", "on", "inner", "absent"}) {
        // Numbers and booleans are not turned into text; a lookup of the wrong type gives the
        // fallback.
        EXPECT_EQ(v.string(key, "dflt"), "dflt") << key;
    }
}

TEST(PlistValue, LookupsChainThroughDictsAndArrays) {
    const PlistValue v = sample();
    EXPECT_DOUBLE_EQ(v["inner"].number("x", 0), 4.5);
    ASSERT_NE(v["list"][1].asString(), nullptr);
    EXPECT_EQ(*v["list"][1].asString(), "two");
    // The list has two elements, so index 2 is just past its end.
    EXPECT_TRUE(v["list"][2].isNull());
    // The missing key gives a null value, and indexing that by key and then by position gives null
    // again.
    EXPECT_TRUE(v["absent"]["deeper"][0].isNull());
    EXPECT_EQ(v["list"].size(), 2u);
    EXPECT_EQ(v.size(), 8u);
    // A scalar has no elements, so its size is 0.
    EXPECT_EQ(v["count"].size(), 0u);
    // A lookup by key on a non-dict finds nothing.
    EXPECT_EQ(v["list"].find("0"), nullptr);
    EXPECT_DOUBLE_EQ(PlistValue(3.0).number("x", 1.0), 1.0);
}

// The lower bound, minus two to the 63rd, fits exactly. Plus two to the 63rd is one more than the
// largest integer and must be refused, because converting it would be undefined. Infinity and NaN
// are refused as well, while 0.99 and -0.99 both become 0.
TEST(PlistValue, RealsBecomeIntegersOnlyWhenTheyFit) {
    struct Case {
        double real;
        std::optional<std::int64_t> integer;
    };
    const std::vector<Case> cases = {
        {0.99, 0},
        {-0.99, 0},
        {-9223372036854775808.0, std::numeric_limits<std::int64_t>::min()},
        {9223372036854775808.0, std::nullopt},
        {1e300, std::nullopt},
        {-1e300, std::nullopt},
        {std::numeric_limits<double>::infinity(), std::nullopt},
        {std::nan(""), std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(PlistValue(c.real).asInteger(), c.integer) << c.real;
}

TEST(PlistValue, TheTypeFollowsTheConstructor) {
    EXPECT_EQ(PlistValue().type(), PlistValue::Type::Null);
    EXPECT_EQ(PlistValue(false).type(), PlistValue::Type::Boolean);
    EXPECT_EQ(PlistValue(std::int64_t{1}).type(), PlistValue::Type::Integer);
    EXPECT_EQ(PlistValue(1.0).type(), PlistValue::Type::Real);
    // A string literal must not end up as a boolean, which is what C++ would pick through the
    // pointer conversion if there were no better constructor.
    EXPECT_EQ(PlistValue("text").type(), PlistValue::Type::String);
    EXPECT_EQ(PlistValue(PlistArray{}).type(), PlistValue::Type::Array);
    EXPECT_EQ(PlistValue(PlistDict{}).type(), PlistValue::Type::Dict);
    EXPECT_EQ(sample(), sample());
    // Equality looks at the type too, so integer 1 and real 1.0 differ.
    EXPECT_NE(PlistValue(std::int64_t{1}), PlistValue(1.0));
}

}  // namespace
}  // namespace engine
