// Writes a script command as the one line that reads back as it (no newline):
// what the recorder writes. Numbers are written as short as they can be and
// still read back as the same float (or double, for `wait`).
#pragma once

#include <string>

#include "platform/script/script_command.h"

namespace holiday {

std::string scriptLine(const ScriptCommand& command);

}  // namespace holiday
