/*
 * Plays level 12, from choosing the bush's shape through trimming it to planting the flowers, and
 * checks the timing of the cuts, the coins and what the map shows after a restart. The fixture
 * starts each of its tests in the level, and takeShears must come before trimFor, which only moves
 * what is already held. The shape test runs the whole path once for each thumbnail. The tests on
 * unusual windows open sessions of their own, since the size is set when a session is made.
 */
#include <gtest/gtest.h>

#include "app/globals.h"
#include "app/keys.h"
#include "app/navigation.h"
#include "app/screen.h"
#include "playtest/walkthrough.h"

// The garden bush. At the default window size a design point is a screen point.
namespace quorvamel::playtest {
namespace {

const std::string kWildBush = "V11_TreePart_1";
const std::string kFlower = "V9_HouseDecorationThumb_4_";
constexpr Vec2 kShearsOnBush{800, 350};
constexpr Vec2 kShearsOffBush{1120, 350};

class Garden : public testing::Test {
protected:
    void SetUp() override { session.goToLevel(12); }

    void takeShears() {
        player.playUntilStep("trim");
        session.wait(1);
        ASSERT_TRUE(player.pickUp(player.find("V11_TreeCutTool_1").value()));
    }

    void trimFor(double seconds) {
        // The time is the session's own, so each wiggle has to advance it or the loop would not
        // end. A wiggle begun before the end is finished, so the trimming can last slightly longer
        // than asked.
        for (const double end = session.time() + seconds; session.time() < end;)
            player.wiggle(kShearsOnBush);
    }

    // Counts from the start of the session, so letting go of the shears does not set it back.
    int cuts() const { return session.count("sound", "GrassCut.mp3"); }

    /// Whether a picture has paint at, or within a few units of, each of these points.
    bool covers(const std::string& picture, const std::vector<Vec2>& points) {
        const std::vector<Vec2> ink = inkedPoints(session.shown(), picture, 8);
        // An empty list of points counts as covered.
        return std::ranges::all_of(points, [&](Vec2 point) {
            return std::ranges::any_of(ink, [&](Vec2 each) { return distance(each, point) < 6; });
        });
    }

