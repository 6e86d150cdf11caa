#pragma once

#include "levels/common/level.h"

namespace quorvamel {

/// Sends a picture from the finger, which has just tapped its thumbnail, to a point of the game
/// layer. It grows to `scale` on the way and is gone when `landed` runs.
void flyCopy(Level& level, std::string_view picture, Vec2 to, Scale scale, Callback landed);

}  // namespace quorvamel
