#pragma once

#include "app/globals.h"
#include "levels/common/level.h"

namespace quorvamel::bathroom {

inline constexpr int kLevel = 7;

/// The three rooms, by the numbers in their keys and thumbnails.
enum Room { kToilet = 1, kTub, kLaundry };
inline constexpr int kRoomCount = 3;

/// How a bottle of cleaner is tipped while it is dragged.
inline constexpr float kPouringAngle = -60;

bool isFinished(Room room);
void setFinished(Room room, bool finished);

/// Stores and celebrates a room's end. The room stays; its menu opens to show the way home.
void finishRoom(Level& level, Room room);

}  // namespace quorvamel::bathroom