    // The player is built from the session, so the session has to be declared first.
    Session session;
    Player player{session};
};

TEST_F(Garden, TenCutsTwoSecondsApartFinishTheBushAndPayTenCoins) {
    takeShears();
    // With the first cut at once and 2 seconds between cuts, they fall at 0, 2 and so on up to 16,
    // which makes nine. The tenth, due at 18, falls in the next 4 seconds.
    trimFor(17);
    EXPECT_EQ(cuts(), 9);
    EXPECT_LT(player.find(kWildBush).value().opacity, kOpaque);
    EXPECT_EQ(economy.TotalGems, 0);
    trimFor(4);
    EXPECT_EQ(cuts(), 10);
    EXPECT_FALSE(player.sees(kWildBush));
    EXPECT_EQ(economy.TotalGems, 10);
}

TEST_F(Garden, LeavingTheBushEndsTheWaitForTheNextCutButLettingGoDoesNot) {
    takeShears();
    trimFor(0.1);
    // Going off the bush and back lets the second cut come within a fraction of a second instead
    // of two.
    player.moveTo(kShearsOffBush);
    trimFor(0.1);
    EXPECT_EQ(cuts(), 2);

    player.letGo();
    // The pause and the short trim after it come to less than two seconds, so a third cut here
    // would mean that letting go had ended the wait.
    session.wait(0.7);
    ASSERT_TRUE(player.pickUp(player.find("V11_TreeCutTool_1").value()));
    trimFor(0.1);
    EXPECT_EQ(cuts(), 2);
}

/// The parameter is the shape's thumbnail.
class GardenShape : public Garden, public testing::WithParamInterface<int> {};

TEST_P(GardenShape, HidesInTheBushCarriesAllFlowersAndShowsOnTheMapAfterARestart) {
    // Part 1 is the wild bush, so the shapes start at 2: thumbnail 1 belongs to V11_TreePart_2 and
    // thumbnail 4 to V11_TreePart_5.
    const std::string shape = fmt::format("V11_TreePart_{}", GetParam() + 1);
    player.playUntilStep("confirm-shape");
    player.choose(fmt::format("V11_TreePenalThumb_{}", GetParam()));
    // Still 1 whichever thumbnail was tapped, so choosing a shape does not yet store it.
    EXPECT_EQ(store().getInt(keys::kBushShape), 1);
    player.playUntilStep("trim");
    // No part of the shape may stick out of the wild bush before the trimming.
    EXPECT_TRUE(covers(kWildBush, inkedPoints(session.shown(), shape, 8)));

    player.playUntilStep("flower");
    // Just enough for the locked flowers: what is left at the end is the 10 coins of the one
    // reward.
    setCoins(450);
    for (int flower = 8; flower >= 1; --flower) {
        // The first tap on a locked flower buys or unlocks it.
        for (int taps = flower > 3 ? 2 : 1; taps > 0; --taps) {
            player.choose(kFlower + std::to_string(flower));
            session.wait(1.1);
        }
    }
    EXPECT_EQ(economy.TotalGems, 10) << "only the first flower pays";
    std::vector<Vec2> planted;
    for (const Seen& flower : player.look(kFlower + R"(\d)")) {
        // Where the game put it, finer than the player sees it.
        const Vec2 middle = static_cast<const Sprite*>(flower.node)->worldBox().center();
        // The thumbnails use the same pictures as the planted flowers, and only a flower left of
        // 900 counts as planted.
        if (middle.x < 900) planted.push_back(middle);
    }
    // Also keeps the check of the shape below from passing on an empty list.
    EXPECT_EQ(planted.size(), 8);
    // A flower hides the shape under its middle, so the shape is looked at without them.
    std::vector<Sprite*> flowers;
    // All the flowers are gathered before the first is hidden, because the player does not see
    // hidden ones.
    for (const Seen& flower : player.look(kFlower + R"(\d)"))
        flowers.push_back(const_cast<Sprite*>(static_cast<const Sprite*>(flower.node)));
    for (Sprite* flower : flowers) flower->visible = false;
    session.look();
    EXPECT_TRUE(covers(shape, planted));
    for (Sprite* flower : flowers) flower->visible = true;

    player.playUntil([this] { return player.seesLoadingScreen(); });
    session.restart();
    // The map's scroll is set before the map opens, as the bush must be in view to be seen.
    flow.scroll_percentage_store = -5700;
    goTo(SceneId::Map);
    session.frame();
    EXPECT_TRUE(player.sees(shape));
    EXPECT_EQ(player.look(kFlower + R"(\d)").size(), 8);
}

// The end of the range is left out, so the thumbnails are 1 to 4.
INSTANTIATE_TEST_SUITE_P(Thumbnails, GardenShape, testing::Range(1, 5));

TEST(GardenOnATallWindow, TheShapeCanBeConfirmedWhileTheGearMenuIsOpen) {
    Session session({.size = {1024, 768}});
    Player player(session);
    session.goToLevel(12);
    player.playUntilStep("confirm-shape");
    player.tap(player.find("SettingItem1").value().center());
    player.playUntilStep("trim");
    // The step has to be reached with the menu open and without the view having been left.
    EXPECT_EQ(session.count("event", "V11TreeCutViewExit"), 0);
}

TEST(GardenOnAnExtremeWindow, TheShearsComeOnTheArtAndStayInSight) {
    for (const Size window : {Size{4000, 1000}, Size{8192, 1000}, Size{600, 1800}}) {
        SCOPED_TRACE(fmt::format("{}x{}", window.width, window.height));
        Session session({.size = window});
        Player player(session);
        session.goToLevel(12);
        player.playUntilStep("trim");
        session.wait(1);
        const Rect shears = player.find("V11_TreeCutTool_1").value().box;
        EXPECT_GE(shears.x, 0);
        EXPECT_LE(shears.right(), layout.ViewResolutionSize.width + 0.01);
        // The layer's offset is taken off so that the shears and the art are measured from the
        // same origin. The 0.01 allows for rounding.
        EXPECT_LE(shears.top() - gameLayerOffset().y, kArtArea.top() + 0.01);
    }
}

TEST_F(Garden, LeadsBackToLevelOne) {
    player.finishLevel();
    EXPECT_TRUE(store().getBool(keys::levelComplete(12)));
    EXPECT_EQ(player.sceneName(), "V9_HouseCleanView");
}

}  // namespace
}  // namespace quorvamel::playtest
