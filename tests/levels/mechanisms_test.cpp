/*
 * Drives the shared level mechanisms with presses, moves and releases in a small level that holds
 * one of each, then checks positions, coins, sounds and stored keys. Touches are given in the game
 * layer's coordinates and go through onScreen to the session. The level counts completed
 * mechanisms in finished and collects chosen items in applied, which shows the tests that a
 * callback has run. Restarting the session and calling open again shows what the store has kept.
 * Further fixtures read the store from disk and compare rendered pixels.
 */
#include <gmock/gmock.h>

#include "app/globals.h"
#include "app/keys.h"
#include "bridge/natives.h"
#include "levels/common/dustbin.h"
#include "levels/common/erase.h"
#include "levels/common/item_list.h"
#include "levels/common/wipe.h"
#include "playtest/player.h"

namespace quorvamel {
namespace {

using playtest::Session;
using playtest::SessionOptions;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr Vec2 kTowel{200, 400};
constexpr Vec2 kStains[] = {{500, 400}, {800, 400}};
constexpr Vec2 kLitter[] = {{100, 100}, {250, 100}};
constexpr Vec2 kArrow{700, 200};
constexpr Vec2 kRoller{350, 250};
constexpr Vec2 kDust{600, 250};
constexpr Vec2 kProbes[] = {{500, 100}, {650, 100}, {800, 100}};

/// One of each mechanism, all live at once.
struct Workshop : Level {
    // The bin learns of its litter before it enters, and its arrival wakes the litter, so that the
    // pieces have a bin to go to once they are live.
    Workshop()
        : Level({.name = "Workshop",
                 .family = family::kPlayground,
                 .background = "V1_Slide_BG.png"}) {
        litter.add(addSprites(game, "V1_DustbinItm_{}.png", kLitter));
        bin.serve(litter);
        bin.enter([this] { litter.wake(); });
        towel.enter();
        roller.enter();
        list.tourFromEnd();
    }

    Sprite& dust = game.addSprite("V1_Slide_Slider_Dust.png", {.at = kDust});
    std::vector<Sprite*> stains = addSprites(game, "V1_Slide_Web.png", kStains);
    // The callback names wipe, which is declared further down, so it must not run before the whole
    // level is built.
    Tool towel{*this, {.art = "V1_Spring_Towel_1.png", .rest = kTowel}, [this] {
                   finished += wipe.rub();
               }};
    Wipe wipe{*this, towel, stains};
    Dustbin bin{*this, {.rest = {700, 100}, .arrow = kArrow}};
    Pieces litter{*this, {}, [this] { bin.take(litter, [this] { ++finished; }); }};
    Roller roller{*this, kRoller, 640, [this] { finished += roller.roll(erase, dust); }};
    // Stamps are shifted by the wheel's offset, so a probe is cleared by the wheel and not by the
    // finger that holds the roller. Two of the three probes are enough.
    Erase erase{*this,
                roller,
                {.probes = kProbes, .needed = 2, .stampOffset = Roller::kWheelOffset},
                [this] { erase.takeOver({&dust}); }};
    ItemList list{*this,
                  addSidePanel(game, {1024, 304}, 5),
                  {.thumbnails = "V1_Slide_Top_Thumb_{}.png", .count = 7},
                  [this](int item) { applied.push_back(item); }};

    int finished = 0;
    std::vector<int> applied;
};

/// Built as the bathroom's hub is, without a settings panel.
struct Hallway : Level {
    Hallway()
        : Level({.name = "Hallway",
                 .family = family::kPlayground,
                 .background = "V1_Slide_BG.png",
                 .hasSettingPanel = false}) {}
};

class Mechanisms : public testing::Test {
protected:
    explicit Mechanisms(const SessionOptions& options = {}) : session(options) { open(); }

