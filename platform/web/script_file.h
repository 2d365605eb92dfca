// A whole input script read ahead, so that the browser can play it one line
// per frame.
#pragma once

#include <filesystem>
#include <optional>
#include <ostream>
#include <vector>

#include "platform/script/script_command.h"

namespace holiday {

// The commands of the script in `file`; nothing, with `line N: message` (or
// why the file cannot be read) on `err`, when a line is bad.
std::optional<std::vector<ScriptCommand>> readScriptFile(const std::filesystem::path& file, std::ostream& err);

}  // namespace holiday
