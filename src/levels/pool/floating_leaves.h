#pragma once

#include "levels/common/draggable.h"

namespace quorvamel {

/// How something that floats on the pool drifts to the right and back, so many seconds each way.
Action drift(double seconds, double pause = 0);

/// The twelve leaves on the pool. They are faint and out of play until they are woken.
class FloatingLeaves {
public:
    explicit FloatingLeaves(Level& level);

    /// Gives the net its front, and behind that a hidden twin of each leaf.
    void prepare(Sprite& net);
    void wake();
    /// One move of the net, which takes one leaf at a time. Answers true when it took the last.
    bool fish(const Draggable& net);

private:
    struct Leaf {
        Sprite* floating;
        Sprite* twin = nullptr;
    };

    Level& level_;
    std::vector<Leaf> leaves_;
};

}  // namespace quorvamel
