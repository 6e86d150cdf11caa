/*
 * Plays level 8, a hub whose three areas each open a room, and checks that the rooms open in order
 * and that progress survives restarts and the home button. The room helpers write the stored
 * progress first and then enter the level, because the hub builds its areas from the store. A room
 * lies on top of the hub, and leaving it uncovers the hub again. Several tests step through the
 * frames around a change of scene, where a tap on home could meet a room that is opening or
 * closing.
 */
#include <gtest/gtest.h>

#include "app/globals.h"
#include "app/keys.h"
#include "app/navigation.h"
#include "levels/level_fixture.h"
#include "playtest/walkthrough.h"

// At the default window size a design point is a screen point.
namespace quorvamel::playtest {
namespace {

const std::string kHub = "V6_KitchenCleanLvlScreen";
const std::string kRooms[] = {"V6_KitchenDeskClean", "V6_FridgeClean", "V6_KitchenFloorClean"};
// In the same order as the room names, and the constants below index both. The stored keys and the
// sub-level count from 1, so room 0 is stored under 1.
constexpr Vec2 kHints[] = {{362, 293}, {958, 291}, {630, 41}};
constexpr int kDesk = 0;
constexpr int kFridge = 1;
constexpr int kFloor = 2;
constexpr Vec2 kGear{65, 580};

class Kitchen : public testing::Test {
protected:
    void storeRooms(std::array<bool, 3> done) {
        // All three values are written, including the false ones, so nothing stays behind from an
        // earlier round of the same test. The flush puts them where a restart finds them.
        for (int room = 1; const bool isDone : done) {
            store().setBool(keys::kitchenViewComplete(room++), isDone);
        }
        store().flush();
    }

    void openHub() {
        session.goToLevel(8);
        session.wait(1.6);
    }

    void openRoom(int room) {
        // Only the rooms before this one count as finished, which makes it the one that is due.
        // The floor gives true, true, false and the desk gives false three times.
        storeRooms({room > kDesk, room > kFridge, false});
        openHub();
        session.tap(kHints[room]);
        session.wait(2.3);
        ASSERT_EQ(player.sceneName(), kRooms[room]);
    }

    void playUntil(int room, const std::string& step) {
        openRoom(room);
        player.playUntilStep(step);
        session.wait(1.6);
    }

    /// Answers where the home button then stands.
    Vec2 openMenu() {
        session.tap(kGear);
        session.wait(0.7);
        return where("SettingItem2");
    }

    /// In one leap, so that it meets nothing on its way.
    void carry(Vec2 from, Vec2 to) {
        session.press(from);
        session.move(to);
        session.release();
        session.wait(0.7);
    }

    Vec2 where(const std::string& picture) { return player.find(picture).value().box.center(); }

    Color floorTint() {
        // Only for a hub whose floor is still dirty. A cleaned floor does not have this picture,
        // and value() throws when nothing was found.
        return static_cast<const Sprite*>(player.find("V6_MainLevel_3").value().node)->tint;
    }

    std::vector<std::string> pictures(const std::string& pattern) {
        // The order is that of player.look, and the tests compare it along with the names.
        std::vector<std::string> names;
        for (const Seen& seen : player.look(pattern)) names.push_back(seen.picture);
        return names;
    }

    /// The other two areas do nothing, and the hinted one opens its room.
    void expectOnlyRoomOpens(int room) {
        ASSERT_EQ(player.sceneName(), kHub);
        EXPECT_LT(
            distance(spriteMatching(session.scene(), kTapHint)->worldBox().center(), kHints[room]),
            1);
        EXPECT_FALSE(player.sees("NextBtn"));
        // The hinted area comes last. For the fridge, room 1, the taps go to areas 2, 0 and 1, and
        // the hub must still be on top before each of them.
        for (const int step : {1, 2, 3}) {
            EXPECT_EQ(player.sceneName(), kHub);
            session.tap(kHints[(room + step) % 3]);
            session.wait(0.8);
        }
        EXPECT_EQ(player.sceneName(), kRooms[room]);
        EXPECT_EQ(flow.SubLevel, room + 1);
    }

