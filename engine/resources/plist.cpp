/*
 * Turns XML property list text into a tree of PlistValue and reports what it could not use.
 * loadPlist finds and reads the asset, passes its bytes to parsePlist, logs the problems and falls
 * back to an empty dict when there is no value. parsePlist checks the size and the outer XML
 * shape, then hands the first element in the root to PlistReader, which recurses through arrays
 * and dicts. The reader writes its problems straight into the caller's PlistParseResult, while
 * excessive nesting is kept as a flag that parsePlist must test before it uses the returned value.
 */
#include "engine/resources/plist.h"

#include <charconv>
#include <cmath>
#include <type_traits>
#include <unordered_map>

#include <pugixml.hpp>

#include "engine/base/decimal_text.h"
#include "engine/base/log.h"
#include "engine/resources/file_utils.h"

namespace engine {
namespace {

// Text that is all spaces gives an empty view. For "  12\n" first is 2 and the last kept index is
// 3, so the length is 3 - 2 + 1 = 2.
std::string_view trimmed(std::string_view text) {
    constexpr std::string_view kSpace = " \t\r\n";
    const auto first = text.find_first_not_of(kSpace);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

// Text of an element, including CDATA sections and text split by comments.
std::string textOf(const pugi::xml_node& element) {
    std::string text;
    for (const pugi::xml_node child : element.children()) {
        if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata) text += child.value();
    }
    return text;
}

std::string excerpt(std::string_view text) {
    constexpr std::size_t kShown = 40;
    return "\"" + std::string(text.substr(0, kShown)) + (text.size() > kShown ? "...\"" : "\"");
}

// Digits after an optional sign; from_chars itself takes no '+'.
std::string_view withoutPlus(std::string_view text) {
    // A lone "+" and "+-5" are left as they are, so that the number parser refuses them; dropping
    // the plus from "+-5" would let it pass as -5.
    return text.size() > 1 && text.front() == '+' && text[1] != '-' ? text.substr(1) : text;
}

template <typename Number>
std::optional<Number> parseNumber(std::string_view text, std::errc& error) {
    Number value{};
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = [&] {
        if constexpr (std::is_floating_point_v<Number>)
            return doubleFromChars(text.data(), end, value);
        else
            return std::from_chars(text.data(), end, value);
    }();
    // Parsing stops at the first character that does not fit and still reports success, so
    // leftover text has to be turned into an error here: "12abc" would otherwise read as 12.
    error = ec == std::errc() && ptr != end ? std::errc::invalid_argument : ec;
    if (error != std::errc()) return std::nullopt;
    return value;
}

class PlistReader {
public:
    // Keeps a reference, so the result must outlive the reader.
    explicit PlistReader(PlistParseResult& result) : result_(result) {}

    // Set once an array or dict lies deeper than the limit; the walk then
    // stops descending and the caller gives up on the file.
    bool tooDeep() const { return tooDeep_; }

    // The depth passed in is that of the enclosing container, 0 for the top value; only dict and
    // array add a level. `where` is the dict key being read, used in messages alone, and is empty
    // for the top value and for array elements.
    PlistValue read(const pugi::xml_node& element, int depth, std::string_view where) {
        const std::string_view name = element.name();
        if (name == "dict") return readDict(element, depth + 1);
        if (name == "array") return readArray(element, depth + 1);
        if (name == "string" || name == "date") return PlistValue(textOf(element));
        if (name == "data") return PlistValue(withoutSpace(textOf(element)));
        if (name == "integer") return readInteger(trimmed(textOf(element)), where);
        if (name == "real") return readReal(trimmed(textOf(element)), where);
        if (name == "true") return PlistValue(true);
        if (name == "false") return PlistValue(false);
        problem("unknown element <" + std::string(name) + ">" + at(where));
        return {};
    }

    void problem(std::string message) {
        // The count goes up even when the message is dropped: with a limit of 16, the 17th problem
        // leaves 16 warnings and a problemCount of 17.
        if (result_.problemCount++ < kMaxPlistWarnings) result_.warnings.push_back(std::move(message));
    }

private:
    static std::string at(std::string_view where) {
        return where.empty() ? std::string() : " at key " + excerpt(where);
    }

