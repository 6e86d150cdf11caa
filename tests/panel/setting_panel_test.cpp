/*
 * A settings panel is put into an otherwise empty level and worked through real taps and simulated
 * time, so the waits between taps are part of what is tested. The bare level records which locks
 * the panel takes off, while the session counts sounds, messages, store writes and host calls.
 * Global state such as the family, the chosen item and the coins links the panel to the rest of
 * the game, so it is set before the action under test.
 */
#include "panel/setting_panel.h"

#include <gmock/gmock.h>

#include "app/globals.h"
#include "app/keys.h"
#include "app/navigation.h"
#include "app/screen.h"
#include "bridge/natives.h"
#include "playtest/session.h"
#include "playtest/sight.h"

namespace quorvamel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr char kGear[] = "SettingItem1.png";
constexpr char kHome[] = "SettingItem2.png";
constexpr char kSoundOn[] = "SettingItem3.png";
constexpr char kSoundOff[] = "SettingItem4.png";
constexpr char kWatch[] = "MoreCoin_WatchAdButton.png";
constexpr char kClose[] = "Popup_CloseBtn.png";

// Stands in for a level with items to unlock and only notes each call, keeping locks opened by
// video apart from those opened with coins. The constructor body runs after all members are
// initialised, so the panel exists when the level offers itself.
struct BareLevel final : Layer, VideoLockOwner {
    BareLevel() { panel.offerVideoLocks(*this); }
    void HideVideoLock(int panelNumber, int item) override {
        unlocked.emplace_back(panelNumber, item);
    }
    void HideCoinLock(int panelNumber, int item) override {
        bought.emplace_back(panelNumber, item);
    }

    SettingPanel& panel = emplace<SettingPanel>({.z = 20});
    std::vector<std::pair<int, int>> unlocked;
    std::vector<std::pair<int, int>> bought;
};

// The hubs differ only in name, which is how a test tells where Home led; any id but KitchenHub
// gives the bathroom's.
struct BareCatalog : SceneCatalog {
    std::unique_ptr<Scene> createScene(SceneId id) const override {
        return makeScene<Layer>(id == SceneId::KitchenHub ? "KitchenHub" : "BathroomHub");
    }
    std::unique_ptr<Scene> createLevel(int) const override { return nullptr; }
    std::unique_ptr<Layer> createQuitPopup() const override { return std::make_unique<Layer>(); }
};

class SettingPanelTest : public testing::Test {
protected:
    SettingPanelTest() {
        setSceneCatalog(&catalog);
        enter(family::kHouse);
    }

    // Panel 2 and item 6 are the source of the (2, 6) pairs and the _2_6 key endings expected
    // below. They are set before the new level, and with it a new panel, is shown.
    void enter(int familyId) {
        flow.WhichLevel = familyId;
        economy.WhichPanelItmVideo = 2;
        economy.HideValue = 6;
        session.show(makeScene<BareLevel>("Level"));
    }

    void pushLevel() {
        director().pushScene(makeScene<BareLevel>("Pushed"));
        session.frame();
    }

    // Looks the level up afresh on each call, because entering or pushing replaces the current
    // scene; a scene of another kind makes the cast throw.
    BareLevel& level() { return dynamic_cast<BareLevel&>(*session.scene().children().front()); }
    SettingPanel& panel() { return level().panel; }

    // Returns the first match in drawing order and throws if there is none, so a lookup alone can
    // assert that a picture exists.
    Sprite& sprite(std::string_view picture) {
        for (Node* node : session.scene().inDrawingOrder()) {
            auto* found = dynamic_cast<Sprite*>(node);
            if (found && found->picture() == picture) return *found;
        }
        throw std::out_of_range(std::string(picture));
    }

    void tap(std::string_view picture, double thenWait = 0) {
        session.tap(sprite(picture).worldBox().center());
        session.wait(thenWait);
    }

    // The first wait outlasts the time in which the gear ignores presses. The gear is a toggle, so
    // calling this with the menu open would close it.
    void openMenu() {
        session.wait(1.5);
        tap(kGear, 0.6);
    }

    void openPopup() {
        panel().NeedMoreCoinPopupOpn();
        session.wait(1.5);
    }

