/*
 * Plays the bathroom level by touches and checks what it leaves behind in the scene, the flow
 * counters, the store, the looping sounds and the trace. The fixture starts each test on the
 * level; helpers enter a room from the hub and let the Player run to a named step or back to the
 * hub, so that a test drives by hand only the part it is about. The waits are matched to the
 * game's own timings and have to change with them. A second fixture renders real pixels and
 * compares pictures taken before and after a bottle is used.
 */
#include <gtest/gtest.h>

#include "app/keys.h"
#include "app/navigation.h"
#include "app/screen.h"
#include "levels/bathroom/rooms.h"
#include "levels/level_fixture.h"
#include "playtest/walkthrough.h"

namespace quorvamel::playtest {
namespace {

using namespace bathroom;

class Bathroom : public testing::Test {
protected:
    explicit Bathroom(SessionOptions options = {}) : session(std::move(options)) {
        session.goToLevel(kLevel);
    }

    void enter(Room room) {
        session.wait(1.6);
        // The last digit is left open because a finished room's thumb has another picture: the
        // laundry's changes from V7_SelectThumb_3_1 to V7_SelectThumb_3_2. Both can be tapped.
        player.tap(player.find(numbered(R"(V7_SelectThumb_{}_\d)", int{room}))->center());
        session.wait(0.3);
    }

    void playUntilHub() {
        player.playUntil([this] { return player.sceneName() == "V7_SelectionScreen"; });
    }

    void finish(Room room) {
        enter(room);
        playUntilHub();
    }

    void reach(Room room, const std::string& step) {
        enter(room);
        player.playUntilStep(step);
        session.wait(1.2);
    }

    void goHome() {
        player.tap(player.find("SettingItem1")->center());
        session.wait(0.7);
        player.tap(player.find("SettingItem2")->center());
        session.wait(0.5);
    }

    // Heights count upwards, so taking by from y pulls the chain down. The long wait lets whatever
    // the pull sets off run its course before the test looks.
    void pullChain(float by) {
        player.press(player.find("V7_PotTool_4")->center());
        player.moveTo(player.finger() - Vec2{0, by});
        player.letGo();
        session.wait(6);
    }

    // The water shows only above the tub's rim.
    float waterRisen() {
        // A centre at height 226 counts as not risen; at 276 the water has risen by 50.
        return spriteOf(session.scene(), "V7_TubeWater")->worldBox().center().y - 226;
    }

    // Stops at the first move that reaches the height, so the water may end a little above it. The
    // limit of 1000 moves lets a test with stuck water fail at its own check instead of hanging.
    void showerUntilRisen(float by) {
        player.press(player.find("V7_TubTool_3")->center());
        for (int move = 0; move < 1000 && waterRisen() < by; ++move) player.wiggle({730, 500});
        player.letGo();
    }

