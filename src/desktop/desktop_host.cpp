/*
 * Answers the game's calls from the public `answers`, which can be changed between calls, and
 * plays the ad SDK by calling the natives back.
 */
#include "desktop/desktop_host.h"

#include "app/prelude.h"
#include "bridge/natives.h"

namespace quorvamel {
namespace {

std::string yesOrNo(bool yes) {
    return yes ? "YES" : "NO";
}

}  // namespace

void DesktopHost::reportLoadedAds() const {
    answers.rewardLoaded ? natives::PromoOnRewardADLoaded()
                         : natives::PromoOnRewardAdFailedToLoad();
}

HostAnswer DesktopHost::call(const HostMethod& method, std::span<const int>) {
    // Only the name is matched, not the owner or the arguments. Any name not handled below gets
    // the empty answer, just as a failed call would.
    const std::string_view name = method.name;
    if (name == "isLoadinterstitialAd") return yesOrNo(answers.interstitialLoaded);
    if (name == "isIconLoaded") return yesOrNo(answers.iconAdLoaded);
    if (name == "bannerHeight") return answers.bannerHeight;
    if (name == "NetworkisConnected") return answers.network;
    // The native hands the reward to the frame thread, and this call still returns the empty
    // answer.
    if (name == "RewardVideoAD" && answers.grantsReward) natives::PromoOnUserEarnedReward();
    if (name == "AlertDialougeBox" && confirmQuit_()) director().end();
    return {};
}

}  // namespace quorvamel
