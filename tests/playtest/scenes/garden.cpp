/*
 * Plays "V11_TreeCutView": picks a shape, trims the wild bush until its picture goes, then picks a
 * flower.
 */
#include "playtest/walkthrough.h"

namespace quorvamel::playtest {
namespace {

const std::string kShears = "V11_TreeCutTool_1(_1)?";
const std::string kWildBush = "V11_TreePart_1";

void trim(Player& player) {
    // Read once, so the finger keeps to one spot while the bush changes. The bush must be in view
    // when the act begins, and a limit of 1500 moves ends the trimming regardless.
    const Vec2 middle = player.find(kWildBush)->center();
    for (int move = 0; move < 1500 && player.sees(kWildBush); ++move) {
        player.wiggle(middle + Vec2{290, -50});
        if (move == 500) player.halfDone();
    }
}

const Walkthrough kBush("V11_TreeCutView",
                        {
                            choosing("shape", "V11_TreePenalThumb_1"),
                            tapping("confirm-shape", "NextBtn").whileSeeing(kWildBush),
                            holding("trim", kShears, trim).whileSeeing(kWildBush),
                            choosing("flower", "V9_HouseDecorationThumb_4_1"),
                            pressingNext(),
                        });

}  // namespace
}  // namespace quorvamel::playtest
