#pragma once

#include "levels/common/level.h"

namespace quorvamel {

/// Flies that wander all over a smelly place.
class Flies {
public:
    /// They set off at once from these points.
    Flies(Node& parent, std::span<const Vec2> starts, const Placement& placement = {});

    /// Stops them, fades them out and hides them.
    void driveAway(double fadeSeconds);

private:
    std::vector<Sprite*> flies_;
};

}  // namespace quorvamel
