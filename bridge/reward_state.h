// What the rewarded-video callbacks feed: whether a video has been reported
// loaded in this run, and the screen that hears of the outcome. Main thread only.
#pragma once

class VantixRewardListener;

// True once the host has reported a loaded rewarded video in this run.
extern bool LockManage;
// The object receiving the rewarded-video callbacks, or null. Not owning.
extern VantixRewardListener* vantixRewardListener;
