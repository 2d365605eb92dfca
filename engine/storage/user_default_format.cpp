/*
 * Turns the map of key and value texts into an XML document and back with pugixml, and converts
 * single values between int or bool and the stored text. A failed parse is told through the error
 * field, while a text that does not fit the asked type gives an empty optional. The typed readers
 * build on each other: the clamped and the boolean read both rely on intFromText for numbers in
 * int range.
 */
#include "engine/storage/user_default_format.h"

#include <charconv>
#include <limits>
#include <sstream>

#include <pugixml.hpp>

namespace engine {
namespace {

constexpr const char* kRootName = "userDefaultRoot";
constexpr const char* kEntryName = "entry";
constexpr const char* kKeyAttribute = "key";
constexpr const char* kValueAttribute = "value";

}  // namespace

ParsedUserDefaults parseUserDefaultXml(std::string_view xml) {
    ParsedUserDefaults parsed;
    // Checked before the parser runs, so an oversized text costs no document tree.
    if (xml.size() > kMaxUserDefaultFileBytes) {
        parsed.error = "file is larger than " + std::to_string(kMaxUserDefaultFileBytes) + " bytes";
        return parsed;
    }
    pugi::xml_document doc;
    const pugi::xml_parse_result result =
        doc.load_buffer(xml.data(), xml.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!result) {
        parsed.error = std::string("not well-formed XML (") + result.description() + " at byte " +
                       std::to_string(result.offset) + ")";
        return parsed;
    }
    const pugi::xml_node root = doc.document_element();
    if (std::string_view(root.name()) != kRootName) {
        parsed.error = std::string("root element is not <") + kRootName + ">";
        return parsed;
    }
    for (const pugi::xml_node entry : root.children(kEntryName)) {
        const pugi::xml_attribute key = entry.attribute(kKeyAttribute);
        const pugi::xml_attribute value = entry.attribute(kValueAttribute);
        // Tests whether the attributes are present, not whether they hold text: value="" is kept
        // as an empty string.
        if (!key || !value) continue;
        parsed.entries.insert_or_assign(key.value(), value.value());
    }
    return parsed;
}

std::string serializeUserDefaultXml(const UserDefaultEntries& entries) {
    pugi::xml_document doc;
    pugi::xml_node root = doc.append_child(kRootName);
    for (const auto& [key, value] : entries) {
        if (!isStorableKey(key)) continue;
        pugi::xml_node entry = root.append_child(kEntryName);
        entry.append_attribute(kKeyAttribute).set_value(key.c_str(), key.size());
        entry.append_attribute(kValueAttribute).set_value(value.c_str(), value.size());
    }
    std::ostringstream out;
    // The map is ordered by key, so equal entries give equal text whatever order they were written
    // in.
    doc.save(out, "  ", pugi::format_default, pugi::encoding_utf8);
    return out.str();
}

bool isStorableKey(std::string_view key) { return key.find('\0') == std::string_view::npos; }

std::string textForInt(int value) { return std::to_string(value); }

std::string textForBool(bool value) { return value ? "true" : "false"; }

std::optional<int> intFromText(std::string_view text) {
    if (text == "true") return 1;
    if (text == "false") return 0;
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // The whole text must be used up: "12a" stops before the a, "99999999999" is out of range, and
    // empty text, a leading space or "+" do not parse.
    if (ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

std::optional<int> clampedIntFromText(std::string_view text) {
    if (const auto exact = intFromText(text)) return exact;
    const bool negative = !text.empty() && text.front() == '-';
    const std::string_view digits = negative ? text.substr(1) : text;
    // Text that failed the exact read is either too large or no number. "-99999999999" leaves only
    // digits after the sign and becomes the lowest int; "-" alone leaves none and gives nothing.
    if (digits.empty() || digits.find_first_not_of("0123456789") != std::string_view::npos) return std::nullopt;
    return negative ? std::numeric_limits<int>::min() : std::numeric_limits<int>::max();
}

std::optional<bool> boolFromText(std::string_view text) {
    if (text == "true") return true;
    if (text == "false") return false;
    // "2" reads as true and "0" as false; a number beyond int range gives nothing, not true.
    if (const auto number = intFromText(text)) return *number != 0;
    return std::nullopt;
}

}  // namespace engine