    // A closed menu leaves the Home button with an empty box, though the sprite can still be
    // found.
    bool isMenuOpen() { return !sprite(kHome).box().empty(); }
    /// The number on the coin counter as it is drawn.
    std::string coinText() {
        // Draws a fresh picture first, since the words are read from what was last shown.
        session.look();
        return playtest::wordsOn(session.shown(), "MainCoinPanel").value_or("");
    }

    // Declared before the session and so destroyed after it, because the catalog is registered by
    // pointer.
    BareCatalog catalog;
    playtest::Session session{{.size = {2400, 1080}}};
};

TEST_F(SettingPanelTest, TheGearIsDeadAtFirstAndBrieflyAfterEachPress) {
    session.wait(1.4);
    tap(kGear, 0.1);
    EXPECT_FALSE(isMenuOpen());
    // Exactly one of these two presses may count: if both did, the menu would open and close
    // again.
    tap(kGear, 0.5);
    tap(kGear, 1);
    ASSERT_TRUE(isMenuOpen());
    const Rect gear = sprite(kGear).box();
    // Buttons stand 1.15 gear widths apart, so a gear 100 wide puts Home 115 and the sound switch
    // 230 from its centre.
    EXPECT_NEAR(sprite(kHome).position.x, gear.center().x + 1.15 * gear.width, 0.01);
    EXPECT_NEAR(sprite(kSoundOn).position.x, gear.center().x + 2.3 * gear.width, 0.01);
    tap(kGear, 0.6);
    EXPECT_FALSE(isMenuOpen());
    EXPECT_THAT(session.missingAssets(), IsEmpty());
}

TEST_F(SettingPanelTest, AMenuOpenedWhileItClosesEndsUpOpen) {
    openMenu();
    tap(kGear, 0.1);
    // Comes while the closing is still under way; the long wait afterwards shows that the end of
    // the old closing does not win.
    panel().OpenSettingPanel();
    session.wait(2);
    EXPECT_TRUE(isMenuOpen());
}

TEST_F(SettingPanelTest, AHiddenMenuTakesNoPresses) {
    openMenu();
    panel().HideSettingPanel();
    tap(kHome, 1);
    EXPECT_FALSE(director().isPaused());
    // The same press works once the menu is shown again, so it was the hiding that stopped it
    // before.
    panel().ShowSettingPanel();
    tap(kHome, 1);
    EXPECT_TRUE(director().isPaused());
}

TEST_F(SettingPanelTest, OneSwitchIsForMusicAndEffects) {
    openMenu();
    tap(kSoundOn, 0.6);
    // Volumes are not negative, so a sum of zero means that both are zero.
    EXPECT_EQ(audio().musicVolume() + audio().effectsVolume(), 0);
    EXPECT_EQ(store().getFloat("MusicSound") + store().getFloat("SFXSound"), 0);
    // A new level brings a new panel, which must take the muted state over: finding the sound-off
    // picture there depends on it.
    enter(family::kCar);
    openMenu();
    const int taps = session.count("sound", "Tap Button.mp3");
    tap(kSoundOff);
    EXPECT_EQ(std::pair(audio().musicVolume(), audio().effectsVolume()), std::pair(0.1f, 0.7f));
    EXPECT_EQ(session.count("sound", "Tap Button.mp3"), taps + 2);
    EXPECT_NO_THROW(sprite(kSoundOn));
}

TEST_F(SettingPanelTest, HomeStopsTheLevelAndPausesItUnderTheQuitPopup) {
    enter(family::kKitchen);
    flow.ExitName = "HubExit";
    openMenu();
    level().run(sequence(delay(0.2), [] { ADD_FAILURE() << "the level's action went on"; }));
    level().scheduleOnce("timer", 0.2, [] { ADD_FAILURE() << "the level's timer went on"; });
    tap(kHome, 0.3);
    // At 0.3 s the director still runs, so the silence of the two 0.2 s callbacks comes from
    // stopping the level and not from the pause, which follows at about 0.4 s.
    EXPECT_FALSE(input().enabled);
    EXPECT_FALSE(director().isPaused());
    session.wait(0.1);
    EXPECT_TRUE(director().isPaused() && audio().isPaused());
    EXPECT_EQ(session.count("event", "HubExit"), 1);
}

