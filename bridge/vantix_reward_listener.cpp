/*
 * Drops the global registration on destruction, but only while it still points here, so a listener
 * registered later stays in place.
 */
#include "bridge/vantix_reward_listener.h"

#include "bridge/reward_state.h"

VantixRewardListener::~VantixRewardListener() {
    if (vantixRewardListener == this) vantixRewardListener = nullptr;
}
