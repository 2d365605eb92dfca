// The shape of a JNI method signature, as far as the host-call interface can
// serve it: int and String parameters, a void or String result. Checking a
// call against it before calling keeps a mismatched argument list from ever
// reaching the VM (where it would be undefined behaviour, not an error).
#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/host/host_call.h"

namespace platform::jni {

enum class JavaType { Void, Int, String, Other };

struct MethodShape {
    std::vector<JavaType> parameters;
    JavaType result = JavaType::Void;
};

// Null when the text is not a well-formed method signature.
std::optional<MethodShape> parseSignature(std::string_view signature);

// True when the method returns `result` and takes exactly these arguments, in
// order: an int where the signature has "I", a string where it has
// "Ljava/lang/String;".
bool accepts(const MethodShape& shape, JavaType result, std::span<const engine::host::Arg> args);

// True when the text can go to the VM as a class, method or signature name
// as it stands: non-empty printable ASCII, where modified UTF-8 and UTF-8 agree.
bool isPlainAscii(std::string_view text);

}  // namespace platform::jni
