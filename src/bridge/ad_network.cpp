/*
 * Handles the events of the host's ads and runs the cool-down that follows repeated banner taps.
 * The third tap switches the banner off, starts a timer and hides the banner; once the ad's screen
 * is dismissed, a scheduled check waits for the stored end time and switches the banner on again.
 * The state lives in the shared banner globals, and parts of it are stored so that a cool-down
 * outlasts a restart. For that reason restore must run at launch, after the store has its
 * defaults.
 */
#include "bridge/ad_network.h"

#include "app/globals.h"
#include "app/keys.h"
#include "bridge/host.h"
#include "bridge/native_bridge.h"

namespace quorvamel {
namespace {

constexpr int kTapsBeforeCoolDown = 3;
// In hours: 0.05 x 60 is 3 minutes.
constexpr float kCoolDownHours = 0.05f;
constexpr int kReceivedBanner = 1;
constexpr char kCoolDownCheck[] = "IsAdmobDisableChack";

NativeBridge& bridge() {
    return *NativeBridge::getInstance();
}

/// Stores the time, in whole seconds, under each key.
void stamp(std::initializer_list<std::string_view> stampKeys, int secondsAgo = 0) {
    // The clock counts milliseconds, so a reading of 90500 with secondsAgo 60 is stored as 90 - 60
    // = 30.
    const auto time = static_cast<int>(bridge().getCurrentTime() / 1000 - secondsAgo);
    for (const std::string_view key : stampKeys) bridge().SetUserDefaultInt(key, time);
}

void loadSecondsAfterAd() {
    if (store().getInt(keys::kSecondsAfterAd) < 1) {
        bridge().SetUserDefaultInt(keys::kSecondsAfterAd, Banner{}.SECOND_AFTER_AD);
    }
    banner.SECOND_AFTER_AD = store().getInt(keys::kSecondsAfterAd);
}

void enableBanner(bool enabled) {
    banner.isAdmobEnable = enabled;
    // The timer's flush takes this along: a banner that is off without a timer stays off for good.
    store().setBool(keys::kAdmobEnabled, enabled);
    // Switching on also stops the timer, so that no cool-down keeps running for a banner that is
    // back.
    enabled ? bridge().stopSpinTimer() : bridge().startSpinTimer(kCoolDownHours);
}

bool hasCoolDownExpired() {
    // A zero length or end means that no cool-down is on record, so neither counts as expired. An
    // end equal to the current time does.
    return banner.nextAdmobSeconds != 0 && banner.nextAdmobTime != 0 && !banner.isAdmobEnable &&
           banner.nextAdmobTime <= bridge().getCurrentTime();
}

void unsqueeze(double seconds) {
    // The stored scale goes back to 1 along with the scene, because onBannerFailed compares the
    // stored value to decide whether there is room to give back.
    bridge().SetUserDefaultFloat(keys::kAdScale, 1);
    bridge().resetGameAdsScale(seconds);
}

void hideBanner(const char* method) {
    callHost({kHostActivity, method});
    unsqueeze(0);
}

}  // namespace

AdNetwork* AdNetwork::getInstance() {
    static AdNetwork instance;
    return &instance;
}

void AdNetwork::restore() {
    bannerHeight_ = 0;
    banner.isAdmobEnable = store().getBool(keys::kAdmobEnabled);
    banner.nextAdmobSeconds = leadingNumber<std::int64_t>(store().getString(keys::kCoolDownLength));
    banner.nextAdmobTime = leadingNumber<std::int64_t>(store().getString(keys::kCoolDownEnd));
    stamp({keys::kAdCounter, keys::kOpenAdCounter}, banner.SECOND_AFTER_AD);
    loadSecondsAfterAd();
    // Covers a cool-down that ran out while the game was closed. One still running is left alone
    // here and watched once a banner arrives or is dismissed.
    if (hasCoolDownExpired()) enableBanner(true);
}

void AdNetwork::AdmobAdReceiveAd(std::string_view kind) {
    if (kind != kBanner) return;
    if (banner.isAdmobEnable) {
        bridge().GameAdsScaleSet(shareBesideBanner(bannerHeight_), kReceivedBanner);
    } else {
        // A banner can still arrive during a cool-down; it is hidden at once, and the wait for the
        // end is taken up, which also covers a restart in between.
        hideBanner("hideBannerAd");
        watchCoolDown();
    }
}

void AdNetwork::AdmobadViewWillPresentScreen(std::string_view kind) {
    if (kind == kInterstitial) bridge().SoundOff();
    if (kind == kBanner) countBannerTap();
}

void AdNetwork::AdmobadViewDidDismissScreen(std::string_view kind) {
    if (kind == kBanner && !banner.isAdmobEnable) watchCoolDown();
}

void AdNetwork::onBannerFailed() {
    // A scale of 1 means that nothing was squeezed, so there is nothing to undo.
    if (store().getFloat(keys::kAdScale) != 1) unsqueeze(1);
}

void AdNetwork::FullAdComplateTapCloseBtn() {
    bridge().SoundOn();
    stamp({keys::kAdDisplayTime, keys::kAdCounter});
}

void AdNetwork::OpenadComplateTapCloseBtn() {
    stamp({keys::kOpenAdDisplayTime, keys::kOpenAdCounter});
}

void AdNetwork::countBannerTap() {
    if (++banner.TapBannerAds < kTapsBeforeCoolDown) return;
    // Starts the count afresh, so that the next cool-down takes another three taps. The count is
    // kept in memory only and begins at 0 in a new process.
    banner.TapBannerAds = 0;
    enableBanner(false);
    hideBanner("hideBannerAd");
}

void AdNetwork::watchCoolDown() {
    // Scheduled outside the running scene, under a fixed name by which the check later removes
    // itself.
    director().offstage().schedule(kCoolDownCheck, 0, [this] { IsAdmobDisableChack(); });
}

void AdNetwork::IsAdmobDisableChack() {
    if (!hasCoolDownExpired()) return;
    // Comes before the banner is enabled, as the wait is over and the check would have nothing
    // more to find.
    director().offstage().unschedule(kCoolDownCheck);
    enableBanner(true);
    hideBanner("hideBannerAppLovin");
}

}  // namespace quorvamel
