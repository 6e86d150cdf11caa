/*
 * Plays the wait between two levels. The constructor asks for an interstitial, builds the pictures
 * and the ring, and after one second starts a tick every 0.1 s. The ring measures time alone: each
 * tick adds 2 to its percentage, so going from 0 to 100 takes 50 ticks, about 5 seconds. A tick
 * that finds the ring full calls finish(), which stops the ticking, changes the ads and starts the
 * level in flow.WhichLevelNext.
 */
#include "screens/loading_screen.h"

#include "app/globals.h"
#include "app/navigation.h"
#include "app/screen.h"
#include "bridge/ad_sponsor.h"
#include "bridge/promo_ads.h"
#include "levels/common/motions.h"

namespace quorvamel {

LoadingScreen::LoadingScreen() {
    assets().releasePictures();
    announceScreen("LoadingScreen");
    PromoAds::showInterstitialAds();
    PromoAds::hideIconAd();
    PromoAds::hideBannerAds();
    addPictures();
    addRing();
    addBlackBar(*this);
    sponsor_ = &SponsorButton::addTo(*this, {950, 85}, "LoadingScreenYoutubeClick");
    moreGames_ = &MoreGamesButton::addTo(*this, {55, 591});
    addIconAd(*this, 10);
    // The inner schedule repeats under the name "tick" until finish() unschedules that same name,
    // so the two strings must match.
    scheduleOnce("start", 1, [this] { schedule("tick", 0.1, [this] { tick(); }); });
}

void LoadingScreen::addPictures() {
    addSprite("lodingscreen.png", {.at = onVisibleArea(kDesignCenter)});
    addSprite("MS_Title.png", {.at = onVisibleArea({568, 460})}).run(pulse({.seconds = 0.4}));
    addSprite("Loading_Img_1.png", {.at = onVisibleArea({568, 120})})
        .run(forever(animate(0.2, {"Loading_Ads_Img_1.png", "Loading_Ads_Img_2.png",
                                   "Loading_Ads_Img_3.png", "Loading_Ads_Img_4.png"})));
}

void LoadingScreen::addRing() {
    Sprite& frame = addSprite("Loading_Progress_1.png", {.at = onVisibleArea({568, 250})});
    const Placement behindFrame{.at = frame.size.center(), .z = -1};
    frame.addSprite("Loading_Progress_0.png", behindFrame);
    ring_ = &frame.emplace<ProgressTimer>(behindFrame, "Loading_Progress_2.png",
                                          ProgressTimer::Fill::Clockwise);
}

void LoadingScreen::tick() {
    // The exchange stands last, so reviewAsked_ is set only when the ring is past 50 and
    // RateUsManage is on. From then on the condition is false, and this screen asks at most once.
    if (ring_->percentage > 50 && flow.RateUsManage && !std::exchange(reviewAsked_, true)) {
        AdSponsor::RateGame();
    }
    if (ring_->percentage < 100) {
        ring_->percentage += 2;
    } else {
        finish();
    }
}

void LoadingScreen::finish() {
    unschedule("tick");
    PromoAds::hideRectangleBanner();
    PromoAds::showBannerAdsTop();
    PromoAds::hideIconAd();
    // The map reads this flag: false makes it reopen where the player last tapped instead of
    // gliding in from its end.
    flow.IscomeFromMS = false;
    ReplaceScene();
}

void LoadingScreen::ReplaceScene() {
    flow.SubLevel = 0;
    PromoAds::showBannerAdsTop();
    // Past the last level the count starts over at level 1.
    if (flow.WhichLevelNext > kLevelCount) flow.WhichLevelNext = 1;
    goToLevel(flow.WhichLevelNext);
}

TouchClaim LoadingScreen::onTouchBegan(const Touch& touch) {
    if (!sponsor_->offerPress(touch.location)) moreGames_->offerPress(touch.location);
    return TouchClaim::Ignore;
}

}  // namespace quorvamel
