#pragma once

#include "bridge/host.h"

namespace quorvamel {

/// What the host activity shows on request.
class AdSponsor {
public:
    /// The in-app review prompt.
    static void RateGame() { callHost({kHostActivity, "Review_Popup"}); }
    /// The ad that follows the first loading screen.
    static void AppOpenMethod() { callHost({kHostActivity, "AppOpenMethod"}); }
    static void showVideoSponsorAds() { callHost({kHostActivity, "showVideoSponsorAdsMethod"}); }
};

}  // namespace quorvamel
