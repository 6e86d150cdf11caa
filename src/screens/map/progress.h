#pragma once

// What the map reads of the player's progress, and what it takes back.
namespace quorvamel {

/// The levels by their place on the map.
namespace place {
inline constexpr int kHouse = 1;
inline constexpr int kSlide = 2;
inline constexpr int kSpringRide = 3;
inline constexpr int kCar = 4;
inline constexpr int kBedroom = 5;
inline constexpr int kToyRoom = 6;
inline constexpr int kBathroom = 7;
inline constexpr int kKitchen = 8;
inline constexpr int kPool = 9;
inline constexpr int kDogHouse = 10;
inline constexpr int kDogDressUp = 11;
inline constexpr int kGarden = 12;
}  // namespace place

bool isLevelFinished(int level);
/// The finished scenes of the bathroom or the kitchen: bit 0 for the first, up to bit 2.
unsigned finishedRooms(int level);
/// Makes a level and its rooms unfinished again. The decorations chosen in it stay.
void resetLevel(int level);
/// Drops what was chosen in an unfinished pool, dress-up or garden, in memory only.
void forgetUnfinishedChoices();

}  // namespace quorvamel
