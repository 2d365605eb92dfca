/*
 * Moves text between UTF-8 and Java strings as UTF-16 code units, leaving the decoding and
 * encoding to utf8ToUtf16 and utf16ToUtf8.
 */
#include "platform/jni/jni_strings.h"

#include <limits>
#include <vector>

#include "platform/jni/unicode_text.h"

namespace platform::jni {

jstring newJavaString(JNIEnv* env, std::string_view utf8) {
    const std::u16string text = utf8ToUtf16(utf8);
    // jsize is signed, so a longer text would turn into a wrong or negative length in the cast
    // below.
    if (text.size() > static_cast<std::size_t>(std::numeric_limits<jsize>::max())) return nullptr;
    const std::vector<jchar> units(text.begin(), text.end());
    // Never a null pointer, not even for the empty string.
    static constexpr jchar kNothing = 0;
    jstring result = env->NewString(units.empty() ? &kNothing : units.data(), static_cast<jsize>(units.size()));
    if (result == nullptr) env->ExceptionClear();
    return result;
}

std::optional<std::string> readJavaString(JNIEnv* env, jstring text) {
    if (text == nullptr) return std::nullopt;
    const jsize length = env->GetStringLength(text);
    const jchar* units = env->GetStringChars(text, nullptr);
    if (units == nullptr) {
        env->ExceptionClear();
        return std::nullopt;
    }
    // Copied by length, since the characters need not end in a zero and may contain one.
    const std::u16string copy(units, units + length);
    env->ReleaseStringChars(text, units);
    return utf16ToUtf8(copy);
}

}  // namespace platform::jni
