/*
 * Covers the text handling behind JNI calls. A signature is parsed into a shape of parameter and
 * result types, or rejected as a whole. That shape then decides whether an argument list and an
 * expected result fit, and names are screened separately for plain ASCII.
 */
#include "platform/jni/jni_signature.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace platform::jni {
namespace {

using engine::host::Arg;

TEST(JniSignatureTest, ParsesWhatItCanServeAndRejectsMalformedText) {
    struct Case {
        std::string_view signature;
        // An empty list is a successful parse without parameters, as for ()V, and differs from
        // null.
        std::optional<std::vector<JavaType>> parameters;  // null: rejected
        JavaType result = JavaType::Void;
    };
    const std::vector<Case> cases = {
        {"()V", std::vector<JavaType>{}, JavaType::Void},
        {"(IIII)V", std::vector<JavaType>(4, JavaType::Int), JavaType::Void},
        {"(Ljava/lang/String;)V", std::vector<JavaType>{JavaType::String}, JavaType::Void},
        {"(I)Ljava/lang/String;", std::vector<JavaType>{JavaType::Int}, JavaType::String},
        {"(J[ILjava/lang/Object;)Z", std::vector<JavaType>{JavaType::Other, JavaType::Other, JavaType::Other},
         JavaType::Other},
        {"", std::nullopt},
        {"V", std::nullopt},
        {"()", std::nullopt},
        {"(I", std::nullopt},
        {"(Q)V", std::nullopt},
        {"(L;)V", std::nullopt},
        {"(Ljava/lang/String)V", std::nullopt},
        {"()VV", std::nullopt},
        {"([)V", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.signature));
        const std::optional<MethodShape> shape = parseSignature(c.signature);
        // Ends the test on a mismatch, so below this line both sides hold a value or neither does.
        ASSERT_EQ(shape.has_value(), c.parameters.has_value());
        if (!shape) continue;
        EXPECT_EQ(shape->parameters, *c.parameters);
        EXPECT_EQ(shape->result, c.result);
    }
}

TEST(JniSignatureTest, ArgumentsMustMatchInNumberTypeAndOrder) {
    const MethodShape mixed = *parseSignature("(ILjava/lang/String;)V");
    EXPECT_TRUE(accepts(mixed, JavaType::Void, std::vector<Arg>{1, std::string("a")}));
    // Same arguments as above; the result type alone makes it fail.
    EXPECT_FALSE(accepts(mixed, JavaType::String, std::vector<Arg>{1, std::string("a")}));
    EXPECT_FALSE(accepts(mixed, JavaType::Void, std::vector<Arg>{std::string("a"), 1}));
    EXPECT_FALSE(accepts(mixed, JavaType::Void, std::vector<Arg>{1}));
    EXPECT_FALSE(accepts(mixed, JavaType::Void, std::vector<Arg>{1, std::string("a"), 2}));
    // J parses, but as Other, which the integer argument does not match.
    const MethodShape unsupported = *parseSignature("(J)V");
    EXPECT_FALSE(accepts(unsupported, JavaType::Void, std::vector<Arg>{1}));
}

TEST(JniSignatureTest, NamesMustBePlainAscii) {
    EXPECT_TRUE(isPlainAscii("com/sdk/vantix/VantixAds"));
    EXPECT_TRUE(isPlainAscii("(I)Ljava/lang/String;"));
    EXPECT_FALSE(isPlainAscii(""));
    EXPECT_FALSE(isPlainAscii("show Ad"));
    // The explicit length keeps the zero byte and the b in the view; without it the view would end
    // after a.
    EXPECT_FALSE(isPlainAscii(std::string_view("a\0b", 3)));
    EXPECT_FALSE(isPlainAscii("caf\xC3\xA9"));
}

}  // namespace
}  // namespace platform::jni
