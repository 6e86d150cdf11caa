#pragma once

#include <string_view>

namespace quorvamel {

/// Reacts to the host's own ads: it makes room for the banner, mutes the game under an
/// interstitial, and switches the banner off for three minutes when it has been tapped three times.
class AdNetwork {
public:
    // The kinds of ad.
    static constexpr std::string_view kBanner = "Benner";
    static constexpr std::string_view kInterstitial = "interstitial";
    static constexpr std::string_view kRewarded = "rewarded";

    static AdNetwork* getInstance();

    /// At launch: starts the ad counters and takes up a stored cool-down, or ends an expired one.
    void restore();

    /// In pixels; it takes effect when the next banner is received.
    void setBannerHeight(float height) { bannerHeight_ = height; }

    void AdmobAdReceiveAd(std::string_view kind);
    /// The player has opened an ad's full screen.
    void AdmobadViewWillPresentScreen(std::string_view kind);
    void AdmobadViewDidDismissScreen(std::string_view kind);
    /// Gives the banner's room back to the scene.
    void onBannerFailed();

    /// The interstitial was closed.
    void FullAdComplateTapCloseBtn();
    /// The app-open ad was closed.
    void OpenadComplateTapCloseBtn();

private:
    AdNetwork() = default;

    void countBannerTap();
    void watchCoolDown();
    void IsAdmobDisableChack();

    float bannerHeight_ = 0;
};

}  // namespace quorvamel
