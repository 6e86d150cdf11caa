/*
 * Builds the pieces that several menus share: a press animation, two pulsing buttons and the
 * framed icon ad. The buttons do not listen for touches here; a screen adds one with addTo and
 * hands presses to its offerPress, which ignores a point that misses.
 */
#include "screens/menu_parts.h"

#include "app/globals.h"
#include "app/screen.h"
#include "bridge/ad_sponsor.h"
#include "bridge/analytics.h"
#include "bridge/promo_ads.h"
#include "levels/common/motions.h"

namespace quorvamel {

// Both scales are absolute: with a rest of 0.7 the node goes to 0.63 and back to 0.7, so the rest
// given must be the scale the node was placed with.
Action dip(double secondsEachWay, double rest) {
    return sequence(scaleTo(secondsEachWay, 0.9 * rest), scaleTo(secondsEachWay, rest));
}

MoreGamesButton::MoreGamesButton() : Sprite("more_games_button.png") {
    run(pulse({0.8, 0.7}));
}

MoreGamesButton& MoreGamesButton::addTo(Node& screen, Vec2 designPoint) {
    return screen.emplace<MoreGamesButton>({.at = onVisibleArea(designPoint), .scale = 0.7});
}

void MoreGamesButton::offerPress(Vec2 point) const {
    if (!isHitBy(point)) return;
    audio().playEffect("bubble pop.mp3");
    PromoAds::showMoreApps();
}

SponsorButton::SponsorButton(std::string_view clickEvent)
    : Sprite("YoutubeButton.png"), clickEvent_(clickEvent) {
    run(pulse({0.6, 0.5}));
}

SponsorButton& SponsorButton::addTo(Node& screen, Vec2 designPoint, std::string_view clickEvent) {
    // The point is only shifted sideways with the game layer, not stretched over the visible area.
    const Vec2 at = designPoint + Vec2{layout.GameLayerPositionX, 0};
    return screen.emplace<SponsorButton>({.at = at, .z = 12, .scale = 0.5}, clickEvent);
}

bool SponsorButton::offerPress(Vec2 point) const {
    if (!isHitBy(point)) return false;
    logEvent(clickEvent_);
    audio().playEffect("chat.mp3");
    AdSponsor::showVideoSponsorAds();
    return true;
}

void addIconAd(Node& screen, int z) {
    Sprite& frame = screen.addSprite("AD_icon.png", {.at = {70000, 70}, .z = z});
    frame.run(pulse({1, 0.9}));
    // This is asked once, so an ad that loads later does not bring the frame in.
    if (PromoAds::isIconADLoaded()) {
        frame.position = {91, 70};
        PromoAds::showIconAd(91, 75, 100, 100);
    } else {
        PromoAds::hideIconAd();
    }
}

}  // namespace quorvamel
