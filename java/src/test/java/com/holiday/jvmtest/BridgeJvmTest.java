package com.holiday.jvmtest;

import com.holiday.app.HolidayActivity;
import com.holiday.standin.CallLog;
import com.sdk.vantix.VTXNativeAds;
import com.sdk.vantix.VantixAds;
import com.sdk.vantix.VantixRewardedAdmob;
import java.lang.reflect.Method;
import java.lang.reflect.Modifier;
import java.nio.charset.StandardCharsets;
import java.util.Arrays;
import java.util.List;
import java.util.Map;
import java.util.TreeMap;

/**
 * Loads the game library into a real VM and checks the bridge end to end:
 * every static method reached by its exact name and JNI signature, the
 * answers read back, failures contained, and the rewarded-video callbacks
 * fired from an ad-SDK thread handled on the main thread.
 */
public final class BridgeJvmTest {
    private static final String MAIN = Thread.currentThread().getName();
    private static int failures;

    private BridgeJvmTest() {}

    public static void main(String[] args) throws Exception {
        System.loadLibrary("holiday");
        System.loadLibrary("holiday_jni_test");

        checkDeclaredMethods();
        NativeBridge.startGame(1280, 720);
        checkOperationsWithoutArguments();
        checkOperationsWithArguments();
        checkQueries();
        checkLevelLabel();
        checkFailuresAreContained();
        checkCallsFromANativeThread();
        checkRewardCallbacks();

        if (failures > 0) {
            System.err.println(failures + " check(s) failed");
            System.exit(1);
        }
        System.out.println("bridge JVM test passed");
    }

    // ---- the Java side declares exactly the tabled methods

    private static void checkDeclaredMethods() {
        checkEquals(table(
                "isIconLoaded", "()Ljava/lang/String;",
                "isLoadinterstitialAd", "()Ljava/lang/String;",
                "isAlertLoaded", "()Ljava/lang/String;",
                "bannerHeight", "()Ljava/lang/String;",
                "ShowAlertAD", "()V",
                "moreApps", "()V",
                "RewardVideoAD", "()V",
                "AppOpenAD", "()V",
                "bannerAdTop", "()V",
                "bannerAdBottom", "()V",
                "hideBanner", "()V",
                "interstitialAd", "()V",
                "showRectangleBanner", "(I)V",
                "rectangleBannerHide", "()V",
                "showIconAd", "(IIII)V"),
                staticMethods(VantixAds.class), "ad SDK bridge methods");
        checkEquals(table(
                "Review_Popup", "()V",
                "AppOpenMethod", "()V",
                "firebaseEvent", "(Ljava/lang/String;)V",
                "showSponsorAdsMethod", "()V",
                "showVideoSponsorAdsMethod", "()V",
                "Show_Level_call", "(I)Ljava/lang/String;"),
                staticMethods(HolidayActivity.class), "host activity methods");
        checkEquals(table("showNativeAds", "()V", "hideNativeAds", "()V"),
                staticMethods(VTXNativeAds.class), "native-ad helper methods");

        Map<String, String> natives = new TreeMap<>();
        for (Method m : VantixRewardedAdmob.class.getDeclaredMethods()) {
            if (Modifier.isNative(m.getModifiers()) && !Modifier.isStatic(m.getModifiers())) {
                natives.merge(m.getName(), descriptor(m), (a, b) -> "overloaded");
            }
        }
        checkEquals(table(
                "VantixOnRewardADLoaded", "()V",
                "VantixOnRewardAdFailedToLoad", "()V",
                "VantixOnUserEarnedReward", "()V"),
                natives, "rewarded-video adapter natives");
    }

    private static Map<String, String> staticMethods(Class<?> owner) {
        Map<String, String> found = new TreeMap<>();
        for (Method m : owner.getDeclaredMethods()) {
            if (Modifier.isStatic(m.getModifiers()) && Modifier.isPublic(m.getModifiers())) {
                found.merge(m.getName(), descriptor(m), (a, b) -> "overloaded");
            }
        }
        return found;
    }

    private static String descriptor(Method m) {
        StringBuilder d = new StringBuilder("(");
        for (Class<?> p : m.getParameterTypes()) d.append(p.descriptorString());
        return d.append(')').append(m.getReturnType().descriptorString()).toString();
    }

    private static Map<String, String> table(String... pairs) {
        Map<String, String> t = new TreeMap<>();
        for (int i = 0; i < pairs.length; i += 2) t.put(pairs[i], pairs[i + 1]);
        return t;
    }

    // ---- every operation reaches its method

