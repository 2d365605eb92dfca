// What a screen implements to learn the outcome of a rewarded video. The
// callbacks run on the main thread, at the frame after the host reported.
#pragma once

class VantixRewardListener {
public:
    // A listener that goes away while registered unregisters itself, so a
    // reward arriving later never reaches freed memory.
    virtual ~VantixRewardListener();

    virtual void onRewardAdLoaded() = 0;
    virtual void onRewardAdFailedToLoad() = 0;
    virtual void onUserEarnedReward() = 0;

protected:
    VantixRewardListener() = default;
    VantixRewardListener(const VantixRewardListener&) = default;
    VantixRewardListener& operator=(const VantixRewardListener&) = default;
};
