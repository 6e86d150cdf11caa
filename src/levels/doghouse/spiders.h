#pragma once

#include "levels/common/level.h"

namespace quorvamel {

/// The four spiders of the dog house, each with a dance of its own. A tap sends one away.
class DancingSpiders {
public:
    DancingSpiders(Level& level, Callback allGone);
    DancingSpiders(const DancingSpiders&) = delete;
    DancingSpiders& operator=(const DancingSpiders&) = delete;

    /// From now on they can be tapped; the hint is on the first.
    void wake();

private:
    void add(Vec2 at, Action dance);
    void shoo(Sprite& spider);

    Level& level_;
    Callback allGone_;
    std::vector<Sprite*> spiders_;
    std::size_t gone_ = 0;
};

}  // namespace quorvamel
