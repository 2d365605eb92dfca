/*
 * Holds the state shared by the queued rewarded-video callbacks and listener registration.
 */
#include "bridge/reward_state.h"

bool LockManage = false;
VantixRewardListener* vantixRewardListener = nullptr;
