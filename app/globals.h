// Process-wide state that screens hand to each other. Screens never pass
// arguments: a screen that opens another writes what the next one needs here.
// All of it starts zeroed and none of it is saved; it is read and written on
// the main thread only.
#pragma once

#include "bridge/reward_state.h"
#include "engine/base/geometry.h"

class coin_panal;

// Device window size in pixels, taken at launch before the design size is set.
extern engine::Size ResolutionSize;
extern float Device_Resosultion_Height;

// Activity number (1 to 7) being opened or opened last.
extern int Which_View_Redirect;
// 1 while an exit popup is open.
extern int open_check;
// True when this is not the first completed start of the app.
extern bool RateUsManage;
// Copies of the "LevelPlay%d" counters by activity number (entries 1 to 7 used).
extern int LevelValue[40];
// Design position last used for the icon ad.
extern float StoreiconadX;
extern float StoreiconadY;

// Each activity's navigation panel; not owning, stale once that activity's
// scene is gone.
extern coin_panal* coinpanel_cardmakingview;
extern coin_panal* coinpanel_connectdotsview;
extern coin_panal* coinpanel_dressup;
extern coin_panal* coinpanel_sandCastleview;
extern coin_panal* coinpanel_sliderepaireview;
extern coin_panal* coinpanel_swimingpool;
extern coin_panal* coinpanel_tentmakingview;

namespace app {

// Back to the values of a fresh process (a relaunch inside one process).
void resetGlobals();

}  // namespace app
