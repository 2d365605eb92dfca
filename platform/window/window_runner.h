// The desktop window: the game drawn, heard and played with the mouse.
#pragma once

#include "platform/options.h"

namespace holiday {

class ScriptPlayer;

// Opens the window and plays until it is closed (or the script ends).
int runWindow(const Options& options);
// With --screenshot-dir, lets the headless script's `screenshot` lines render
// off screen.
void attachOffscreenScreenshots(ScriptPlayer& player, const Options& options);

}  // namespace holiday
