package com.sdk.vantix;

/**
 * Stand-in for the rewarded-video adapter: it reports to the game through
 * these three native methods, from whatever thread the ad SDK uses.
 */
public class VantixRewardedAdmob {
    public native void VantixOnRewardADLoaded();

    public native void VantixOnRewardAdFailedToLoad();

    public native void VantixOnUserEarnedReward();
}
