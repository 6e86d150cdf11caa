/*
 * Drives the level map through a running game: a test sets the stored scroll, the progress flags
 * or the chosen decorations, opens the scene, touches it, and then reads picture positions, the
 * store and the session's trace. State must be in place before the scene is opened, because the
 * map takes it up as it comes up. Cases looped inside one test share a session, so stored flags
 * persist and trace counts add up from one case to the next. Pictures are named by patterns, in
 * which a dot or a bar has its regular-expression meaning.
 */
#include "app/build_settings.h"
#include "levels/level_fixture.h"
#include "screens/menus_fixture.h"

namespace quorvamel::playtest {
namespace {

// Tapping a level makes this host call, so its count in the trace serves as the number of levels
// started.
constexpr std::string_view kLevelStart = "PromoAdsBridge.interstitialAd";

class Map : public MenusTest {
protected:
    /// Opens the map as when leaving a level, with this x of the street in the middle.
    void openAt(float streetX) {
        // The scroll is an offset that falls as the street moves on: for x 1500 it is 768 - 1500 =
        // -732.
        flow.scroll_percentage_store = 768 - streetX;
        open(SceneId::Map);
    }

    void finish(int level) { store().setBool(keys::levelComplete(level), true); }

    // Writes all three flags, not just the listed ones, so rooms left over from an earlier case
    // are cleared: "13" sets 1 and 3 and unsets 2, and "" unsets all.
    void finishRooms(std::string (*key)(int), std::string_view rooms) {
        for (int room = 1; room <= 3; ++room) {
            store().setBool(key(room), rooms.find(std::to_string(room)) != rooms.npos);
        }
    }

    /// Where the street has put a picture, finer than the player sees it.
    float xOf(const std::string& picture) {
        // The picture must be in the current scene, since the sprite found is dereferenced at
        // once.
        return spriteOf(session.scene(), picture)->worldBox().center().x;
    }

