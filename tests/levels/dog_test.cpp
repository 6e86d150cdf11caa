/*
 * Plays levels 10 and 11 through a simulated player and checks the wall brushing, the spiders, the
 * old food, the outside's design panel and the dog's clothes. Tests move the game on by named
 * steps, then compare what is in sight with the store, the coin total and the recorded events. Two
 * of them go on through the loading screen and a restart to the map, which shows that choices were
 * stored and not just left on the screen. The helpers need the right panel open first: openPanel
 * before showPart, and the clothes step before showCategory and putOn.
 */
#include "dog/dog.h"
#include "app/globals.h"
#include "app/keys.h"
#include "app/navigation.h"
#include "app/screen.h"
#include "level_fixture.h"
#include "levels/doghouse/inside_layout.h"
#include "levels/doghouse/outside.h"

// The dog house and the dog's dress-up.
namespace quorvamel::playtest {
namespace {

constexpr int kPlentyOfCoins = 5000;

/// The first tap on a locked item buys or unlocks it.
void unlockAndApply(Player& player, const std::string& thumbnail, int item) {
    // Items 1 to 3 get one tap and later ones two. Item 4 is bought or unlocked by its first tap
    // and put on by its second, so a single tap would not show it.
    for (int taps = item > 3 ? 2 : 1; taps > 0; --taps) {
        player.choose(thumbnail);
        player.wait(1.1);
    }
}

// The level is left by the game's own path before the restart. One frame is run after goTo, so
// that callers look at the map and not at the scene before it.
void finishAndRestartOnMap(Player& player) {
    player.playUntil([&] { return player.seesLoadingScreen(); });
    player.session().restart();
    goTo(SceneId::Map);
    player.session().frame();
}

int redAt(const Image& image, Vec2 point) {
    // The image may be denser than the window's units. An image 2048 wide of a window 1024 wide
    // gives 2 pixels per unit, so x 100 reads column 200.
    const float pixelsPerUnit = static_cast<float>(image.width) / view().windowSize().width;
    const int x = static_cast<int>(point.x * pixelsPerUnit);
    // Points count upwards from the bottom and image rows downwards from the top. With a height of
    // 768 and one pixel per unit, y 0 reads row 767.
    const int y = image.height - 1 - static_cast<int>(point.y * pixelsPerUnit);
    // A pixel takes four bytes and red is the first. Column 2 of row 1 in an image 10 wide starts
    // at byte 48. The point must lie within the window, because an x past the edge would read a
    // neighbouring row.
    const int index = 4 * (y * image.width + x);
    return image.bytes.at(index);
}

class DogHouseBrush : public testing::TestWithParam<Size> {};

TEST_P(DogHouseBrush, ClearsTheWallUnderTheFingerAndNotBesideIt) {
    Session session({.size = GetParam(), .pixels = true});
    Player player(session);
    session.goToLevel(10);
    player.playUntilStep("brush");
    session.wait(2);
    // This is the baseline. Only differences from it are judged, so the wall's own colours do not
    // matter.
    const Image dirty = session.look();

    // Up the right edge and along the top, which is higher than the brush itself goes.
    const Vec2 offset = gameLayerOffset();
    ASSERT_TRUE(player.pickUp(player.find("V2_Tool_Brush").value()));
    for (const Vec2 point : {Vec2{1130, 145}, Vec2{1130, 600}, Vec2{820, 600}})
        player.moveTo(point + offset);
    // A brush still held at the last stop, {820, 600}, could itself cover the nearby point {822,
    // 608} in the second picture.
    player.letGo();
    session.wait(1);
    const Image brushed = session.look();
    const auto brightening = [&](Vec2 point) {
        return redAt(brushed, point + offset) - redAt(dirty, point + offset);
    };
    // These points lie up to 55 units from the finger's path: {822, 545} is 55 below its top
    // stretch and {1080, 310} is 50 left of its right one.
    for (const Vec2 trail : {Vec2{822, 608}, Vec2{822, 545}, Vec2{1080, 310}})
        EXPECT_GT(brightening(trail), 15) << trail.x << ", " << trail.y;
    // The nearest of these, {710, 560}, is about 117 units from the end of the path. Not even one
    // step of red may change there.
    for (const Vec2 beside : {Vec2{710, 560}, Vec2{846, 460}, Vec2{980, 320}})
        EXPECT_EQ(brightening(beside), 0) << beside.x << ", " << beside.y;
}

// A 4:3 and a 20:9 window check that the trail follows the finger whatever offset the game layer
// has.
INSTANTIATE_TEST_SUITE_P(Windows, DogHouseBrush,
                         testing::Values(Size{1024, 768}, Size{2400, 1080}));

using DogHouseInside = LevelTest;

// The brush counts above where it clears. A point with no dirt that far below it could stay
// uncounted on a wall that looks clean.
TEST_F(DogHouseInside, ClearingAllTheWallsDirtCountsEnoughProbePoints) {
    using namespace dog_house_inside;
    session.goToLevel(10);
    const std::vector<Vec2> dirt = inkedPoints(session.shown(), "V2_InWallDirt", 5);
    const auto standsOverDirt = [&](Vec2 probe) {
        return std::ranges::any_of(
            dirt, [&](Vec2 at) { return distance(at + kBrush.drag.contact, probe) < 5; });
    };
    // Not every probe point needs dirt, but at least as many as the level asks for must have some,
    // or a child could clean the whole wall without finishing the step.
    EXPECT_GE(std::ranges::count_if(kProbes, standsOverDirt), kBrushing.needed);
}

TEST_F(DogHouseInside, SpidersWaitForTheSprayAndTheHintStaysOnTheFirst) {
    playUntil(10, "spray");
    session.wait(1);
    EXPECT_FALSE(answers({212, 351}));
    player.playUntilStep("spiders");
    session.wait(1);
    EXPECT_FALSE(player.sees(R"(V2_Makhi_\d)"));
    // Tapped out of order on purpose. The hint is in sight before 4, 2 and 1 and gone before 3,
    // because the tap on 1 has just taken away the spider that it stayed on.
    for (const int spider : {4, 2, 1, 3}) {
        EXPECT_EQ(player.sees(kTapHint), spider != 3);
        EXPECT_FALSE(player.sees("V2_ToolSpider"));
        EXPECT_TRUE(answers(player.find(fmt::format("V2_Spider_{}_1", spider)).value().center()));
    }
    EXPECT_TRUE(player.sees("V2_ToolSpider"));
}

TEST_F(DogHouseInside, OldFoodWaitsForTheDustbinAndGoesBackIfItMissesIt) {
    constexpr Vec2 kFood{201, 240};
    playUntil(10, "brush");
    EXPECT_FALSE(answers(kFood));
    player.playUntilStep("old-food");
    // This drop misses the bin. The hint is gone right after it and back within 0.7 seconds, with
    // the food less than one unit from where it started.
    drag(kFood, {600, 300});
    EXPECT_FALSE(player.sees(kHandHint));
    session.wait(0.7);
    EXPECT_TRUE(player.sees(kHandHint));
    EXPECT_LT(distance(placed("V2_BowlFood_1").center(), kFood), 1);

    player.playUntilStep("outer-webs");
    EXPECT_EQ(session.count("event", "V2DogInnerViewEnd"), 1);
    EXPECT_FALSE(store().getBool(keys::levelComplete(10))) << "only the outside ends the level";
}

class DogHouseOutside : public LevelTest {
protected:
    void openPanel() {
        // The outside is shown directly, so these tests do not depend on playing the inside first.
        session.show(V2_DogHouseDecoration::createScene());
        player.playUntilStep("designs");
        session.wait(2);
    }

