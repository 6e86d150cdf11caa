#pragma once

#include "levels/bedroom/fish.h"

namespace quorvamel::bedroom {

/// The fish box close up, dirty. Its members are in drawing order, from back to front.
struct Tank {
    explicit Tank(Node& popup);

    Sprite& backdrop;
    Sprite& powerSwitch;
    Sprite& box;
    Shoal fish;
    Particles& airBubbles;
    Sprite& water;
    Sprite& glass;
    Sprite& glassDirt;
    Sprite& boxDirt;
    Sprite& sprayBubbles;
};

}  // namespace quorvamel::bedroom
