#pragma once

#include "levels/common/cleaning_tools.h"
#include "levels/kitchen/room.h"

namespace quorvamel {

/// The kitchen's floor: rubbish into the bin, then the vacuum cleaner.
class V6_KitchenFloorClean : public kitchen::Room {
public:
    static std::unique_ptr<Scene> createScene();
    V6_KitchenFloorClean();

private:
    void shakeVacuumWhileHeld();

    // The steps, in playing order.
    void viewStart();
    void KitchenFloorMoveMethod_2();
    void ToolEnter();
    void VisitMask();
    void KitchenFloorMoveMethod_1();

    Sprite& dirt_;
    kitchen::Litter litter_;
    Vacuum vacuum_;
    Erase erase_;
};

}  // namespace quorvamel
