/*
 * Two taps that dismiss popups, listed under kEveryScene because a popup is not tied to one scene.
 */
#include "playtest/walkthrough.h"

namespace quorvamel::playtest {
namespace {

const Walkthrough kPopups(kEveryScene, {
                                           tapping("stay", "No_Button"),
                                           tapping("close-coin-popup", "Popup_CloseBtn"),
                                       });

}  // namespace
}  // namespace quorvamel::playtest
