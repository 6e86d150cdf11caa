package org.quorvamel;

/** Declares some natives static and some not: the game takes either. */
final class HostActivity {
    static boolean NetworkisConnected() { return "YES".equals(Calls.answer("NetworkisConnected")); }
    static void AlertDialougeBox(int code) { Calls.note("AlertDialougeBox " + code); }
    static void Review_Popup() { Calls.note("Review_Popup"); }
    static void AppOpenMethod() { Calls.note("AppOpenMethod"); }
    static void showVideoSponsorAdsMethod() { Calls.note("showVideoSponsorAdsMethod"); }
    static void hideBannerAd() { Calls.note("hideBannerAd"); }
    static void hideBannerAppLovin() { Calls.note("hideBannerAppLovin"); }

    static native void bannerAdScaleGet(int kind, float height);
    static native void bannerAdScaleFaild();
    static native void admobAdReceive(float kind);
    static native void adViewWillPresentScreen(float kind);
    static native void adViewDidDismissScreen(float kind);
    static native void rewardAdShowDone();
    static native void rewardAdShowFailed();
    static native void fulladCloseAnroid();
    static native void openadCloseAnroid();
    native void soundOn();
    native void soundOff();

    static native String applovinIdSet();
    static native String ironSourceIdSet();
    static native String firebaseid();
    static native String firebasename();
    static native String firebasetype();
}