    Session session;
    Player player{session};
};

TEST_F(Kitchen, TheHubShowsWhatWasStoredBeforeARestart) {
    struct Case {
        std::array<bool, 3> done;
        std::vector<std::string> areas;
        int due;
    };
    const Case cases[] = {
        {{false, false, false}, {"V6_MainLevel_1", "V6_MainLevel_2", "V6_MainLevel_3"}, kDesk},
        {{true, false, false},
         {"V6_MainLevelClean_1", "V6_MainLevel_2", "V6_MainLevel_3"},
         kFridge},
        {{true, true, false},
         {"V6_MainLevelClean_1", "V6_MainLevel_CloseDoor", "V6_MainLevel_3"},
         kFloor},
        {{false, true, true}, {"V6_MainLevel_1", "V6_MainLevel_CloseDoor"}, kDesk},
    };
    // The last case has the floor and the fridge done but not the desk. The first unfinished room
    // in order is due, however many later ones are done.
    for (const auto& [done, areas, due] : cases) {
        SCOPED_TRACE(testing::PrintToString(done));
        storeRooms(done);
        // The restart makes the hub depend on the store alone and not on what the last case left
        // in memory.
        session.restart();
        openHub();
        EXPECT_EQ(pictures("V6_MainLevel.*"), areas);
        if (!done[kFloor]) {
            // The floor is dimmed to 180 while another room is due and has its full colour when
            // its own turn comes.
            EXPECT_EQ(floorTint().red, due == kFloor ? 255 : 180);
        }
        expectOnlyRoomOpens(due);
    }
}

TEST_F(Kitchen, AFinishedKitchenEndsAtOnceEachTimeItIsEnteredButCountsOnce) {
    storeRooms({true, true, true});
    session.restart();
    // The end event is sent on every visit, so its count follows the visit, while the count of
    // finished levels stays at 1.
    for (const int visit : {1, 2}) {
        session.goToLevel(8);
        EXPECT_EQ(flow.countViewDone, 1);
        EXPECT_EQ(session.count("event", "V6KitchenCleanLvlScreenEnd"), visit);
    }
    EXPECT_TRUE(store().getBool(keys::levelComplete(8)));
    // No area is left to clean and no hint is shown, so only the two finished areas match.
    EXPECT_EQ(pictures("V6_MainLevel.*|" + kTapHint),
              (std::vector<std::string>{"V6_MainLevelClean_1", "V6_MainLevel_CloseDoor"}));
    session.wait(1.6);
    session.tap(where("NextBtn"));
    EXPECT_EQ(player.sceneName(), "LoadingScreen");
    EXPECT_EQ(flow.WhichLevelNext, 9);
}

TEST_F(Kitchen, TheMapsResetBringsBackTheFirstPlay) {
    openRoom(kFloor);
    player.playUntilStep("next");
    goTo(SceneId::Map);
    // The map has to run a frame before the level is reached again, because that is where the
    // stored progress goes back to the start.
    session.frame();
    player.reachLevel(8);
    session.wait(1.6);
    EXPECT_FALSE(store().getBool(keys::levelComplete(8)));
    EXPECT_EQ(floorTint().red, 180);
    expectOnlyRoomOpens(kDesk);
}

TEST_F(Kitchen, BackFromTheFridgeItsDoorShutsAndTheFloorAndTheCoinsAreUpToDate) {
    openRoom(kFridge);
    // Stops on the return to the hub, before the fridge's area has changed. It shows the cleaned
    // fridge after 0.2 seconds and the shut door 1.3 seconds later.
    player.playUntil([&] { return player.sceneName() == kHub; });
    session.wait(0.2);
    EXPECT_TRUE(player.sees("V6_MainLevelClean_2"));
    session.wait(1.3);
    EXPECT_TRUE(player.sees("V6_MainLevel_CloseDoor"));
    EXPECT_EQ(session.count("sound", "fridge_Door.mp3"), 2);
    // White is the untinted colour: the floor is due as soon as the fridge is done.
    EXPECT_EQ(floorTint(), kWhite);
    EXPECT_EQ(player.readOn("MainCoinPanel"), std::to_string(economy.TotalGems));
    expectOnlyRoomOpens(kFloor);
}

TEST_F(Kitchen, HomeInsideARoomStoresNothingAndLeavesNoHubBehind) {
    for (const int room : {kDesk, kFridge, kFloor}) {
        openRoom(room);
        // The hub stays under the open room. Home must take off just the room, which leaves a
        // depth of 1.
        EXPECT_EQ(director().depth(), 2u);
        session.tap(openMenu());
        session.wait(2.1);
        EXPECT_EQ(director().depth(), 1u);
        EXPECT_EQ(flow.SubLevel, 0);
        expectOnlyRoomOpens(room);
    }
}

TEST_F(Kitchen, HomeDuringARoomsCelebrationKeepsTheRoomFinished) {
    const std::string ends[] = {"V6KitchenDeskCleanEnd", "V6FridgeCleanEnd",
                                "V6KitchenFloorCleanEnd"};
    for (const int room : {kDesk, kFridge, kFloor}) {
        SCOPED_TRACE(room);
        openRoom(room);
        // Stops at the end event, while the room is still on top, so home is tapped during the
        // celebration.
        player.playUntil([&] { return session.count("event", ends[room]) == 1; });
        session.tap(openMenu());
        session.wait(2.1);
        ASSERT_EQ(player.sceneName(), kHub);
        EXPECT_TRUE(store().getBool(keys::kitchenViewComplete(room + 1)));
        // The floor is the last room, so coming back from it also finishes the level. After the
        // others the next room is due.
        if (room == kFloor) {
            EXPECT_TRUE(store().getBool(keys::levelComplete(8)));
            EXPECT_EQ(session.count("event", "V6KitchenCleanLvlScreenEnd"), 1);
        } else {
            expectOnlyRoomOpens(room + 1);
        }
    }
}

TEST_F(Kitchen, HomeJustBeforeARoomPopsLeavesTheHubPlayable) {
    // The fridge pops 180 frames after the press on its door, and home acts after 24.
    for (const int frames : {150, 154, 155, 156, 157, 170, 177}) {
        SCOPED_TRACE(frames);
        playUntil(kFridge, "door");
        // The menu is opened before the door is pressed, as its own wait would use up the frames
        // that are being measured.
        const Vec2 home = openMenu();
        session.tap(where(kTapHint));
        session.wait((frames - 2) * Session::kFrame);
        ASSERT_EQ(player.sceneName(), kRooms[kFridge]);
        session.tap(home);
        session.wait(2.5);
        EXPECT_EQ(director().depth(), 1u);
        // Which of the two wins depends on the frame, so either result is accepted. The hub must
        // then offer the room that matches what was stored.
        const bool finished = store().getBool(keys::kitchenViewComplete(2));
        expectOnlyRoomOpens(finished ? kFloor : kFridge);
    }
}

TEST_F(Kitchen, HomeWhileAnAreaIsOpeningAsksToQuitAndNoGoesOn) {
    // Covers each frame from 8 to 16 after the tap on the area. Home then asks whether to quit,
    // and play must still go on into the desk.
    for (int frames = 8; frames <= 16; ++frames) {
        SCOPED_TRACE(frames);
        openHub();
        const Vec2 home = openMenu();
        session.tap(kHints[kDesk]);
        session.wait((frames - 2) * Session::kFrame);
        session.tap(home);
        session.wait(2);
        ASSERT_TRUE(player.sees("No_Button"));
        player.playUntilStep("towel");
    }
}

TEST_F(Kitchen, MittAndLadleHangInEitherOrderEachOnItsOwnHook) {
    constexpr Vec2 kLying[] = {{970, 289}, {1066, 288}};
    constexpr Vec2 kHooks[] = {{782, 511}, {896, 516}};
    for (const int first : {0, 1}) {
        const int second = 1 - first;
        playUntil(kDesk, "hang-up");
        // First to the other one's hook, where nothing may hang. The item must then be back where
        // it lay, or the next carry would pick up nothing.
        carry(kLying[first], kHooks[second]);
        EXPECT_FALSE(player.sees(R"(V6_Lvl1_SetHandingItm_\d)"));
        carry(kLying[first], kHooks[first]);
        EXPECT_EQ(player.look(R"(V6_Lvl1_SetHandingItm_\d)").size(), 1u);
        // The hint is gone after the first item and comes back only when both hang.
        EXPECT_FALSE(player.sees(kHandHint));
        carry(kLying[second], kHooks[second]);
        EXPECT_EQ(player.look(R"(V6_Lvl1_SetHandingItm_\d)").size(), 2u);
        EXPECT_TRUE(player.sees(kHandHint));
    }
}

TEST_F(Kitchen, TheSoapCoversAPlateWithItsEightyFourthStrokeOnIt) {
    playUntil(kDesk, "soap");
    const Vec2 plate = where("V6_Lvl1_DirtPlat_5");
    // Marks this moment, so that chimes from earlier steps are not counted.
    const std::size_t before = player.now();
    session.press(where("V6_Lvl1_Soap"));
    session.move({500, 400});
    for (int stroke = 1; stroke <= 84; ++stroke) {
        // Checked before each stroke, so a chime after 83 or fewer fails, and the check after the
        // loop needs it to come with the 84th.
        ASSERT_FALSE(player.heard(kChime, before)) << stroke;
        session.move(plate + Vec2{static_cast<float>(stroke % 2), 0});
    }
    EXPECT_TRUE(player.heard(kChime, before));
    EXPECT_EQ(session.count("sound", "soap rub.mp3"), 2);
}

TEST_F(Kitchen, TheWaterRunsForThreeSecondsBeforeItCanBeTurnedOff) {
    playUntil(kDesk, "tap");
    const Vec2 tap = where("V6_Lvl3_Tap_1");
    session.tap(tap);
    // One of them lies wholly under the others.
    EXPECT_EQ(player.look("V6_Lvl1_CleanPlat").size(), 4u);
    // Counted in the scene and not by sight, so the hidden fifth plate is included.
    EXPECT_EQ(countShown(session.scene(), "V6_Lvl1_CleanPlat"), 5);
    session.wait(2.8);
    // After 2.8 seconds the tap is ignored and the water's loop goes on. The next one, just past
    // three seconds, turns it off.
    session.tap(tap);
    EXPECT_EQ(audio().loopingEffects(), std::vector<std::string>{"PipeWaterSFX.mp3"});
    EXPECT_FALSE(player.sees(kHandHint));
    session.wait(0.3);
    session.tap(tap);
    EXPECT_TRUE(audio().loopingEffects().empty());
    EXPECT_FALSE(player.sees("V6_Lvl1_Soap_Bubbles"));
    EXPECT_TRUE(player.sees(kHandHint));
}

TEST_F(Kitchen, TheDeskEndsWithEveryDishCleanAndPutAway) {
    openRoom(kDesk);
    player.playUntil([&] { return session.count("event", "V6KitchenDeskCleanEnd") == 1; });
    EXPECT_FALSE(player.sees("V6_Lvl1_Dirt(Plat_.|Item_.|Pot_1|Pen_1|Pen_Top)"));
    const std::vector<Seen> dishes =
        player.look("V6_Lvl1_(CleanPlat|Washtem_.|MoveItem_.|DirtPot_2|DirtPen_2)");
    EXPECT_EQ(dishes.size(), 13u);
    // Put away means left of 450, with the whole picture and not just its middle.
    for (const Seen& dish : dishes) EXPECT_LT(dish.box.right(), 450) << dish.picture;
    EXPECT_TRUE(store().getBool(keys::kitchenViewComplete(1)));
    session.wait(2);
    EXPECT_EQ(player.sceneName(), kHub);
    // A finished room is not a finished level, so nothing is counted yet.
    EXPECT_EQ(flow.countViewDone, 0);
}

TEST_F(Kitchen, AShardFitsOnlyItsOwnGapAndTheHintDoesNotComeBack) {
    playUntil(kFridge, "shards");
    ASSERT_TRUE(player.sees(kHandHint));
    // The gap of another shard. The shard is not placed, and the hint stays away although nothing
    // has been fitted yet.
    carry({772, 127}, {668, 421});
    EXPECT_FALSE(player.sees(R"(V6_Lvl2_Pop_Self_Use_\d|)" + kHandHint));
    carry({772, 127}, {334, 428});
    EXPECT_TRUE(player.sees("V6_Lvl2_Pop_Self_Use_1"));
}

TEST_F(Kitchen, FoodComesPageByPageAndTheDoorWaitsForAllOfIt) {
    const std::string thumbnails = R"(V6_Lvl2_DecoThumbItm_\d+)";
    constexpr Vec2 kHandle{994, 309};
    playUntil(kFridge, "food");
    carry({108, 165}, {784, 86});
    EXPECT_EQ(player.look("V6_Lvl2_DecoUseItm_2").size(), 2u);
    EXPECT_EQ(pictures(thumbnails), std::vector<std::string>{"V6_Lvl2_DecoThumbItm_1"});
    // The handle is tapped while food is still left, and the food after it can still be put in, so
    // the door did not shut.
    session.tap(kHandle);
    // The last food of the first page, which brings up the next page with items 3 and 4.
    carry({107, 383}, {771, 288});
    EXPECT_EQ(pictures(thumbnails),
              (std::vector<std::string>{"V6_Lvl2_DecoThumbItm_3", "V6_Lvl2_DecoThumbItm_4"}));

    player.playUntilStep("door");
    // A tap on the door away from its handle leaves it open.
    session.tap({780, 300});
    session.wait(1);
    EXPECT_TRUE(player.sees("V6_Lvl2_Door_1"));
    session.tap(kHandle);
    // The second tap comes while the door is already closing and must not end the room twice.
    session.tap(kHandle);
    session.wait(1.2);
    EXPECT_TRUE(player.sees("V6_Lvl2_Door_2"));
    EXPECT_EQ(session.count("event", "V6FridgeCleanEnd"), 1);
}

}  // namespace
}  // namespace quorvamel::playtest
