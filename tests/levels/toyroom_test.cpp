/*
 * Scripted play takes the level to a named step, drags or wipes at fixed coordinates, then
 * compares the scene, the store and the coins with what that action should leave. The coordinates
 * hold only at that step, so playing up to it comes first in each test.
 */
#include "app/globals.h"
#include "app/keys.h"
#include "levels/level_fixture.h"

namespace quorvamel::playtest {
namespace {

constexpr int kLevel = 6;

using ToyRoom = LevelTest;

TEST_F(ToyRoom, AToyFitsOnlyItsOwnPlaceAndOtherwiseLiesDownAgain) {
    playUntil(kLevel, "toys");
    drag({716, 223}, {224, 520});
    session.wait(0.7);
    const std::vector<Seen> giraffes = player.look("V5_Toy_1");
    ASSERT_EQ(giraffes.size(), 1u);
    // The drag ended elsewhere, yet the toy is within one unit of where it was taken up, and a box
    // wider than high shows it lying down.
    EXPECT_LT(distance(placed(giraffes[0]).center(), {716, 223}), 1);
    EXPECT_GT(giraffes[0].box.width, giraffes[0].box.height);
    EXPECT_FALSE(answers({599, 272})) << "the blocks wait for the toys";
}

TEST_F(ToyRoom, BlocksFillTheirBoxInTheOrderOfDropping) {
    playUntil(kLevel, "blocks");
    drag({983, 63}, {396, 230});
    session.wait(1);
    const Seen block = player.find("V5_Cub_4").value();
    EXPECT_EQ(block.on, "V5_CubBox_1");
    EXPECT_LT(distance(placed(block).center(), placed("V5_CubBox_1").origin() + Vec2{290, 118}), 1);
    EXPECT_EQ(player.look(R"(V5_Cub_\d)").size(), 8u);
}

// Each tool passes only as often as it must to leave no dirt in sight.
TEST_F(ToyRoom, ErasingWhatIsSeenOnceFinishesCarpetAndFloor) {
    const struct {
        std::string step, tool, dirt;
        Vec2 tip;
    } chores[] = {{"carpet", "V2_Tool_VaccumCleaner", "V5_Carpet_Dirt", {65, -150}},
                  {"floor", "V4_UseTool_BigBrush_1", "V5_FloorDirt", {0, -180}}};
    session.goToLevel(kLevel);
    for (const auto& [step, tool, dirt, tip] : chores) {
        player.playUntilStep(step);
        ASSERT_TRUE(player.pickUp(player.find(tool).value()));
        // Taken after the pick-up, so that only a chime earned by the wiping counts.
        const std::size_t before = player.now();
        // The tip is the working point relative to the finger, so carpet dirt at (400, 300) needs
        // the finger at (335, 450).
        for (const Vec2 point : inkedSquares(session.shown(), dirt, 30)) player.moveTo(point - tip);
        player.letGo();
        EXPECT_TRUE(player.heard(kChime, before)) << step;
    }
}

TEST_F(ToyRoom, TheHouseEndsTheLevelWithoutCoinsAndTheLampComesOn) {
    playUntil(kLevel, "house");
    const int coins = economy.TotalGems;
    // Neither picture may be there yet, or finding both afterwards would prove nothing.
    EXPECT_FALSE(player.sees("V5_Light|NextBtn"));
    drag({202, 93}, {782, 180});
    session.wait(1.2);
    EXPECT_TRUE(store().getBool(keys::levelComplete(kLevel)));
    EXPECT_EQ(player.look("V5_Light|NextBtn").size(), 2u);
    EXPECT_EQ(economy.TotalGems, coins);
}

}  // namespace
}  // namespace quorvamel::playtest
