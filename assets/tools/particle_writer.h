// Writes particle definitions: XML property lists of numbers that the engine
// reads, built from a preset and the style's options (any key may be
// overridden by name, e.g. duration=0.5).
#pragma once

#include <string>

#include "assets/tools/styles.h"

namespace assets {

// The plist text, or empty with `error` set for an unknown preset.
std::string particlePlist(const Style& style, std::string& error);

}  // namespace assets
