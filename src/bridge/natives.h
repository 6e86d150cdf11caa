#pragma once

#include <string>

// What the host may tell the game, under the names that its Java side declares. Any thread may
// call these: they hand their work to the frame thread, in order, and texts are answered at once.
// Kinds of ad: 1 banner, 2 interstitial, 3 rewarded.
namespace quorvamel::natives {

// HostActivity

/// The height of a banner in pixels: kept for later for kind 1, made room for at once otherwise.
void bannerAdScaleGet(int kind, float height);
void bannerAdScaleFaild();
void admobAdReceive(float kind);
void adViewWillPresentScreen(float kind);
void adViewDidDismissScreen(float kind);
void rewardAdShowDone();
void rewardAdShowFailed();
void fulladCloseAnroid();
void openadCloseAnroid();
void soundOn();
void soundOff();

std::string applovinIdSet();
std::string ironSourceIdSet();
std::string firebaseid();
std::string firebasename();
std::string firebasetype();

// PromoRewardedAd

void PromoOnRewardADLoaded();
void PromoOnRewardAdFailedToLoad();
void PromoOnUserEarnedReward();

}  // namespace quorvamel::natives
