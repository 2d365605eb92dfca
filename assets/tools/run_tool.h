// Runs an external program with arguments (no shell, so names with blanks
// and brackets pass as they are) and waits for it.
#pragma once

#include <string>
#include <vector>

namespace assets {

// True when the program ran and exited with status 0; otherwise `error` says
// what happened. Standard output is discarded; errors go to standard error.
bool runTool(const std::vector<std::string>& args, std::string& error);

}  // namespace assets
