#include <gtest/gtest.h>

#include <optional>

#include "app/globals.h"
#include "app/keys.h"
#include "app/navigation.h"
#include "levels/pool/tile_close_up_layout.h"
#include "playtest/walkthrough.h"

// The swimming pool and its close-up. At the default window size a design point is a screen point.
namespace quorvamel::playtest {
namespace {

const std::string kPoolScene = "V3_SwimmingPoolClean";
const std::string kCloseUpScene = "V3_SwimmingPoolSubView";

class Pool : public testing::Test {
protected:
    explicit Pool(SessionOptions options = {}) : session(std::move(options)) {}

    void startAt(const std::string& step) {
        session.goToLevel(9);
        playOnTo(step);
    }

    void playOnTo(const std::string& step) {
        player.playUntilStep(step);
        session.wait(2);
    }

    void tap(const std::string& picture) { player.tap(player.find(picture).value().center()); }

    void openGearMenu() {
        tap("SettingItem1");
        session.wait(0.7);
    }

    /// Buys or unlocks the item first if it is not one of the free three.
    void apply(const std::string& thumbnails, int item) {
        for (int taps = item > 3 ? 2 : 1; taps > 0; --taps) {
            player.choose(thumbnails + std::to_string(item));
            session.wait(1.1);
        }
    }

    Vec2 middleOf(const std::string& picture) { return player.find(picture).value().box.center(); }

    Session session;
    Player player{session};
};

TEST_F(Pool, TheNetTakesOneLeafAtATimeAndPaysNothing) {
    startAt("net");
    const int coins = economy.TotalGems;
    const auto caught = [this] {
        return std::ranges::count(player.look(R"(V3_Net_Dust_\d)"), "V3_MoveTool_Net_1", &Seen::on);
    };
    ASSERT_TRUE(player.pickUp(player.find("V3_MoveTool_Net_1").value()));
    for (int move = 0; move < 60; ++move) session.move({560.f + static_cast<float>(move % 2), 400});
    EXPECT_EQ(caught(), 3);

    player.letGo();
    playOnTo("cap");
    EXPECT_EQ(economy.TotalGems, coins);
}

TEST_F(Pool, TheWaterDrainsTowardsThePlugAndComesBackWholeFromThePipe) {
    startAt("cap");
    const Rect full = player.find("V3_Water").value().box;
    const Rect plug = player.find("V3_PoolCap").value().box;
    tap("V3_PoolCap");
    session.wait(5.8);
    EXPECT_TRUE(plug.contains(middleOf("V3_Water")));

    playOnTo("refill");
    EXPECT_FALSE(player.sees("V3_Water"));
    EXPECT_TRUE(audio().loopingEffects().empty());
    playOnTo("toy");
    EXPECT_EQ(player.find("V3_Water").value().box, full);
    EXPECT_EQ(static_cast<const Sprite*>(player.find("V3_Water").value().node)->opacity, kOpaque);
    EXPECT_TRUE(audio().loopingEffects().empty());
}

TEST_F(Pool, TheMopRestsInFullViewAndIsNotPickedFromEmptySpace) {
    startAt("mop");
    const Seen mop = player.find("V3_MoveTool_Mop").value();
    EXPECT_FALSE(reachesSide(mop.box));
    const std::size_t before = player.now();
    player.tap({1000, 480});
    EXPECT_FALSE(player.heard("vaccumeCleanSFX.mp3", before));
}

/// How far apart the scraper's upright strokes are, and the stroke that meets the last probe point
/// needed, if one does.
struct Strokes {
    float apart;
    std::optional<float> chimeAt;
};

void PrintTo(const Strokes& strokes, std::ostream* out) {
    *out << strokes.apart << " apart";
}

class PoolScraper : public Pool, public testing::WithParamInterface<Strokes> {
protected:
    PoolScraper() : Pool({.pixels = true}) {}