    // Also called after a restart, to build a fresh level from what was stored. The wait lets the
    // list finish its opening tour, during which it takes no taps.
    void open() {
        session.show(makeScene<Workshop>("Workshop"));
        session.wait(1.6);
    }
    // Looked up at each call because open replaces the level. The cast holds only while a Workshop
    // is the scene's first child.
    Workshop& level() { return static_cast<Workshop&>(*session.scene().children().front()); }
    Vec2 onScreen(Vec2 design) { return level().game.toWorld()(design); }
    void press(Vec2 design) { session.press(onScreen(design)); }
    void move(Vec2 design) { session.move(onScreen(design)); }
    // Wiggles by one unit so that each move differs from the one before. The counter carries on
    // between calls: 40 moves end on offset 0, and the next call starts with offset 1.
    void rub(Vec2 design, int moves) {
        for (int i = 0; i < moves; ++i) move(design + Vec2{static_cast<float>(++rubs_ % 2), 0});
    }
    void letGo() {
        session.release();
        session.wait(0.7);
    }
    void choose(int item) {
        playtest::Player(session).choose(numbered("V1_Slide_Top_Thumb_{}", item));
    }

    Session session;

private:
    int rubs_ = 0;
};

// The first 40 moves still count after the release: 41 more make 81 and leave the stain, and the
// 82nd clears it.
TEST_F(Mechanisms, AStainTakes82MovesAndKeepsItsProgressOverARelease) {
    press(kTowel);
    rub(kStains[0], 40);
    letGo();
    EXPECT_EQ(level().towel.sprite.position, kTowel);
    press(kTowel);
    rub(kStains[0], 41);
    EXPECT_FALSE(isGone(*level().stains[0]));
    EXPECT_EQ(economy.TotalGems, 0);
    rub(kStains[0], 1);
    EXPECT_TRUE(isGone(*level().stains[0]));
    EXPECT_THAT(store().getInt(keys::kTotalGems), testing::AnyOf(1, 2));
    EXPECT_EQ(level().finished, 0);
    // More than the 82 moves needed: the surplus ones must not raise finished a second time.
    rub(kStains[1], 90);
    EXPECT_EQ(level().finished, 1);
}

TEST_F(Mechanisms, TheRubSoundIsThrottled) {
    press(kTowel);
    rub(kStains[0], 60);
    EXPECT_EQ(session.count("sound", "Web_Clean.mp3"), 3);
}

TEST_F(Mechanisms, ATouchThatBeginsUnderTheLockIsIgnoredToItsEnd) {
    level().lockInput(0.2);
    press(kTowel);
    session.wait(0.5);
    // The lock has ended by now, but the finger went down under it, so the towel stays at rest.
    move(kStains[0]);
    EXPECT_EQ(level().towel.sprite.position, kTowel);
}

TEST_F(Mechanisms, AReleaseUnderTheLockTakesEffectWhenTheLockEnds) {
    press(kLitter[0]);
    move({300, 300});
    level().lockInput(0.2);
    session.release();
    // Released under the lock, the piece still hangs where the finger left it and goes home once
    // the lock has run out.
    EXPECT_EQ(level().litter[0].sprite.position, (Vec2{300, 300}));
    session.wait(0.9);
    EXPECT_EQ(level().litter[0].sprite.position, kLitter[0]);
    press({500, 500});
    move({520, 520});
    EXPECT_EQ(level().litter[0].sprite.position, kLitter[0]);
    letGo();

    press(kLitter[0]);
    // Here the move comes under the lock as well, yet the piece must still be dropped at the arrow
    // and end up in the bin.
    level().lockInput(0.2);
    move(kArrow);
    letGo();
    session.wait(0.3);
    EXPECT_TRUE(isGone(level().litter[0].sprite));
    EXPECT_TRUE(isLive(level().litter[1].sprite));
}

TEST_F(Mechanisms, ALevelWithoutASettingPanelGetsOneWhenItPaysOrPraises) {
    session.show(makeScene<Hallway>("Hallway"));
    auto& hallway = static_cast<Hallway&>(*session.scene().children().front());
    hallway.praise();
    hallway.CoinAdd({500, 300});
    session.wait(1);
    EXPECT_EQ(session.count("sound", "GamsAddSound.mp3"), 1);
    EXPECT_EQ(hallway.panel().parent(), &hallway);
}

// Uses release and not letGo, whose wait would let each piece land before the next is taken. With
// the last still on its way, finished stays 0.
TEST_F(Mechanisms, TheBinIsDoneOnlyWhenTheLastPieceHasLanded) {
    for (const Vec2 piece : kLitter) {
        press(piece);
        move(kArrow);
        session.release();
    }
    EXPECT_EQ(level().finished, 0);
    session.wait(0.6);
    EXPECT_EQ(level().finished, 1);
    EXPECT_FALSE(level().arrow.sprite.visible);
}

TEST_F(Mechanisms, ProbesCountOnceAndStayCountedOverARelease) {
    press(kRoller);
    EXPECT_THAT(audio().loopingEffects(), ElementsAre("DhrillSFX.mp3"));
    // Ten moves over the same probe count as one, so one of the two needed is still open after the
    // release.
    rub(kProbes[0] - Roller::kWheelOffset, 10);
    letGo();
    EXPECT_EQ(level().finished, 0);
    EXPECT_THAT(audio().loopingEffects(), IsEmpty());
    press(kRoller);
    move(kProbes[2] - Roller::kWheelOffset);
    EXPECT_EQ(level().finished, 1);
}

// A move's trail runs from where the finger was, away from where it has gone.
TEST_F(Mechanisms, AFastStrokeCountsTheProbesThatItsTrailClears) {
    const Vec2 besideTheProbes = kProbes[0] - Vec2{75, 0};
    press(kRoller);
    move(besideTheProbes - Roller::kWheelOffset);
    EXPECT_EQ(level().finished, 0);
    // The wheel jumps 375 units left, from x 425 to 50. Its trail runs as far the other way, to x
    // 800, and so passes over the probes at 500, 650 and 800.
    move(besideTheProbes - (kProbes[2] - besideTheProbes) - Roller::kWheelOffset);
    EXPECT_EQ(level().finished, 1);
}

TEST_F(Mechanisms, ATapIsAReleaseLessThanTenUnitsFromItsPress) {
    // Both strokes first go 80 units away and come back, so the distance at the release counts and
    // not the path. A slip of 10 is no tap and a slip of 9 is, which leaves one entry.
    const Vec2 thumbnail = level().list.thumbnail(1).worldBox().center();
    // The finger comes in whole pixels, each a unit at this size.
    for (const float slip : {10.f, 9.f}) {
        session.press(thumbnail);
        session.move(thumbnail + Vec2{80, 0});
        session.move(thumbnail + Vec2{slip, 0});
        session.release();
    }
    EXPECT_THAT(level().applied, ElementsAre(1));
}

TEST_F(Mechanisms, AThumbnailScrolledOutOfTheWindowCannotBeTapped) {
    // At most the top 20 units of this thumbnail reach into the list's window. The tap falls 30
    // units under the window's edge, where the list must not answer.
    const Rect below = level().list.thumbnail(5).worldBox();
    ASSERT_LT(below.top(), level().list.view.worldBox().y + 20);
    session.tap({below.center().x, level().list.view.worldBox().y - 30});
    EXPECT_EQ(session.count("sound", "Tap Button.mp3"), 0);
}

TEST_F(Mechanisms, OneCoinShortOpensThePopupAndTakesNothing) {
    setCoins(99);
    choose(4);
    EXPECT_TRUE(flow.isCoinPopupOpn);
    EXPECT_EQ(economy.TotalGems, 99);
    EXPECT_EQ(economy.HideValue, 4);
    EXPECT_FALSE(store().getBool(keys::coinUnlock(1, 1, 4)));
}

// The first tap spends the 100 coins without applying the item; the second applies it. After the
// restart one tap is enough, because the unlock is read back from the store.
TEST_F(Mechanisms, ExactCoinsBuyAnItemForGoodAndTheNextTapAppliesIt) {
    setCoins(100);
    choose(4);
    EXPECT_EQ(economy.TotalGems, 0);
    EXPECT_THAT(level().applied, IsEmpty());
    choose(4);
    EXPECT_THAT(level().applied, ElementsAre(4));
    session.restart();
    open();
    choose(4);
    EXPECT_THAT(level().applied, ElementsAre(4));
}

// The video pays 100 on top of the 42, and the item comes free as well, so the total stays at 142
// when it is applied.
TEST_F(Mechanisms, AVideoWatchedForCoinsFreesTheWaitingItemAtOnce) {
    setCoins(42);
    choose(4);
    session.wait(1);
    session.tap(playtest::Player(session).find("MoreCoin_WatchAdButton").value().center());
    session.wait(1.0);
    const Node& coinLock = *level().list.thumbnail(4).children().front();
    EXPECT_FALSE(coinLock.visible);
    session.wait(4.5);
    ASSERT_FALSE(flow.isCoinPopupOpn);
    EXPECT_EQ(economy.TotalGems, 142);
    choose(4);
    EXPECT_THAT(level().applied, ElementsAre(4));
    EXPECT_EQ(economy.TotalGems, 142);
    EXPECT_EQ(session.count("store", "PurchaseCoinItem_1_1_4 1"), 1);
}

TEST_F(Mechanisms, AListTakesNoTapUntilItsTourIsOver) {
    // Filling the list anew puts it back to the state before its tour, so taps are refused until
    // tourFromEnd has run its course.
    level().list.fill({.thumbnails = "V1_Slide_Top_Thumb_{}.png", .count = 7});
    const auto tapFirst = [this] {
        session.tap(level().list.thumbnail(1).worldBox().center());
        session.wait(0.2);
    };
    tapFirst();
    EXPECT_THAT(level().applied, IsEmpty());
    level().list.tourFromEnd();
    session.wait(1.7);
    tapFirst();
    EXPECT_THAT(level().applied, ElementsAre(1));
}

TEST_F(Mechanisms, AVideoUnlocksAnItemForGoodOnlyWhenItPays) {
    session.host().grantsReward = false;
    choose(5);
    session.wait(1);
    choose(5);
    EXPECT_THAT(level().applied, IsEmpty());
    natives::PromoOnUserEarnedReward();
    session.wait(0.6);
    choose(5);
    EXPECT_THAT(level().applied, ElementsAre(5));
    session.restart();
    open();
    choose(5);
    // Item 7 has had no reward of its own and must stay locked, so applied still holds just the 5.
    choose(7);
    EXPECT_THAT(level().applied, ElementsAre(5));
}

TEST_F(Mechanisms, VideoItemsAreFreeWhileNoVideoHasLoaded) {
    session.host().rewardLoaded = false;
    session.restart();
    open();
    choose(7);
    EXPECT_THAT(level().applied, ElementsAre(7));
}

// Keeps the store in a folder and reads that folder from within the listener, in the middle of a
// purchase. Both the coin total and the unlock key trigger the check, so it fails if either
// reaches the disk without the other.
class Purchase : public Mechanisms {
protected:
    // The listener hears a key just after the flush that carried it.
    Purchase()
        : Mechanisms(
              {.data = folder().path(), .listener = [](std::string_view, std::string_view what) {
                   if (what == "TotalGems 20" || what.starts_with("PurchaseCoinItem")) checkDisk();
               }}) {}

