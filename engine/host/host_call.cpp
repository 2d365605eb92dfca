/*
 * Forwards each call to the one installed backend, then reports the outcome to an optional
 * observer. Both live in function-local statics, built on first use, and the backend is never null
 * because an absent host stands in for it. The backend runs first, so the record can carry its
 * result.
 */
#include "engine/host/host_call.h"

namespace engine::host {
namespace {

std::unique_ptr<Backend>& currentBackend() {
    static std::unique_ptr<Backend> backend = std::make_unique<AbsentHost>();
    return backend;
}
HostCall::Observer& currentObserver() {
    static HostCall::Observer observer;
    return observer;
}

void notify(const Method& method, std::span<const Arg> args, bool found, bool returnsString,
            const std::optional<std::string>& result) {
    if (!currentObserver()) return;
    // The record copies the caller's views and arguments, so an observer may keep it after the
    // call returns.
    currentObserver()(CallRecord{std::string(method.classPath),
                                 std::string(method.name),
                                 std::string(method.signature),
                                 {args.begin(), args.end()},
                                 found,
                                 returnsString,
                                 result});
}

}  // namespace

void HostCall::setBackend(std::unique_ptr<Backend> backend) {
    currentBackend() = backend ? std::move(backend) : std::make_unique<AbsentHost>();
}

Backend& HostCall::backend() { return *currentBackend(); }

bool HostCall::callVoid(const Method& method, std::span<const Arg> args) {
    const bool found = currentBackend()->callVoid(method, args);
    notify(method, args, found, false, std::nullopt);
    return found;
}

StringResult HostCall::callString(const Method& method, std::span<const Arg> args) {
    StringResult result = currentBackend()->callString(method, args);
    // Keeps the StringResult rule whatever the backend filled in: neither observer nor caller sees
    // a value without found.
    if (!result.found) result.value.reset();
    notify(method, args, result.found, true, result.value);
    return result;
}

void HostCall::setObserver(Observer observer) { currentObserver() = std::move(observer); }

}  // namespace engine::host
