#pragma once

#include "app/prelude.h"

// A level keeps its state on its nodes, in codes that the eye cannot tell apart.
namespace quorvamel {

// Opacities.
inline constexpr int kLive = 255;     ///< can be picked up or tapped
inline constexpr int kDormant = 254;  ///< shown, but waiting or done with
inline constexpr int kUsedUp = 150;   ///< a finished eraser, a thumbnail that worked once
inline constexpr int kGone = 0;

// Tags.
inline constexpr int kIdle = 0;
inline constexpr int kHeld = 1;
inline constexpr int kFinished = 10;

/// Where nodes out of play are kept.
inline constexpr Vec2 kParked{100000, 100000};

inline bool isLive(const Node& node) {
    return node.opacity == kLive;
}

inline bool isGone(const Node& node) {
    return node.opacity == kGone;
}

}  // namespace quorvamel
