#pragma once

#include "levels/common/cleaning_tools.h"
#include "levels/common/wipe.h"
#include "levels/toyroom/playthings.h"

namespace quorvamel {

/// Level 6, the toy room: three wipes, toys, blocks, a fallen table, carpet, floor, the toy house.
class V5_ToyRoomClean : public Level {
public:
    static std::unique_ptr<Scene> createScene();
    V5_ToyRoomClean();

private:
    /// Brings in the tool whose turn it is.
    void ToolEnter();
    void addHouse();

    // The steps, in playing order.
    void ToyMethodMove_1();
    void ToyMethodMove_2();
    void ToyMethodMove_3();
    void offerTable();
    void raiseTable();
    void ToyMethodMove_4();
    void VisitMask();
    void sweepFloor();
    void finishErase(Tool& tool, const Node& dirt, Callback then);
    void bringHouse();
    void ToyMethodMove_7();
    void finish();

    // The room, in drawing order.
    Sprite& floorDirt_;
    Sprite& carpetDirt_;
    Sprite& cubBox_;
    Sprite& toyTable_;
    Sprite& brushDirt_;
    Sprite& lampLight_;
    toyroom::Cubs cubs_;
    Sprite& table_;
    std::vector<Sprite*> stains_;
    toyroom::Toys toys_;
    std::vector<Sprite*> webs_;
    Sprite& housePlace_;
    Draggable house_;

    Tool webStick_;
    Wipe webWipe_;
    Tool towel_;
    Wipe stainWipe_;
    Tool brush_;
    Wipe brushWipe_;
    Vacuum vacuum_;
    Erase carpetErase_;
    BigBrush bigBrush_;
    Erase floorErase_;
    std::size_t toolsEntered_ = 0;
};

}  // namespace quorvamel
