/*
 * Plays levels 1 and 4 and checks their makeovers with one set of parameterised tests, then the
 * steps that belong to each: rubbish, roof patches and wall toggles for the house, foam, dents and
 * the inner view for the car. A Place holds what differs between the two makeovers, and the
 * Decorating helpers build picture names from it. An item has to be applied in its opened
 * category, which apply does in one call. Checks on coins, stored values and event counts make
 * sure that repeated actions are not counted twice.
 */
#include "app/globals.h"
#include "app/keys.h"
#include "app/navigation.h"
#include "levels/level_fixture.h"

// The house front and the car, which share the jigsaw, the bin that fills and the makeover.
namespace quorvamel::playtest {
namespace {

// Items are numbered from 1 up to this count, and one item can change several parts, each of which
// has a picture for it.
struct Category {
    int items;
    std::vector<int> parts;  ///< those that it changes
};

struct Place {
    std::string name;
    int level;
    std::string art;  ///< how its pictures' names begin
    std::vector<Category> categories;
    std::string endEvent;
};

// The part numbers are not the category numbers: category 1 changes part 2, and category 3 changes
// parts 5 and 6 together. These are the parts that change while the toggles are left alone.
const Place kHouse{
    "house", 1, "V9_House", {{10, {2}}, {8, {3}}, {10, {5, 6}}, {8, {7}}}, "V9HouseCleanViewEnd"};
const Place kCar{"car", 4, "V8_Car", {{5, {1}}, {6, {2}}, {7, {3}}, {9, {4}}}, "V8CarViewEnd"};

class Decorating : public LevelTest {
protected:
    void open(const Place& level, int category) {
        ASSERT_TRUE(
            player.openCategory(fmt::format("{}DecorationmainThumb_{}", level.art, category)));
    }

    void choose(const Place& level, int category, int item) {
        player.choose(fmt::format("{}DecorationThumb_{}_{}", level.art, category, item));
    }

    void apply(const Place& level, int category, int item) {
        open(level, category);
        // Items above 3 are locked, so the first tap only opens the lock and the second one below
        // applies the item.
        if (item > 3) {
            choose(level, category, item);  // buys or unlocks it
            session.wait(0.6);
        }
        choose(level, category, item);
        // Long enough for the item to be revealed. The house stores its choice somewhere between
        // 0.4 and 1.1 seconds after the tap.
        session.wait(1.1);
    }

