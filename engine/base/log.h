// Engine log: one line per message on standard error (standard output is kept
// for the program's own JSON lines). The sink can be replaced, e.g. by tests.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning, Error };

using LogSink = std::function<void(LogLevel, std::string_view)>;

// Replaces the sink; an empty sink restores standard error. Returns the old one.
LogSink setLogSink(LogSink sink);

void logMessage(LogLevel level, std::string_view message);
inline void logInfo(std::string_view m) { logMessage(LogLevel::Info, m); }
inline void logWarning(std::string_view m) { logMessage(LogLevel::Warning, m); }
inline void logError(std::string_view m) { logMessage(LogLevel::Error, m); }

// Warns the first time `key` is seen in this process only (e.g. one warning per
// missing file, however often it is asked for).
void warnOnce(std::string_view key, std::string_view message);
// Forgets the keys seen by warnOnce (tests start from a clean slate).
void resetWarnOnce();

}  // namespace engine
