#pragma once

#include "levels/kitchen/groceries.h"
#include "levels/kitchen/room.h"
#include "levels/kitchen/shelf_popup.h"

namespace quorvamel {

/// The fridge: webs, mould, old food, spills, a broken shelf, fresh food, and the door.
class V6_FridgeClean : public kitchen::Room {
public:
    static std::unique_ptr<Scene> createScene();
    V6_FridgeClean();

private:
    // The steps, in playing order.
    void ToolEnter();
    void FridgeMoveMethod_2();
    void FridgeMoveMethod_3();
    void FridgeMoveMethod_5();
    void FridgeMoveMethod_4();
    void SelfPopup();
    void mendShelf();
    void offerDoor();
    bool pressDoor(Vec2 point);
    void shutDoor();

    Sprite& door_;
    Sprite& fallenShards_;
    kitchen::Litter litter_;
    Sprite& doorRails_;
    Sprite& shelf_;
    Tool webStick_;
    Tool brush_;
    Tool towel_;
    Wipe mould_;
    Wipe spills_;
    Wipe webs_;
    kitchen::Groceries groceries_;
    std::optional<kitchen::ShelfPopup> popup_;
};

}  // namespace quorvamel
