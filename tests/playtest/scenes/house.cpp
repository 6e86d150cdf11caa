/*
 * Lists the cleaning, mending and decorating steps for "V9_HouseCleanView", all built by shared
 * helpers.
 */
#include "playtest/walkthrough.h"

namespace quorvamel::playtest {
namespace {

// In "roof" the captured digit pairs each piece with its place, so V9_TarisPopupThumb_3 goes to
// V9_TarisPopupMain_3.
const Walkthrough kHouse(
    "V9_HouseCleanView",
    {
        carrying("rubbish", R"(V9_HouseDustBeenDUrt_\d(_1)?)", kArrow).whileSeeing("Dustbin"),
        wiping("stains", "V1_Spring_Towel_1", R"(V9_HouseTowelDUrt_\d+)"),
        tappingHinted("crack", "V9_HouseCrack"),
        carrying("roof", R"(V9_TarisPopupThumb_(\d))", "V9_TarisPopupMain_$1"),
        choosingInEveryCategory("decorate", "V9_HouseDecorationmainThumb",
                                "V9_HouseDecorationThumb", 2),
        pressingNext(),
    });

}  // namespace
}  // namespace quorvamel::playtest
