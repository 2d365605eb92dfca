package com.holiday.app;

import com.holiday.standin.CallLog;

/**
 * Stand-in for the host activity: the static methods the game calls, each
 * recording its call. The level label it answers is settable.
 */
public final class HolidayActivity {
    public static volatile String levelLabel = "";

    private HolidayActivity() {}

    public static void Review_Popup() {
        CallLog.record(HolidayActivity.class, "Review_Popup");
    }

    public static void AppOpenMethod() {
        CallLog.record(HolidayActivity.class, "AppOpenMethod");
    }

    public static void firebaseEvent(String name) {
        CallLog.record(HolidayActivity.class, "firebaseEvent", name);
    }

    public static void showSponsorAdsMethod() {
        CallLog.record(HolidayActivity.class, "showSponsorAdsMethod");
    }

    public static void showVideoSponsorAdsMethod() {
        CallLog.record(HolidayActivity.class, "showVideoSponsorAdsMethod");
    }

    public static String Show_Level_call(int level) {
        CallLog.record(HolidayActivity.class, "Show_Level_call", level);
        return levelLabel;
    }
}