    void expectShown(const Place& level, const Category& category, int item) {
        for (const int part : category.parts) {
            const std::string picture = fmt::format("{}MainItem_{}_{}", level.art, part, item);
            EXPECT_TRUE(shows(picture)) << picture;
        }
    }
};

class Makeovers : public Decorating, public testing::WithParamInterface<Place> {};

TEST_P(Makeovers, EveryItemCanBeAppliedAndTheMapShowsTheLastAfterARestart) {
    const Place& level = GetParam();
    playUntil(level.level, "decorate");
    setCoins(3000);
    // The categories are numbered from 1 in the picture names, so the number is kept beside the
    // loop and raised by hand at its end.
    for (int number = 1; const Category& category : level.categories) {
        for (int item = 1; item <= category.items; ++item) {
            apply(level, number, item);
            expectShown(level, category, item);
        }
        ++number;
    }
    EXPECT_TRUE(session.missingAssets().empty());

    session.restart();
    goTo(SceneId::Map);
    session.frame();
    for (const Category& category : level.categories) expectShown(level, category, category.items);
    // The level's own picture is gone from the map once the level has been finished.
    EXPECT_FALSE(shows(fmt::format("LS_Level_{}", level.level)));
}

TEST_P(Makeovers, TheFourthCategoryFinishesTheLevelAndFurtherAppliesDoNotCountIt) {
    const Place& level = GetParam();
    playUntil(level.level, "decorate");
    // Four applies but only three different categories, as 2 comes twice. A level that counted
    // applies would end here.
    for (const int category : {4, 2, 2, 1}) apply(level, category, 1);
    EXPECT_FALSE(answers({1089, 580}));
    EXPECT_FALSE(store().getBool(keys::levelComplete(level.level)));

    // The one category still missing, so this apply must finish the level.
    apply(level, 3, 1);
    EXPECT_TRUE(store().getBool(keys::levelComplete(level.level)));
    // The level is already complete, so these must neither raise the count nor write the store
    // again.
    for (const int category : {3, 1, 4}) apply(level, category, 1);
    EXPECT_EQ(flow.countViewDone, 1);
    EXPECT_EQ(session.count("store", fmt::format("LevelComplate_{} 1", level.level)), 1);

    // Read before leaving, to show that the way out pays nothing more. The end event comes between
    // 1.7 and 1.9 seconds after the tap.
    const int coins = economy.TotalGems;
    player.tap({1089, 580});
    session.wait(1.7);
    EXPECT_EQ(session.count("event", level.endEvent), 0);
    session.wait(0.2);
    EXPECT_EQ(session.count("event", level.endEvent), 1);
    EXPECT_EQ(player.sceneName(), "LoadingScreen");
    EXPECT_EQ(flow.countViewDone, 1);
    EXPECT_EQ(economy.TotalGems, coins);
}

INSTANTIATE_TEST_SUITE_P(Levels, Makeovers, testing::Values(kHouse, kCar),
                         [](const auto& info) { return info.param.name; });

using House = Decorating;

TEST_F(House, ACanIsHeldUprightAndLiesInTheBinAsItLayOnTheGrass) {
    playUntil(1, "rubbish");
    drag({1108, 39}, {900, 639});
    // The finger is at y 639, so the can's middle is held 39 units below it.
    EXPECT_NEAR(placed("V9_HouseDustBeenDUrt_2_1").center().y, 600, 1);
    session.wait(0.7);
    EXPECT_FALSE(player.sees("V9_HouseDustBeenDUrt_2_1"));

    // The first drop missed the bin and this one hits it. The can then belongs to the bin and lies
    // at a fixed spot measured from the bin's own corner, wherever the bin stands.
    drag({1108, 39}, {100, 190});
    session.wait(1.5);
    const Seen inBin = player.look("V9_HouseDustBeenDUrt_3").front();
    EXPECT_EQ(inBin.on, "Dustbin");
    const Vec2 spot = placed("Dustbin").origin() + Vec2{99, 124};
    EXPECT_LT(distance(placed(inBin).center(), spot), 0.1);
    EXPECT_FALSE(answers({1108, 39}));
}

TEST_F(House, AHiddenToggleAnswersButLeavesTheHandOnTheCrack) {
    playUntil(1, "crack");
    EXPECT_TRUE(answers({970, 300}));  // the hand's wrist, over the lower roof's toggle
    EXPECT_TRUE(player.sees(kTapHint));

    player.playUntilStep("roof");
    EXPECT_FALSE(answers({1008, 222})) << "the lower wall's toggle, behind the close-up";
    player.playUntilStep("decorate");
    session.wait(1);
    open(kHouse, 2);
    EXPECT_TRUE(player.sees("V9_TarisSelected_2_1"));
    EXPECT_FALSE(player.sees(kTapHint + "|V9_WallSelected_.*"));
}

TEST_F(House, TheTogglesChooseTheFloorAndTheChoiceIsStoredOnceItIsRevealed) {
    playUntil(1, "decorate");
    session.wait(1);
    EXPECT_TRUE(answers(player.find(kTapHint).value().box.center() + Vec2{-20, 20}));
    EXPECT_FALSE(player.sees(kTapHint));
    choose(kHouse, 1, 3);
    session.wait(0.4);
    // After 0.4 seconds the store still has the old value. It takes the new one only by 1.1
    // seconds, after the reveal.
    EXPECT_EQ(store().getInt(keys::houseItem(1)), 1);
    session.wait(0.7);
    EXPECT_EQ(store().getInt(keys::houseItem(1)), 3);

    open(kHouse, 2);
    EXPECT_TRUE(player.sees(kTapHint));
    EXPECT_TRUE(answers({1009, 330}));
    for (const int category : {2, 3, 4}) apply(kHouse, category, 2);
    // The toggles decide which part a category changes. Category 1 put item 3 on part 1 and left
    // part 2 at item 1. Category 2 put item 2 on part 4 and left part 3 at item 1.
    for (const char* part : {"1_3", "2_1", "3_1", "4_2"})
        EXPECT_TRUE(shows(fmt::format("V9_HouseMainItem_{}", part))) << part;
    EXPECT_TRUE(player.sees("NextBtn"));
}

TEST_F(House, ARoofPatchFitsOnlyItsOwnHoleAndOtherwiseReturnsToTheTray) {
    playUntil(1, "crack");
    player.tap({884, 326});
    session.wait(2.3);
    EXPECT_FALSE(answers({262, 140})) << "the tray is still being laid out";

    // This is not the hole of patch 1. The thumbnail is still missing right after the drop and is
    // back 0.7 seconds later.
    drag({262, 140}, {444, 456});
    EXPECT_FALSE(player.sees("V9_TarisPopupThumb_1"));
    session.wait(0.7);
    EXPECT_TRUE(player.sees("V9_TarisPopupThumb_1"));
    EXPECT_FALSE(player.sees("V9_TarisPopupMain_1"));

    // Dropped about 58 units from the middle of its hole, the patch still settles exactly on it.
    // After that it can be taken neither from the tray nor from the roof.
    drag({262, 140}, {800, 330});
    session.wait(1);
    EXPECT_EQ(placed("V9_TarisPopupMain_1").center(), (Vec2{845, 367}));
    EXPECT_FALSE(answers({262, 140}));
    EXPECT_FALSE(answers({845, 367}));
}

class Car : public LevelTest {
protected:
    void rub(Vec2 point, int moves) {
        // The point shifts by one unit up and back, so each call is a real movement and not a
        // repeat of the same position.
        for (int move = 0; move < moves; ++move)
            session.move(point + Vec2{0, static_cast<float>(move % 2)});
    }

