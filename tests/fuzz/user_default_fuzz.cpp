// Fuzz entry for the settings-store loader: any bytes either fail with a
// reason or give entries that survive being written and read again, and
// whose values read the same way as integers and booleans.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/storage/user_default_format.h"

namespace {

void require(bool condition) {
    if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const engine::ParsedUserDefaults parsed = engine::parseUserDefaultXml(text);
    if (!parsed.ok()) {
        require(parsed.entries.empty());
        return 0;
    }
    for (const auto& [key, value] : parsed.entries) {
        require(engine::isStorableKey(key));
        const auto asInt = engine::intFromText(value);
        const auto asBool = engine::boolFromText(value);
        require(asInt.has_value() == asBool.has_value());
        if (asInt) require(*asBool == (*asInt != 0));
    }
    const engine::ParsedUserDefaults again =
        engine::parseUserDefaultXml(engine::serializeUserDefaultXml(parsed.entries));
    require(again.ok());
    require(again.entries == parsed.entries);
    return 0;
}