    /// How many pixels change when the erase masks are taken away for a moment.
    int dirtInSight() {
        const Image dirty = session.look();
        std::vector<Node*> masks;
        for (Node* node : session.scene().inDrawingOrder()) {
            if (dynamic_cast<RenderTexture*>(node) && node->visible) masks.push_back(node);
        }
        for (Node* mask : masks) mask->visible = false;
        const Image bare = session.look();
        for (Node* mask : masks) mask->visible = true;
        int pixels = 0;
        for (std::size_t i = 0; i < bare.bytes.size(); i += 4)
            pixels += std::abs(dirty.bytes[i] - bare.bytes[i]) > 24;
        return pixels;
    }
};

// Each stroke wipes some of the broken tile away, and until the chime some is left to see: a
// scraper that cleared the picture before the step was done would leave the child nothing to do.
// The chime comes with the stroke that counts the last probe point needed, and not before.
TEST_P(PoolScraper, LeavesBrokenTileToSeeForAsLongAsTheStepGoesOn) {
    const auto [apart, chimeAt] = GetParam();
    startAt("scraper");
    const Rect tile = player.find("V3_Pop_TileCrack").value().box;
    const Seen scraper = player.find("V3_MoveTool_TileBroken").value();
    ASSERT_TRUE(player.pickUp(scraper));
    player.moveTo(scraper.center());
    const int untouched = dirtInSight();
    const std::size_t start = player.now();
    int left = untouched;
    std::optional<float> chimed;
    for (float x = 720; x > 150; x -= apart) {
        for (const float y : {120.f, 530.f, 120.f}) player.moveTo({x, y});
        const int before = std::exchange(left, dirtInSight());
        if (player.heard(kChime, start)) {
            chimed = x;
            break;
        }
        const float contact = x + tile_close_up::kScraper.drag.contact.x;
        if (contact > tile.x && contact < tile.right()) {
            EXPECT_LT(left, before) << "the stroke at " << x << " cleared nothing";
        }
        EXPECT_GT(left, 1000) << "nothing is left to scrape, but the step goes on";
    }
    EXPECT_LT(left, untouched / 2);
    EXPECT_EQ(chimed, chimeAt);
}

// The contact node, 56 units wide, meets a probe point 28 wide up to 42 units to either side of the
// stroke. Strokes 60 apart have counted 37 points after the one at 360 and all 40 after the one at
// 300; wider strokes pass more than two points by, so the step goes on.
INSTANTIATE_TEST_SUITE_P(Strokes, PoolScraper,
                         testing::Values(Strokes{60, 300}, Strokes{90, {}}, Strokes{105, {}},
                                         Strokes{120, {}}));

TEST_F(Pool, EveryDesignAndToyCanBeAppliedAndTheMapShowsThemAfterARestart) {
    startAt("design");
    setCoins(2000);
    for (const int design : {1, 2, 3, 4, 5, 7, 6}) {
        apply("V3_Thumb_Tiles_", design);
        EXPECT_TRUE(player.sees(fmt::format("V3_Tile_Design_{}", design)));
    }
    playOnTo("toy");
    EXPECT_TRUE(player.sees("V3_Tile_Design_6"));
    EXPECT_FALSE(player.sees("V3_Tile_Crack"));
    for (int toy = 1; toy <= 10; ++toy) apply("V3_Thumb_Toys_", toy);
    EXPECT_EQ(player.look(R"(V3_UseWaterToy_\d+)").size(), 10);

    // Pushed beyond the pool's lower left corner, a toy stops there.
    player.press(middleOf("V3_UseWaterToy_1"));
    player.moveTo({20, 20});
    player.letGo();
    player.playUntil([this] { return player.seesLoadingScreen(); });

    session.restart();
    EXPECT_EQ(decor.ToysPosX[1], -36);
    EXPECT_NEAR(decor.ToysPosY[1], -10, 0.5);
    flow.scroll_percentage_store = -4200;
    goTo(SceneId::Map);
    session.frame();
    const Rect place = player.find("LS_Level_9_1").value().box;
    EXPECT_TRUE(place.contains(middleOf("V3_Tile_Design_6")));
    for (int toy = 1; toy <= 10; ++toy)
        EXPECT_TRUE(place.contains(middleOf(fmt::format("V3_UseWaterToy_{}", toy))));
}

TEST_F(Pool, AVideoUnlocksTheItemOfTheListThatAskedForIt) {
    const auto unlocked = [](int panel, int item) {
        return store().getBool(keys::videoUnlock(family::kPool, panel, item));
    };
    startAt("design");
    apply("V3_Thumb_Tiles_", 5);
    EXPECT_EQ(decor.TileDesignInt, 5);

    playOnTo("toy");
    apply("V3_Thumb_Toys_", 7);
    EXPECT_TRUE(player.sees("V3_UseWaterToy_7"));
    EXPECT_TRUE(unlocked(2, 5) && unlocked(1, 7));
    EXPECT_FALSE(unlocked(1, 5) || unlocked(2, 7));
    player.choose("V3_Thumb_Toys_5");
    EXPECT_FALSE(player.sees("V3_UseWaterToy_5"));
}

TEST_F(Pool, ItsPanelShowsWhatChangedInTheCloseUp) {
    startAt("hammer");
    openGearMenu();
    tap("SettingItem3");
    playOnTo("refill");
    openGearMenu();
    EXPECT_TRUE(player.sees("SettingItem4"));
    EXPECT_EQ(player.readOn("MainCoinPanel"), std::to_string(economy.TotalGems));
}

TEST_F(Pool, QuittingFromTheCloseUpLeavesNoPoolBehind) {
    startAt("hammer");
    ASSERT_EQ(director().depth(), 2);
    openGearMenu();
    tap("SettingItem2");
    session.wait(0.5);
    tap("Yes_Button");
    EXPECT_EQ(player.sceneName(), "LevelScreen");
    EXPECT_EQ(director().depth(), 1);
}

/// Home is answered 24 frames after its press. The parameter is how many frames before a scene
/// change it is pressed.
class PoolHome : public Pool, public testing::WithParamInterface<int> {
protected:
    void pressHomeAheadOf(double secondsToChange) {
        session.wait(secondsToChange - (GetParam() + 2) * Session::kFrame);
        tap("SettingItem2");
        session.wait(1);
    }
};

TEST_P(PoolHome, JustBeforeTheCloseUpOpensLeavesTheGamePlayable) {
    startAt("crack");
    openGearMenu();
    tap("V3_Tile_Crack");
    pressHomeAheadOf(0.5);
    EXPECT_TRUE(player.sees("No_Button"));
    playOnTo("hammer");
    EXPECT_EQ(player.sceneName(), kCloseUpScene);
}

TEST_P(PoolHome, JustBeforeTheCloseUpPopsLeavesThePoolPlayable) {
    startAt("next");
    ASSERT_EQ(player.sceneName(), kCloseUpScene);
    openGearMenu();
    tap("NextBtn");
    pressHomeAheadOf(1.8);
    playOnTo("toy");
    EXPECT_EQ(player.sceneName(), kPoolScene);
    EXPECT_EQ(director().depth(), 1);
}

INSTANTIATE_TEST_SUITE_P(Frames, PoolHome, testing::Values(5, 22, 23, 24, 25, 26));

}  // namespace
}  // namespace quorvamel::playtest
