/*
 * Turns a JNI method signature into a list of parameter kinds and a result kind, then compares
 * that shape with a call. parseSignature walks the text with one position that readType moves
 * forward, and a malformed piece makes the whole parse null. Types with no counterpart in a
 * host-call argument still parse, as Other; accepts turns such parameters down later.
 */
#include "platform/jni/jni_signature.h"

#include <variant>

namespace platform::jni {
namespace {

constexpr std::string_view kStringType = "Ljava/lang/String;";

// Reads one field type at `pos` and advances past it; null when malformed.
std::optional<JavaType> readType(std::string_view text, std::size_t& pos) {
    if (pos >= text.size()) return std::nullopt;
    const char tag = text[pos];
    if (tag == '[') {
        // The element type is read only to check it and move `pos` beyond it: "[[I" recurses
        // twice, consumes three characters and is Other.
        ++pos;
        if (!readType(text, pos)) return std::nullopt;
        return JavaType::Other;
    }
    if (tag == 'L') {
        const std::size_t end = text.find(';', pos);
        // "L;" has no class name between its marks and is refused.
        if (end == std::string_view::npos || end == pos + 1) return std::nullopt;
        const std::string_view name = text.substr(pos, end + 1 - pos);
        pos = end + 1;
        return name == kStringType ? JavaType::String : JavaType::Other;
    }
    ++pos;
    switch (tag) {
        case 'I':
            return JavaType::Int;
        case 'Z':
        case 'B':
        case 'C':
        case 'S':
        case 'J':
        case 'F':
        case 'D':
            return JavaType::Other;
        // 'V' lands here, so void is refused as a parameter or array element; parseSignature
        // handles it for the result.
        default:
            return std::nullopt;
    }
}

bool matches(JavaType type, const engine::host::Arg& arg) {
    if (type == JavaType::Int) return std::holds_alternative<int>(arg);
    if (type == JavaType::String) return std::holds_alternative<std::string>(arg);
    return false;
}

}  // namespace

std::optional<MethodShape> parseSignature(std::string_view signature) {
    if (signature.empty() || signature.front() != '(') return std::nullopt;
    MethodShape shape;
    std::size_t pos = 1;
    while (pos < signature.size() && signature[pos] != ')') {
        const std::optional<JavaType> type = readType(signature, pos);
        if (!type) return std::nullopt;
        shape.parameters.push_back(*type);
    }
    // The loop also stops when the text runs out, as in "(I", where no ')' was found.
    if (pos >= signature.size()) return std::nullopt;
    ++pos;  // past ')'
    if (pos < signature.size() && signature[pos] == 'V') {
        ++pos;
        shape.result = JavaType::Void;
    } else {
        const std::optional<JavaType> result = readType(signature, pos);
        if (!result) return std::nullopt;
        shape.result = *result;
    }
    // Text left after the result is an error: "()VI" ends at position 3 of 4.
    if (pos != signature.size()) return std::nullopt;
    return shape;
}

bool accepts(const MethodShape& shape, JavaType result, std::span<const engine::host::Arg> args) {
    if (shape.result != result || shape.parameters.size() != args.size()) return false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (!matches(shape.parameters[i], args[i])) return false;
    }
    return true;
}

bool isPlainAscii(std::string_view text) {
    if (text.empty()) return false;
    for (const char c : text) {
        if (c < 0x21 || c > 0x7E) return false;
    }
    return true;
}

}  // namespace platform::jni
