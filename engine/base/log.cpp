/*
 * Sends each message to the installed sink, or to standard error when there is none. One mutex
 * guards both the sink and the set of keys already warned about.
 */
#include "engine/base/log.h"

#include <cstdio>
#include <mutex>
#include <set>

namespace engine {
namespace {

// Built on first use, so logging also works from the constructors of other static objects.
std::mutex& logMutex() {
    static std::mutex m;
    return m;
}
LogSink& currentSink() {
    static LogSink sink;
    return sink;
}
std::set<std::string, std::less<>>& seenKeys() {
    static std::set<std::string, std::less<>> keys;
    return keys;
}
const char* prefix(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    return "log";
}

}  // namespace

LogSink setLogSink(LogSink sink) {
    std::lock_guard lock(logMutex());
    LogSink old = std::move(currentSink());
    currentSink() = std::move(sink);
    return old;
}

void logMessage(LogLevel level, std::string_view message) {
    std::lock_guard lock(logMutex());
    if (currentSink()) {
        // The sink runs with the mutex held, so it must not log or replace the sink itself.
        currentSink()(level, message);
        return;
    }
    // Nowhere left to report a failed write of the log itself.
    static_cast<void>(
        std::fprintf(stderr, "holiday %s: %.*s\n", prefix(level), static_cast<int>(message.size()), message.data()));
}

void warnOnce(std::string_view key, std::string_view message) {
    {
        // The lock ends with this block because logWarning takes the same mutex, which is not
        // recursive.
        std::lock_guard lock(logMutex());
        if (!seenKeys().emplace(key).second) return;
    }
    logWarning(message);
}

void resetWarnOnce() {
    std::lock_guard lock(logMutex());
    seenKeys().clear();
}

}  // namespace engine
