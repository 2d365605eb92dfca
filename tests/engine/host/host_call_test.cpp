/*
 * Tests the gateway for calling static host methods by class path, name and JNI signature. A call
 * goes to the installed backend, here a fake that answers from a script and keeps a list of calls,
 * and the observer is then given a record of the call with its outcome. Tests compare the three
 * views: the value returned, what the fake saw and what the observer was told. Backend and
 * observer are static, so the fixture installs them for each test and removes them afterwards.
 */
#include "engine/host/host_call.h"

#include <gtest/gtest.h>

#include "tests/support/fake_host.h"

namespace engine::host {
namespace {

using testing_support::FakeHost;
using testing_support::HostAnswer;

constexpr Method kQuery{"org/example/Bridge", "isReady", "()Ljava/lang/String;"};
// Differs from kQuery in its class alone, to show whether a script is matched by class or by name.
constexpr Method kOtherClassQuery{"org/example/Other", "isReady", "()Ljava/lang/String;"};
// The signature reads as an int and a String going in and void coming out, so the arguments must
// be given in that order.
constexpr Method kShow{"org/example/Bridge", "show", "(ILjava/lang/String;)V"};

class HostCallTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto fake = std::make_unique<FakeHost>();
        host_ = fake.get();
        HostCall::setBackend(std::move(fake));
        HostCall::setObserver([this](const CallRecord& record) { seen_.push_back(record); });
    }
    void TearDown() override {
        // The observer captures this fixture and must not stay installed after it.
        HostCall::setObserver(nullptr);
        HostCall::setBackend(nullptr);
    }

    FakeHost* host_ = nullptr;  // owned by HostCall
    std::vector<CallRecord> seen_;
};

TEST_F(HostCallTest, UnscriptedMethodsAreFoundAndAnswerEmpty) {
    const StringResult answer = HostCall::callString(kQuery);
    EXPECT_TRUE(answer.found);
    // An empty string is an answer, distinct from the null that a host method may return.
    EXPECT_EQ(answer.value, std::optional<std::string>(""));
    const std::vector<Arg> args = {7, std::string("banner")};
    EXPECT_TRUE(HostCall::callVoid(kShow, args));

    const auto calls = host_->calls();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[1].classPath, "org/example/Bridge");
    EXPECT_EQ(calls[1].name, "show");
    EXPECT_EQ(calls[1].signature, "(ILjava/lang/String;)V");
    EXPECT_EQ(calls[1].args, args);
    EXPECT_TRUE(calls[0].returnsString);
    EXPECT_FALSE(calls[1].returnsString);
}

TEST_F(HostCallTest, TheObserverSeesScriptedAnswers) {
    struct Case {
        HostAnswer answer;
        bool found;
        std::optional<std::string> value;
    };
    // Three outcomes to keep apart: a value, a method that was found but returned null, and no
    // such method. The last two both lack a value, and only found tells them apart.
    const std::vector<Case> cases = {
        {HostAnswer::value("YES"), true, "YES"},
        {HostAnswer::null(), true, std::nullopt},
        {HostAnswer::missing(), false, std::nullopt},
    };
    for (const auto& c : cases) {
        host_->script("isReady", c.answer);
        // Clears the records of earlier rounds so that the size check below counts this call
        // alone.
        seen_.clear();
        const StringResult answer = HostCall::callString(kQuery);
        EXPECT_EQ(answer.found, c.found);
        EXPECT_EQ(answer.value, c.value);
        ASSERT_EQ(seen_.size(), 1u);
        EXPECT_EQ(seen_[0].found, c.found);
        EXPECT_EQ(seen_[0].result, c.value);
        EXPECT_TRUE(seen_[0].returnsString);
        EXPECT_EQ(seen_[0].name, "isReady");
    }
}

TEST_F(HostCallTest, AMissingVoidMethodReportsNotFound) {
    host_->script("show", HostAnswer::missing());
    EXPECT_FALSE(HostCall::callVoid(kShow, std::vector<Arg>{1, std::string("x")}));
    ASSERT_EQ(seen_.size(), 1u);
    EXPECT_FALSE(seen_[0].found);
    EXPECT_FALSE(seen_[0].returnsString);
    EXPECT_EQ(host_->callCount("show"), 1) << "a failed lookup is still a call the host saw";
}

TEST_F(HostCallTest, AClassScriptWinsOverANameScript) {
    host_->script("org/example/Bridge", "isReady", HostAnswer::value("bridge"));
    // Scripted after the class entry, yet the class entry still wins, so precedence does not
    // depend on the order of scripting.
    host_->script("isReady", HostAnswer::value("any"));
    EXPECT_EQ(HostCall::callString(kQuery).value, "bridge");
    EXPECT_EQ(HostCall::callString(kOtherClassQuery).value, "any");
    // A class script that says missing also wins; the lookup does not fall back to the answer
    // scripted for the name.
    host_->script("org/example/Bridge", "isReady", HostAnswer::missing());
    EXPECT_FALSE(HostCall::callString(kQuery).found);
    EXPECT_EQ(host_->callCount("isReady"), 3);
    host_->clearCalls();
    EXPECT_TRUE(host_->calls().empty());
}

TEST_F(HostCallTest, WithoutABackendEveryLookupFails) {
    HostCall::setBackend(nullptr);
    // HostCall owned the fake and has let it go, so the pointer must not be used any more.
    host_ = nullptr;
    EXPECT_FALSE(HostCall::callVoid(kShow));
    const StringResult answer = HostCall::callString(kQuery);
    EXPECT_FALSE(answer.found);
    EXPECT_FALSE(answer.value);
    // The observer is still told about both calls, marked as not found, even with nothing there to
    // answer them.
    ASSERT_EQ(seen_.size(), 2u);
    EXPECT_FALSE(seen_[1].found);
}

}  // namespace
}  // namespace engine::host
