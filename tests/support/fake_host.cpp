/*
 * Stands in for the host platform: scripts set by a test decide what a call answers, and calls are
 * logged. Both kinds of call go through answerFor(), which logs the call and picks an answer under
 * the lock; callVoid() and callString() then turn that answer into the result the engine expects.
 * Scripts and log share one mutex, so calls() hands out a copy of the log.
 */
#include "tests/support/fake_host.h"

#include <algorithm>

namespace testing_support {

void FakeHost::script(std::string_view method, HostAnswer answer) { script({}, method, std::move(answer)); }

void FakeHost::script(std::string_view classPath, std::string_view method, HostAnswer answer) {
    std::lock_guard lock(mutex_);
    const auto same = [&](const Script& s) { return s.classPath == classPath && s.method == method; };
    // At most one script is kept for a class and method pair, so scripting it again replaces the
    // old answer.
    std::erase_if(scripts_, same);
    scripts_.push_back({std::string(classPath), std::string(method), std::move(answer)});
}

HostAnswer FakeHost::answerFor(const engine::host::Method& method, std::span<const engine::host::Arg> args,
                               bool returnsString) {
    std::lock_guard lock(mutex_);
    calls_.push_back({std::string(method.classPath),
                      std::string(method.name),
                      std::string(method.signature),
                      {args.begin(), args.end()},
                      returnsString});
    const Script* byName = nullptr;
    for (const Script& s : scripts_) {
        if (s.method != method.name) continue;
        if (s.classPath == method.classPath) return s.answer;
        // Remembered but not returned yet: a script for this very class may still follow in the
        // list, and it wins whatever the order.
        if (s.classPath.empty()) byName = &s;
    }
    return byName ? byName->answer : HostAnswer{};
}

bool FakeHost::callVoid(const engine::host::Method& method, std::span<const engine::host::Arg> args) {
    // A void call has nothing to hand back, so text and null answers both just mean that the
    // method was found.
    return answerFor(method, args, false).kind != HostAnswer::Kind::Missing;
}

engine::host::StringResult FakeHost::callString(const engine::host::Method& method,
                                                std::span<const engine::host::Arg> args) {
    HostAnswer answer = answerFor(method, args, true);
    switch (answer.kind) {
        case HostAnswer::Kind::Text:
            return {true, std::move(answer.text)};
        case HostAnswer::Kind::Null:
            return {true, std::nullopt};
        case HostAnswer::Kind::Missing:
            return {false, std::nullopt};
    }
    return {};
}

std::vector<HostCallSeen> FakeHost::calls() const {
    std::lock_guard lock(mutex_);
    return calls_;
}

int FakeHost::callCount(std::string_view method) const {
    std::lock_guard lock(mutex_);
    return static_cast<int>(
        std::count_if(calls_.begin(), calls_.end(), [&](const HostCallSeen& c) { return c.name == method; }));
}

void FakeHost::clearCalls() {
    std::lock_guard lock(mutex_);
    calls_.clear();
}

}  // namespace testing_support
