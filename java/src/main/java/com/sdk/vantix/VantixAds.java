package com.sdk.vantix;

import com.holiday.standin.CallLog;

/**
 * Stand-in for the ad SDK bridge: the static methods the game calls, each
 * recording its call. The answers to the queries are settable ("YES" means
 * loaded; the banner height is a decimal number of pixels).
 */
public final class VantixAds {
    public static volatile String iconLoaded = "NO";
    public static volatile String interstitialLoaded = "NO";
    public static volatile String alertLoaded = "NO";
    public static volatile String bannerHeightAnswer = "0";

    private VantixAds() {}

    public static String isIconLoaded() {
        CallLog.record(VantixAds.class, "isIconLoaded");
        return iconLoaded;
    }

    public static String isLoadinterstitialAd() {
        CallLog.record(VantixAds.class, "isLoadinterstitialAd");
        return interstitialLoaded;
    }

    public static String isAlertLoaded() {
        CallLog.record(VantixAds.class, "isAlertLoaded");
        return alertLoaded;
    }

    public static String bannerHeight() {
        CallLog.record(VantixAds.class, "bannerHeight");
        return bannerHeightAnswer;
    }

    public static void ShowAlertAD() {
        CallLog.record(VantixAds.class, "ShowAlertAD");
    }

    public static void moreApps() {
        CallLog.record(VantixAds.class, "moreApps");
    }

    public static void RewardVideoAD() {
        CallLog.record(VantixAds.class, "RewardVideoAD");
    }

    public static void AppOpenAD() {
        CallLog.record(VantixAds.class, "AppOpenAD");
    }

    public static void bannerAdTop() {
        CallLog.record(VantixAds.class, "bannerAdTop");
    }

    public static void bannerAdBottom() {
        CallLog.record(VantixAds.class, "bannerAdBottom");
    }

    public static void hideBanner() {
        CallLog.record(VantixAds.class, "hideBanner");
    }

    public static void interstitialAd() {
        CallLog.record(VantixAds.class, "interstitialAd");
    }

    /** Position codes are the cells of a 3 x 3 grid, row by row from the top left. */
    public static void showRectangleBanner(int position) {
        CallLog.record(VantixAds.class, "showRectangleBanner", position);
    }

    public static void rectangleBannerHide() {
        CallLog.record(VantixAds.class, "rectangleBannerHide");
    }

    /** Pixels from the top left; a zero-size box hides the icon ad. */
    public static void showIconAd(int left, int top, int width, int height) {
        CallLog.record(VantixAds.class, "showIconAd", left, top, width, height);
    }
}
