// A host backend for tests: records every call and answers from a script.
// A method can answer a string, a null string, or be missing (its lookup
// fails). Unscripted methods are found; string methods answer "".
#pragma once

#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/host/host_call.h"

namespace testing_support {

struct HostAnswer {
    enum class Kind { Text, Null, Missing };
    Kind kind = Kind::Text;
    std::string text;

    static HostAnswer value(std::string text) { return {Kind::Text, std::move(text)}; }
    static HostAnswer null() { return {Kind::Null, {}}; }
    static HostAnswer missing() { return {Kind::Missing, {}}; }
};

struct HostCallSeen {
    std::string classPath;
    std::string name;
    std::string signature;
    std::vector<engine::host::Arg> args;
    bool returnsString = false;
};

class FakeHost final : public engine::host::Backend {
public:
    // Scripts a method by name, in any class.
    void script(std::string_view method, HostAnswer answer);
    // Scripts a method of one class; this wins over a script by name alone.
    void script(std::string_view classPath, std::string_view method, HostAnswer answer);

    bool callVoid(const engine::host::Method& method, std::span<const engine::host::Arg> args) override;
    engine::host::StringResult callString(const engine::host::Method& method,
                                          std::span<const engine::host::Arg> args) override;

    // Every call so far, also those whose lookup failed, oldest first.
    std::vector<HostCallSeen> calls() const;
    // How many calls went to the method of this name.
    int callCount(std::string_view method) const;
    void clearCalls();

private:
    struct Script {
        std::string classPath;  // empty: any class
        std::string method;
        HostAnswer answer;
    };
    HostAnswer answerFor(const engine::host::Method& method, std::span<const engine::host::Arg> args,
                         bool returnsString);

    // Host calls may come from the host's own threads.
    mutable std::mutex mutex_;
    std::vector<Script> scripts_;
    std::vector<HostCallSeen> calls_;
};

}  // namespace testing_support
