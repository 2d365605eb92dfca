// Java strings to and from the game's UTF-8, through UTF-16 so that any
// bytes are safe (the VM's own modified-UTF-8 entry points trust their input).
#pragma once

#include <jni.h>

#include <optional>
#include <string>
#include <string_view>

namespace platform::jni {

// A new local reference, or null (with no exception left pending) when the VM
// cannot make one. Invalid UTF-8 arrives as U+FFFD.
jstring newJavaString(JNIEnv* env, std::string_view utf8);

// The text of a Java string as UTF-8; null for a null reference or when the
// VM cannot hand out the characters (no exception is left pending).
std::optional<std::string> readJavaString(JNIEnv* env, jstring text);

}  // namespace platform::jni
