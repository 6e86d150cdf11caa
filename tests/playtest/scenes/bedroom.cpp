/*
 * Plays the scene "BedroomNew" as a list of named steps, most of them built by shared helpers from
 * picture patterns. Where a plain helper does not fit, a function here supplies the act, and for
 * two steps also the test of whether the step is due. The acts find things by picture name and
 * look again as they go, because webs, fish and arrows come and go while the finger moves. Their
 * loops also count moves, so a web that stays or a fish that is not caught cannot hold up the run
 * for ever.
 */
#include "playtest/walkthrough.h"

namespace quorvamel::playtest {
namespace {

// These strings must stay above kBedroom: its initialiser reads them, and such objects in one file
// are set up in the order of their definition.
const std::string kWebs = R"(V4_Spder_\d)";
const std::string kStains = R"(V4_TowelDust_\d)";
const std::string kNet = "V3_MoveTool_Net_1";
constexpr Vec2 kHoop{-20, 70};

/// The stick leans towards the nearer wall, and the child holds it accordingly.
void sweepWebs(Player& player) {
    for (const Seen& web : player.look(kWebs)) {
        // In a window 800 wide, a web at x 100 gives side -1 and a finger at 175; one at x 700
        // gives side 1 and a finger at 625.
        const float side = web.center().x < view().windowSize().width / 2 ? -1 : 1;
        for (int move = 0; move < 200 && player.findAgain(web); ++move) {
            player.wiggle(web.center() - Vec2{75 * side, 70});
            // Reached once for each web that lasts into its 31st move, and not at all for one that
            // goes sooner.
            if (move == 30) player.halfDone();
        }
    }
}

/// The fallen vase, and the picture for as long as it hangs askew and so fills much less of its
/// box than an upright frame.
std::optional<Seen> crookedThing(const Player& player) {
    for (const Seen& thing : player.look("V4_TapItem_[12]")) {
        const bool askew = thing.filled < 0.75f;
        // The first picture is returned however full its box is; the second at 0.6, say, but not
        // at 0.8.
        if (thing.picture == "V4_TapItem_1" || askew) return thing;
    }
    return std::nullopt;
}

Step settingRight() {
    return {"set-right", [](Player& player) { return crookedThing(player).has_value(); },
            [](Player& player) {
                // The two lambdas share nothing, so the thing is looked up again; the dereference
                // needs it to be still there.
                player.tap(crookedThing(player)->center());
                player.wait(0.5);
            }};
}

std::optional<Seen> fishInTank(const Player& player) {
    for (const Seen& fish : player.look(R"(V4_Pop_Fish_\d)")) {
        // A fish whose box is exactly 60 wide is passed over, as is one whose `on` is not empty.
        if (fish.on.empty() && fish.box.width > 60) return fish;
    }
    return std::nullopt;
}

/// Chases the fish until an arrow shows where the net is to go.
void useNet(Player& player) {
    // The fish is looked up before each move, since it may have swum on. With a fish at (400, 300)
    // the finger goes to (420, 230), which puts the hoop on it. A pass without a fish does nothing
    // but still counts towards the 300.
    for (int move = 0; move < 300 && !player.sees(kArrow); ++move) {
        if (const std::optional<Seen> fish = fishInTank(player))
            player.wiggle(fish->center() - kHoop);
    }
    player.halfDone();
    // The loop's own test makes sure that there is an arrow to dereference. If none ever showed,
    // this is skipped and only the wait is left.
    for (int move = 0; move < 60 && player.sees(kArrow); ++move)
        player.wiggle(player.find(kArrow)->center() - kHoop);
    player.wait(2);
}

/// From the middle of the board to where each plug, and the socket of its colour, are painted.
const std::pair<Vec2, Vec2> kPlugsAndSockets[] = {
    {{-52, 40}, {86, -68}}, {{-57, -26}, {111, -11}}, {{-74, -80}, {128, 37}}};

Step joiningWires() {
    const std::string loose = R"(V4_WirePopup_Wire_(\d)_1)";
    const auto act = [loose](Player& player) {
        const Vec2 board = player.find("V4_WirePopup")->box.center();
        for (const Seen& wire : player.look(loose)) {
            // The digit in the picture's name picks the row: V4_WirePopup_Wire_2_1 gives 2, so
            // index 1, with its plug at (-57, -26) from the board's middle. The digit must be from
            // 1 to 3, as the table has three rows.
            const auto [plug, socket] =
                kPlugsAndSockets[std::stoi(substitute(wire.picture, loose, "$1")) - 1];
            player.press(board + plug);
            // The drag stops halfway, for the first wire at (17, -14) from the middle, so that
            // halfDone comes while the wire is still held.
            player.moveTo(board + lerp(plug, socket, 0.5f));
            player.wait(0.2);
            player.halfDone();
            player.moveTo(board + socket);
            player.letGo();
        }
    };
    return {"wires", [loose](Player& player) { return player.sees(loose); }, act};
}

const Walkthrough kBedroom(
    "BedroomNew", {
                      carrying("toys", R"(V4_ToyThumb_\d)", kArrow),
                      carrying("trash", R"(V4_DustbinItm_\d)", kArrow).whileSeeing("Dustbin"),
                      holding("webs", "V2_ToolSpider", sweepWebs).whileSeeing(kWebs),
                      wiping("brush", "V2_Tool_Brush", R"(V4_BrushDirt_\d)", {0, 50}),
                      wiping("towel", "V1_Spring_Towel_1", kStains, {0, 50}),
                      settingRight().unlessSeeing(kStains),
                      carrying("arrange", R"(V4_ArrangeItm_Thumb_(\d))",
                               "V4_ArrangeItm_Move_$1|V4_ArrangeItm_Flower_Use")
                          .unlessSeeing(kStains),
                      tappingHinted("open-fish-box", "V4_Small_FishBox_1"),
                      holding("fish-out", kNet, useNet).whileSeeing("V4_Pop_Dirt_2"),
                      scrubbing("spray", "V4_UseSpray_1", "V4_Pop_Dirt_2", {-50, 130})
                          .whileSeeing("V4_Pop_Dirt_2"),
                      scrubbing("foam", "V1_Spring_Towel_1", "V4_Pop_SprayBubbles")
                          .whileSeeing("V4_Pop_SprayBubbles"),
                      scrubbing("glass", "V1_Tool_DirtRoller", "V4_Pop_Dirt_1", {-50, 50})
                          .whileSeeing("V4_Pop_Dirt_1"),
                      tappingHinted("switch", "V4_Pop_Switch_1"),
                      joiningWires(),
                      holding("fish-back", kNet, useNet),
                      choosing("ornament", "V4_PopDecoThumb_2"),
                      scrubbing("carpet", "V2_Tool_VaccumCleaner", "V4_CarpetDirt", {-130, -130}),
                      scrubbing("floor", R"(V4_UseTool_BigBrush_\d)", "V4_floorDirt", {0, -150}),
                      pressingNext(),
                  });

}  // namespace
}  // namespace quorvamel::playtest
