#pragma once

#include "playtest/player.h"

namespace quorvamel::playtest {

/// From launch through title and map, then these levels one after the other, up to the start of
/// the level that follows. Throws Stuck, also when a level is not stored as finished.
void playThrough(Player& player, int firstLevel, int lastLevel);

/// Complains on standard error of each file that the game asked for in vain.
bool hadAllAssets(const Session& session);

}  // namespace quorvamel::playtest
