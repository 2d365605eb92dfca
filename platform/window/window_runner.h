// The desktop window: the game drawn, heard and played with the mouse.
#pragma once

#include <ostream>

#include "platform/options.h"

namespace holiday {

class ScriptPlayer;

// Opens the window and plays until it is closed (or the script ends). The
// JSON lines go to `log` (--log): in free play the event log as it fills,
// none when it is null; a script's lines, standard output when it is null.
int runWindow(const Options& options, std::ostream* log);
// With --screenshot-dir, lets the headless script's `screenshot` lines render
// off screen.
void attachOffscreenScreenshots(ScriptPlayer& player, const Options& options);

}  // namespace holiday