    // Must stay ahead of player, which is built from it and has to be destroyed before it.
    Session session;
    Player player{session};
};

TEST_F(Bathroom, RoomsFinishedInAnyOrderAndOverTwoVisitsLeadToTheKitchen) {
    finish(kLaundry);
    EXPECT_TRUE(player.sees("V7_SelectThumb_3_2"));
    finish(kToilet);
    EXPECT_FALSE(player.sees("NextBtn"));
    EXPECT_EQ(flow.countViewDone, 1);

    session.restart();
    session.goToLevel(kLevel);
    EXPECT_FALSE(store().getBool(keys::levelComplete(kLevel)));
    finish(kTub);
    // Three rooms are done by now, but this counter stands at 1: it does not carry over the
    // restart, while the finished rooms do, or the level could not be complete.
    EXPECT_EQ(flow.V7_Complete, 1);
    EXPECT_EQ(flow.countViewDone, 0);
    EXPECT_TRUE(store().getBool(keys::levelComplete(kLevel)));

    player.playUntil([this] { return player.seesLoadingScreen(); });
    EXPECT_EQ(flow.WhichLevelNext, 8);
    // The toilet and the laundry ended before the restart and the tub after it, so the trace has
    // to span both visits.
    for (const char* end : {"V7PotScreenEnd", "V7TubeViewEnd", "V7WasingViewEnd"})
        EXPECT_EQ(session.count("event", end), 1) << end;
}

TEST_F(Bathroom, NextIsLiveFromTheThirdEndOn) {
    // The counter is set by hand, and the hub is then entered anew to take it up. The 4 shows that
    // the button needs at least three ends, not exactly three.
    for (const int ends : {2, 3, 4}) {
        flow.V7_Complete = ends;
        goTo(SceneId::BathroomHub);
        session.frame();
        EXPECT_EQ(player.sees("NextBtn"), ends >= 3) << ends;
    }
}

TEST_F(Bathroom, HubsHomeButtonAsksBeforeLeaving) {
    session.wait(1.6);
    player.tap(player.find("SettingItem2")->center());
    session.wait(0.3);
    EXPECT_EQ(flow.open_check, 1);
    EXPECT_EQ(session.count("event", "V7SelectionScreenExit"), 1);
}

TEST_F(Bathroom, HomeWhileTheMachinesRunLeavesTheRoomUndoneAndSilent) {
    // Marked as finished beforehand, so that the last check shows the visit taking the mark back.
    // On a room never finished it would pass by itself.
    setFinished(kLaundry, true);
    enter(kLaundry);
    player.playUntil([] { return audio().loopingEffects().size() == 2; });
    goHome();
    EXPECT_TRUE(player.sees("V7_SelectThumb_3_1"));
    EXPECT_TRUE(audio().loopingEffects().empty());
    EXPECT_FALSE(isFinished(kLaundry));
    EXPECT_EQ(flow.V7_Complete, 0);
}

TEST_F(Bathroom, ToiletFlushesOnceAndOnlyOnALongPullAfterTheScrubbing) {
    enter(kToilet);
    session.wait(1.6);
    // Three kinds of pull must be told apart. This one is long enough but comes before the
    // scrubbing; the 140 comes at the right time but is too short. Of the two pulls of 160 further
    // down only the first may flush, so the sound is heard once.
    pullChain(200);
    player.playUntilStep("flush");
    pullChain(140);
    EXPECT_EQ(session.count("sound", "ToiletFlushSound.mp3"), 0);
    EXPECT_TRUE(player.sees(kTapHint));

    pullChain(160);
    pullChain(160);
    EXPECT_EQ(session.count("sound", "ToiletFlushSound.mp3"), 1);
    EXPECT_EQ(flow.V7_Complete, 1);
    EXPECT_EQ(flow.countViewDone, 1);
}

TEST_F(Bathroom, TheToiletNoLongerCountsOnceTheLevelIsFinished) {
    // In the flush test above the same room brings countViewDone to 1; with the level already
    // complete it has to stay at 0.
    store().setBool(keys::levelComplete(kLevel), true);
    finish(kToilet);
    EXPECT_EQ(flow.V7_Complete, 1);
    EXPECT_EQ(flow.countViewDone, 0);
}

TEST_F(Bathroom, ShowerLetGoJustBeforeTheTubIsFullStillLeavesForGood) {
    reach(kTub, "fill");
    showerUntilRisen(41);
    session.wait(3);
    // The water goes on rising after the shower is let go, here from about 41 to 50, and the tool
    // remains. Let go at 78.5, it must fade and leave without another touch.
    EXPECT_NEAR(waterRisen(), 50, 0.1);

    showerUntilRisen(78.5);
    session.wait(0.7);
    EXPECT_NE(player.find("V7_TubTool_3")->opacity, kLive);
    session.wait(3);
    EXPECT_FALSE(player.sees("V7_TubTool_3"));
    EXPECT_TRUE(player.sees("Side_Panel"));
    EXPECT_TRUE(audio().loopingEffects().empty());
}

TEST_F(Bathroom, TheToyListToursFromItsEndWhileThePanelSlidesIn) {
    reach(kTub, "fill");
    player.playUntil([this] { return session.count("sound", "Panel Entry.mp3") > 0; });
    // Both waits below count from the time in the trace, not from the moment playUntil returned.
    // If the sound is noticed 0.1 s late, the first wait shrinks from 0.4 to 0.3 s.
    const double entry =
        std::ranges::find(session.trace(), "Panel Entry.mp3", &TraceLine::what)->time;
    session.wait(entry + 0.4 - session.time());
    EXPECT_GT(player.find("V3_Thumb_Toys_10")->box.height, 0) << "the end shows on the way in";
    session.wait(entry + 1.3 - session.time());
    player.tap(player.find("V3_Thumb_Toys_1")->center());
    EXPECT_TRUE(player.sees("V3_UseWaterToy_1")) << "the tour is over 1.1 s after the entry";
}

TEST_F(Bathroom, ToysAreBoughtForTheTubAloneAndFloatInIt) {
    reach(kTub, "toy");
    setCoins(100);
    // The first choice only buys the toy, the second puts it into the water. The purchase is
    // stored under a key of this level's own, so keys::toy(4) must stay unset.
    player.choose("V3_Thumb_Toys_4");
    EXPECT_TRUE(store().getBool("PurchaseCoinItem_7_1_4"));
    EXPECT_FALSE(player.sees(R"(V3_UseWaterToy_\d+|NextBtn)"));

    player.choose("V3_Thumb_Toys_4");
    EXPECT_TRUE(player.find("V7_TubeWater")->box.intersects(player.find("V3_UseWaterToy_4")->box));
    EXPECT_TRUE(player.sees("NextBtn"));
    EXPECT_FALSE(store().getBool(keys::toy(4)));
}

TEST_F(Bathroom, EachMachineWashesItsOwnClothesForThirtySeconds) {
    enter(kLaundry);
    player.playUntil([] { return audio().loopingEffects().size() == 2; });
    // The 28.5 s here and the 1.5 s below add up to the 30 s of the wash, counted from the moment
    // both machines are heard.
    session.wait(28.5);
    EXPECT_FALSE(player.sees(kTapHint));
    EXPECT_FALSE(player.sees("V7_Cloth_[7-9]"));

    session.wait(1.5);
    EXPECT_TRUE(player.sees(kTapHint));
    EXPECT_TRUE(audio().loopingEffects().empty());
    for (int cloth = 1; cloth <= 9; ++cloth) {
        const std::optional<Seen> clean = player.find(numbered("V7_Cloth_{}", cloth));
        ASSERT_TRUE(clean) << cloth;
        // Checks both sides at once: cloths 1 to 6 must lie left of the middle, and for 7 to 9 the
        // comparison must be false.
        EXPECT_EQ(clean->center().x < kDesignCenter.x, cloth <= 6) << cloth;
    }
}

TEST_F(Bathroom, ConfettiFallsInFrontOfTheGarden) {
    reach(kLaundry, "home");
    int inFront = 0;
    for (const Node* node : session.scene().inDrawingOrder()) {
        const auto* sprite = dynamic_cast<const Sprite*>(node);
        // Starting over at the garden's picture leaves only what is drawn after it, and so in
        // front of it.
        if (sprite && sprite->picture() == "V7_HangingViewBG.png") inFront = 0;
        // Only the confetti is thrown from beyond the picture's edges.
        const bool isBeside = node->position.x < 0 || node->position.x > kDesignSize.width;
        if (isBeside && dynamic_cast<const Particles*>(node)) ++inFront;
    }
    EXPECT_EQ(inFront, 2);
}

struct Pouring {
    const char* name;
    Room room;
    const char* bottle;
    Vec2 nozzle;  ///< from the finger
    Vec2 spot;    ///< where there is liquid to uncover
};

class BathroomBottle : public Bathroom, public testing::WithParamInterface<Pouring> {
protected:
    BathroomBottle() : Bathroom({.size = {1136, 852}, .pixels = true}) {}

