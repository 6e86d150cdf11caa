/*
 * Plays the slide and the spring ride up to a named step and then departs from the normal course:
 * items are tried in turn, and things are touched too early or dropped in the wrong place. Results
 * are read from what the player sees, from the store and from the tap sound. The fixture's
 * playUntil opens the level first, while playUntilStep carries on from where the player stands, so
 * within a level the steps must come in playing order.
 */
#include "app/globals.h"
#include "app/keys.h"
#include "app/navigation.h"
#include "levels/level_fixture.h"

// The slide and the spring ride. At the default window size a design point is a screen point.
namespace quorvamel::playtest {
namespace {

using Playground = LevelTest;

// What differs between the two levels that offer a list of items. The step is the turn at which
// the list is open and also names the generated test.
struct Choice {
    int level;
    int panelNumber;
    std::string step;
    std::string thumbnail;  ///< without the item's number, as is `applied`
    std::string applied;
    std::string endEvent;
    std::string mended;  ///< what the map must show in place
};

class PlaygroundChoice : public Playground, public testing::WithParamInterface<Choice> {
protected:
    /// On the slide or the ride, that is, not in the list.
    std::vector<std::string> applied() {
        std::vector<std::string> pictures;
        for (const Seen& seen : player.look(GetParam().applied + R"(\d)")) {
            // On the ride the thumbnails carry the same pictures as the applied items, so position
            // tells them apart: the list lies at x 900 or beyond.
            if (seen.center().x < 900) pictures.push_back(seen.picture);
        }
        return pictures;
    }
};

TEST_P(PlaygroundChoice, EveryItemCanBeAppliedAndTheMapShowsTheLastAfterARestart) {
    const Choice& choice = GetParam();
    playUntil(choice.level, choice.step);
    // Exactly what the loop spends, so the total is 0 after it and any coins found later were paid
    // by the level.
    setCoins(250);
    EXPECT_FALSE(player.sees("NextBtn"));
    // Item 6 comes last, so the map must show the last choice and not the highest number.
    for (const int item : {1, 2, 3, 4, 5, 7, 6}) {
        const std::string number = std::to_string(item);
        if (item > 3) {
            player.choose(choice.thumbnail + number);  // buys or unlocks it
            session.wait(0.6);
        }
        player.choose(choice.thumbnail + number);
        session.wait(1.1);
        EXPECT_EQ(applied(), std::vector{choice.applied + number});
    }
    EXPECT_EQ(economy.TotalGems, 0);

    // The two levels are one family, but what is bought in one stays locked in the other.
    for (const int panel : {1, 2}) {
        // Each comparison checks both ways: true for this level's own panel and false for the
        // other one.
        EXPECT_EQ(store().getBool(keys::coinUnlock(1, panel, 4)), panel == choice.panelNumber);
        EXPECT_EQ(store().getBool(keys::videoUnlock(1, panel, 5)), panel == choice.panelNumber);
    }

    player.playUntil([this] { return player.seesLoadingScreen(); });
    EXPECT_GT(economy.TotalGems, 0);
    EXPECT_EQ(session.count("event", choice.endEvent), 1);

    // The restart makes the map depend on what was stored, not on what the level left in memory.
    session.restart();
    goTo(SceneId::Map);
    session.frame();
    EXPECT_TRUE(shows(choice.applied + "6"));
    EXPECT_TRUE(shows(choice.mended));
    EXPECT_FALSE(shows(fmt::format("LS_Level_{}", choice.level)));
}

INSTANTIATE_TEST_SUITE_P(
    Levels, PlaygroundChoice,
    testing::Values(Choice{2, 1, "top", "V1_Slide_Top_Thumb_", "V1_Slide_UseTop_",
                           "V1SliderCleanEnd", "V1_Slide_Slider_SetStick"},
                    Choice{3, 2, "spring", "V1_Spring_RideSpring_", "V1_Spring_RideSpring_",
                           "V1SpringRideCleanEnd", "V1_Spring_RideHandle_Use"}),
    [](const auto& info) { return info.param.step; });

TEST_F(Playground, NothingAnswersBeforeItsTurn) {
    playUntil(2, "webs");
    // Rubbish, the top, a broken part and the stick.
    for (const Vec2 point : {Vec2{97, 42}, {400, 520}, {598, 81}, {300, 118}})
        EXPECT_FALSE(answers(point)) << point.x;
    player.playUntilStep("roller");
    EXPECT_FALSE(answers({492, 520}));

    playUntil(3, "rubbish");
    // The handle, the spring, a bolt and the eye.
    for (const Vec2 point : {Vec2{217, 125}, {525, 170}, {414, 272}, {704, 515}})
        EXPECT_FALSE(answers(point)) << point.x;
    player.playUntilStep("handle");
    EXPECT_FALSE(answers({525, 170}));
}

TEST_F(Playground, WhatIsLetGoOfOnTheSlideLooksAsItDidBefore) {
    playUntil(2, "broken-parts");
    // The part is dropped in the wrong place. Its shadow stays away until the part is back, within
    // 0.7 seconds.
    drag({598, 81}, {700, 300});
    EXPECT_FALSE(player.sees("V1_Slide_Broken_Shadow_1"));
    session.wait(0.7);
    EXPECT_TRUE(player.sees("V1_Slide_Broken_Shadow_1"));

    player.playUntilStep("stick");
    drag({270, 142}, {200, 400});
    EXPECT_FALSE(player.sees("V1_Slide_PnlStick|" + kHandHint));
    session.wait(0.7);
    EXPECT_TRUE(player.sees("V1_Slide_PnlStick"));
    EXPECT_TRUE(player.sees(kHandHint));
    EXPECT_FALSE(player.sees("V1_Slide_Slider_(Move|Set)Stick"));
}

TEST_F(Playground, TheHintMovesToTheFirstPartThatIsStillLoose) {
    playUntil(3, "loose-parts");
    const auto hint = [this] { return placed(kTapHint).center(); };
    EXPECT_TRUE(answers({414, 272}));
    EXPECT_TRUE(player.sees("V1_Spring_TapItm_2_2"));
    // The hint sits 20 units right of and 20 below the part it points at: the parts at (469, 269)
    // and (704, 515) give (489, 249) and (724, 495).
    EXPECT_EQ(hint(), (Vec2{489, 249}));

    player.tap({469, 269});
    EXPECT_EQ(hint(), (Vec2{724, 495}));
    // This refused tap follows the last one at once. The 0.7 seconds that answers waits are enough
    // for the same tap to count on the next line.
    EXPECT_FALSE(answers({704, 515})) << "too soon after the last";
    EXPECT_TRUE(answers({704, 515}));
    EXPECT_FALSE(player.sees(kTapHint));
}

TEST_F(Playground, TheHandleFitsOnlyWhereTheFingerMeetsItsSlot) {
    playUntil(3, "handle");
    // Both drags take the handle at the same point, so the drops differ by the finger's 10 units
    // alone: x 475 misses the slot and x 485 meets it.
    drag({217, 109}, {475, 501});  // the handle itself reaches well over the slot
    session.wait(1.1);
    EXPECT_FALSE(player.sees("V1_Spring_RideHandle_Use"));
    EXPECT_TRUE(player.sees(kHandHint));

    drag({217, 109}, {485, 501});
    session.wait(1.1);
    EXPECT_TRUE(player.sees("V1_Spring_RideHandle_Use"));
    EXPECT_FALSE(player.sees("V1_Spring_RideHandle_Thumb|" + kHandHint));
}

TEST_F(Playground, OfHandleAndCloseUpOnlyTheClosingPays) {
    playUntil(3, "handle");
    // Counts the writes of the coin total rather than the coins, so a payment shows up whatever
    // its size.
    const int payments = session.count("store", "TotalGems");
    player.playUntil([this] { return player.sees("Transprant"); });
    player.playUntil([this] { return !player.sees("V1_Tool_DirtRoller|V1_Spring_Popup_Dust"); });
    EXPECT_EQ(session.count("store", "TotalGems"), payments);

    player.playUntilStep("spring");
    EXPECT_EQ(session.count("store", "TotalGems"), payments + 1);
    EXPECT_FALSE(player.sees("V1_Spring_Dust|V1_Spring_Popup|Transprant"));
}

// The close-up has a layer of its own, which has moved since its mask was made.
TEST(SpringCloseUp, TheRustStaysPutWhenTheRollerIsPickedUp) {
    for (const auto& [size, bannerPixels] :
         {std::pair{Size{1024, 768}, "0"}, {{2400, 1080}, "0"}, {{1136, 640}, "60"}}) {
        Session session({.size = size, .pixels = true, .host = {.bannerHeight = bannerPixels}});
        Player player(session);
        session.goToLevel(3);
        player.playUntilStep("roller");
        session.wait(1);
        // Measured before the roller is picked up, since the sprite is no longer seen after that.
        const Rect rust = player.find("V1_Spring_Popup_Dust").value().box;
        const Image before = session.look();
        ASSERT_TRUE(player.pickUp(player.find("V1_Tool_DirtRoller").value()));
        ASSERT_FALSE(player.sees("V1_Spring_Popup_Dust"));
        const Image after = session.look();

        int changed = 0;
        for (int i = 0; i < std::ssize(before.bytes); ++i) {
            if (std::abs(before.bytes[i] - after.bytes[i]) < 70) continue;
            const std::div_t pixel = std::div(i / 4, before.width);
            // Changes outside the rust's box, such as those made by the lifted roller, do not
            // count.
            changed += rust.contains(
                view().toDesign({static_cast<float>(pixel.rem), static_cast<float>(pixel.quot)}));
        }
        EXPECT_EQ(changed, 0) << size.width;
    }
}

}  // namespace
}  // namespace quorvamel::playtest
