package org.quorvamel;

final class PromoAdsBridge {
    static String isIconLoaded() { return Calls.answer("isIconLoaded"); }
    static String isLoadinterstitialAd() { return Calls.answer("isLoadinterstitialAd"); }
    static String bannerHeight() { return Calls.answer("bannerHeight"); }
    static void ShowAlertAD() { Calls.note("ShowAlertAD"); }
    static void moreApps() { Calls.note("moreApps"); }
    static void RewardVideoAD() { Calls.note("RewardVideoAD"); }
    static void interstitialAd() { Calls.note("interstitialAd"); }
    static void bannerAdTop() { Calls.note("bannerAdTop"); }
    static void hideBanner() { Calls.note("hideBanner"); }
    static void showRectangleBanner(int position) { Calls.note("showRectangleBanner " + position); }
    static void rectangleBannerHide() { Calls.note("rectangleBannerHide"); }

    static void showIconAd(int left, int top, int width, int height) {
        Calls.note("showIconAd " + left + " " + top + " " + width + " " + height);
    }
}
