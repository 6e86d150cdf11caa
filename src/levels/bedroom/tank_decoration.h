#pragma once

#include "levels/bedroom/tank.h"
#include "levels/common/draggable.h"
#include "levels/common/item_list.h"

namespace quorvamel::bedroom {

/// The list of ornaments, and those of them that lie in the tank, where they can be dragged about.
class TankDecoration {
public:
    TankDecoration(Level& level, Node& popup, Tank& tank);

    /// Slides the list in. The first ornament makes the Next button live.
    void open();
    /// Ends the decorating and slides the list out.
    void close(Action afterwards);

private:
    void Decoration_End_1(int item);
    void sink(int item);
    void MoveMethodBedRooom_4();
    void settle();

    Level& level_;
    Node& popup_;
    Tank& tank_;
    Sprite& sidePanel_;
    ItemList list_;
    Pieces placed_;
    Vec2 lastInWater_;  ///< of the held ornament
};

}  // namespace quorvamel::bedroom
