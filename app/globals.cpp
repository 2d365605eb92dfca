/*
 * Gives the shared variables their storage and puts them back to their starting values on request.
 * The list in resetGlobals is kept by hand, so a new global has to be added there too. It also
 * resets LockManage and vantixRewardListener, which it does not define. Panel pointers are just
 * cleared, not deleted, since they own nothing.
 */
#include "app/globals.h"

#include <algorithm>
#include <iterator>

engine::Size ResolutionSize;
float Device_Resosultion_Height = 0;
int Which_View_Redirect = 0;
int open_check = 0;
bool RateUsManage = false;
int LevelValue[40] = {};
float StoreiconadX = 0;
float StoreiconadY = 0;
coin_panal* coinpanel_cardmakingview = nullptr;
coin_panal* coinpanel_connectdotsview = nullptr;
coin_panal* coinpanel_dressup = nullptr;
coin_panal* coinpanel_sandCastleview = nullptr;
coin_panal* coinpanel_sliderepaireview = nullptr;
coin_panal* coinpanel_swimingpool = nullptr;
coin_panal* coinpanel_tentmakingview = nullptr;

namespace app {

void resetGlobals() {
    ResolutionSize = {};
    Device_Resosultion_Height = 0;
    Which_View_Redirect = 0;
    open_check = 0;
    LockManage = false;
    RateUsManage = false;
    std::fill(std::begin(LevelValue), std::end(LevelValue), 0);
    StoreiconadX = StoreiconadY = 0;
    vantixRewardListener = nullptr;
    coinpanel_cardmakingview = coinpanel_connectdotsview = coinpanel_dressup = nullptr;
    coinpanel_sandCastleview = coinpanel_sliderepaireview = coinpanel_swimingpool = nullptr;
    coinpanel_tentmakingview = nullptr;
}

}  // namespace app
