#pragma once

#include "app/prelude.h"
#include "bridge/promo_ads.h"
#include "panel/coin_popup.h"
#include "panel/gear_menu.h"

namespace quorvamel {

/// A level whose decorations carry locks that a video can take off.
struct VideoLockOwner {
    /// Takes the video lock off an item; does nothing for an item without one.
    virtual void HideVideoLock(int panel, int item) = 0;
    /// Takes the coin lock off an item that a video watched for coins has paid for.
    virtual void HideCoinLock(int panel, int item) = 0;

protected:
    ~VideoLockOwner() = default;
};

/// The overlay of a level: gear menu, coin counter, need-more-coins popup, rewarded videos and
/// praise. Its parent is the level's layer, which adds it at z 20.
class SettingPanel : public Layer, public RewardAdListener {
public:
    SettingPanel();
    ~SettingPanel() override;

    /// Where coins fly to.
    Node& coinCounter() { return counter_; }
    /// Both show the stored coin total on the counter, less the reward coins still on their way.
    void CoinAdd();
    void CoinMinuse() { CoinAdd(); }
    /// Shows what became of the coins and the sound switch while another scene covered this one.
    void catchUp();

    /// The owner hears of every item that a video unlocks. It must live as long as the panel.
    void offerVideoLocks(VideoLockOwner& owner) { videoLocks_ = &owner; }
    // For both of these, set `economy.HideValue` and `economy.WhichPanelItmVideo` first.
    /// Offers coins for a video.
    void NeedMoreCoinPopupOpn() { popup_.open(); }
    /// Asks for a video that unlocks the item.
    void callRewardVideo();

    void OpenSettingPanel() { menu_.open(); }
    void CloseSettingPanel() { menu_.close(); }
    void HideSettingPanel() { menu_.setVisible(false); }
    void ShowSettingPanel() { menu_.setVisible(true); }

    /// Speaks a word of praise, cutting short the last.
    void play_vocal();

    TouchClaim onTouchBegan(const Touch& touch) override;
    void onRewardAdLoaded() override {}
    void onRewardAdFailedToLoad() override {}
    void onUserEarnedReward() override;

private:
    void lockFor(double seconds);
    void pressMenu(Vec2 point);
    void toggleMenu();
    void pressPopup(Vec2 point);
    void leaveLevel();
    void goHome();

    void watchVideoForCoins();
    void CheckVideoComplete();
    void HideItemParent();
    void UserDefaultHideVideoBtn(int familyId, int panel, int item);
    void AddMoreCoin(int amount);

    Node& lock_;  ///< the menu ignores touches while this runs an action
    GearMenu menu_;
    Sprite& counter_;
    Label& coinLabel_;
    CoinPopup popup_;
    VideoLockOwner* videoLocks_ = nullptr;
    EffectId lastVoice_ = 0;
    int rewardStillFlying_ = 0;
};

}  // namespace quorvamel
