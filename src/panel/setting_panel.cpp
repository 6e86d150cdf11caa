/*
 * Routes touches on a level's overlay either to the gear menu or to the coin popup, depending on
 * flow.isCoinPopupOpn. A watched video comes back through onUserEarnedReward(), and after a short
 * timer HideItemParent() pays coins, removes the item's lock and saves the unlock. Coins are
 * stored at once but shown as they land, with rewardStillFlying_ holding the difference. The item
 * concerned is read from economy, so those fields must be set before a video is asked for.
 */
#include "panel/setting_panel.h"

#include <cstdlib>

#include "app/globals.h"
#include "app/keys.h"
#include "app/navigation.h"
#include "app/screen.h"
#include "bridge/native_bridge.h"

namespace quorvamel {
namespace {

struct Price {
    int item;
    int coins;
};

constexpr Price kPrices[] = {{4, 100},  {6, 150},  {8, 200},  {10, 250},
                             {12, 300}, {14, 100}, {16, 150}, {18, 200}};
constexpr int kVideoReward = 100;
constexpr int kRewardCoins = 25;
constexpr char kRewardTimer[] = "CheckVideoComplete";

Label& addCoinLabel(Node& counter) {
    return counter.emplace<Label>({.at = counter.size.center() + Vec2{15, 2}},
                                  std::to_string(economy.TotalGems),
                                  TextStyle{.font = "BRITANIC.TTF", .size = 30, .color = kBlack});
}

// The draws are chained, so the odds are not those written in the tests: about 1/2, 1/6, 1/12,
// 1/20 and, for the last, 1/5.
const char* drawPraise() {
    if (std::rand() % 2 == 0) return "amzing.mp3";
    if (std::rand() % 3 == 0) return "GOOD_JOB.mp3";
    if (std::rand() % 4 == 0) return "owsome.mp3";
    return std::rand() % 5 == 0 ? "perfect.mp3" : "Well_Done.mp3";
}

bool hasUnlocks(int familyId) {
    return familyId >= family::kPlayground && familyId <= family::kGarden &&
           familyId != family::kToyRoom && familyId != family::kKitchen;
}

}  // namespace

SettingPanel::SettingPanel()
    : lock_(emplace<Node>({})),
      menu_(*this),
      counter_(
          addSprite("MainCoinPanel.png", {.at = onVisibleArea({568, 580}) + Vec2{0, 5}, .z = 10})),
      coinLabel_(addCoinLabel(counter_)),
      popup_(*this) {
    for (const auto [item, coins] : kPrices) economy.CoinPrice[item] = coins;
    lockFor(1.5);
    // leaveLevel() turns input off, so a new panel has to turn it on again.
    input().enabled = true;
}

SettingPanel::~SettingPanel() {
    // Another panel may have registered since; its registration must not be removed here.
    if (PromoAds::rewardListener() == this) PromoAds::removeRewardListener();
}

void SettingPanel::CoinAdd() {
    const int stored = NativeBridge::getInstance()->GetUserDefaultInt(keys::kTotalGems);
    // With 340 stored and 100 still flying the counter shows 240, and 244 once the first coin
    // worth 4 has landed.
    coinLabel_.setText(std::to_string(stored - rewardStillFlying_));
}

void SettingPanel::catchUp() {
    CoinAdd();
    menu_.showSoundSetting();
}

void SettingPanel::play_vocal() {
    audio().stopEffect(lastVoice_);
    lastVoice_ = audio().playEffect(drawPraise());
}

TouchClaim SettingPanel::onTouchBegan(const Touch& touch) {
    flow.isCoinPopupOpn ? pressPopup(touch.location) : pressMenu(touch.location);
    return TouchClaim::Follow;
}

void SettingPanel::lockFor(double seconds) {
    // The lock is nothing but a delay on an empty node; pressMenu() and pressPopup() ask whether
    // it is still running.
    lock_.run(delay(seconds));
}

void SettingPanel::pressMenu(Vec2 point) {
    if (lock_.isRunningActions()) return;
    const auto item = menu_.press(point);
    if (item) lockFor(0.6);
    if (item == GearMenu::Item::Gear) toggleMenu();
    if (item == GearMenu::Item::Home) leaveLevel();
    if (item == GearMenu::Item::Music) menu_.switchSound();
}

void SettingPanel::toggleMenu() {
    // The spin takes its direction from isOpen(), so it has to come before the menu changes state.
    menu_.spinGear();
    menu_.isOpen() ? CloseSettingPanel() : OpenSettingPanel();
}

void SettingPanel::pressPopup(Vec2 point) {
    // The lock holds back the watch button alone. A press that it refuses still reaches the close
    // button, so the popup can be closed during those 3 seconds.
    if (!lock_.isRunningActions() && popup_.pressWatch(point, [this] { watchVideoForCoins(); })) {
        lockFor(3);
    } else {
        // Closing also cancels a reward check that is still waiting on its timer.
        popup_.pressClose(point, [this] { unschedule(kRewardTimer); });
    }
}

void SettingPanel::leaveLevel() {
    assets().releasePictures();
    input().enabled = false;
    // Stops the level's own timers and actions, so that no step fires during the 0.4 seconds
    // before the change of scene.
    parent()->unscheduleAll();
    parent()->stopActions();
    lock_.run(sequence(delay(0.4), [this] { goHome(); }));
}

void SettingPanel::goHome() {
    if (flow.WhichLevel == family::kBathroom) {
        // The kitchen returns to its hub from a sub-level and clears the number; at sub-level 0 it
        // falls through to the quit popup.
        goTo(SceneId::BathroomHub);
    } else if (flow.WhichLevel == family::kKitchen && flow.SubLevel >= 1) {
        flow.SubLevel = 0;
        goTo(SceneId::KitchenHub);
    } else {
        openQuitPopup(*this);
    }
}

void SettingPanel::watchVideoForCoins() {
    if (NativeBridge::getInstance()->isNetworkConnected()) {
        callRewardVideo();
    } else {
        platform().showMessageBox("Not Connected to the Internet", "");
    }
}

void SettingPanel::callRewardVideo() {
    // The listener is registered before the video shows, so the reward finds a receiver.
    PromoAds::setRewardListener(this);
    PromoAds::showRewardAds();
    NativeBridge::getInstance()->SetUserDefaultBool(keys::kVideoCompleted, false);
}

void SettingPanel::onUserEarnedReward() {
    scheduleOnce(kRewardTimer, 0.5, [this] { CheckVideoComplete(); });
    PromoAds::removeRewardListener();
}

void SettingPanel::CheckVideoComplete() {
    NativeBridge::getInstance()->SetUserDefaultBool(keys::kVideoCompleted, false);
    HideItemParent();
}

void SettingPanel::HideItemParent() {
    // The flag stays set through the whole method, since closeAfterReward() clears it seconds
    // later. The branches below and the choice of key rely on that.
    if (flow.isCoinPopupOpn) {
        AddMoreCoin(kVideoReward);
        popup_.closeAfterReward();
    }
    if (!hasUnlocks(flow.WhichLevel)) return;
    // The waiting item is bought from now on, so its lock goes now, not at the next visit.
    if (videoLocks_ && flow.isCoinPopupOpn) {
        videoLocks_->HideCoinLock(economy.WhichPanelItmVideo, economy.HideValue);
    } else if (videoLocks_) {
        videoLocks_->HideVideoLock(economy.WhichPanelItmVideo, economy.HideValue);
    }
    UserDefaultHideVideoBtn(flow.WhichLevel, economy.WhichPanelItmVideo, economy.HideValue);
}

void SettingPanel::UserDefaultHideVideoBtn(int familyId, int panel, int item) {
    const auto key = flow.isCoinPopupOpn ? keys::coinUnlock : keys::videoUnlock;
    NativeBridge::getInstance()->SetUserDefaultBool(key(familyId, panel, item), true);
}

void SettingPanel::AddMoreCoin(int amount) {
    // Integer division: 100 gives 25 coins of 4, while 60 would give 25 of 2 and pay 50. An amount
    // below 25 pays nothing.
    const int perCoin = std::abs(amount / kRewardCoins);
    // Stored at once, so that a kill while the coins fly costs none of them.
    addCoins(perCoin * kRewardCoins);
    rewardStillFlying_ += perCoin * kRewardCoins;
    const Action land = sequence(sound("CoinCollect.mp3"), [this, perCoin] {
        rewardStillFlying_ -= perCoin;
        CoinAdd();
    });
    // The last coin starts after 3 seconds and lands at 3.3, just before the popup begins to leave
    // at 3.5.
    for (int i = 1; i <= kRewardCoins; ++i) {
        addSprite("CoinEffect.png", {.at = popup_.coinSource(), .z = 200})
            .run(
                sequence(delay(0.5 + 0.1 * i), moveTo(0.3, counter_.position), removeSelf(), land));
    }
}

}  // namespace quorvamel
