#pragma once

namespace quorvamel {

/// Hears what becomes of a rewarded video.
class RewardAdListener {
public:
    virtual void onRewardAdLoaded() = 0;
    virtual void onRewardAdFailedToLoad() = 0;
    virtual void onUserEarnedReward() = 0;

protected:
    ~RewardAdListener() = default;
};

/// The SDK's codes for where its rectangle banner stands; the game uses only one.
enum class rectangleBannerPostion { QuitPopup = 4 };

/// The cross-promotion SDK. Each ad operation is one call to the host, and may come to nothing.
class PromoAds {
public:
    static bool isIconADLoaded();
    static bool isInterstitalADLoaded();

    static void ShowOverlayAD();
    static void showMoreApps();
    static void showRewardAds();
    static void showInterstitialAds();

    static void showBannerAdsTop();
    static void hideBannerAds();
    /// In pixels; 0 without a banner.
    static int getBannerHeight();

    static void showRectangleBanner(rectangleBannerPostion position);
    static void hideRectangleBanner();

    /// Takes the icon's centre and size, in design units of the visible area.
    static void showIconAd(float x, float y, float width, float height);
    static void hideIconAd();

    /// The listener is not owned: it must be removed or replaced before it dies.
    static void setRewardListener(RewardAdListener* listener) { listener_ = listener; }
    static void removeRewardListener() { listener_ = nullptr; }
    static RewardAdListener* rewardListener() { return listener_; }

private:
    static inline RewardAdListener* listener_ = nullptr;
};

}  // namespace quorvamel
