/*
 * Resets the shared globals and keeps the coin total in step with its stored key.
 */
#include "app/globals.h"

#include <limits>

#include "app/keys.h"

namespace quorvamel {

void resetGlobals() {
    layout = {};
    flow = {};
    economy = {};
    decor = {};
    soundSettings = {};
    banner = {};
}

void setCoins(int total) {
    economy.TotalGems = std::max(total, 0);
    store().setInt(keys::kTotalGems, economy.TotalGems);
    store().flush();
}

void addCoins(int amount) {
    // Summed in 64 bits, so 2147483647 plus 1 is clamped to 2147483647 instead of overflowing int.
    const std::int64_t sum = std::int64_t{economy.TotalGems} + amount;
    setCoins(static_cast<int>(std::clamp<std::int64_t>(sum, 0, std::numeric_limits<int>::max())));
}

}  // namespace quorvamel
