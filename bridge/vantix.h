// The ad SDK side of the host bridge: static calls into the Java ad SDK
// bridge class, and the current rewarded-video listener. Main thread only.
#pragma once

class VantixRewardListener;

class Vantix {
public:
    Vantix() = delete;

    // Where the Java side places the rectangle banner; the code is handed to
    // it unchanged. Our Java side reads it as a cell of a 3 x 3 grid over the
    // screen, row by row from the top left, so 4 is the centre.
    enum rectangleBannerPostion : int {
        RectangleTopLeft = 0,
        RectangleTop = 1,
        RectangleTopRight = 2,
        RectangleLeft = 3,
        RectangleCentre = 4,
        RectangleRight = 5,
        RectangleBottomLeft = 6,
        RectangleBottom = 7,
        RectangleBottomRight = 8,
    };

    // Queries: true only when the host answers exactly "YES".
    static bool isIconADLoaded();
    static bool isInterstitalADLoaded();
    static bool isOverlayADLoaded();
    // The top banner's height in device pixels; 0 when there is none or the
    // answer does not start with a number.
    static int getBannerHeight();

    static void ShowOverlayAD();
    static void showMoreApps();
    static void showRewardAds();
    static void showAppOpenAD();
    static void showBannerAdsTop();
    static void showBannerAdsBottom();
    static void hideBannerAds();
    static void showInterstitialAds();
    static void showRectangleBanner(rectangleBannerPostion position);
    static void hideRectangleBanner();

    // The icon ad in the box of that size centred on (x, y), in the running
    // scene's points; the host gets it in device pixels from the top left.
    static void showIconAd(float x, float y, float width, float height);
    // A zero-size box at the bottom-left corner, which the host reads as hide.
    static void hideIconAd();

    // The listener is not owned; it unregisters itself when destroyed.
    static void setVantixRewardListener(VantixRewardListener* listener);
    static void removeVantixRewardListener();
};