TEST_F(SettingPanelTest, HomeLeadsFromARoomToItsHubAndDropsWhatItCovered) {
    for (const auto& [familyId, hub] :
         {std::pair(family::kBathroom, "BathroomHub"), {family::kKitchen, "KitchenHub"}}) {
        enter(familyId);
        pushLevel();
        // With a sublevel set, Home goes to the hub instead of opening the quit popup, and sets
        // the value back to zero.
        flow.SubLevel = 2;
        openMenu();
        tap(kHome, 0.4);
        EXPECT_EQ(session.scene().name, hub);
        EXPECT_EQ(director().depth(), 1U);
        EXPECT_TRUE(input().enabled);
    }
    EXPECT_EQ(flow.SubLevel, 0);
}

TEST_F(SettingPanelTest, ASceneThatPopsItselfLeavesNothingSwitchedOff) {
    pushLevel();
    openMenu();
    tap(kHome, 0.1);
    // The pop falls between the press of Home, which switches input off, and its answer, so input
    // has to come back without that answer.
    director().popScene();
    session.wait(1);
    EXPECT_TRUE(input().enabled);

    pushLevel();
    // Without a reward the video's listener stays registered, which gives the pop something to
    // clear away.
    session.host().grantsReward = false;
    openPopup();
    tap(kWatch, 0.5);
    ASSERT_NE(PromoAds::rewardListener(), nullptr);
    director().popScene();
    session.frame();
    EXPECT_FALSE(flow.isCoinPopupOpn);
    EXPECT_EQ(PromoAds::rewardListener(), nullptr);
}

TEST_F(SettingPanelTest, AVideoTakesTheLockOffHalfASecondAfterItsReward) {
    panel().callRewardVideo();
    session.wait(0.45);
    EXPECT_THAT(level().unlocked, IsEmpty());
    // Arrives before the first reward has taken effect; the lock must still come off once and be
    // stored once.
    natives::PromoOnUserEarnedReward();  // an SDK that says it twice
    session.wait(2);
    EXPECT_THAT(level().unlocked, ElementsAre(std::pair(2, 6)));
    EXPECT_EQ(session.count("store", "PurchaseItem_9_2_6 1"), 1);
    EXPECT_EQ(economy.TotalGems, 0);
}

TEST_F(SettingPanelTest, AVideoGrantsNothingWhereThereAreNoLocks) {
    // The ids 0 and 12 cover values at the edges as well as two real families without locks.
    for (const int familyId : {family::kToyRoom, family::kKitchen, 0, 12}) {
        enter(familyId);
        panel().callRewardVideo();
        session.wait(1);
        EXPECT_THAT(level().unlocked, IsEmpty());
        EXPECT_FALSE(store().getBool(fmt::format("PurchaseItem_{}_2_6", familyId)));
    }
}

TEST_F(SettingPanelTest, AVideoFromThePopupPaysAHundredCoinsAndBuysTheItem) {
    setCoins(40);
    openPopup();
    tap(kWatch, 1.2);
    // This press comes while coins fly and is ignored. The popup closes by itself between 5.2 and
    // 5.5 s after the video was asked for.
    tap(kClose, 3.1);
    // 40 and the video's 100 make 140: the item bought along with them takes nothing off.
    EXPECT_EQ(coinText(), "140");
    EXPECT_EQ(session.count("sound", "CoinCollect.mp3"), 25);
    EXPECT_TRUE(store().getBool("PurchaseCoinItem_9_2_6"));
    EXPECT_THAT(level().unlocked, IsEmpty());
    EXPECT_THAT(level().bought, ElementsAre(std::pair(2, 6)));
    session.wait(0.9);
    EXPECT_TRUE(flow.isCoinPopupOpn) << "the close button is dead while coins fly";
    session.wait(0.3);
    EXPECT_FALSE(flow.isCoinPopupOpn);

    openPopup();
    tap(kWatch, 6);
    EXPECT_EQ(economy.TotalGems, 240);
    EXPECT_THAT(session.missingAssets(), IsEmpty());
}

TEST_F(SettingPanelTest, TheCoinsOfAVideoAreStoredBeforeTheyFlyAndCountedAsTheyLand) {
    setCoins(40);
    panel().CoinAdd();
    openPopup();
    tap(kWatch, 1.2);
    // The store has the full sum while the counter still shows 40, so leaving the game in
    // mid-flight would lose no coins.
    EXPECT_EQ(store().getInt(keys::kTotalGems), 140);
    EXPECT_EQ(coinText(), "40");
    session.wait(1.5);
    EXPECT_THAT(std::stoi(coinText()), testing::AllOf(testing::Gt(40), testing::Lt(140)));
    session.wait(1.5);
    EXPECT_EQ(coinText(), "140");
}

