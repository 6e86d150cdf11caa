/*
 * Plays three scenes of the dog's level: the inside of the house, its outside and the dressing-up,
 * each with its own walkthrough. Shared helpers make up nearly all the steps; only sweeping webs
 * and choosing designs have acts written here. The web stick's name is shared by the indoor and
 * outdoor steps.
 */
#include "playtest/walkthrough.h"

namespace quorvamel::playtest {
namespace {

const std::string kSpiders = R"(V2_Spider_\d_1)";
const std::string kWebStick = "V2_ToolSpider";

/// The stick leans away from the middle of the room, so its tip is on the web's side of the finger.
void sweepWebs(Player& player) {
    const float middle = view().windowSize().width / 2;
    const std::vector<Seen> webs = player.look(R"(V2_InSpiderWeb_\d)");
    for (const Seen& web : webs) {
        // The tip is an offset from the finger, so it is subtracted below. In a window 800 wide, a
        // web at x 100 has its tip at -75 and the finger at 175.
        const Vec2 tip{web.box.center().x < middle ? -75.f : 75.f, 70};
        for (int move = 0; move < 200 && player.findAgain(web); ++move)
            player.wiggle(web.box.center() - tip);
        // Compares addresses, so the loop must run by reference over this same vector. Of five
        // webs it is the third, after its sweeping has ended; with no webs the index is never
        // used.
        if (&web == &webs[webs.size() / 2]) player.halfDone();
    }
}

/// A new design for each part of the house.
void decorateHouse(Player& player) {
    // For part 3 this taps V2_Front_MainThumb_1_3, needs V2_Front_MainThumb_2_3 to be showing,
    // then chooses V2_Front_SubThumb_3_3. If the first icon is missing the tap is skipped, but the
    // second must still show. Either return leaves the remaining parts undone, and a later run of
    // the act begins again from part 1.
    for (int part = 1; part <= 4; ++part) {
        if (const auto icon = player.find(fmt::format("V2_Front_MainThumb_1_{}", part))) {
            player.tap(icon->center());
            player.wait(2);
        }
        if (!player.sees(fmt::format("V2_Front_MainThumb_2_{}", part))) return;
        if (!player.tryToChoose(fmt::format("V2_Front_SubThumb_{}_3", part))) return;
        player.wait(1.1);
        if (part == 2) player.halfDone();
    }
}

const Walkthrough kInside("V2_DogInnerView",
                          {
                              wiping("spray", "V2_ToolSpray_1", "V2_InSmell", {-100, 50}),
                              tapping("spiders", kSpiders).unlessSeeing("V2_InSmell"),
                              holding("webs", kWebStick, sweepWebs),
                              wiping("vacuum", "V2_Tool_VaccumCleaner", "V2_FloorDirt",
                                     {-130, -130}),
                              scrubbing("brush", "V2_Tool_Brush", "V2_InWallDirt"),
                              followingHand("old-food"),
                              carrying("fresh-food", "V2_Tool_DogSnake", kArrow, {0, 50}),
                              pressingNext(),
                          });

const Walkthrough kOutside(
    "V2_DogHouseDecoration",
    {
        wiping("outer-webs", kWebStick, R"(V2_FrontHoueseWeb_\d)", {-75, 70}),
        wiping("towel", "V1_Spring_Towel_1", R"(V2_FrontHoueseDirt_\d)", {0, 50}),
        pressingNext(),
        {"designs", [](Player& player) { return player.sees("Side_Panel"); }, decorateHouse},
    });

const Walkthrough kDressUp("V10_DogDressupView",
                           {
                               choosingInEveryCategory("clothes", "V10_DogDecorationmainThumb",
                                                       "V10_DogDecorationThumb", 3),
                               pressingNext(),
                           });

}  // namespace
}  // namespace quorvamel::playtest