    private static void checkOperationsWithoutArguments() {
        Object[][] operations = {
            {"Vantix::ShowOverlayAD", VantixAds.class, "ShowAlertAD"},
            {"Vantix::showMoreApps", VantixAds.class, "moreApps"},
            {"Vantix::showRewardAds", VantixAds.class, "RewardVideoAD"},
            {"Vantix::showAppOpenAD", VantixAds.class, "AppOpenAD"},
            {"Vantix::showBannerAdsTop", VantixAds.class, "bannerAdTop"},
            {"Vantix::showBannerAdsBottom", VantixAds.class, "bannerAdBottom"},
            {"Vantix::hideBannerAds", VantixAds.class, "hideBanner"},
            {"Vantix::showInterstitialAds", VantixAds.class, "interstitialAd"},
            {"Vantix::hideRectangleBanner", VantixAds.class, "rectangleBannerHide"},
            {"AdSponsor::RateGame", HolidayActivity.class, "Review_Popup"},
            {"AdSponsor::AppOpenMethod", HolidayActivity.class, "AppOpenMethod"},
            {"AdSponsor::showSponsorAds", HolidayActivity.class, "showSponsorAdsMethod"},
            {"AdSponsor::showVideoSponsorAds", HolidayActivity.class, "showVideoSponsorAdsMethod"},
            {"VTXNativeJNI::showNativeAds", VTXNativeAds.class, "showNativeAds"},
            {"VTXNativeJNI::hideNativeAds", VTXNativeAds.class, "hideNativeAds"},
        };
        CallLog.takeAll();
        for (Object[] op : operations) {
            String name = (String) op[0];
            check(NativeBridge.runOperation(name), "known operation " + name);
            expectCalls(name, call((Class<?>) op[1], (String) op[2]));
        }
    }

    private static void checkOperationsWithArguments() {
        NativeBridge.showRectangleBanner(4);
        expectCalls("showRectangleBanner", call(VantixAds.class, "showRectangleBanner", 4));
        NativeBridge.showIconAd(814, 96, 120, 120);
        expectCalls("showIconAd", call(VantixAds.class, "showIconAd", 942, 573, 150, 112));
        NativeBridge.hideIconAd();
        expectCalls("hideIconAd", call(VantixAds.class, "showIconAd", 0, 720, 0, 0));

        NativeBridge.setFirebaseEvent("level_done".getBytes(StandardCharsets.UTF_8));
        expectCalls("firebaseEvent", call(HolidayActivity.class, "firebaseEvent", "level_done"));
        byte[] raw = {'a', (byte) 0xFF, 'b', (byte) 0xF0, (byte) 0x9F, (byte) 0x98, (byte) 0x80,
            0, (byte) 0xC3};
        NativeBridge.setFirebaseEvent(raw);
        expectCalls("firebaseEvent with bytes that are not UTF-8",
                call(HolidayActivity.class, "firebaseEvent", "a\uFFFDb\uD83D\uDE00\u0000\uFFFD"));
    }

    // ---- answers

    private static void checkQueries() {
        String[][] bools = {
            {"Vantix::isIconADLoaded", "isIconLoaded"},
            {"Vantix::isInterstitalADLoaded", "isLoadinterstitialAd"},
            {"Vantix::isOverlayADLoaded", "isAlertLoaded"},
        };
        Object[][] answers = {{"YES", true}, {"yes", false}, {"YES\n", false}, {"", false},
            {null, false}};
        for (String[] q : bools) {
            for (Object[] a : answers) {
                setBoolAnswer(q[1], (String) a[0]);
                String what = q[0] + " answering " + a[0];
                checkEquals(a[1], NativeBridge.query(q[0]), what);
                expectCalls(what, call(VantixAds.class, q[1]));
            }
        }
        Object[][] heights = {{"120", 120}, {"90px", 90}, {" 64", 64}, {"abc", 0}, {null, 0}};
        for (Object[] h : heights) {
            VantixAds.bannerHeightAnswer = (String) h[0];
            String what = "bannerHeight answering " + h[0];
            checkEquals(h[1], NativeBridge.bannerHeight(), what);
            expectCalls(what, call(VantixAds.class, "bannerHeight"));
        }
    }

    private static void setBoolAnswer(String method, String answer) {
        switch (method) {
            case "isIconLoaded": VantixAds.iconLoaded = answer; break;
            case "isLoadinterstitialAd": VantixAds.interstitialLoaded = answer; break;
            default: VantixAds.alertLoaded = answer; break;
        }
    }

    private static void checkLevelLabel() {
        String label = "Level 5 \u2713 \uD83C\uDF88";
        HolidayActivity.levelLabel = label;
        checkEquals(Arrays.toString(label.getBytes(StandardCharsets.UTF_8)),
                Arrays.toString(NativeBridge.showLevelNo(5)), "level label text");
        expectCalls("Show_Level_call", call(HolidayActivity.class, "Show_Level_call", 5));

        HolidayActivity.levelLabel = "a\uD800b";
        byte[] replaced = {'a', (byte) 0xEF, (byte) 0xBF, (byte) 0xBD, 'b'};
        checkEquals(Arrays.toString(replaced), Arrays.toString(NativeBridge.showLevelNo(1)),
                "level label with a lone surrogate");
        HolidayActivity.levelLabel = null;
        checkEquals(0, NativeBridge.showLevelNo(2).length, "null level label");
        CallLog.takeAll();
    }

