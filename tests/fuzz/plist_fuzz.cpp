// Fuzz entry for the plist reader: any bytes either fail with a reason or
// give a value within the limits (finite numbers, bounded nesting, unique
// dict keys) on which every lookup works.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <string_view>

#include "engine/resources/plist.h"

namespace {

using engine::PlistValue;

void require(bool condition) {
    if (!condition) std::abort();
}

// `enclosing` counts the arrays and dicts around the value.
void check(const PlistValue& value, int enclosing) {
    const int depth = enclosing + (value.asArray() || value.asDict() ? 1 : 0);
    require(depth <= engine::kMaxPlistDepth);
    if (const auto number = value.asNumber()) require(std::isfinite(*number));
    if (const auto* array = value.asArray()) {
        for (std::size_t i = 0; i < array->size(); ++i) {
            require(&value[i] == &(*array)[i]);
            check((*array)[i], depth);
        }
    }
    if (const auto* dict = value.asDict()) {
        std::set<std::string_view> keys;
        for (const auto& entry : *dict) {
            require(keys.insert(entry.key).second);
            require(value.find(entry.key) == &entry.value);
            // The typed lookups agree with the value they find.
            require(value.number(entry.key, 0.5) == entry.value.asNumber().value_or(0.5));
            require(value.boolean(entry.key, true) == entry.value.asBoolean().value_or(true));
            value.integer(entry.key, 0);
            value.string(entry.key, "fallback");
            check(entry.value, depth);
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const engine::PlistParseResult result = engine::parsePlist(text);
    require(result.warnings.size() <= engine::kMaxPlistWarnings);
    require(result.problemCount >= result.warnings.size());
    if (!result.ok()) {
        require(!result.error.empty());
        return 0;
    }
    check(*result.value, 0);
    return 0;
}
