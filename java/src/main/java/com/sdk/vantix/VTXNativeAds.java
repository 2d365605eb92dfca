package com.sdk.vantix;

import com.holiday.standin.CallLog;

/** Stand-in for the native-ad helper. */
public final class VTXNativeAds {
    private VTXNativeAds() {}

    public static void showNativeAds() {
        CallLog.record(VTXNativeAds.class, "showNativeAds");
    }

    public static void hideNativeAds() {
        CallLog.record(VTXNativeAds.class, "hideNativeAds");
    }
}
