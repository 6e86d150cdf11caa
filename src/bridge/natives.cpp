/*
 * Carries the host's news over to the frame thread. Most entries go through `post`, which binds a
 * singleton's method to copies of the arguments; the others queue a lambda of their own. News of
 * rewarded videos goes to the listener registered when the task runs, while the text getters
 * answer from constants on the calling thread.
 */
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
// A source for GameAdsScaleSet's log, not a kind of ad, though it shares its number with
// kInterstitialCode.
constexpr int kReportedHeight = 2;

// Whole numbers this small are exact in a float, so == is reliable; 2.5 matches no kind and takes
// the last alternative. The queue copies the view and not its characters, so the names must stay
// in place until the task runs.
std::string_view kindName(float code) {
    if (code == kBannerCode) return AdNetwork::kBanner;
    if (code == kInterstitialCode) return AdNetwork::kInterstitial;
    return code == kRewardedCode ? AdNetwork::kRewarded : "";
}

/// Has the frame thread call an operation of a singleton; `kind` names it for the queue.
template <class Singleton, class... Parameters, class... Arguments>
void post(std::string_view kind, void (Singleton::*operation)(Parameters...),
          Arguments... arguments) {
    // Captures by value, because the caller's arguments may be gone when this runs. The singleton
    // is looked up inside, on the frame thread.
    postToFrameThread(kind, [=] { (Singleton::getInstance()->*operation)(arguments...); });
}

// Call this on the frame thread. Looking the listener up this late means that one removed after
// the host's call is not used; without a listener the news is dropped, not kept for the next one.
void tellRewardListener(void (RewardAdListener::*news)()) {
    if (RewardAdListener* listener = PromoAds::rewardListener()) (listener->*news)();
}

}  // namespace

void bannerAdScaleGet(int kind, float height) {
    if (kind == kBannerCode) return post("banner height", &AdNetwork::setBannerHeight, height);
    postToFrameThread("ad scale", [height] {
        // The share is worked out inside the task, so that `layout` is read on the frame thread.
        NativeBridge::getInstance()->GameAdsScaleSet(shareBesideBanner(height), kReportedHeight);
    });
}

void bannerAdScaleFaild() {
    post("banner failed", &AdNetwork::onBannerFailed);
}

void admobAdReceive(float kind) {
    post("ad received", &AdNetwork::AdmobAdReceiveAd, kindName(kind));
}

void adViewWillPresentScreen(float kind) {
    post("ad presented", &AdNetwork::AdmobadViewWillPresentScreen, kindName(kind));
}

void adViewDidDismissScreen(float kind) {
    post("ad dismissed", &AdNetwork::AdmobadViewDidDismissScreen, kindName(kind));
}

void rewardAdShowDone() {
    // The finish is recorded as a flag in the store, flushed at once; the RewardAdListener is not
    // told.
    post("reward shown", &NativeBridge::SetUserDefaultBool, keys::kVideoCompleted, true);
}

void rewardAdShowFailed() {}

void fulladCloseAnroid() {
    post("full ad closed", &AdNetwork::FullAdComplateTapCloseBtn);
}

void openadCloseAnroid() {
    post("open ad closed", &AdNetwork::OpenadComplateTapCloseBtn);
}

void soundOn() {
    post("sound", &NativeBridge::SoundOn);
}

void soundOff() {
    post("sound", &NativeBridge::SoundOff);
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
    postToFrameThread("reward loaded", [] {
        // Set before the listener hears of it, and even when there is none.
        economy.LockManage = true;
        tellRewardListener(&RewardAdListener::onRewardAdLoaded);
    });
}

void PromoOnRewardAdFailedToLoad() {
    postToFrameThread("reward not loaded",
                      [] { tellRewardListener(&RewardAdListener::onRewardAdFailedToLoad); });
}

void PromoOnUserEarnedReward() {
    postToFrameThread("reward earned",
                      [] { tellRewardListener(&RewardAdListener::onUserEarnedReward); });
}

}  // namespace quorvamel::natives
