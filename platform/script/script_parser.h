// Parses input-script lines. A line is a command with its arguments
// separated by spaces; blank lines and lines starting with `#` are nothing;
// anywhere else ` #` starts a comment, except on `host` lines, whose value is
// the rest of the line as it stands.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/script/script_command.h"

namespace holiday {

struct ParsedLine {
    std::optional<ScriptCommand> command;  // nothing for blank and comment lines
    std::string error;                     // non-empty when the line is bad
    bool ok() const { return error.empty(); }
};

// Longest line the reader accepts.
inline constexpr std::size_t kMaxScriptLine = 4096;

ParsedLine parseScriptLine(std::string_view line);

// A number in any usual decimal form: 12, -3, +4.5, .5, 6., 1e3. Nothing for
// anything else (including nan and inf).
std::optional<double> parseNumber(std::string_view text);
// A number in that form that no engine number holds: beyond a double (1e999)
// or beyond a float (1e39, as coordinates are).
bool isOutOfRangeNumber(std::string_view text);

}  // namespace holiday
