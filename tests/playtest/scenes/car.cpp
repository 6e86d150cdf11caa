/*
 * Lists the steps for "V8_CarView", from soaping the outside to decorating, using shared helpers
 * and picture patterns alone.
 */
#include "playtest/walkthrough.h"

namespace quorvamel::playtest {
namespace {

// In "mirror" the captured digit pairs piece and place: V8_MirrorPopupThumb_2 belongs on
// V8_MirrorPopupMain_2. The optional group in "rubbish" admits names with or without a closing _1.
const Walkthrough kCar(
    "V8_CarView",
    {
        spreading("soap", "V8_CarviewTool_1", R"(V8_CarMainItem_[12]_\d)"),
        scrubbing("rinse", "V8_CarviewTool_2", "V8_CarDurtFoam", {-200, 50}),
        carrying("dents", "V8_CarviewTool_3", R"(V8_CarHummerDurt_\d)", {-90, 70}),
        tappingHinted("crack", "V8_CarCrack"),
        carrying("mirror", R"(V8_MirrorPopupThumb_(\d))", "V8_MirrorPopupMain_$1"),
        carrying("rubbish", R"(V8_CarInnerDustBeenDUrt_\d(_1)?)", kArrow).whileSeeing("Dustbin"),
        wiping("stains", "V1_Spring_Towel_1", R"(V8_CarInnerTowelDurt_\d)"),
        choosingInEveryCategory("decorate", "V8_CarDecorationmainThumb", "V8_CarDecorationThumb",
                                2),
        pressingNext(),
    });

}  // namespace
}  // namespace quorvamel::playtest