    // Static because the constructor needs the path for its base class, before any member of this
    // class exists.
    static playtest::TemporaryFolder& folder() {
        static playtest::TemporaryFolder folder;
        return folder;
    }
    // A second Store on the same folder sees what was flushed and not what the session holds in
    // memory. The total is 120 coins less the price of 100.
    static void checkDisk() {
        const Store disk(folder().path());
        EXPECT_EQ(disk.getInt(keys::kTotalGems), 20);
        EXPECT_TRUE(disk.getBool(keys::coinUnlock(1, 1, 4)));
    }
};

TEST_F(Purchase, CoinsAndUnlockReachTheDiskTogether) {
    setCoins(120);
    choose(4);
    EXPECT_EQ(session.count("store", "TotalGems 20"), 1);
}

/// Tools and a bin that wait for a turn that never comes.
struct Waiting : Level {
    Waiting() : Level({.name = "Waiting", .background = "V1_Slide_BG.png"}) {}

    Tool fromTheRight{*this, {.art = "V1_Spring_Towel_1.png", .rest = {1000, 300}}, {}};
    Tool fromTheLeft{
        *this, {.art = "V1_Spring_Towel_1.png", .rest = {100, 300}, .waits = kLeftward}, {}};
    Dustbin bin{*this, {.rest = {700, 100}}};
};

TEST(Waiting, WhatWaitsForItsTurnWaitsOutOfSight) {
    for (const Size window :
         {Size{1136, 640}, Size{2400, 1080}, Size{4000, 1000}, Size{8192, 1000}}) {
        SCOPED_TRACE(fmt::format("{}x{}", window.width, window.height));
        Session session({.size = window});
        session.show(makeScene<Waiting>("Waiting"));
        auto& level = static_cast<Waiting&>(*session.scene().children().front());
        for (const Sprite* waiting :
             {&level.fromTheRight.sprite, &level.fromTheLeft.sprite, &level.bin.sprite})
            EXPECT_FALSE(waiting->worldBox().intersects(Rect::of(layout.ViewResolutionSize)));
        // In windows up to 2400 wide this tool waits 1000 units from its rest, at 1000 + 1000 =
        // 2000. For the wider ones the test asks no more than that it is out of sight.
        if (window.width <= 2400) {
            EXPECT_EQ(level.fromTheRight.sprite.position, Vec2(2000, 300));
        }
    }
}

struct Window {
    const char* name;
    Size size;
    const char* bannerPixels = "0";
    float sceneBannerPixels = 0;
};

class ErasedPixels : public testing::WithParamInterface<Window>, public Mechanisms {
protected:
    ErasedPixels()
        : Mechanisms({.size = GetParam().size,
                      .pixels = true,
                      .host = {.bannerHeight = GetParam().bannerPixels}}) {
        natives::bannerAdScaleGet(2, GetParam().sceneBannerPixels);
        session.wait(1.1);
        // Leaves the dust and the nodes at depth 2, so that other sprites cannot add changed
        // pixels. The &= does not reveal a node that was already hidden.
        for (const auto& node : level().game.children())
            node->visible &= node.get() == &level().dust || node->z == 2;
        level().roller.sprite.visible = true;
        level().roller.sprite.scale = 1;
    }