    /// The room without what moves by itself.
    Image still() {
        // The bottle is left out as well, since it follows the finger and its new place would
        // count as a change in the room.
        const std::string moving = fmt::format(R"((V2_Makhi_\d|{})\.png)", GetParam().bottle);
        std::vector<Node*> hidden;
        for (Node* node : session.scene().inDrawingOrder()) {
            const auto* sprite = dynamic_cast<Sprite*>(node);
            if (sprite && matches(sprite->picture(), moving)) hidden.push_back(node);
        }
        for (Node* node : hidden) node->visible = false;
        Image image = session.look();
        for (Node* node : hidden) node->visible = true;
        return image;
    }
};

/// The box, in design units, around the pixels that differ by more than a smoothed edge does.
Rect changedArea(const Image& before, const Image& after) {
    constexpr int kEdgeTolerance = 64;
    Rect area;
    // Both pictures must have the same size, as the length of the first bounds the reads from
    // both.
    for (std::size_t i = 0; i < before.bytes.size(); ++i) {
        if (std::abs(before.bytes[i] - after.bytes[i]) <= kEdgeTolerance) continue;
        // Byte 4548 belongs to pixel 1137; at a width of 1136 that is row 1, column 1. Rows count
        // from the top and design units from the bottom, so the row is taken from the height.
        const std::div_t pixel = std::div(static_cast<int>(i / 4), before.width);
        const Vec2 at =
            Vec2{static_cast<float>(pixel.rem), static_cast<float>(before.height - pixel.quot)} -
            gameLayerOffset();
        area = area.united({at.x, at.y, 1, 1});
    }
    return area;
}

TEST_P(BathroomBottle, UncoversTheLiquidAndChangesNothingElse) {
    const Pouring& pouring = GetParam();
    reach(pouring.room, "cleaner");
    session.wait(2);
    const Vec2 bottle = player.find(pouring.bottle)->center();
    const Image before = still();
    player.press(bottle);
    // Picking the bottle up must not uncover anything yet. It also shows that two pictures of an
    // unchanged room compare as equal, which the check after the move relies on.
    EXPECT_TRUE(changedArea(before, still()).empty());

    // Works back from the spot to the finger: for the toilet, 740 + 150 and 300 - 60 give 890, 240
    // before the offset is added.
    const Vec2 finger = pouring.spot - pouring.nozzle + gameLayerOffset();
    player.moveTo({bottle.x, finger.y});
    player.moveTo(finger);
    const Rect changed = changedArea(before, still());
    EXPECT_GT(changed.width, 40);
    EXPECT_GT(changed.x, pouring.spot.x - 40);
    EXPECT_GT(changed.y, pouring.spot.y - 40);
    EXPECT_LT(changed.top(), pouring.spot.y + 40);
}

INSTANTIATE_TEST_SUITE_P(
    , BathroomBottle,
    testing::Values(Pouring{"Toilet", kToilet, "V7_PotTool_2", {-150, 60}, {740, 300}},
                    Pouring{"Tub", kTub, "V7_TubTool_2", {-100, 45}, {740, 340}}),
    [](const auto& test) { return test.param.name; });

}  // namespace
}  // namespace quorvamel::playtest
