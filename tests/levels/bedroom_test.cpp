/*
 * Drives the bedroom level up to chosen steps and then acts by hand where a tool, toy, fish or
 * ornament might get lost, be used twice or stay behind. Results are read from the pictures on
 * show, the sounds, the store and the flow. Two tests go another way: one calls for the tools
 * directly on a bare level, and the last opens a very wide window of its own.
 */
#include "levels/bedroom/chores.h"
#include "levels/bedroom/room_tools.h"
#include "levels/bedroom/tank_cleaning.h"

#include "app/globals.h"
#include "app/keys.h"
#include "levels/level_fixture.h"

namespace quorvamel::playtest {
namespace {

constexpr int kLevel = 5;
const std::string kFish = R"(V4_Pop_Fish_\d)";
const std::string kNet = "V3_MoveTool_Net_1";

/// The bedroom's two sets of tools on a bare level, where they can be called for once too often.
struct ToolRacks : Level {
    ToolRacks()
        : Level({.name = "ToolRacks", .family = family::kBedroom, .background = "V4_BG.png"}) {}

    // Members are built in this order, so the room and the tank must each stay ahead of the tools
    // that are given them.
    bedroom::Room room{game};
    bedroom::RoomTools roomTools{*this, room};
    bedroom::Tank tank{game};
    bedroom::TankCleaning tankTools{*this, game, tank};
};

class Bedroom : public LevelTest {
protected:
    // A failed ASSERT leaves only this helper, and the test goes on. A tool that is not in sight
    // at all ends the test through value(), which throws.
    void pickUp(const std::string& tool) { ASSERT_TRUE(player.pickUp(player.find(tool).value())); }

    /// How many moves about a point it takes until the chime; 0 if 300 are not enough.
    int movesUntilChime(Vec2 point) {
        // Remembers the present point in the trace, so that a chime from an earlier chore is not
        // taken for this one's.
        const std::size_t before = player.now();
        for (int moves = 1; moves <= 300; ++moves) {
            // Switches between one unit to the right and the point itself, so each move really
            // changes place.
            session.move(point + Vec2{static_cast<float>(moves % 2), 0});
            if (player.heard(kChime, before)) return moves;
        }
        return 0;
    }

    auto fishIn(const std::string& carrier) {
        return std::ranges::count(player.look(kFish), carrier, &Seen::on);
    }

