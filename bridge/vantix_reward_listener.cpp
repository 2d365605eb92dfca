#include "bridge/vantix_reward_listener.h"

#include "app/globals.h"

VantixRewardListener::~VantixRewardListener() {
    if (vantixRewardListener == this) vantixRewardListener = nullptr;
}