    // ---- what goes wrong stays contained

    private static void checkFailuresAreContained() {
        CallLog.throwFrom("moreApps");
        check(NativeBridge.runOperation("Vantix::showMoreApps"), "a throwing method returns");
        expectCalls("throwing moreApps", call(VantixAds.class, "moreApps"));
        CallLog.throwFrom("bannerHeight");
        VantixAds.bannerHeightAnswer = "120";
        checkEquals(0, NativeBridge.bannerHeight(), "a throwing query gives no value");
        CallLog.throwFrom(null);
        checkEquals(120, NativeBridge.bannerHeight(), "the next query after a throw");
        CallLog.takeAll();

        check(!NativeBridge.hostCall("com/sdk/vantix/VantixAds", "noSuchMethod", "()V"),
                "missing method not found");
        check(!NativeBridge.hostCall("com/sdk/vantix/NoSuchClass", "moreApps", "()V"),
                "missing class not found");
        check(!NativeBridge.hostCall("com/holiday/app/HolidayActivity", "moreApps", "()V"),
                "method of another class not found");
        check(!NativeBridge.hostCall("com/sdk/vantix/VantixAds", "moreApps", "(I)V"),
                "a signature the arguments do not fit is refused");
        expectCalls("failed lookups");
        check(NativeBridge.hostCall("com/sdk/vantix/VantixAds", "moreApps", "()V"),
                "the same method by its right signature");
        expectCalls("host call after failed lookups", call(VantixAds.class, "moreApps"));
    }

    private static void checkCallsFromANativeThread() {
        for (int round = 0; round < 2; ++round) {
            check(NativeBridge.runOperationOnNativeThread("VTXNativeJNI::showNativeAds"),
                    "operation on a native thread");
            List<CallLog.Call> calls = CallLog.takeAll();
            checkEquals(1, calls.size(), "calls from a native thread");
            if (calls.size() == 1) {
                checkEquals("com.sdk.vantix.VTXNativeAds.showNativeAds[] on holiday-native",
                        calls.get(0).toString(), "call from a native thread");
            }
            boolean stillAttached = Thread.getAllStackTraces().keySet().stream()
                    .anyMatch(t -> t.getName().equals("holiday-native"));
            check(!stillAttached, "the native thread is detached when it ends");
        }
    }

    // ---- rewarded-video callbacks from an ad-SDK thread

    private static void checkRewardCallbacks() throws InterruptedException {
        NativeBridge.registerListener();
        VantixRewardedAdmob adapter = new VantixRewardedAdmob();
        runOnSdkThread(() -> {
            adapter.VantixOnRewardADLoaded();
            adapter.VantixOnRewardAdFailedToLoad();
            adapter.VantixOnUserEarnedReward();
        });
        checkEquals(0, NativeBridge.listenerEvents().length, "nothing runs on the SDK thread");
        check(!NativeBridge.lockManage(), "LockManage untouched on the SDK thread");

        checkEquals(3, NativeBridge.drainMainThread(), "queued callback work");
        List<String> expected = List.of("loaded@main", "failed@main", "earned@main");
        checkEquals(expected, Arrays.asList(NativeBridge.listenerEvents()), "listener callbacks");
        check(NativeBridge.lockManage(), "LockManage set by the loaded callback");

        // A reward that arrives for a screen that has gone meanwhile reaches nobody.
        runOnSdkThread(adapter::VantixOnUserEarnedReward);
        NativeBridge.destroyListener();
        checkEquals(1, NativeBridge.drainMainThread(), "late reward work");
        checkEquals(expected, Arrays.asList(NativeBridge.listenerEvents()), "no late reward");
    }

    private static void runOnSdkThread(Runnable work) throws InterruptedException {
        Thread sdk = new Thread(work, "ad-sdk");
        sdk.start();
        sdk.join();
    }

    // ---- checking

    private static String call(Class<?> owner, String method, Object... args) {
        return owner.getName() + "." + method + Arrays.asList(args) + " on " + MAIN;
    }

    private static void expectCalls(String what, String... expected) {
        List<String> seen = CallLog.takeAll().stream().map(CallLog.Call::toString).toList();
        checkEquals(List.of(expected), seen, what);
    }

    private static void check(boolean ok, String what) {
        if (!ok) {
            ++failures;
            System.err.println("FAILED: " + what);
        }
    }

    private static void checkEquals(Object expected, Object actual, String what) {
        if (!expected.equals(actual)) {
            ++failures;
            System.err.println("FAILED: " + what + "\n  expected " + expected + "\n  actual   " + actual);
        }
    }
}
