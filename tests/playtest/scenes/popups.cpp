#include "playtest/walkthrough.h"

namespace quorvamel::playtest {
namespace {

constexpr double kLongSilence = 20;

/// A child who has heard nothing for long looks in the gear menu whether the sound is off, and
/// switches it on.
Step listening() {
    const auto isDue = [](Player& player) {
        return player.sees("SettingItem4") ||
               (player.silentFor() > kLongSilence && player.sees("SettingItem1"));
    };
    const auto act = [](Player& player) {
        if (const auto off = player.find("SettingItem4")) return player.tap(off->center());
        player.tap(player.find("SettingItem1").value().center());
        player.wait(1);
        if (const auto off = player.find("SettingItem4")) player.tap(off->center());
        player.wait(0.6);
        if (player.sees("SettingItem3")) player.tap(player.find("SettingItem1").value().center());
        player.wait(0.6);
        player.noteSilence();
    };
    return {"sound-on", isDue, act};
}

const Walkthrough kPopups(kEveryScene, {
                                           tapping("stay", "No_Button"),
                                           tapping("close-coin-popup", "Popup_CloseBtn"),
                                           listening(),
                                       });

}  // namespace
}  // namespace quorvamel::playtest