    void showPart(int part) {
        // The first number in the name is left open and only the last one, the part, is fixed.
        player.tap(player.find(fmt::format(R"(V2_Front_MainThumb_\d_{})", part)).value().center());
        session.wait(2);
    }
};

TEST_F(DogHouseOutside, EveryDesignCanBeAppliedAndTheLastShowOnTheMapAfterARestart) {
    constexpr std::pair<int, int> kPartsAndCounts[] = {{1, 10}, {2, 8}, {3, 10}, {4, 7}};
    const auto art = [](int part, int design) {
        return fmt::format("V2_FrontHouse_UseItm_{}_{}", part, design);
    };
    openPanel();
    EXPECT_FALSE(player.sees("NextBtn"));
    setCoins(kPlentyOfCoins);
    for (const auto& [part, count] : kPartsAndCounts) {
        showPart(part);
        for (int design = 1; design <= count; ++design) {
            unlockAndApply(player, fmt::format("V2_Front_SubThumb_{}_{}", part, design), design);
            EXPECT_TRUE(shows(art(part, design))) << art(part, design);
        }
    }
    // The locks come to 2100, so exactly 2900 must be left. A lock that charged twice or took
    // another list's price would show here.
    EXPECT_EQ(economy.TotalGems, kPlentyOfCoins - 700 - 450 - 700 - 250) << "each list's own locks";

    finishAndRestartOnMap(player);
    // The highest design of each part was applied last, so the map must show 10, 8, 10 and 7.
    for (const auto& [part, count] : kPartsAndCounts) EXPECT_TRUE(shows(art(part, count))) << part;
    EXPECT_TRUE(session.missingAssets().empty());
}

TEST_F(DogHouseOutside, OnlyTheFirstFillShowsVideoLocksBeforeAVideoHasLoaded) {
    session.wait(1);
    economy.LockManage = false;
    openPanel();
    // If opening the panel had set the flag, the two checks below would no longer be about the
    // time before a video has loaded.
    ASSERT_FALSE(economy.LockManage);
    EXPECT_TRUE(shows("Panel_VideoBtn"));
    showPart(1);
    EXPECT_FALSE(shows("Panel_VideoBtn"));
}

class DogDressUp : public LevelTest {
protected:
    void showCategory(int category) {
        // A failed ASSERT_TRUE returns from the function at once, so a helper that uses it must
        // return void.
        ASSERT_TRUE(player.openCategory(fmt::format("V10_DogDecorationmainThumb_{}", category)));
    }

