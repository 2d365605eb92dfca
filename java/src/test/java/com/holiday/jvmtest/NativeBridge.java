package com.holiday.jvmtest;

/**
 * The test's way into the game: natives of a separate test library that
 * drive the bridge inside the loaded game library. The thread that calls
 * startGame plays the game's main thread.
 */
final class NativeBridge {
    private NativeBridge() {}

    /** Fresh globals and queue, a device frame of this size; the caller becomes the main thread. */
    static native void startGame(int frameWidth, int frameHeight);

    /** Runs an operation without arguments by its C++ name; false for an unknown name. */
    static native boolean runOperation(String name);

    /** Runs an operation on a new native thread, unknown to the VM, and waits for it. */
    static native boolean runOperationOnNativeThread(String name);

    static native void showRectangleBanner(int position);

    static native void showIconAd(float x, float y, float width, float height);

    static native void hideIconAd();

    /** The event name as raw bytes, valid UTF-8 or not. */
    static native void setFirebaseEvent(byte[] name);

    /** The native string result as its UTF-8 bytes. */
    static native byte[] showLevelNo(int level);

    /** A bool query by its C++ name. */
    static native boolean query(String name);

    static native int bannerHeight();

    /** A bare host call without arguments; whether the method was found. */
    static native boolean hostCall(String classPath, String method, String signature);

    static native void registerListener();

    static native void destroyListener();

    /** Runs the queued main-thread work here; how many tasks ran. */
    static native int drainMainThread();

    /** The listener callbacks so far, as "loaded@main", "earned@other", ... */
    static native String[] listenerEvents();

    static native boolean lockManage();
}
