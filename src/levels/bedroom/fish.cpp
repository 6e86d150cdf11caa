/*
 * Adds three fish to a parent and sets each swimming back and forth along its lane, at its own
 * pace.
 */
#include "levels/bedroom/fish.h"

#include "levels/common/level.h"

namespace quorvamel::bedroom {
namespace {

constexpr std::array<double, kFishCount> kSecondsPerLength{12, 10, 13};

// The pictures look left.
void swim(Sprite& fish, float length, double seconds) {
    const auto turn = [&fish] { fish.flippedX = !fish.flippedX; };
    // Two turns per round restore the starting direction. A length of -80 starts unflipped, swims
    // left, flips at the far end and swims back to the right.
    fish.flippedX = length > 0;
    fish.run(loop(moveBy(seconds, {length, 0}), turn, moveBy(seconds, {-length, 0}), turn));
}

}  // namespace

Shoal addSwimmingFish(Node& parent, const Lanes& lanes, Placement placement) {
    Shoal shoal{};
    for (std::size_t i = 0; i < kFishCount; ++i) {
        placement.at = lanes[i].start;
        shoal[i] = &parent.addSprite(numbered(kFishArt, i + 1), placement);
        swim(*shoal[i], lanes[i].length, kSecondsPerLength[i]);
    }
    return shoal;
}

}  // namespace quorvamel::bedroom
