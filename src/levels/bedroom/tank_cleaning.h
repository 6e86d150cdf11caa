#pragma once

#include "levels/bedroom/tank.h"
#include "levels/common/erase.h"

namespace quorvamel::bedroom {

/// Spray, towel and roller on the empty tank. Every move counts, wherever the finger is.
class TankCleaning {
public:
    TankCleaning(Level& level, Node& popup, Tank& tank);

    /// Brings in the tool whose turn it is; each leads on to the next.
    void FishToolEnter();

    Signal<> clean;

private:
    // The steps, in playing order.
    void pumpSpray();
    void EndMethodBedRooom_6();
    void FishCleaningTool_Move_1();
    void FishCleaningTool_Move_2();
    void FishCleaningTool_Move_3();
    void finishWith(Tool& tool, Callback next);

    Level& level_;
    Tank& tank_;
    Tool spray_;
    Particles& mist_;
    Sprite& sprayHead_;
    Tool towel_;
    Roller roller_;
    std::size_t toolsEntered_ = 0;
};

}  // namespace quorvamel::bedroom