TEST_F(SettingPanelTest, WithoutANetworkThePopupSaysSoAndCanBeClosed) {
    session.host().network = false;
    openPopup();
    tap(kWatch, 1);
    tap(kWatch, 1);
    tap(kGear, 1);
    // Two presses on the video button give a single message, and neither reaches the ad bridge.
    EXPECT_EQ(session.count("message", "Not Connected to the Internet"), 1);
    EXPECT_EQ(session.count("host", "PromoAdsBridge.RewardVideoAD"), 0);
    EXPECT_FALSE(isMenuOpen());
    tap(kClose, 1.3);
    EXPECT_TRUE(flow.isCoinPopupOpn);
    session.wait(0.15);
    EXPECT_FALSE(flow.isCoinPopupOpn);
}

TEST_F(SettingPanelTest, APopupClosedTwiceOverOpensAgainInItsPlace) {
    openPopup();
    tap(kClose, 0.9);
    // Pressed again 0.9 s into the closing, which takes until about 1.45 s; the second press must
    // neither restart it nor shift where the popup opens next.
    tap(kClose, 0.55);
    ASSERT_FALSE(flow.isCoinPopupOpn);
    openPopup();
    EXPECT_TRUE(flow.isCoinPopupOpn);
    EXPECT_LT(
        distance(sprite("MoreCoin_Popup.png").worldBox().center(), onVisibleArea(kDesignCenter)),
        0.01);
}

TEST_F(SettingPanelTest, TheCounterShowsWhatIsStored) {
    // Writes past setCoins, so 57 can reach the counter only if the panel reads the store.
    store().setInt("TotalGems", 57);
    panel().CoinAdd();
    EXPECT_EQ(coinText(), "57");
}

TEST_F(SettingPanelTest, EachWordOfPraiseHasItsChance) {
    constexpr int kDraws = 3000;
    for (int i = 0; i < kDraws; ++i) panel().play_vocal();
    // The chances add up to one, so every call says something. The tolerance is about three
    // standard deviations: "perfect" is expected 150 times, give or take 37.
    const std::pair<const char*, double> chances[] = {{"amzing.mp3", 1 / 2.0},
                                                      {"GOOD_JOB.mp3", 1 / 6.0},
                                                      {"Well_Done.mp3", 1 / 5.0},
                                                      {"perfect.mp3", 1 / 20.0},
                                                      {"owsome.mp3", 1 / 12.0}};
    for (const auto& [voice, chance] : chances) {
        EXPECT_NEAR(session.count("sound", voice), kDraws * chance, 3 * std::sqrt(kDraws * chance))
            << voice;
    }
}

// Above the screen is out of sight only as far as the visible area reaches.
TEST(CoinPopup, WaitsOutOfSightInAnyWindow) {
    // One ordinary tall window and two extreme ones, since the visible area changes with the
    // window's shape.
    for (const Size window : {Size{600, 1800}, Size{1000, 8192}, Size{8192, 1000}}) {
        SCOPED_TRACE(fmt::format("{}x{}", window.width, window.height));
        playtest::Session session({.size = window});
        session.show(makeScene<BareLevel>("Level"));
        std::vector<Sprite*> popup;
        for (Node* node : session.scene().inDrawingOrder()) {
            auto* sprite = dynamic_cast<Sprite*>(node);
            if (sprite &&
                (sprite->picture().starts_with("MoreCoin_") || sprite->picture() == kClose))
                popup.push_back(sprite);
        }
        // Must hold before popup.back() is used below, which relies on the close button being
        // drawn last of the three.
        ASSERT_EQ(popup.size(), 3);
        const auto inSight = [&popup] {
            return std::ranges::count_if(popup, [](const Sprite* sprite) {
                return sprite->worldBox().intersects(Rect::of(layout.ViewResolutionSize));
            });
        };
        EXPECT_EQ(inSight(), 0);
        dynamic_cast<BareLevel&>(*session.scene().children().front()).panel.NeedMoreCoinPopupOpn();
        session.wait(1.5);
        EXPECT_EQ(inSight(), 3);
        session.tap(popup.back()->worldBox().center());
        session.wait(1.5);
        EXPECT_FALSE(flow.isCoinPopupOpn);
        EXPECT_EQ(inSight(), 0);
    }
}

}  // namespace
}  // namespace quorvamel
