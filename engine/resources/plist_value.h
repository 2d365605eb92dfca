// A value read from a property list: null, boolean, integer, real, string,
// array or dict (keys in file order). Lookups never fail: a missing key, a
// value of another type or a lookup on a non-dict gives the fallback.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

class PlistValue;
struct PlistEntry;
using PlistArray = std::vector<PlistValue>;
using PlistDict = std::vector<PlistEntry>;

class PlistValue {
public:
    enum class Type { Null, Boolean, Integer, Real, String, Array, Dict };

    // Defined where PlistEntry is complete, as the variant's members need it.
    PlistValue() = default;
    explicit PlistValue(bool value);
    explicit PlistValue(std::int64_t value);
    explicit PlistValue(double value);
    explicit PlistValue(std::string value);
    // Without this a string literal would become a boolean.
    explicit PlistValue(const char* value);
    explicit PlistValue(PlistArray value);
    explicit PlistValue(PlistDict value);

    Type type() const { return static_cast<Type>(data_.index()); }
    bool isNull() const { return type() == Type::Null; }

    // This value as the asked type, or nothing. A number is an integer or a
    // real; an integer read takes a real truncated toward zero when it fits.
    std::optional<bool> asBoolean() const;
    std::optional<double> asNumber() const;
    std::optional<std::int64_t> asInteger() const;
    const std::string* asString() const;
    const PlistArray* asArray() const;
    const PlistDict* asDict() const;

    // Entries of an array or dict; 0 for anything else.
    std::size_t size() const;

    // Dict lookups; the same key twice in a file keeps the last value.
    const PlistValue* find(std::string_view key) const;
    // The value at `key`, or a null value, so lookups chain: v["a"]["b"].
    const PlistValue& operator[](std::string_view key) const;
    // The array element at `index`, or a null value.
    const PlistValue& operator[](std::size_t index) const;

    bool boolean(std::string_view key, bool fallback) const;
    double number(std::string_view key, double fallback) const;
    std::int64_t integer(std::string_view key, std::int64_t fallback) const;
    std::string string(std::string_view key, std::string_view fallback = {}) const;

    friend bool operator==(const PlistValue& a, const PlistValue& b);

private:
    std::variant<std::monostate, bool, std::int64_t, double, std::string, PlistArray, PlistDict> data_;
};

struct PlistEntry {
    std::string key;
    PlistValue value;
    friend bool operator==(const PlistEntry& a, const PlistEntry& b) = default;
};

}  // namespace engine
