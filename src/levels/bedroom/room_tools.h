#pragma once

#include "levels/bedroom/room.h"
#include "levels/common/cleaning_tools.h"
#include "levels/common/wipe.h"

namespace quorvamel::bedroom {

/// The five tools of the room. The web brush leads on to the brush and the towel, and later the
/// vacuum to the big brush.
class RoomTools {
public:
    RoomTools(Level& level, Room& room);

    /// Brings in the tool whose turn it is.
    void ToolEnter();

    Signal<> stainsGone;
    Signal<> floorClean;

private:
    // The steps, in playing order.
    void MoveMethodBedRooom_5();
    void MoveMethodBedRooom_6();
    void MoveMethodBedRooom_7();
    void MoveMethodBedRooom_8_2();
    void MoveMethodBedRooom_8_3();

    Level& level_;
    Room& room_;
    WebStick webBrush_;
    Wipe webs_;
    Tool brush_;
    Wipe brushDirt_;
    Tool towel_;
    Wipe stains_;
    Vacuum vacuum_;
    BigBrush bigBrush_;
    std::size_t toolsEntered_ = 0;
    bool bigBrushOverDirt_ = false;
};

}  // namespace quorvamel::bedroom
