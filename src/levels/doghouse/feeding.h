#pragma once

#include "levels/common/dustbin.h"

namespace quorvamel {

/// The dog's bowl: the old food goes into the dustbin and fresh food is poured from a bag.
class Feeding {
public:
    /// `fed` runs when the empty bag has left.
    Feeding(Level& level, Callback fed);
    Feeding(const Feeding&) = delete;
    Feeding& operator=(const Feeding&) = delete;

    /// Brings the dustbin.
    void begin();

private:
    // The steps, in playing order.
    void pointToDustbin();
    void MethodMove_6();
    void oldFoodBinned();
    void MethodMove_5();
    void startPouring();
    void stopPouring();

    Level& level_;
    Callback fed_;
    Sprite& bowl_;
    Draggable oldFood_;
    Sprite& freshFood_;
    Particles& biscuits_;
    Dustbin bin_;
    Sprite& binFront_;
    Tool bag_;
};

}  // namespace quorvamel
