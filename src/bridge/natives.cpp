#include "bridge/natives.h"

#include "app/build_settings.h"
#include "app/globals.h"
#include "app/keys.h"
#include "bridge/ad_network.h"
#include "bridge/native_bridge.h"
#include "bridge/promo_ads.h"

namespace quorvamel::natives {
namespace {

constexpr int kBannerCode = 1;
constexpr int kInterstitialCode = 2;
constexpr int kRewardedCode = 3;
constexpr int kReportedHeight = 2;

std::string_view kindName(float code) {
    if (code == kBannerCode) return AdNetwork::kBanner;
    if (code == kInterstitialCode) return AdNetwork::kInterstitial;
    return code == kRewardedCode ? AdNetwork::kRewarded : "";
}

/// Has the frame thread call an operation of a singleton.
template <class Singleton, class... Parameters, class... Arguments>
void post(void (Singleton::*operation)(Parameters...), Arguments... arguments) {
    postToFrameThread([=] { (Singleton::getInstance()->*operation)(arguments...); });
}

void tellRewardListener(void (RewardAdListener::*news)()) {
    if (RewardAdListener* listener = PromoAds::rewardListener()) (listener->*news)();
}

}  // namespace

void bannerAdScaleGet(int kind, float height) {
    if (kind == kBannerCode) return post(&AdNetwork::setBannerHeight, height);
    postToFrameThread([height] {
        NativeBridge::getInstance()->GameAdsScaleSet(shareBesideBanner(height), kReportedHeight);
    });
}

void bannerAdScaleFaild() {
    post(&AdNetwork::onBannerFailed);
}

void admobAdReceive(float kind) {
    post(&AdNetwork::AdmobAdReceiveAd, kindName(kind));
}

void adViewWillPresentScreen(float kind) {
    post(&AdNetwork::AdmobadViewWillPresentScreen, kindName(kind));
}

void adViewDidDismissScreen(float kind) {
    post(&AdNetwork::AdmobadViewDidDismissScreen, kindName(kind));
}

void rewardAdShowDone() {
    post(&NativeBridge::SetUserDefaultBool, keys::kVideoCompleted, true);
}

void rewardAdShowFailed() {}

void fulladCloseAnroid() {
    post(&AdNetwork::FullAdComplateTapCloseBtn);
}

void openadCloseAnroid() {
    post(&AdNetwork::OpenadComplateTapCloseBtn);
}

void soundOn() {
    post(&NativeBridge::SoundOn);
}

void soundOff() {
    post(&NativeBridge::SoundOff);
}

std::string applovinIdSet() {
    return kAppLovinKey;
}

std::string ironSourceIdSet() {
    return kIronSourceKey;
}

std::string firebaseid() {
    return "";
}

std::string firebasename() {
    return "";
}

std::string firebasetype() {
    return "";
}

void PromoOnRewardADLoaded() {
    postToFrameThread([] {
        economy.LockManage = true;
        tellRewardListener(&RewardAdListener::onRewardAdLoaded);
    });
}

void PromoOnRewardAdFailedToLoad() {
    postToFrameThread([] { tellRewardListener(&RewardAdListener::onRewardAdFailedToLoad); });
}

void PromoOnUserEarnedReward() {
    postToFrameThread([] { tellRewardListener(&RewardAdListener::onUserEarnedReward); });
}

}  // namespace quorvamel::natives
