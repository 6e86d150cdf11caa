#pragma once

#include <array>

#include "app/prelude.h"

namespace quorvamel::bedroom {

inline constexpr std::size_t kFishCount = 3;
inline constexpr std::string_view kFishArt = "V4_Pop_Fish_{}.png";

/// The same three fish are shown in the tank, the net, the bowl and the small tank of the room.
using Shoal = std::array<Sprite*, kFishCount>;

/// A fish's way there and back.
struct Lane {
    Vec2 start;
    float length;  ///< negative to the left
};
using Lanes = std::array<Lane, kFishCount>;

/// Adds the fish, swimming for ever.
Shoal addSwimmingFish(Node& parent, const Lanes& lanes, Placement placement = {});

}  // namespace quorvamel::bedroom