    std::vector<Seen> ornamentsInTank() {
        std::vector<Seen> seen = player.look(R"(V4_PopDecoThumb_\d)");
        // The list shows the same pictures as the tank, so its entries and anything narrower than
        // 60 units are dropped.
        std::erase_if(seen, [](const Seen& each) { return each.inList || each.box.width < 60; });
        return seen;
    }
};

TEST_F(Bedroom, TheGlobalPanelLivesAsLongAsItsBedroom) {
    session.goToLevel(kLevel);
    // The second visit replaces one bedroom with another. The end of the old one must not take
    // away the pointer that the new one has set.
    session.goToLevel(kLevel);
    session.frame();
    const std::vector<Node*> nodes = session.scene().inDrawingOrder();
    EXPECT_NE(std::ranges::find(nodes, bedroom::setting), nodes.end());

    session.goToLevel(6);
    session.frame();
    EXPECT_EQ(bedroom::setting, nullptr);
}

TEST_F(Bedroom, TheTappingHandNeverStaysOnAThingThatIsDone) {
    playUntil(kLevel, "set-right");
    ASSERT_TRUE(answers(player.find("V4_TapItem_2").value().center()));
    // The same tap as before: a thing once set right must not respond again.
    EXPECT_FALSE(answers(player.find("V4_TapItem_2").value().center()));
    ASSERT_TRUE(answers(player.find("V4_TapItem_1").value().center()));
    EXPECT_FALSE(player.sees(kTapHint));
    EXPECT_TRUE(answers(player.find("V4_ArrangeItm_Thumb_1").value().center()));
}

TEST_F(Bedroom, AToyLetGoWhileTheBoxTakesAnotherGoesHomeAndStaysThere) {
    constexpr Vec2 kBunny{302, 414};
    session.goToLevel(kLevel);
    session.wait(2);
    session.press({655, 150});
    session.move({135, 171});
    session.release();
    // Short on purpose: the box has to be still busy with the first toy when the bunny is picked
    // up and let go.
    session.wait(0.1);
    session.press(kBunny);
    session.move({350, 450});
    session.wait(0.5);
    session.release();
    session.wait(1.2);
    EXPECT_LT(distance(placed("V4_ToyThumb_2").center(), kBunny), 1);
    // A touch far from the toy, moved by 40 units, would drag it along if it still counted as
    // held.
    session.press({900, 500});
    session.move({940, 460});
    EXPECT_LT(distance(placed("V4_ToyThumb_2").center(), kBunny), 1);
}

TEST_F(Bedroom, ACallForAToolAfterTheLastBringsNothing) {
    session.show(makeScene<ToolRacks>("ToolRacks"));
    // The level is the scene's first child, which is what makes this cast valid.
    auto& racks = static_cast<ToolRacks&>(*session.scene().children().front());
    for (int call = 1; call <= 6; ++call) racks.roomTools.ToolEnter();
    for (int call = 1; call <= 4; ++call) racks.tankTools.FishToolEnter();
    session.wait(1);
    // Ten calls are made, six for the room and four for the tank, but only five may bring a tool
    // in with its sound.
    EXPECT_EQ(session.count("sound", "Tool Entry & Exit 1.mp3"), 5);
}

TEST_F(Bedroom, TheNetKeepsItsCatchWhenLetGoAndNoFishIsLost) {
    playUntil(kLevel, "fish-out");
    pickUp(kNet);
    const Seen fish = player.look(kFish).back();
    // The fish is looked up again before each move because it may have swum on. The net is led to
    // a point 20 to the right of it and 70 below. If 60 moves catch nothing, the count after the
    // release fails.
    for (int move = 0; move < 60 && fishIn(kNet) == 0; ++move)
        session.move(player.findAgain(fish).value().center() + Vec2{20, -70});
    player.letGo();
    session.wait(1);
    EXPECT_EQ(fishIn(kNet), 1);

    player.playUntilStep("fish-back");
    session.wait(1);
    EXPECT_EQ(fishIn("V4_PopBowl"), 3);
    player.playUntilStep("ornament");
    EXPECT_EQ(fishIn(""), 3);
    // The other three are in the room's small tank, which the popup covers.
    EXPECT_EQ(countShown(session.scene(), kFish), 6);
    EXPECT_FALSE(player.sees(R"(V3_MoveTool_Net_\d|V4_PopBowl)"));
}

TEST_F(Bedroom, TheTanksToolsCountMovesAnywhereAndLeaveNothingOfThemselvesBehind) {
    const struct {
        std::string step, tool;
    } chores[] = {
        {"spray", "V4_UseSpray_1"}, {"foam", "V1_Spring_Towel_1"}, {"glass", "V1_Tool_DirtRoller"}};
    session.goToLevel(kLevel);
    for (const auto& [step, tool] : chores) {
        player.playUntilStep(step);
        pickUp(tool);
        // Far from any dirt, as moves count wherever they are made. A result of 1 would mean that
        // the first move was enough, and 0 that no chime came.
        EXPECT_GT(movesUntilChime({40, 40}), 1) << step;
        player.letGo();
    }
    session.wait(1.5);
    EXPECT_FALSE(player.sees(R"(V4_UseSpray_\d|V1_Tool_Roller)"));
    EXPECT_TRUE(audio().loopingEffects().empty());
}

TEST_F(Bedroom, AWireFitsOnlyItsOwnSocketAndCanBeTakenAgainAtOnce) {
    playUntil(kLevel, "wires");
    // The wrong socket comes first and must leave neither a plugged wire nor a looping sound. The
    // second drag starts from the same point with no wait between, so the wire has to be back at
    // once.
    drag({516, 360}, {696, 380});
    EXPECT_FALSE(player.sees(R"(V4_WirePopup_Wire_\d_2)"));
    EXPECT_TRUE(audio().loopingEffects().empty());

    drag({516, 360}, {654, 252});
    EXPECT_TRUE(player.sees("V4_WirePopup_Wire_1_2"));
    EXPECT_FALSE(answers({654, 252}));
}

TEST_F(Bedroom, EveryOrnamentCanBePlacedOnce) {
    setCoins(250);
    playUntil(kLevel, "ornament");
    EXPECT_FALSE(player.sees("NextBtn"));
    for (int item = 1; item <= 6; ++item) {
        // Items 4 to 6 are locked: their first tap unlocks them and the second places them. The
        // first three need a single tap.
        for (int taps = item > 3 ? 2 : 1; taps > 0; --taps) {
            player.choose(fmt::format("V4_PopDecoThumb_{}", item));
            session.wait(1.2);
        }
        ASSERT_EQ(std::ssize(ornamentsInTank()), item);
        EXPECT_EQ(ornamentsInTank().back().picture, fmt::format("V4_PopDecoThumb_{}", item));
    }
    EXPECT_TRUE(store().getBool(keys::coinUnlock(family::kBedroom, 1, 6)));
    EXPECT_TRUE(store().getBool(keys::videoUnlock(family::kBedroom, 1, 5)));
    EXPECT_FALSE(answers({79, 286}));
}

TEST_F(Bedroom, AnOrnamentStaysInTheWaterAndSettlesOnTheSand) {
    playUntil(kLevel, "next");
    session.wait(1);
    player.press(ornamentsInTank().at(0).center());
    session.move({900, 480});
    session.move({1000, 400});
    // The second move leads out of the water and is ignored as a whole. The ornament stays where
    // the last valid move put it instead of sliding along the edge.
    EXPECT_EQ(placed(ornamentsInTank().at(0)).center(), (Vec2{900, 480}));

    player.letGo();
    session.wait(0.6);
    EXPECT_EQ(placed(ornamentsInTank().at(0)).center().x, 900);
    // Let go, it sinks straight down, from 480 to about 280.
    EXPECT_NEAR(placed(ornamentsInTank().at(0)).center().y, 280, 5);
}

TEST_F(Bedroom, TheBigBrushWorksWhereverTheFloorShowsDirt) {
    playUntil(kLevel, "floor");
    const std::vector<Vec2> dirt = inkedPoints(session.shown(), "V4_floorDirt", 10);
    ASSERT_FALSE(dirt.empty());
    pickUp("V4_UseTool_BigBrush_1");
    // The brush works 150 units below the finger. This move brings it to one unit above the first
    // point before any opacity is read, so the way there is not counted. Each move in the loop
    // must then take exactly 2 off.
    session.move(dirt.front() + Vec2{0, 151});
    const auto [left, right] = std::ranges::minmax(dirt, {}, &Vec2::x);
    for (const Vec2 point : {dirt.front(), left, right, dirt.back()}) {
        const int before = player.find("V4_floorDirt").value().opacity;
        session.move(point + Vec2{0, 150});
        EXPECT_EQ(player.find("V4_floorDirt").value().opacity, before - 2)
            << point.x << ", " << point.y;
    }
}

TEST_F(Bedroom, NextFirstClosesTheFishBoxAndLeadsOnOnlyAtTheEnd) {
    playUntil(kLevel, "next");
    const Vec2 button = player.find("NextBtn").value().center();
    // Read before the first tap. NextBtn is answered twice in this test, but the number may rise
    // by one only, since the first answer just closes the fish box.
    const int following = flow.WhichLevelNext + 1;
    ASSERT_TRUE(answers(button));
    player.playUntilStep("carpet");
    EXPECT_FALSE(answers(button));
    EXPECT_FALSE(player.sees("V4_PopBG|V4_Small_FishBox_3"));
    EXPECT_FALSE(store().getBool(keys::levelComplete(kLevel)));

    player.playUntilStep("next");
    EXPECT_TRUE(store().getBool(keys::levelComplete(kLevel)));
    EXPECT_TRUE(answers(button));
    EXPECT_EQ(flow.WhichLevelNext, following);
    EXPECT_EQ(player.sceneName(), "LoadingScreen");
}

// Beside the wide room lie wider margins, and the bowl and the net must leave those too.
TEST(BedroomOnAWideWindow, TheBowlAndTheNetLeaveOutOfSight) {
    // Four times as wide as high, so that the margins beside the room are large enough to show
    // anything that stops too early on its way out.
    Session session({.size = {4000, 1000}});
    Player player{session};
    session.goToLevel(kLevel);
    player.playUntilStep("spray");
    session.wait(1);
    EXPECT_FALSE(player.sees(R"(V3_MoveTool_Net_1|V4_PopBowl(_Self)?)"));
}

}  // namespace
}  // namespace quorvamel::playtest
