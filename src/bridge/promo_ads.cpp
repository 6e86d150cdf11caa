/*
 * Turns each operation into a host call that names a static method of PromoAdsBridge, and keeps no
 * record of which ads are showing. Questions are answered as text, so a failed call reads as "not
 * loaded" or as height 0. What becomes of a rewarded video is not returned here but reaches the
 * registered listener later.
 */
#include "bridge/promo_ads.h"

#include "bridge/host.h"
#include "bridge/native_bridge.h"

namespace quorvamel {

bool PromoAds::isIconADLoaded() {
    // Only this exact text counts as yes; the empty text of a failed call does not.
    return askHostForText(kPromoAdsBridge, "isIconLoaded") == "YES";
}

bool PromoAds::isInterstitalADLoaded() {
    return askHostForText(kPromoAdsBridge, "isLoadinterstitialAd") == "YES";
}

void PromoAds::ShowOverlayAD() {
    callHost({kPromoAdsBridge, "ShowAlertAD"});
}

void PromoAds::showMoreApps() {
    callHost({kPromoAdsBridge, "moreApps"});
}

void PromoAds::showRewardAds() {
    callHost({kPromoAdsBridge, "RewardVideoAD"});
}

void PromoAds::showInterstitialAds() {
    callHost({kPromoAdsBridge, "interstitialAd"});
}

void PromoAds::showBannerAdsTop() {
    callHost({kPromoAdsBridge, "bannerAdTop"});
}

void PromoAds::hideBannerAds() {
    callHost({kPromoAdsBridge, "hideBanner"});
}

int PromoAds::getBannerHeight() {
    return leadingNumber<int>(askHostForText(kPromoAdsBridge, "bannerHeight"));
}

void PromoAds::showRectangleBanner(rectangleBannerPostion position) {
    callHost({kPromoAdsBridge, "showRectangleBanner", "(I)V"}, {static_cast<int>(position)});
}

void PromoAds::hideRectangleBanner() {
    callHost({kPromoAdsBridge, "rectangleBannerHide"});
}

void PromoAds::showIconAd(float x, float y, float width, float height) {
    // From centre to corner: a centre of (100, 50) with size 40 by 20 starts at (80, 40). The
    // casts below then drop fractions of a pixel.
    const Rect pixels = view().toNativeRect({x - width / 2, y - height / 2, width, height});
    callHost({kPromoAdsBridge, "showIconAd", "(IIII)V"},
             {static_cast<int>(pixels.x), static_cast<int>(pixels.y),
              static_cast<int>(pixels.width), static_cast<int>(pixels.height)});
}

// Hiding has no host method of its own here: it asks for an icon of no size.
void PromoAds::hideIconAd() {
    showIconAd(0, 0, 0, 0);
}

}  // namespace quorvamel
