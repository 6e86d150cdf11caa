/*
 * Lists the steps for "V1_SliderClean", from webs and rubbish to the choice of a new top.
 */
#include "playtest/walkthrough.h"

namespace quorvamel::playtest {
namespace {

// The pattern of "broken-parts" joins two forms of name, so the broken top and the numbered pieces
// go the same way as the rubbish.
const Walkthrough kSlide(
    "V1_SliderClean",
    {
        wiping("webs", "V1_Slide_SpiderTool", "V1_Slide_Web", {-75, 70}),
        carrying("rubbish", R"(V1_DustbinItm_\d)", kArrow).whileSeeing("Dustbin"),
        carrying("broken-parts", R"(V1_Slide_Top_Broken|V1_Slide_Broken_\d)", kArrow)
            .whileSeeing("Dustbin"),
        followingHand("stick"),
        scrubbing("roller", "V1_Tool_DirtRoller", "V1_Slide_Slider_Dust", {-50, 50}),
        tapping("open-panel", kTapHint),
        choosing("top", "V1_Slide_Top_Thumb_2"),
        pressingNext(),
    });

}  // namespace
}  // namespace quorvamel::playtest
