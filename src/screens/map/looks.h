#pragma once

#include "app/prelude.h"

// How the places on the map show what the player has made of them.
namespace quorvamel {

/// The picture of the place of level 1 to 10, as clean as the player has got it.
std::string placePicture(int level);
/// Whether the level is finished and shown by its own parts instead of that picture.
bool isRebuilt(int level);

/// Builds the finished house, slide, spring ride, car and dog house, and fills the finished pool.
void addFinishedLooks(Node& street);
/// Answers the sofa.
Sprite& addPuppyOnSofa(Node& street);

}  // namespace quorvamel