    static std::string withoutSpace(std::string text) {
        std::erase_if(text, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
        return text;
    }

    PlistValue readInteger(std::string_view text, std::string_view where) {
        std::errc error{};
        const auto value = parseNumber<std::int64_t>(withoutPlus(text), error);
        if (value) return PlistValue(*value);
        // "0x10" stops at the x and is not an integer, while twenty nines overflow 64 bits and are
        // out of range.
        const char* why = error == std::errc::result_out_of_range ? " is out of range" : " is not an integer";
        problem("<integer> " + excerpt(text) + why + at(where));
        return {};
    }

    PlistValue readReal(std::string_view text, std::string_view where) {
        std::errc error{};
        const auto value = parseNumber<double>(withoutPlus(text), error);
        // A parsed infinity or NaN is refused too, so a Real read from a file is always finite.
        if (value && std::isfinite(*value)) return PlistValue(*value);
        const char* why = " is not a number";
        if (value)
            why = " is not finite";
        else if (error == std::errc::result_out_of_range)
            why = " is out of range";
        problem("<real> " + excerpt(text) + why + at(where));
        return {};
    }

    // The flag is never reset, so one container at level 65 makes each later call fail as well,
    // and the readers above return early.
    bool descend(int depth) {
        if (depth > kMaxPlistDepth) tooDeep_ = true;
        return !tooDeep_;
    }

    PlistValue readArray(const pugi::xml_node& element, int depth) {
        if (!descend(depth)) return {};
        PlistArray array;
        for (const pugi::xml_node child : element.children()) {
            // A bad element is still appended, as null, so the elements after it keep their index.
            if (child.type() == pugi::node_element) array.push_back(read(child, depth, {}));
            if (tooDeep_) return {};
        }
        return PlistValue(std::move(array));
    }

    PlistValue readDict(const pugi::xml_node& element, int depth) {
        if (!descend(depth)) return {};
        PlistDict dict;
        std::unordered_map<std::string, std::size_t> positions;
        // The key waiting for its value; it is empty at the start and after each completed pair.
        std::optional<std::string> key;
        for (const pugi::xml_node child : element.children()) {
            if (child.type() != pugi::node_element) continue;
            if (std::string_view(child.name()) == "key") {
                // Two keys in a row: the earlier one is reported and dropped, and the later one
                // takes the next value.
                if (key) problem("key " + excerpt(*key) + " has no value");
                key = textOf(child);
                continue;
            }
            if (!key) {
                problem("<" + std::string(child.name()) + "> in a dict has no key");
                continue;
            }
            PlistValue value = read(child, depth, *key);
            if (tooDeep_) return {};
            // The map copies the key, so the key can be moved into the entry below. A repeated key
            // overwrites the value at its first position: a=1, b=2, a=3 gives a=3, b=2.
            const auto [it, added] = positions.try_emplace(*key, dict.size());
            if (added)
                dict.push_back({std::move(*key), std::move(value)});
            else
                dict[it->second].value = std::move(value);
            key.reset();
        }
        if (key) problem("key " + excerpt(*key) + " has no value");
        return PlistValue(std::move(dict));
    }

    PlistParseResult& result_;
    bool tooDeep_ = false;
};

bool isElement(const pugi::xml_node& node) { return node.type() == pugi::node_element; }

// Starts from a fresh result, so warnings gathered before the failure are not carried along.
PlistParseResult failed(std::string error) {
    PlistParseResult result;
    result.error = std::move(error);
    return result;
}

}  // namespace

PlistParseResult parsePlist(std::string_view xml) {
    if (xml.size() > kMaxPlistBytes) return failed("larger than " + std::to_string(kMaxPlistBytes) + " bytes");
    pugi::xml_document doc;
    // Keep a string that is all spaces; whitespace between elements is still dropped.
    const unsigned options = pugi::parse_default | pugi::parse_ws_pcdata_single;
    const pugi::xml_parse_result parsed = doc.load_buffer(xml.data(), xml.size(), options, pugi::encoding_auto);
    if (!parsed)
        return failed(std::string("not well-formed XML (") + parsed.description() + " at byte " +
                      std::to_string(parsed.offset) + ")");
    const pugi::xml_node root = doc.document_element();
    // A missing root has an empty name and is refused here as well.
    if (std::string_view(root.name()) != "plist") return failed("root element is not <plist>");
    const pugi::xml_node top = root.find_child(isElement);
    if (!top) return failed("<plist> holds no value");

    PlistParseResult result;
    PlistReader reader(result);
    PlistValue value = reader.read(top, 0, {});
    if (reader.tooDeep()) return failed("nested deeper than " + std::to_string(kMaxPlistDepth) + " levels");
    for (pugi::xml_node extra = top.next_sibling(); extra; extra = extra.next_sibling()) {
        if (!isElement(extra)) continue;
        reader.problem("<plist> holds more than one value; only the first is read");
        break;
    }
    // Set only after the depth check, since ok() means just that a value is present. An unknown
    // top element still counts as ok, with a null value and a warning.
    result.value = std::move(value);
    return result;
}

PlistValue loadPlist(std::string_view assetName) {
    const std::string name(assetName);
    const auto warn = [&name](const std::string& message) {
        // The message is part of the key, so different problems in one file are each reported.
        warnOnce("plist:" + name + ":" + message, "plist \"" + name + "\": " + message);
    };
    PlistValue empty{PlistDict{}};
    const auto path = FileUtils::instance().fullPathFor(assetName);
    if (!path) {
        warn("file not found; using defaults");
        return empty;
    }
    auto data = readWholeFile(*path, kMaxPlistBytes);
    if (!data) {
        warn("unreadable or larger than " + std::to_string(kMaxPlistBytes) + " bytes; using defaults");
        return empty;
    }
    PlistParseResult result = parsePlist(*data);
    for (const auto& message : result.warnings) warn(message);
    // With 20 problems, 16 are logged in full and this line adds "4 more problems".
    if (result.problemCount > result.warnings.size())
        warn(std::to_string(result.problemCount - result.warnings.size()) + " more problems");
    if (!result.ok()) {
        warn(result.error + "; using defaults");
        return empty;
    }
    return std::move(*result.value);
}

}  // namespace engine
