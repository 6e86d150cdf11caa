/*
 * Opens scenes in windows far wider or taller than the art and checks that the player does not see
 * sprites that are still waiting or have already left. The wide test walks a table of scenes in
 * one session, while each tall test has a session of its own.
 */
#include <gtest/gtest.h>

#include "app/navigation.h"
#include "levels/bathroom/laundry.h"
#include "levels/bathroom/tub.h"
#include "levels/doghouse/outside.h"
#include "levels/pool/tile_close_up.h"
#include "playtest/player.h"

// A very wide or tall window shows margins beyond the art, which must not hold what waits.
namespace quorvamel::playtest {
namespace {

// A row of the wide-window table. The pictures are a pattern, so one row can name several with a
// bar between them.
struct Waiting {
    const char* scene;
    std::function<void(Session&)> open;
    std::string pictures;
};

void openLevel(Session& session, int level) {
    session.goToLevel(level);
}

TEST(Margins, WhatWaitsForItsTurnIsOutOfSightOnAVeryWideWindow) {
    const Waiting waiting[] = {
        {"slide", [](Session& s) { openLevel(s, 2); }, "Side_Panel"},
        {"spring ride", [](Session& s) { openLevel(s, 3); }, "Side_Panel|V1_Spring_Popup"},
        {"toy room", [](Session& s) { openLevel(s, 6); }, "V5_LastToyHouse"},
        {"pool", [](Session& s) { openLevel(s, 9); }, "Side_Panel"},
        {"tiles", [](Session& s) { s.show(V3_SwimmingPoolSubView::createScene()); }, "Side_Panel"},
        {"tub", [](Session& s) { s.show(V7_TubeView::createScene()); }, "Side_Panel"},
        {"dog house", [](Session& s) { s.show(V2_DogHouseDecoration::createScene()); },
         "Side_Panel"},
    };
    Session session({.size = {8192, 1000}});
    const Player player(session);
    for (const auto& [scene, open, pictures] : waiting) {
        // The rows share one test body, so a failure needs the scene's name to tell which row it
        // came from.
        SCOPED_TRACE(scene);
        open(session);
        session.wait(1);
        EXPECT_FALSE(player.sees(pictures));
    }
}

TEST(Margins, TheLaundryBagWaitsOutOfSightOnAVeryTallWindow) {
    Session session({.size = {1000, 8192}});
    session.show(V7_WasingView::createScene());
    session.wait(1);
    EXPECT_FALSE(Player(session).sees("V7_ClothBag_Back"));
}

TEST(Margins, TheSpringsPopupLeavesOutOfSightOnAVeryTallWindow) {
    Session session({.size = {1000, 8192}});
    Player player(session);
    session.goToLevel(3);
    // The popup belongs to an earlier step, so playing up to this one brings it in and sends it
    // off again.
    player.playUntilStep("spring");
    session.wait(1);
    EXPECT_FALSE(player.sees("V1_Spring_Popup"));
}

}  // namespace
}  // namespace quorvamel::playtest
