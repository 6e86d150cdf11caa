#pragma once

namespace quorvamel {

/// Gives a store that has never seen a launch its defaults, for the keys it does not hold.
void storeFirstLaunchDefaults();
/// Loads sound settings, coins and decorations into the globals. A decoration that the game does
/// not have counts as the first of its kind.
void loadSavedGame();

}  // namespace quorvamel
