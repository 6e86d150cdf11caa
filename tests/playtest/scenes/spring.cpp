/*
 * Lists the steps for "V1_SpringRideClean", from clearing rubbish to choosing a new spring.
 */
#include "playtest/walkthrough.h"

namespace quorvamel::playtest {
namespace {

// Both "loose-parts" and "open-popup" depend on kTapHint: the first taps the parts while the hint
// shows, the second taps the hint itself.
const Walkthrough kSpringRide(
    "V1_SpringRideClean",
    {
        carrying("rubbish", R"(V1_DustbinItm_\d)", kArrow).whileSeeing("Dustbin"),
        tapping("loose-parts", R"(V1_Spring_TapItm_\d_1)").whileSeeing(kTapHint),
        wiping("towel", "V1_Spring_Towel_1", R"(V1_Spring_Ride_Dirt_\d)"),
        followingHand("handle"),
        tapping("open-popup", kTapHint),
        scrubbing("roller", "V1_Tool_DirtRoller", "V1_Spring_Popup_Dust", {-50, 50}),
        choosing("spring", "V1_Spring_RideSpring_2"),
        pressingNext(),
    });

}  // namespace
}  // namespace quorvamel::playtest
