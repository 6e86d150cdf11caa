/*
 * Wraps natives of three signatures into one shape, a callable that takes its numbers as a span of
 * floats, so that a caller can pick a native from the table and call it without knowing its
 * signature. The overloads of entry do the wrapping, and the table is built from them.
 */
#include "playtest/native_calls.h"

#include <algorithm>
#include <vector>

#include "bridge/natives.h"

namespace quorvamel::playtest {
namespace {

using Numbers = std::span<const float>;

template <class Result>
NativeCall entry(std::string_view name, Result (*native)()) {
    return {name, 0, [native](Numbers) { native(); }};
}

// Indexing a span is not checked, so a call with no number would read past its end.
NativeCall entry(std::string_view name, void (*native)(float)) {
    return {name, 1, [native](Numbers numbers) { native(numbers[0]); }};
}

NativeCall entry(std::string_view name, void (*native)(int, float)) {
    return {name, 2, [native](Numbers numbers) {
                // Converting a float beyond int's range is undefined, so such a number becomes 0,
                // as does NaN, which fails both comparisons: 3.7 is passed as 3, 2e9 as 0.
                const bool fits = numbers[0] > -1e9f && numbers[0] < 1e9f;
                native(fits ? static_cast<int>(numbers[0]) : 0, numbers[1]);
            }};
}

}  // namespace

std::span<const NativeCall> nativeCalls() {
    using namespace natives;
    // Built at the first call and never changed, so the spans handed out stay valid until the
    // program ends.
    static const std::vector<NativeCall> calls{
        entry("bannerAdScaleGet", bannerAdScaleGet),
        entry("bannerAdScaleFaild", bannerAdScaleFaild),
        entry("admobAdReceive", admobAdReceive),
        entry("adViewWillPresentScreen", adViewWillPresentScreen),
        entry("adViewDidDismissScreen", adViewDidDismissScreen),
        entry("rewardAdShowDone", rewardAdShowDone),
        entry("rewardAdShowFailed", rewardAdShowFailed),
        entry("fulladCloseAnroid", fulladCloseAnroid),
        entry("openadCloseAnroid", openadCloseAnroid),
        entry("soundOn", soundOn),
        entry("soundOff", soundOff),
        entry("applovinIdSet", applovinIdSet),
        entry("ironSourceIdSet", ironSourceIdSet),
        entry("firebaseid", firebaseid),
        entry("firebasename", firebasename),
        entry("firebasetype", firebasetype),
        entry("PromoOnRewardADLoaded", PromoOnRewardADLoaded),
        entry("PromoOnRewardAdFailedToLoad", PromoOnRewardAdFailedToLoad),
        entry("PromoOnUserEarnedReward", PromoOnUserEarnedReward),
    };
    return calls;
}

}  // namespace quorvamel::playtest