    /// The opacity that the game gives a sprite in view, finer than the player sees it.
    int opacityOf(const std::string& picture) {
        return static_cast<const Sprite*>(player.find(picture).value().node)->opacity;
    }
};

TEST_F(Car, AllFoamLiesOnTheCarAndTheWaterTakesItOffWithTheMud) {
    playUntil(4, "rinse");
    const std::vector<Seen> foam = player.look("V8_CarDurtFoam");
    // Stops the test if the count is wrong, since the code below takes the first spot without
    // looking whether there is one.
    ASSERT_EQ(foam.size(), 83u);
    // The foam hides the car, so the car is looked at without it.
    const auto showFoam = [&](bool shown) {
        for (const Seen& spot : foam)
            const_cast<Sprite*>(static_cast<const Sprite*>(spot.node))->visible = shown;
        session.look();
    };
    showFoam(false);
    const std::vector<Vec2> car = inkedPoints(session.shown(), R"(V8_CarMainItem_\d_\d)", 6);
    showFoam(true);
    for (const Seen& spot : foam) {
        EXPECT_EQ(spot.opacity, kOpaque);
        // Each spot needs paint of the car within 20 units of its middle. Foam floating beside the
        // car would fail here.
        EXPECT_TRUE(std::ranges::any_of(
            car, [&](Vec2 point) { return distance(point, spot.center()) < 20; }))
            << spot.center().x << ", " << spot.center().y;
    }

    player.press({1050, 500});
    // Fifty moves leave the faintest foam, too faint for a child to see, and the next takes it off.
    const Vec2 onTheSpot = foam.front().center() + Vec2{200, -50};
    // The finger is 200 units right of the spot and 50 below it, as the water lands away from the
    // finger. Each move takes 5 off the foam: fifty bring it from 255 to 5, and the next to
    // nothing.
    rub(onTheSpot, 50);
    EXPECT_EQ(static_cast<const Sprite*>(foam.front().node)->opacity, 5);
    rub(onTheSpot, 1);
    EXPECT_FALSE(player.findAgain(foam.front()));
    // The mud fades by only 1 a move, so the same 51 moves have taken 51 off it.
    EXPECT_EQ(opacityOf("V8_CarDurt"), kOpaque - 51);
    player.letGo();
    // The water's sound loops, so it has to be stopped when the tool is let go.
    EXPECT_TRUE(audio().loopingEffects().empty());

    player.playUntilStep("dents");
    EXPECT_FALSE(player.sees("V8_CarDurt(Foam)?"));
    EXPECT_TRUE(audio().loopingEffects().empty());
}

TEST_F(Car, TheHammerStrikesFourTimesByItselfAndNeverAFixedDent) {
    playUntil(4, "dents");
    EXPECT_FALSE(answers({588, 502})) << "the mirror's turn has not come";
    const Vec2 overDent{800, 357};
    // One drag is enough: the hammer goes on striking without the finger. The dent is partly faded
    // after 1.7 seconds and gone after 3.2.
    drag({1019, 523}, overDent);
    EXPECT_EQ(player.look(kArrow).size(), 2u);
    session.wait(1.7);
    EXPECT_LT(opacityOf("V8_CarHummerDurt_2"), kOpaque);
    EXPECT_FALSE(answers({800, 400}));
    session.wait(1.5);
    EXPECT_FALSE(player.sees("V8_CarHummerDurt_2"));

    // The dent is fixed by now, so bringing the hammer back must add no strike to the four.
    drag({1019, 523}, overDent);
    session.wait(1);
    EXPECT_EQ(session.count("sound", "Hummer.mp3"), 4);
    EXPECT_FALSE(player.sees(kArrow));
}

TEST_F(Car, RubbishCountsEvenBeforeTheBinHasArrived) {
    playUntil(4, "mirror");
    // Stops as soon as the inner view is in sight, and the check below makes sure that the bin is
    // not there yet. Without that the test would prove nothing.
    player.playUntil([this] { return player.sees("V8_CarInnerViewBg"); });
    session.wait(0.4);
    ASSERT_FALSE(player.sees("Dustbin"));
    // Earlier steps may have used the bin too, so the sound is compared with this count and not
    // with zero.
    const int binned = session.count("sound", "put in dust bin.mp3");
    session.press({766, 265});
    session.move({990, 200});
    session.release();
    EXPECT_EQ(session.count("sound", "put in dust bin.mp3"), binned + 1);
    player.playUntilStep("stains");
    EXPECT_EQ(session.count("sound", "put in dust bin.mp3"), 9);
}

}  // namespace
}  // namespace quorvamel::playtest