    void putOn(int category, int item) {
        unlockAndApply(player, fmt::format("V10_DogDecorationThumb_{}_{}", category, item), item);
    }

    // A higher rank is drawn later and so lies on top. A picture that no sprite has gives the
    // number of nodes, above every real rank, so check that it is shown before comparing.
    std::ptrdiff_t drawingRank(const std::string& picture) {
        const auto nodes = session.scene().inDrawingOrder();
        const auto found = std::ranges::find_if(nodes, [&](const Node* node) {
            const auto* sprite = dynamic_cast<const Sprite*>(node);
            return sprite && sprite->picture() == picture + ".png";
        });
        return found - nodes.begin();
    }
};

TEST_F(DogDressUp, StartsUndressedPaysOnceForEachCategoryAndEndsWithAllThree) {
    playUntil(11, "clothes");
    EXPECT_FALSE(player.sees("V10_DogItem_.*"));
    for (int category = 1; category <= 3; ++category) {
        EXPECT_FALSE(player.sees("NextBtn"));
        showCategory(category);
        // Item 1 twice and then item 3, none of them locked. The total still grows by only 10 for
        // each category, to 20 after the second, so neither repeating nor changing an item pays
        // again.
        for (const int item : {1, 1, 3}) putOn(category, item);
        EXPECT_EQ(economy.TotalGems, 10 * category);
    }
    EXPECT_TRUE(player.sees("NextBtn"));
    EXPECT_FALSE(store().getBool(keys::levelComplete(11)));
}

TEST_F(DogDressUp, TheCoinCounterHidesNoHat) {
    session.goToLevel(11);
    Sprite* hat = nullptr;
    for (const Node* node : session.scene().inDrawingOrder()) {
        if (const auto* dog = dynamic_cast<const Dog*>(node)) hat = &dog->wornItem(2);
    }
    ASSERT_TRUE(hat);
    const std::vector<Vec2> counter = inkedPoints(session.shown(), "MainCoinPanel", 4);
    for (int item = 1; item <= 10; ++item) {
        // The hat is set on the sprite itself, without buying it. The look() below is called for
        // its drawing, so that shown() holds this hat and not the one before.
        hat->setPicture(Dog::itemPicture(2, item));
        hat->visible = true;
        session.look();
        const std::vector<Vec2> ink = inkedPoints(session.shown(), R"(V10_DogItem_2_\d+)", 4);
        const auto hidden = std::ranges::count_if(
            ink, [&](Vec2 at) { return std::ranges::find(counter, at) != counter.end(); });
        // The division is whole: 1234 points give a limit of 24, so at most 23 may be hidden.
        // Fewer than 50 points give a limit of 0 and fail even with none hidden, which also
        // catches a hat that was not drawn.
        EXPECT_LT(hidden, std::ssize(ink) / 50) << "more than a fiftieth of hat " << item;
    }
}

TEST_F(DogDressUp, EveryItemCanBeWornAndTheLastShowOnTheMapAfterARestart) {
    constexpr std::pair<int, int> kCategoriesAndCounts[] = {{1, 10}, {2, 10}, {3, 8}};
    const auto art = [](int category, int item) {
        return fmt::format("V10_DogItem_{}_{}", category, item);
    };
    playUntil(11, "clothes");
    setCoins(kPlentyOfCoins);
    for (const auto& [category, count] : kCategoriesAndCounts) {
        showCategory(category);
        for (int item = 1; item <= count; ++item) {
            putOn(category, item);
            EXPECT_TRUE(shows(art(category, item))) << art(category, item);
        }
    }

    finishAndRestartOnMap(player);
    for (const auto& [category, count] : kCategoriesAndCounts)
        EXPECT_TRUE(shows(art(category, count))) << category;
    // The hat and the ear are both worn on the head, so being shown is not enough: the hat must
    // come later in the drawing order.
    EXPECT_GT(drawingRank(art(2, 10)), drawingRank("V10_DogEar_L")) << "the ear hides the hat";
    EXPECT_TRUE(session.missingAssets().empty());
}

}  // namespace
}  // namespace quorvamel::playtest
