// Whether a window manager looks after the window. Without one (a bare X
// server, a kiosk) nobody acts on a full-screen request: SDL then believes
// the window fills the display while it keeps its old size.
#pragma once

#include <SDL2/SDL_video.h>

namespace holiday {

// False only on an X display with no window manager running (no live
// _NET_SUPPORTING_WM_CHECK window); true anywhere else.
bool hasWindowManager(SDL_Window* window);

}  // namespace holiday