    /// The picture without the roller on it.
    Image look() {
        level().roller.sprite.visible = false;
        Image image = session.look();
        level().roller.sprite.visible = true;
        return image;
    }

    /// The box, in the game layer, around the pixels that differ plainly.
    Rect changed(const Image& before, const Image& after) {
        Rect box;
        // Four bytes make a pixel, stored row by row. At a width of 1024, byte 4100 is in pixel
        // 1025, which is column 1 of row 1.
        for (int i = 0; i < std::ssize(before.bytes); ++i) {
            if (std::abs(before.bytes[i] - after.bytes[i]) < 70) continue;
            const std::div_t pixel = std::div(i / 4, before.width);
            const Vec2 point = level().game.toLocal(
                view().toDesign({static_cast<float>(pixel.rem), static_cast<float>(pixel.quot)}));
            box = box.united({point.x, point.y, 1, 1});
        }
        return box;
    }
};

TEST_P(ErasedPixels, TheDirtStaysPutAndTheTrailFollowsTheTool) {
    const Image asSprite = look();
    press(kRoller);
    ASSERT_FALSE(level().dust.visible);
    const Image asMask = look();
    EXPECT_TRUE(changed(asSprite, asMask).empty());

    move(kDust - Roller::kWheelOffset);
    rub(kDust - Roller::kWheelOffset, 2);
    // Taken after the roller has arrived, so that the marks of the way there are in both pictures
    // and the box holds the short stroke alone.
    const Image approached = look();
    for (const float step : {3.f, 0.f, -3.f, 0.f})
        move(kDust - Roller::kWheelOffset + Vec2{step, 0});
    const Rect hole = changed(approached, look());
    EXPECT_LT(distance(hole.center(), kDust), 6);
    EXPECT_NEAR(hole.height, 70, 10);
}

INSTANTIATE_TEST_SUITE_P(Windows, ErasedPixels,
                         testing::Values(Window{"FourByThree", {1024, 768}},
                                         Window{"TwentyByNine", {2400, 1080}},
                                         Window{"UnderTwoBanners", {1136, 640}, "60", 50}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace quorvamel
