package org.quorvamel;

final class PromoRewardedAd {
    static native void PromoOnRewardADLoaded();
    static native void PromoOnRewardAdFailedToLoad();
    static native void PromoOnUserEarnedReward();
}
