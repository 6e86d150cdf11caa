#pragma once

#include "levels/common/draggable.h"
#include "levels/common/water_toys.h"

namespace quorvamel {

/// The pool's last step: toys from a list, which can be pushed about on the water. Where each
/// lies is stored for the map.
class PoolToys {
public:
    explicit PoolToys(Level& level);

    void openPanel();
    /// Answers a tap on Next: the panel leaves, and `then` runs.
    void closePanel(Callback then);

private:
    void launch(int toy);
    void keepOnWater();
    void putDown();

    Level& level_;
    WaterToys toys_;
    Pieces pushed_;
    Sprite& sidePanel_;
    ItemList list_;
};

}  // namespace quorvamel
