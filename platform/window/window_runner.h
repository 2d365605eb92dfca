// The desktop window: the game drawn, heard and played with the mouse.
#pragma once

#include <ostream>

#include "platform/options.h"

namespace holiday {

class ScriptPlayer;
class SessionObserver;

// Opens the window and plays until it is closed (or the script ends). The
// JSON lines go to `log` (--log): in free play the event log as it fills and
// the last scene's dump, none when it is null; a script's lines, standard
// output when it is null. `recorder` (--record) hears the session.
int runWindow(const Options& options, std::ostream* log, SessionObserver* recorder);
// With --screenshot-dir, lets the headless script's `screenshot` lines render
// off screen.
void attachOffscreenScreenshots(ScriptPlayer& player, const Options& options);

}  // namespace holiday