    // The second argument is a distance, not a target: from {600, 300} by {-200, 0} the finger
    // ends at {400, 300}. It rests there for 0.3 s before it lifts.
    void drag(Vec2 from, Vec2 by) {
        player.press(from);
        player.moveTo(from + by);
        session.wait(0.3);
        player.letGo();
    }
};

TEST_F(Map, GlidesFromTheEndOfTheStreetToTheHouseWhenComingFromTheTitle) {
    flow.IscomeFromMS = true;
    open(SceneId::Map);
    tap("V11_TreePart_1");  // too soon
    session.wait(4);
    EXPECT_EQ(session.count("host", kLevelStart), 0);
    EXPECT_FLOAT_EQ(xOf("LS_Level_1"), 1518 - 600);
    // Opening the map uses the flag up; left set, it would also hold back the rating popup.
    EXPECT_FALSE(flow.IscomeFromMS);
}

TEST_F(Map, ADragScrollsAndStartsNothing) {
    openAt(1500);
    const float before = xOf("LS_Level_1");
    drag({600, 300}, {-200, 0});
    EXPECT_NEAR(xOf("LS_Level_1"), before - 200, 1);
    // Ten units of movement, even straight down, already make a drag, while the nine units below
    // still count as a tap on the same spot.
    drag({400, 300}, {0, 10});
    session.wait(1);
    EXPECT_EQ(session.count("host", kLevelStart), 0);

    drag({400, 300}, {0, 9});
    session.wait(0.5);
    // The count covers the whole session, so exactly 1 also shows that the earlier drags started
    // nothing later on.
    EXPECT_EQ(session.count("host", kLevelStart), 1);
}

TEST_F(Map, ThePlayerFindsEveryLevelWhetherFinishedOrNot) {
    for (const bool finished : {false, true}) {
        for (int level = 1; level <= kLevelCount; ++level) {
            store().setBool(keys::levelComplete(level), finished);
            open(SceneId::Map);
            const int starts = session.count("host", kLevelStart);
            player.wantedLevel = level;
            // Starts pile up over the loop, so the wait is for one more than before this level,
            // not for a fixed number.
            player.playUntil([&] { return session.count("host", kLevelStart) > starts; });
            EXPECT_EQ(flow.WhichLevelNext, level);
            // In the second round the flag was set before the map opened, so a finished level must
            // have been reset on the way to its start.
            EXPECT_FALSE(store().getBool(keys::levelComplete(level)));
        }
    }
}

TEST_F(Map, ComesBackToWhereALevelWasTapped) {
    openAt(2000);
    drag({600, 100}, {-130, 0});
    const float before = xOf("LS_Level_2");
    tap("LS_Level_2");
    session.wait(0.5);
    EXPECT_EQ(player.sceneName(), "V1_SliderClean");
    // Uses open rather than openAt, so the position can only come from what the map itself stored
    // when the level was tapped.
    open(SceneId::Map);
    EXPECT_FLOAT_EQ(xOf("LS_Level_2"), before);
}

TEST_F(Map, HomeLeadsToTheTitleOnce) {
    openAt(1500);
    tap("HomeBtn");
    tap("HomeBtn");
    session.wait(1);
    EXPECT_EQ(session.count("scene", "MainScreen"), 1);
    EXPECT_EQ(session.count("sound", "BtnSound_2.mp3"), 1);
}

TEST_F(Map, ClosingTheResetPopupChangesNothing) {
    finish(1);
    openAt(1500);
    // Taken after finish(1), whose own write would otherwise be counted.
    const int writes = session.count("store");
    session.tap({900, 300});  // beside the house, but on its hidden place
    session.wait(2.1);
    // The finger stays down, over the house, until the popup has long gone.
    session.press(player.find("ResetcloseBtn").value().center());
    session.wait(1.5);
    session.release();
    session.wait(1);
    EXPECT_FALSE(player.sees("Resetpopup"));
    EXPECT_EQ(session.count("store"), writes);
    EXPECT_EQ(session.count("host", kLevelStart), 0);

    // With the popup gone, the map must follow the finger again.
    const float before = xOf("LS_NamePlate_1");
    drag({600, 300}, {100, 0});
    EXPECT_GT(xOf("LS_NamePlate_1"), before);
}

TEST_F(Map, ResetClearsOnlyThatLevelAndItsRooms) {
    for (const int level : {7, 8}) {
        finish(7);
        finish(8);
        finishRooms(keys::bathroomViewComplete, "123");
        finishRooms(keys::kitchenViewComplete, "123");
        openAt(4000);
        // With all rooms done the pictures carry a suffix, such as LS_Level_7_7, which the final
        // dot matches.
        tap(fmt::format("LS_Level_{}_.", level));
        session.wait(2.1);
        tap("ResetBtn");
        session.wait(0.5);
        // For level 7 this expects 7 and the bathroom rooms cleared, 8 and the kitchen rooms kept;
        // the second round is the reverse, after everything was set again.
        EXPECT_EQ(store().getBool(keys::levelComplete(7)), level != 7);
        EXPECT_EQ(store().getBool(keys::levelComplete(8)), level != 8);
        for (int room = 1; room <= 3; ++room) {
            EXPECT_EQ(store().getBool(keys::bathroomViewComplete(room)), level != 7);
            EXPECT_EQ(store().getBool(keys::kitchenViewComplete(room)), level != 8);
        }
    }
}

TEST_F(Map, AsksForARatingAfterFiveLevelsUnlessRatedOrComingFromTheTitle) {
    struct Case {
        int levels;
        bool fromTitle, rated, asks;
    };
    for (const Case& test : {Case{5, false, false, true},
                             {4, false, false, false},
                             {5, true, false, false},
                             {9, false, true, false}}) {
        flow.countViewDone = test.levels;
        flow.IscomeFromMS = test.fromTitle;
        store().setBool(keys::kRateDone, test.rated);
        openAt(1500);
        session.wait(1);
        EXPECT_EQ(player.sees("RatePopup"), test.asks);
        // Asking starts the count anew, whereas a popup held back leaves it alone: 5 stays 5 when
        // coming from the title.
        EXPECT_EQ(flow.countViewDone, test.asks ? 0 : test.levels);
    }
}

TEST_F(Map, TheRatePopupHoldsTheMapUntilItIsAnswered) {
    // Refusing has to come first: rating is stored, and a stored rating would keep the popup from
    // the next round.
    for (const bool rates : {false, true}) {
        flow.countViewDone = 5;
        openAt(1500);
        session.wait(1);
        const float before = xOf("LS_Level_1");
        tap("LS_Level_1");
        tap("HomeBtn");
        drag({600, 300}, {-100, 0});
        tap(rates ? "RatePopupBtn_1" : "RatePopupBtn_2");
        session.wait(1.2);
        EXPECT_FALSE(player.sees("RatePopup"));
        // Exact equality, because neither the drag nor the taps may reach the map beneath the
        // popup.
        EXPECT_EQ(xOf("LS_Level_1"), before);
        EXPECT_EQ(store().getBool(keys::kRateDone), rates);
        EXPECT_EQ(session.count("url", kStorePage), rates ? 1 : 0);
        drag({600, 300}, {-100, 0});
        EXPECT_LT(xOf("LS_Level_1"), before);
    }
}

TEST_F(Map, BathroomAndKitchenGetCleanerRoomByRoom) {
    struct Case {
        std::string rooms, bathroom, kitchen;
    };
    // The bathroom has a picture for each of the eight combinations. The kitchen changes only for
    // 1, 1 and 2, or all three, so "13" still shows the plain 8 although room 1 is done.
    const Case cases[] = {{"", "7", "8"},     {"1", "7_1", "8_2"},  {"2", "7_2", "8"},
                          {"3", "7_3", "8"},  {"12", "7_4", "8_3"}, {"13", "7_5", "8"},
                          {"23", "7_6", "8"}, {"123", "7_7", "8_1"}};
    for (const Case& test : cases) {
        finishRooms(keys::bathroomViewComplete, test.rooms);
        finishRooms(keys::kitchenViewComplete, test.rooms);
        openAt(4000);
        EXPECT_TRUE(player.sees("LS_Level_" + test.bathroom)) << test.rooms;
        EXPECT_TRUE(player.sees("LS_Level_" + test.kitchen)) << test.rooms;
    }
}

TEST_F(Map, ShowsWhatWasChosenInALevelOnlyOnceItIsFinished) {
    struct Case {
        int level;
        float streetX;
        std::string unfinished;
        std::vector<std::string> finished;
    };
    // Levels 7 and 8 have no row, as their pictures follow the rooms.
    const Case cases[] = {
        {1,
         1500,
         "LS_Level_1",
         {"V9_HouseMainItem_3_4", "V9_HouseMainItem_5_8", "V9_HouseMainItem_7_2"}},
        {2, 2160, "LS_Level_2", {"V1_Slide_UseTop_6"}},
        {3, 2540, "LS_Level_3", {"V1_Spring_RideSpring_5"}},
        {4, 3220, "LS_Level_4", {"V8_CarMainItem_1_2", "V8_CarMainItem_4_5"}},
        {5, 4000, "LS_Level_5", {"LS_Level_5_1"}},
        {6, 4000, "LS_Level_6", {"LS_Level_6_1"}},
        {9, 4800, "LS_Level_9", {"LS_Level_9_1", "V3_Tile_Design_4", "V3_UseWaterToy_10"}},
        {10, 5400, "LS_Level_10", {"V2_FrontHouse_UseItm_1_3", "V2_FrontHouse_UseItm_4_6"}},
        {11, 5650, "V10_DogItem_2_8", {"V10_DogItem_1_5", "V10_DogItem_2_6", "V10_DogItem_3_7"}},
        {12, 6200, "V11_TreeCutTool_1(_1)?", {"V11_TreePart_5", "V9_HouseDecorationThumb_4_8"}},
    };
    // The values within each list differ, so a picture's last number tells which slot was read. In
    // IsHouseItem, slot 3 holds 4, slot 7 holds 8 and slot 9 holds 2, giving items 3_4, 5_8 and
    // 7_2.
    Decorations chosen{.IsHouseItem = {0, 1, 3, 4, 5, 6, 7, 8, 9, 2},
                       .SliderTop = 6,
                       .SpringInt = 5,
                       .CarItemInt = {0, 2, 3, 4, 5},
                       .DogHosetInt = {0, 3, 4, 5, 6},
                       .DogItemInt = {0, 5, 6, 7},
                       .TileDesignInt = 4,
                       .TreeSeInt = 5};
    // Flowers and toys are flags by number, so several could be shown at once; here only flower 8
    // and toy 10 are.
    chosen.FlowerInt[8] = chosen.ToysInt[10] = true;
    for (const Case& test : cases) {
        for (const bool finished : {false, true}) {
            SCOPED_TRACE(fmt::format("level {}, finished {}", test.level, finished));
            decor = chosen;
            store().setBool(keys::levelComplete(test.level), finished);
            openAt(test.streetX);
            EXPECT_EQ(player.sees(test.unfinished), !finished);
            for (const std::string& picture : test.finished) {
                EXPECT_EQ(player.sees(picture), finished) << picture;
            }
            // Toy 3 and flower 3 were not chosen, so they must stay away even when their level is
            // finished.
            EXPECT_FALSE(player.sees("V3_UseWaterToy_3|V9_HouseDecorationThumb_4_3"));
        }
    }
}

}  // namespace
}  // namespace quorvamel::playtest
