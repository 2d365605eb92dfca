/*
 * Implements a variant-backed value whose reads do not fail. The as... methods test the stored
 * type, find and the index operators step into containers, and the keyed getters combine the two,
 * ending in the caller's fallback. A failed step yields one shared null value, on which further
 * lookups miss in the same way.
 */
#include "engine/resources/plist_value.h"

#include <cmath>

namespace engine {
namespace {

// Static because the index operators return references, which must stay valid after the call.
const PlistValue& nullValue() {
    static const PlistValue null;
    return null;
}

}  // namespace

PlistValue::PlistValue(bool value) : data_(value) {}
PlistValue::PlistValue(std::int64_t value) : data_(value) {}
PlistValue::PlistValue(double value) : data_(value) {}
PlistValue::PlistValue(std::string value) : data_(std::move(value)) {}
// `value` must not be null, as std::string is built straight from it.
PlistValue::PlistValue(const char* value) : data_(std::string(value)) {}
PlistValue::PlistValue(PlistArray value) : data_(std::move(value)) {}
PlistValue::PlistValue(PlistDict value) : data_(std::move(value)) {}

std::optional<bool> PlistValue::asBoolean() const {
    if (const auto* b = std::get_if<bool>(&data_)) return *b;
    return std::nullopt;
}

std::optional<double> PlistValue::asNumber() const {
    // Integers beyond 2^53 may be rounded: 9007199254740993 becomes 9007199254740992.
    if (const auto* i = std::get_if<std::int64_t>(&data_)) return static_cast<double>(*i);
    if (const auto* r = std::get_if<double>(&data_)) return *r;
    return std::nullopt;
}

std::optional<std::int64_t> PlistValue::asInteger() const {
    if (const auto* i = std::get_if<std::int64_t>(&data_)) return *i;
    const auto* r = std::get_if<double>(&data_);
    // 2^63 itself is out of range, so the upper bound is exclusive.
    constexpr double kLimit = 9223372036854775808.0;
    // Rules out what the cast below cannot represent, where its behaviour would be undefined.
    // -2^63 itself fits and is let through; 2.9 gives 2 and -2.9 gives -2.
    if (!r || !std::isfinite(*r) || *r >= kLimit || *r < -kLimit) return std::nullopt;
    return static_cast<std::int64_t>(*r);
}

const std::string* PlistValue::asString() const { return std::get_if<std::string>(&data_); }
const PlistArray* PlistValue::asArray() const { return std::get_if<PlistArray>(&data_); }
const PlistDict* PlistValue::asDict() const { return std::get_if<PlistDict>(&data_); }

std::size_t PlistValue::size() const {
    if (const auto* array = asArray()) return array->size();
    if (const auto* dict = asDict()) return dict->size();
    return 0;
}

// Scans in order and returns the first match. The pointer refers into this value, so it lasts only
// while the dict is alive and unchanged.
const PlistValue* PlistValue::find(std::string_view key) const {
    const auto* dict = asDict();
    if (!dict) return nullptr;
    for (const auto& entry : *dict) {
        if (entry.key == key) return &entry.value;
    }
    return nullptr;
}

const PlistValue& PlistValue::operator[](std::string_view key) const {
    const auto* value = find(key);
    return value ? *value : nullValue();
}

const PlistValue& PlistValue::operator[](std::size_t index) const {
    const auto* array = asArray();
    return array && index < array->size() ? (*array)[index] : nullValue();
}

bool PlistValue::boolean(std::string_view key, bool fallback) const {
    return (*this)[key].asBoolean().value_or(fallback);
}

double PlistValue::number(std::string_view key, double fallback) const {
    return (*this)[key].asNumber().value_or(fallback);
}

std::int64_t PlistValue::integer(std::string_view key, std::int64_t fallback) const {
    return (*this)[key].asInteger().value_or(fallback);
}

// The fallback covers a missing key or another type; a stored empty string is returned as it is.
std::string PlistValue::string(std::string_view key, std::string_view fallback) const {
    const auto* text = (*this)[key].asString();
    return text ? *text : std::string(fallback);
}

// Types must match too, so integer 1 differs from real 1.0. Dicts compare entry by entry, which
// makes key order count.
bool operator==(const PlistValue& a, const PlistValue& b) { return a.data_ == b.data_; }

}  // namespace engine
