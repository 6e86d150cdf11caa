/*
 * Plays a run of levels, checking after each what the game has stored and where it leads, and
 * tells whether a session found its assets.
 */
#include "playtest/play_through.h"

#include "app/globals.h"
#include "app/keys.h"

namespace quorvamel::playtest {

void playThrough(Player& player, int firstLevel, int lastLevel) {
    player.reachLevel(firstLevel);
    for (int level = firstLevel; level <= lastLevel; ++level) {
        player.finishLevel();
        if (!store().getBool(keys::levelComplete(level))) {
            throw Stuck(fmt::format("level {} is not stored as finished", level));
        }
        // The last level leads back to the first: at kLevelCount the remainder is 0, so 1 is
        // expected.
        if (flow.WhichLevelNext != level % kLevelCount + 1) {
            throw Stuck(fmt::format("level {} led to level {}", level, flow.WhichLevelNext));
        }
    }
}

bool hadAllAssets(const Session& session) {
    const std::set<std::string> missing = session.missingAssets();
    for (const std::string& name : missing) fmt::print(stderr, "playtest: {} is missing\n", name);
    return missing.empty();
}

}  // namespace quorvamel::playtest
