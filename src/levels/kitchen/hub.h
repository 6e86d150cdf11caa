#pragma once

#include "levels/kitchen/room.h"

namespace quorvamel {

/// Level 8, the kitchen: opens the desk, the fridge and the floor, one after the other. It keeps
/// no progress of its own; all that it shows follows from the three rooms' keys.
class V6_KitchenCleanLvlScreen : public Level {
public:
    static std::unique_ptr<Scene> createScene();
    V6_KitchenCleanLvlScreen();

private:
    struct Area;

    Sprite& sprite(kitchen::RoomId room) const;
    void HintStart();
    void showFinishedRooms();
    void press(const Area& area);
    void open(const Area& area);
    void comeBackFrom(kitchen::RoomId room);
    void shutFridge();

    static const std::array<Area, 3> kAreas;
    std::vector<Sprite*> areas_;
};

}  // namespace quorvamel
