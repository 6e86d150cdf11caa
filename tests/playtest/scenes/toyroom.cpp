/*
 * Plays "V5_ToyRoomClean" with shared helpers, except that shelving the toys gets its own test of
 * when it is due. Toys and blocks both wait until the brush dirt is out of sight.
 */
#include "playtest/walkthrough.h"

namespace quorvamel::playtest {
namespace {

const std::string kToys = R"(V5_Toy_(\d))";
const std::string kBrushDirt = "V5_BrushDirt";

/// A toy on the shelves looks like one on the floor, but the shelves are left of the blocks' box.
Step shelvingToys() {
    Step step = carrying("toys", kToys, "V5_Toy_$1");
    // Replaces the test that carrying() made, which must happen before unlessSeeing is applied in
    // the list below. With the box at x 300, a toy at 450 makes the step due and one at 120 does
    // not. The box must be in view whenever this runs.
    step.isDue = [](Player& player) {
        const float box = player.find("V5_CubBox_1")->center().x;
        return std::ranges::any_of(player.look(kToys),
                                   [box](const Seen& toy) { return toy.center().x > box; });
    };
    return step;
}

const Walkthrough kToyRoom(
    "V5_ToyRoomClean",
    {
        wiping("webs", "V2_ToolSpider", R"(V5_Spider_\d)", {75, 70}),
        wiping("towel", "V1_Spring_Towel_1", R"(V5_TowelDirt_\d)"),
        wiping("brush", "V2_Tool_Brush", kBrushDirt),
        shelvingToys().unlessSeeing(kBrushDirt),
        carrying("blocks", R"(V5_Cub_\d)", kArrow).unlessSeeing(kBrushDirt),
        tappingHinted("table", "V5_Table_1"),
        scrubbing("carpet", "V2_Tool_VaccumCleaner", "V5_Carpet_Dirt", {65, -150}),
        scrubbing("floor", R"(V4_UseTool_BigBrush_\d)", "V5_FloorDirt", {0, -180}),
        pressingNext(),
        carrying("house", "V5_LastToyHouse", "V5_LastToyHouse"),
    });

}  // namespace
}  // namespace quorvamel::playtest
